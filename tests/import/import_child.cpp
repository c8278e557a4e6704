// import_child DATABASE IMPORTER FILE: imports the return file for company 5 of the test database
// with the Roadnet or Pathfind importer ("roadnet", "pathfind"; Pathfind records tolls of expense
// type 40), in a process of its own, so that the fault-injection tests can kill it or cut its
// database backend (fault::armFromEnvironment). Prints each dialog as "<kind> <text>" on one line
// and the result as "result <n>"; exits 0.

#include "FaultInjection.h"
#include "frame/FaultPoint.h"
#include "TestDatabase.h"
#include "frame/db/Database.h"
#include "frame/ui/Dialogs.h"
#include "host/Connection.h"
#include "host/EmbeddedPostgres.h"
#include "routing/import/TF_ImportacaoPathFindRotas.h"
#include "routing/import/TF_ImportacaoRoadnetRotas.h"

#include <QApplication>
#include <cstdio>
#include <memory>

using namespace norda;

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 4) {
        std::fprintf(stderr, "usage: import_child DATABASE IMPORTER FILE\n");
        return 2;
    }
    test::TestDatabase::cluster().connect(QStringLiteral("child"), args[1]);
    db::Database::attach(QStringLiteral("child"));
    auto scripted = std::make_unique<ui::ScriptedDialogs>();
    ui::ScriptedDialogs *dialogs = scripted.get();
    ui::Dialogs::install(std::move(scripted));
    test::fault::armFromEnvironment();

    faultPoint("test.barrier");
    int result = 0;
    if (args[2] == u"pathfind") {
        TF_ImportacaoPathFindRotas importer;
        importer.idTipoDespesaPedagio = 40;
        result = importer.processaRetorno(args[3], 5);
    } else {
        TF_ImportacaoRoadnetRotas importer;
        result = importer.processaRetorno(args[3], 5);
    }
    for (const ui::ScriptedDialogs::Call &call : std::as_const(dialogs->calls))
        std::printf("%d %s\n", int(call.kind), qPrintable(QString(call.text).replace(u'\n', u' ').replace(u'\r', u' ')));
    std::printf("result %d\n", result);
    return 0;
}
