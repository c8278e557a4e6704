#pragma once

#include "ExportProgress.h"
#include "FormataCampo.h"

#include <QString>
#include <QVariant>
#include <functional>
#include <optional>

namespace norda::db {
class Dataset;
}

namespace norda::routing::writers {

// One row of a query, read as text field by field for a record.
struct Registro {
    const db::Dataset &query;
    int row;

    QVariant valor(const char *field) const;
    QString operator()(const char *field) const { return valor(field).toString(); }
    // The field through formataCampo (kind A) or acrescentaNumero (kind N, refusing what does not fit).
    QString campo(const char *field, Campo kind, int width) const;
    // The same field appended to a line being built.
    void acrescenta(QString &linha, const char *field, Campo kind, int width) const;
    // The record as a refusal names it: "pedido <n>", "produto <code>", "veículo <plate>" or
    // "linha <n>", by the query's fields.
    QString identificacao() const;
};

// Opens a writer's query for the length of the writer: closes it, binds CODIGO_EMPRESA when a
// company is given (initial-load queries take none) and opens it; closes it again at the end,
// also after a failure.
class QueryAberta {
public:
    QueryAberta(db::Dataset &query, std::optional<int> codigoEmpresa);
    ~QueryAberta();
    QueryAberta(const QueryAberta &) = delete;
    QueryAberta &operator=(const QueryAberta &) = delete;

    db::Dataset &operator*() const { return m_query; }
    db::Dataset *operator->() const { return &m_query; }

private:
    db::Dataset &m_query;
};

// How a writer ends: the text its failure message begins with and, when not empty, the text it
// shows on success; and the file it writes (folder and prefix) for the failure message.
struct Mensagens {
    QString falha;
    QString sucesso;
    QString arquivo;
};

// Runs a writer's body, which returns the path it wrote. Either way the progress panel is hidden.
// On success the success text is shown (information); on any failure the failure text followed by
// the error's own text, which names the file (nomeiaFalha), is shown (error) and the caller goes no
// further: SilentAbort after a Refusal, FailureTold after any other failure.
QString executaGerador(const Mensagens &mensagens, ExportProgress &progress, const std::function<QString()> &body);

// Creates the folder when missing and gives the name of a new file for the prefix on the server's
// date (see nomeArquivoRemessa); the file's RemessaFile takes the first free form of it.
QString caminhoNovoArquivo(const QString &pasta, const QString &prefixo);
// Shows "Gerando arquivo <path>..." on the progress panel over `rows` steps.
void anunciaArquivo(ExportProgress &progress, const QString &path, int rows);

// Runs the writing of one file; any failure but SilentAbort becomes a NordaError (a Refusal stays
// one) that names the file (its path, or the folder and prefix when no name was chosen yet).
void nomeiaFalha(const QString &arquivo, const std::function<void()> &grava);

// Writes one line per row of an open query into a new file of the folder and returns its path.
QString gravaLinhas(const QString &pasta, const QString &prefixo, const db::Dataset &query, ExportProgress &progress,
                    const std::function<QString(const Registro &)> &linha);

} // namespace norda::routing::writers
