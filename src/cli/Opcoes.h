#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace norda::cli {

// What one invocation of norda-routing asks for.
struct Opcoes {
    QString comando;            // export, import, initial-load, undo, map
    QString conninfo;           // --db; empty: the private cluster
    QString dataDir;            // --data-dir: the private cluster's folder
    bool criaDataDir = false;   // --create-data-dir: a folder without a cluster gets a new one
    bool json = false;
    bool ajuda = false;         // --help, -h
    int idioma = 1;             // --language 1 Portuguese, 2 Spanish, 3 English; else the environment's
    int empresa = 0;            // --company
    QDate de, ate;              // --from, --to (dd/mm/yyyy)
    QList<qint64> pedidos;      // --orders
    bool todosPendentes = false;  // --all-pending
    bool todos = false;         // --all (initial loads)
    QList<qint64> codigos;      // --groups or --vehicles (initial loads)
    QString pasta;              // --folder
    bool conferir = false;      // --check
    bool reenviar = false;      // --send-again (export through a monitoring service)
    bool servico = false;       // --service
    QString carga;              // products, vehicles, clients
    QString arquivo;            // FILE of import
    qint64 retorno = 0;         // RETURN_ID of undo, --return of map
    QString saida;              // --out of map
};

// A wrong invocation: the reason, and what the arguments said before and after it (--json,
// --language, the command and --company are read from every argument), for its report.
class UsoInvalido : public std::runtime_error {
public:
    UsoInvalido(const QString &motivo, Opcoes lidas)
        : std::runtime_error(motivo.toStdString()), m_motivo(motivo), m_lidas(std::move(lidas))
    {
    }
    const QString &motivo() const { return m_motivo; }
    const Opcoes &lidas() const { return m_lidas; }

private:
    QString m_motivo;
    Opcoes m_lidas;
};

// Reads the arguments (without the program name). With --help nothing else is checked. Throws
// UsoInvalido with the first reason, in the language installed when it runs.
Opcoes leOpcoes(const QStringList &argumentos);

// The language the invocation asks for: --language when it is 1, 2 or 3, else the environment's
// (LC_ALL, LC_MESSAGES, LANG in that order: "es..." Spanish, "en..." English, anything else
// Portuguese). Read before any message is formed, so usage errors speak it too.
int idiomaDaInvocacao(const QStringList &argumentos);

// The usage text printed with --help and after a wrong invocation.
QString textoDeUso();

} // namespace norda::cli
