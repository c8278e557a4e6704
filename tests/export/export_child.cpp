// export_child DATABASE LAYOUT FOLDER: exports every pending order of company LAYOUT (the fixture's
// company n has layout n) of the test database into FOLDER, in a process of its own, so that the
// fault-injection tests can kill it, cut its database backend or limit its file sizes
// (fault::armFromEnvironment). Prints each dialog as "<kind> <text>" on one line. Exit status: 0
// exported, 3 stopped after telling the user (SilentAbort), 4 other error (printed).

#include "FaultInjection.h"
#include "frame/FaultPoint.h"
#include "RoutingFixture.h"
#include "TestDatabase.h"
#include "frame/Errors.h"
#include "frame/db/Database.h"
#include "frame/db/Dataset.h"
#include "frame/ui/Dialogs.h"
#include "host/Connection.h"
#include "host/EmbeddedPostgres.h"
#include "routing/OrderLists.h"
#include "routing/export/OrderExport.h"

#include <QCoreApplication>
#include <cstdio>
#include <memory>

using namespace norda;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: export_child DATABASE LAYOUT FOLDER\n");
        return 2;
    }
    const int layout = args[2].toInt();
    test::TestDatabase::cluster().connect(QStringLiteral("child"), args[1]);
    db::Database::attach(QStringLiteral("child"));
    auto scripted = std::make_unique<ui::ScriptedDialogs>();
    ui::ScriptedDialogs *dialogs = scripted.get();
    dialogs->questionAnswers = {true, true};
    ui::Dialogs::install(std::move(scripted));
    test::fault::armFromEnvironment();

    int status = 0;
    try {
        std::unique_ptr<db::Dataset> pendentes(routing::createOrderList(routing::OrderList::Pending, nullptr));
        routing::bindSearch(*pendentes, layout, test::RoutingFixture::periodStart(), test::RoutingFixture::periodEnd());
        pendentes->open();
        QList<int> linhas;
        for (int row = 0; row < pendentes->rowCount(); ++row) {
            pendentes->setValue(row, QStringLiteral("SELECIONADO"), 1);
            linhas << row;
        }
        faultPoint("test.barrier");
        routing::OrderExport(layout, layout, args[3], *pendentes, linhas).executa();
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
