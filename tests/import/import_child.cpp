// import_child DATABASE ACTION ARGUMENTS...: one action on company 5 of the test database, in a
// process of its own, so that the fault-injection tests can kill it or cut its database backend
// and the concurrency tests can start several at once (fault::armFromEnvironment; every action
// waits at "test.barrier" once connected):
//   roadnet FILE | pathfind FILE   imports the return file with that importer (Pathfind records
//                                  tolls of expense type 40)
//   visilog FILE                   imports the Visilog route service's answer held in FILE
//   undo RETURN                    undoes the return (result 1 undone, 0 refused, 2 already
//                                  undone by another session)
//   extend RETURN LOAD ORDER...    a service import (the Ravex profile) of one route that extends
//                                  the load RETURN made, with the orders given
// Prints each dialog as "<kind> <text>" on one line, each listed inconsistency as
// "inconsistency <order>|<plate>|<message>", an error as "error <text>", and the result as
// "result <n>" (-1 after an error); exits 0.

#include "FaultInjection.h"
#include "ImportFixture.h"
#include "frame/Errors.h"
#include "frame/FaultPoint.h"
#include "TestDatabase.h"
#include "frame/db/Database.h"
#include "frame/ui/Dialogs.h"
#include "host/Connection.h"
#include "host/EmbeddedPostgres.h"
#include "routing/import/ImportadoresRetorno.h"
#include "routing/import/RetornoRoteirizador.h"
#include "routing/import/RouteImport.h"
#include "routing/import/TF_ImportacaoPathFindRotas.h"
#include "routing/import/TF_ImportacaoRoadnetRotas.h"
#include "routing/import/TF_ImportacaoVisilogRotas.h"

#include <QApplication>
#include <cstdio>
#include <memory>

using namespace norda;

namespace {

void print(const char *kind, const QString &text)
{
    std::printf("%s %s\n", kind, qPrintable(QString(text).replace(u'\n', u' ').replace(u'\r', u' ')));
}

// The window's import, with its listed inconsistencies printed.
int importWith(TF_ImportacaoRotas &importer, const std::function<int()> &import)
{
    const int result = import();
    for (const QString &line : test::ImportFixture::listed(importer))
        print("inconsistency", line);
    return result;
}

int extend(const QStringList &args)
{
    using namespace routing::import;
    ReturnImport input;
    input.company = 5;
    input.existingReturn = args.at(0).toLongLong();
    Route route;
    route.existingLoad = args.at(1).toLongLong();
    for (const QString &order : args.mid(2))
        route.orders << RouteOrder{order.toDouble(), QString(), int(route.orders.size()) + 1};
    input.routes << route;
    const ImportResult result = RouteImport(ImportProfile::ravex()).run(input);
    for (const Inconsistency &item : result.inconsistencies)
        print("inconsistency", QStringLiteral("%1||%2").arg(item.order).arg(item.message));
    return int(result.returnId);
}

int act(const QString &action, const QStringList &args)
{
    if (action == u"pathfind") {
        TF_ImportacaoPathFindRotas importer;
        importer.idTipoDespesaPedagio = 40;
        return importWith(importer, [&] { return importer.processaRetorno(args.at(0), 5); });
    }
    if (action == u"roadnet") {
        TF_ImportacaoRoadnetRotas importer;
        return importWith(importer, [&] { return importer.processaRetorno(args.at(0), 5); });
    }
    if (action == u"visilog") {
        TF_ImportacaoVisilogRotas importer(5);
        const QString answer = QString::fromUtf8(routing::import::leArquivoRetorno(args.at(0)));
        return importWith(importer, [&] { return importer.processaRetorno(answer); });
    }
    if (action == u"undo") {
        switch (routing::import::desfazRetorno(args.at(0).toLongLong())) {
        case routing::import::ResultadoDesfazer::Desfeito:
            return 1;
        case routing::import::ResultadoDesfazer::Recusado:
            return 0;
        case routing::import::ResultadoDesfazer::JaDesfeito:
            return 2;
        }
    }
    if (action == u"extend")
        return extend(args);
    throw NordaError(QStringLiteral("unknown action ") + action);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 4) {
        std::fprintf(stderr, "usage: import_child DATABASE ACTION ARGUMENTS...\n");
        return 2;
    }
    test::TestDatabase::cluster().connect(QStringLiteral("child"), args[1]);
    db::Database::attach(QStringLiteral("child"));
    auto scripted = std::make_unique<ui::ScriptedDialogs>();
    ui::ScriptedDialogs *dialogs = scripted.get();
    ui::Dialogs::install(std::move(scripted));
    test::fault::armFromEnvironment();

    faultPoint("test.barrier");
    int result = -1;
    try {
        result = act(args[2], args.mid(3));
    } catch (const std::exception &e) {
        print("error", errorMessage(e));
    }
    for (const ui::ScriptedDialogs::Call &call : std::as_const(dialogs->calls))
        print(QByteArray::number(int(call.kind)).constData(), call.text);
    std::printf("result %d\n", result);
    return 0;
}
