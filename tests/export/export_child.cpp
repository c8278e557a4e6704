// export_child DATABASE LAYOUT FOLDER [MODE [ORDERS]]: one session's export work for company LAYOUT
// (the fixture's company n has layout n) of the test database into FOLDER, in a process of its own,
// so that the fault-injection tests can kill it, cut its database backend or limit its file sizes
// (fault::armFromEnvironment), and the concurrency tests can run two at once (runTogether). The
// list is read first; the child then waits at "test.barrier" and acts. MODE:
//   export    (default) the marked pending orders, through OrderExport as the command line runs it
//   resend    the marked sent orders again (OrderExport::comoReenvio)
//   window    "&Gerar" on the routing window (offscreen), searched and marked before the barrier;
//             the export folder is the company's parameter, the pre-flight panel is answered
//             "Exportar assim mesmo" and the question Yes
//   load      the initial load of the period's clients (cargaClientes)
//   recover   only the completion of interrupted exports (concluiExportacoesPendentes)
// ORDERS, a comma-separated list of order numbers, marks only those (default: every row).
// Prints each dialog as "<kind> <text>" on one line. Exit status: 0 done, 3 stopped after telling
// the user (SilentAbort), 4 other error (printed).

#include "FaultInjection.h"
#include "RoutingFixture.h"
#include "TestDatabase.h"
#include "frame/Errors.h"
#include "frame/FaultPoint.h"
#include "frame/db/Database.h"
#include "frame/db/Dataset.h"
#include "frame/db/Statement.h"
#include "frame/ui/Dialogs.h"
#include "host/Connection.h"
#include "host/EmbeddedPostgres.h"
#include "routing/InitialLoads.h"
#include "routing/OrderLists.h"
#include "routing/TF_ConferenciaExportacao.h"
#include "routing/TF_IntegracaoPedidosRoteirizacao.h"
#include "routing/export/DiarioExportacao.h"
#include "routing/export/OrderExport.h"

#include <QApplication>
#include <QDateEdit>
#include <QPushButton>
#include <QToolButton>
#include <cstdio>
#include <memory>

using namespace norda;

namespace {

// Marks the rows of the listed orders (every row when none is listed); returns them.
QList<int> marca(db::Dataset &lista, const QList<int> &pedidos)
{
    QList<int> linhas;
    for (int row = 0; row < lista.rowCount(); ++row) {
        if (!pedidos.isEmpty() && !pedidos.contains(lista.value(row, QStringLiteral("SEQUENCIAL_PEDIDO")).toInt()))
            continue;
        lista.setValue(row, QStringLiteral("SELECIONADO"), 1);
        linhas << row;
    }
    return linhas;
}

std::unique_ptr<db::Dataset> lista(routing::OrderList tipo, int empresa)
{
    std::unique_ptr<db::Dataset> l(routing::createOrderList(tipo, nullptr));
    routing::bindSearch(*l, empresa, test::RoutingFixture::periodStart(), test::RoutingFixture::periodEnd());
    l->open();
    return l;
}

void exporta(int layout, const QString &pasta, bool reenvio, const QList<int> &pedidos)
{
    const auto l = lista(reenvio ? routing::OrderList::Sent : routing::OrderList::Pending, layout);
    const QList<int> linhas = marca(*l, pedidos);
    faultPoint("test.barrier");
    routing::OrderExport exportacao(layout, layout, pasta, *l, linhas);
    if (reenvio)
        exportacao.comoReenvio();
    exportacao.executa();
}

void pelaJanela(int layout, const QList<int> &pedidos, ui::ScriptedDialogs &dialogs)
{
    dialogs.onModal = [](QDialog *w) {
        if (auto *painel = qobject_cast<TF_ConferenciaExportacao *>(w)) {
            painel->btnExportarAssimMesmo->click();
            return painel->result();
        }
        return int(QDialog::Rejected);
    };
    db::Statement(QStringLiteral("SELECT norda.pkg_norda_set_empresa(%1)").arg(layout)).exec();
    TF_IntegracaoPedidosRoteirizacao janela;
    janela.show();
    janela.edtDataInicial->setDate(test::RoutingFixture::periodStart());
    janela.edtDataFinal->setDate(test::RoutingFixture::periodEnd());
    janela.B_Localizar->click();
    marca(*janela.Q_Pedidos, pedidos);
    faultPoint("test.barrier");
    janela.B_Gerar->click();
}

void cargaClientes(int layout, const QString &pasta)
{
    std::unique_ptr<db::Dataset> clientes(
        routing::createInitialLoadQuery(routing::InitialLoadQuery::Clientes, nullptr));
    faultPoint("test.barrier");
    routing::cargaClientes(layout, pasta, layout, *clientes, test::RoutingFixture::periodStart(),
                           test::RoutingFixture::periodEnd(), routing::writers::ExportProgress::none());
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 4 || args.size() > 6) {
        std::fprintf(stderr, "usage: export_child DATABASE LAYOUT FOLDER [export|resend|window|load|recover [ORDERS]]\n");
        return 2;
    }
    const int layout = args[2].toInt();
    const QString pasta = args[3];
    const QString modo = args.value(4, QStringLiteral("export"));
    QList<int> pedidos;
    for (const QString &n : args.value(5).split(u',', Qt::SkipEmptyParts))
        pedidos << n.toInt();
    test::TestDatabase::cluster().connect(QStringLiteral("child"), args[1]);
    db::Database::attach(QStringLiteral("child"));
    auto scripted = std::make_unique<ui::ScriptedDialogs>();
    ui::ScriptedDialogs *dialogs = scripted.get();
    dialogs->questionAnswers = {true, true};
    ui::Dialogs::install(std::move(scripted));
    test::fault::armFromEnvironment();

    int status = 0;
    try {
        if (modo == u"export" || modo == u"resend") {
            exporta(layout, pasta, modo == u"resend", pedidos);
        } else if (modo == u"window") {
            pelaJanela(layout, pedidos, *dialogs);
        } else if (modo == u"load") {
            cargaClientes(layout, pasta);
        } else if (modo == u"recover") {
            faultPoint("test.barrier");
            routing::concluiExportacoesPendentes(pasta);
        } else {
            std::fprintf(stderr, "unknown mode %s\n", qPrintable(modo));
            return 2;
        }
    } catch (const SilentAbort &) {
        status = 3;
    } catch (const std::exception &e) {
        std::printf("exception %s\n", qPrintable(errorMessage(e).replace(u'\n', u' ')));
        status = 4;
    }
    for (const ui::ScriptedDialogs::Call &call : std::as_const(dialogs->calls))
        std::printf("%d %s\n", int(call.kind), qPrintable(QString(call.text).replace(u'\n', u' ').replace(u'\r', u' ')));
    return status;
}
