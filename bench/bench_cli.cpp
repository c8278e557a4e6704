// bench_cli [ORDERS]: the command line's export and import next to the window's, on the same data.
// A private cluster with demo data (ORDERS orders, 4000 by default); the Roadnet company's pending
// orders are split in two halves of the same size. One half is exported by the code the window's
// "&Gerar" runs (the pending search, the SEFAZ step, the pre-flight check and OrderExport, in this
// process), the other by
// `norda-routing export` as a separate process; then one Roadnet return per half (the same shape)
// is imported by the window's importer and by `norda-routing import`. The command line's times
// include starting the process, connecting and checking the schema; that fixed cost is measured
// on its own (a refused undo, best of three) and the ratios compare the work without it.

#include "BenchDatabase.h"
#include "frame/Errors.h"
#include "frame/db/Database.h"
#include "frame/db/Dataset.h"
#include "frame/ui/Dialogs.h"
#include "host/Connection.h"
#include "host/SchemaLoader.h"
#include "routing/OrderLists.h"
#include "registry/CadastroSefaz.h"
#include "registry/ConsultaClienteSefaz.h"
#include "routing/export/ConferenciaExportacao.h"
#include "routing/export/OrderExport.h"
#include "routing/import/TF_ImportacaoRoadnetRotas.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <memory>

using namespace norda;

