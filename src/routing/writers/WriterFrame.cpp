/*
 * Provides the shared frame of the planner writers. Registro reads a query row's fields by literal
 * name, caching column indexes, and formats them to fixed widths; QueryAberta keeps a query open
 * for one writer's run. gravaLinhas creates the file and writes one line per row, nomeiaFalha
 * attaches the file's name to any error, and executaGerador wraps the whole writer, hides progress
 * and reports the outcome. A run nests as executaGerador, then the body's QueryAberta, then
 * gravaLinhas inside nomeiaFalha, ending in commit.
 */
#include "WriterFrame.h"

#include "RemessaFile.h"
#include "frame/Errors.h"
#include "frame/SharedRoutines.h"
#include "frame/db/Dataset.h"
#include "frame/ui/Dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QHash>

#include <utility>

namespace norda::routing::writers {

namespace {

// The column of a field of the query. The writers name their fields by literals, row after row:
// the column is looked up once per query and literal and checked against the query's own field
// names on every use, so a query opened again with other columns is looked up afresh.
int coluna(const db::Dataset &query, const char *field)
{
    // Keyed by the addresses of the query object and of the literal, per thread; every hit is
    // checked, because another dataset, or the same one reopened, may sit at that address with
    // other columns.
    thread_local QHash<std::pair<const void *, const void *>, int> colunas;
    // Past 1024 entries the whole cache is dropped and rebuilt by later look-ups.
    if (colunas.size() > 1024)
        colunas.clear();  // queries come and go: keep the look-ups of the current ones only
    const std::pair<const void *, const void *> chave{&query, field};
    const auto it = colunas.constFind(chave);
    if (it != colunas.cend() && *it < query.fields().size() && query.fields().at(*it) == QLatin1StringView(field))
        return *it;
    const int c = query.fieldIndex(QString::fromLatin1(field));
    // A missing column is not cached, so every use looks it up again.
    if (c >= 0)
        colunas.insert(chave, c);
    return c;
}

} // namespace

QVariant Registro::valor(const char *field) const
{
    const int c = coluna(query, field);
    return c >= 0 ? query.value(row, c) : query.value(row, QString::fromLatin1(field));  // the latter refuses it by name
}

QString Registro::campo(const char *field, Campo kind, int width) const
{
    QString texto;
    acrescenta(texto, field, kind, width);
    return texto;
}

void Registro::acrescenta(QString &linha, const char *field, Campo kind, int width) const
{
    // The error is built lazily, so identificacao() runs only when a number does not fit.
    const QString valor = (*this)(field);
    if (kind == Campo::N)
        acrescentaNumero(linha, valor, width,
                         [&] { return valorForaDoFormato(identificacao(), QString::fromLatin1(field), valor); });
    else
        acrescentaCampo(linha, valor, kind, width);
}

QString Registro::identificacao() const
{
    struct Chave {
        const char *campo;
        const char *texto;
    };
    // Checked in this order: an item row carries both SEQUENCIAL_PEDIDO and CODIGO_PRODUTO, so it
    // is named by its order. The texts are only marked here and translated on return; row 0 falls
    // through to "linha 1".
    static const Chave chaves[] = {{"SEQUENCIAL_PEDIDO", QT_TRANSLATE_NOOP("RemessaWriters", "pedido %1")},
                                   {"CODIGO_PRODUTO", QT_TRANSLATE_NOOP("RemessaWriters", "produto %1")},
                                   {"NUMERO_PLACA", QT_TRANSLATE_NOOP("RemessaWriters", "veículo %1")}};
    for (const Chave &chave : chaves)
        if (query.fieldIndex(QString::fromLatin1(chave.campo)) >= 0)
            return QCoreApplication::translate("RemessaWriters", chave.texto).arg((*this)(chave.campo));
    return QCoreApplication::translate("RemessaWriters", "linha %1").arg(row + 1);
}

QueryAberta::QueryAberta(db::Dataset &query, std::optional<int> codigoEmpresa) : m_query(query)
{
    // Closed first so that a changed parameter takes effect and the rows are read afresh, even if
    // the caller left the query open.
    m_query.close();
    if (codigoEmpresa)
        m_query.setParam(QStringLiteral("CODIGO_EMPRESA"), *codigoEmpresa);
    m_query.open();
}

QueryAberta::~QueryAberta() { m_query.close(); }

QString executaGerador(const Mensagens &mensagens, ExportProgress &progress, const std::function<QString()> &body)
{
    QString path;
    try {
        nomeiaFalha(mensagens.arquivo, [&] { path = body(); });
    } catch (const std::exception &e) {
        progress.finish();
        ui::Dialogs::instance().error(mensagens.falha + errorMessage(e));
        if (dynamic_cast<const Refusal *>(&e))
            throw SilentAbort();
        throw FailureTold();
    }
    progress.finish();
    // Empty for the client writer and for the fixed-width product file outside an initial load.
    if (!mensagens.sucesso.isEmpty())
        progress.concluido(mensagens.sucesso);
    return path;
}

QString caminhoNovoArquivo(const QString &pasta, const QString &prefixo)
{
    criaPasta(pasta);
    // The name uses the server's date, not the local clock.
    return nomeArquivoRemessa(pasta, prefixo, dataHoraServidor());
}

void anunciaArquivo(ExportProgress &progress, const QString &path, int rows)
{
    progress.start(QCoreApplication::translate("RemessaWriters", "Gerando arquivo ") + path + QStringLiteral("..."),
                   rows);
}

void nomeiaFalha(const QString &arquivo, const std::function<void()> &grava)
{
    try {
        grava();
    } catch (const SilentAbort &) {
        throw;
    } catch (const std::exception &e) {
        const QString texto = errorMessage(e);
        // Nested calls name the file once: gravaLinhas adds "…/REMESSA_PEDIDO-dd-mm-yyyy.txt", and
        // the outer call from executaGerador, holding "…/REMESSA_PEDIDO", finds it already in the
        // text and rethrows.
        if (texto.contains(arquivo))
            throw;
        const QString comArquivo = QCoreApplication::translate("RemessaWriters", "%1 (arquivo \"%2\")").arg(texto, arquivo);
        // Keeps the Refusal type, so executaGerador still turns it into SilentAbort.
        if (dynamic_cast<const Refusal *>(&e))
            throw Refusal(comArquivo);
        throw NordaError(comArquivo);
    }
}

QString gravaLinhas(const QString &pasta, const QString &prefixo, const db::Dataset &query, ExportProgress &progress,
                    const std::function<QString(const Registro &)> &linha)
{
    // Folder plus prefix until RemessaFile picks a name, so a failure while creating the folder or
    // choosing the name still names the file.
    QString path = QDir(pasta).filePath(prefixo);
    nomeiaFalha(path, [&] {
        RemessaFile file(caminhoNovoArquivo(pasta, prefixo));
        path = file.path();
        anunciaArquivo(progress, file.path(), query.rowCount());
        for (int row = 0; row < query.rowCount(); ++row) {
            progress.step(row);
            file.writeLine(linha({query, row}));
        }
        // Any exception before this point leaves the file uncommitted, and RemessaFile removes it.
        file.commit();
    });
    return path;
}

} // namespace norda::routing::writers
