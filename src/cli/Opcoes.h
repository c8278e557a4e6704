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
    bool json = false;
    int idioma = 1;             // --language 1 Portuguese, 2 Spanish, 3 English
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

// Reads the arguments (without the program name). Throws UsoInvalido with the reason.
Opcoes leOpcoes(const QStringList &argumentos);

// The usage text printed with --help and after a wrong invocation.
QString textoDeUso();

class UsoInvalido : public std::runtime_error {
public:
    explicit UsoInvalido(const QString &motivo) : std::runtime_error(motivo.toStdString()), m_motivo(motivo) {}
    const QString &motivo() const { return m_motivo; }

private:
    QString m_motivo;
};

} // namespace norda::cli