namespace {

constexpr int kEmpresa = 5;  // the demo company of layout 5 (Roadnet)
const QDate kDe(2000, 1, 1), kAte(2100, 12, 31);

double seconds(const QElapsedTimer &timer) { return double(timer.nsecsElapsed()) / 1e9; }

struct Cli {
    QString programa, conninfo, senha;
    void roda(const QStringList &argumentos, int esperado = 0) const
    {
        QProcess processo;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        ambiente.insert(QStringLiteral("PGPASSWORD"), senha);
        processo.setProcessEnvironment(ambiente);
        processo.start(programa, QStringList{QStringLiteral("--db"), conninfo} + argumentos);
        if (!processo.waitForFinished(600000) || processo.exitStatus() != QProcess::NormalExit || processo.exitCode() != esperado)
            throw NordaError(QStringLiteral("norda-routing %1 failed: %2")
                                 .arg(argumentos.join(u' '), QString::fromUtf8(processo.readAllStandardError())));
    }
};

QString lista(const QList<qint64> &pedidos)
{
    QStringList textos;
    for (qint64 p : pedidos)
        textos << QString::number(p);
    return textos.join(u',');
}

// A Roadnet return of the orders, 20 stops per route, routes on the active vehicles' plates.
QString retorno(QSqlDatabase db, const QList<qint64> &pedidos, const QString &caminho)
{
    QSqlQuery placas(db);
    placas.exec(QStringLiteral("SELECT numero_placa FROM norda_fro.equipamento WHERE ativo_inativo = 'A'"
                               " ORDER BY codigo_equipamento"));
    QStringList todas;
    while (placas.next())
        todas << placas.value(0).toString();
    QByteArray texto;
    for (int i = 0; i < pedidos.size(); ++i) {
        const int rota = i / 20 + 1;
        texto += todas.at(rota % todas.size()).toLatin1() + ";152,75;" + QByteArray::number(i % 20 + 1) + ";2026-01-15;"
            + QByteArray::number(pedidos.at(i)) + ';' + QByteArray::number(rota) + "\r\n";
    }
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(texto) != texto.size() || !arquivo.flush())
        throw NordaError(QStringLiteral("return file not written"));
    return caminho;
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int orders = argc > 1 ? QByteArray(argv[1]).toInt() : 4000;
    try {
        bench::BenchDatabase temp;
        const host::EmbeddedPostgres &cluster = temp.cluster();
        {
            QSqlDatabase db = temp.db();
            host::loadDemoData(db, orders, temp.filePath(QStringLiteral("export")));
            db::Database::attach(QStringLiteral("bench"));
            ui::Dialogs::install(std::make_unique<ui::ScriptedDialogs>());
            const Cli cli{QCoreApplication::applicationDirPath() + QStringLiteral("/norda-routing"),
                          QStringLiteral("host=%1 dbname=bench user=%2").arg(cluster.socketDir(), host::EmbeddedPostgres::loginRole()),
                          cluster.loginPassword()};

            std::unique_ptr<db::Dataset> pendentes(routing::createOrderList(routing::OrderList::Pending, nullptr));
            routing::bindSearch(*pendentes, kEmpresa, kDe, kAte);
            pendentes->open();
            QList<qint64> janela, linha;
            for (int row = 0; row + 1 < pendentes->rowCount(); row += 2) {
                janela << pendentes->value(row, QStringLiteral("SEQUENCIAL_PEDIDO")).toLongLong();
                linha << pendentes->value(row + 1, QStringLiteral("SEQUENCIAL_PEDIDO")).toLongLong();
            }
            const QString pastaJanela = temp.filePath(QStringLiteral("janela")), pastaLinha = temp.filePath(QStringLiteral("linha"));

            QElapsedTimer timer;
            double partida = 1e9;
            for (int i = 0; i < 3; ++i) {
                timer.restart();
                cli.roda({QStringLiteral("undo"), QStringLiteral("--company"), QString::number(kEmpresa),
                          QStringLiteral("999999999")},
                         1);
                partida = std::min(partida, seconds(timer));
            }

            timer.restart();
            pendentes->close();
            pendentes->open();
            QList<int> linhas;
            for (int row = 0; row < pendentes->rowCount(); ++row)
                if (janela.contains(pendentes->value(row, QStringLiteral("SEQUENCIAL_PEDIDO")).toLongLong())) {
                    pendentes->setValue(row, QStringLiteral("SELECIONADO"), 1);
                    linhas << row;
                }
            // What "&Gerar" runs before the export: the SEFAZ step and the pre-flight check.
            {
                registry::CadastroSefaz sefaz;
                registry::ConsultaClienteSefaz consulta(sefaz);
                if (registry::ConsultaClienteSefaz::possuiPedidoParaConsultar(*pendentes, linhas))
                    consulta.consultarDadosSefaz(*pendentes, linhas);
            }
            linhas = routing::OrderExport::linhasMarcadas(*pendentes, linhas);
            routing::confereExportacao(kEmpresa, 5, *pendentes, linhas);
            routing::OrderExport(kEmpresa, 5, pastaJanela, *pendentes, linhas).executa();
            const double exportJanela = seconds(timer);

            timer.restart();
            cli.roda({QStringLiteral("export"), QStringLiteral("--company"), QString::number(kEmpresa), QStringLiteral("--from"),
                      kDe.toString(QStringLiteral("dd/MM/yyyy")), QStringLiteral("--to"), kAte.toString(QStringLiteral("dd/MM/yyyy")),
                      QStringLiteral("--orders"), lista(linha), QStringLiteral("--folder"), pastaLinha});
            const double exportLinha = seconds(timer);

            const QString retornoJanela = retorno(db, janela, temp.filePath(QStringLiteral("RetornoJanela.txt")));
            const QString retornoLinha = retorno(db, linha, temp.filePath(QStringLiteral("RetornoLinha.txt")));
            timer.restart();
            int id = 0;
            {
                TF_ImportacaoRoadnetRotas importador;
                id = importador.processaRetorno(retornoJanela, kEmpresa);
            }
            const double importJanela = seconds(timer);
            if (id <= 0)
                throw NordaError(QStringLiteral("the window's import did not import"));
            timer.restart();
            cli.roda({QStringLiteral("import"), QStringLiteral("--company"), QString::number(kEmpresa), retornoLinha});
            const double importLinha = seconds(timer);

            std::printf("orders per half: %lld; norda-routing start (process, connection, schema check): %.3f s\n",
                        static_cast<long long>(janela.size()), partida);
            std::printf("export  window core: %7.3f s   norda-routing: %7.3f s, without its start %7.3f s   ratio %5.2f\n",
                        exportJanela, exportLinha, exportLinha - partida, (exportLinha - partida) / exportJanela);
            std::printf("import  window:      %7.3f s   norda-routing: %7.3f s, without its start %7.3f s   ratio %5.2f\n",
                        importJanela, importLinha, importLinha - partida, (importLinha - partida) / importJanela);
            db::Database::detach();
        }
        return 0;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", qPrintable(errorMessage(e)));
        return 1;
    }
}
