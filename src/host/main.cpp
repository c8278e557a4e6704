// norda-host: stands in for the suite's host application. Opens the suite database (an existing
// server or the private cluster), writes the hand-over rows, loads the module and calls its entry
// points in order: DBSync, Ex_F_IntegracaoPedidosRoteirizacao, LibExit.

#include "Connection.h"
#include "DemoServices.h"
#include "EmbeddedPostgres.h"
#include "HostOptions.h"
#include "SchemaLoader.h"
#include "StopSignals.h"
#include "SuiteSession.h"
#include "Tour.h"
#include "frame/Errors.h"

#include <QApplication>
#include <QLibrary>
#include <QMessageBox>
#include <QSqlQuery>
#include <QStandardPaths>
#include <cstdint>
#include <iostream>
#include <memory>
#include <optional>

using namespace norda;
using namespace norda::host;

namespace {

const QString kConnection = QStringLiteral("norda_host");

using DBSyncFn = void (*)(std::intptr_t, std::intptr_t, std::intptr_t);
using OpenFn = void (*)(std::intptr_t, bool);
using LibExitFn = void (*)();

void report(const QString &text)
{
    std::cerr << text.toStdString() << std::endl;
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        QMessageBox::critical(nullptr, QStringLiteral("NORDA"), text);
}

// The demo replaces the orders, clients and products it generates: on a server of the user's own
// it runs only while that server holds no orders.
void refuseDemoOverData(QSqlDatabase db)
{
    QSqlQuery orders(db);
    if (orders.exec(QStringLiteral("SELECT EXISTS (SELECT 1 FROM norda_ven.pedido)")) && orders.next()
        && orders.value(0).toBool())
        throw NordaError(QStringLiteral("--demo substitui os dados de demonstração e o banco informado em --db já tem "
                                        "pedidos: use um banco vazio ou o banco privado (sem --db)."));
}

template <typename Fn>
Fn resolve(QLibrary &library, const char *name)
{
    auto fn = reinterpret_cast<Fn>(library.resolve(name));
    if (!fn)
        throw NordaError(QStringLiteral("Ponto de entrada %1 não encontrado no módulo.").arg(QString::fromLatin1(name)));
    return fn;
}

int runHost(const HostOptions &options)
{
    std::optional<EmbeddedPostgres> cluster;
    QSqlDatabase db;
    if (options.conninfo.isEmpty()) {
        cluster.emplace(options.dataDir.isEmpty() ? EmbeddedPostgres::defaultDataDir() : options.dataDir);
        db = openEmbeddedDatabase(*cluster, kConnection);
    } else {
        db = openConnection(kConnection, options.conninfo);
    }

    applySchema(db);
    std::optional<DemoServices> demoServices;
    QString demoReturns;  // the export root holding the demo's returns, which the tour processes
    if (options.demo && !options.conninfo.isEmpty())
        refuseDemoOverData(db);
    if (options.demo) {
        const QString exportRoot = !options.exportDir.isEmpty()
            ? options.exportDir
            : QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/norda/export");
        loadDemoData(db, options.demoOrders, exportRoot);
        demoReturns = exportRoot;
        demoServices.emplace(db);
    }
    try {
        prepareSuiteSession(db, options.company);
    } catch (const RoleRefused &e) {
        report(e.message());
        return 2;
    }
    const auto handOver = [&](int language) {
        writeHandOver(db, {{QStringLiteral("LANGUAGE"), QString::number(language)},
                           {QStringLiteral("DEFAULT COMPANY"), QString::number(options.company)},
                           {QStringLiteral("SQLPASSTHRU MODE"), QStringLiteral("SHARED AUTOCOMMIT")}});
    };
    handOver(options.language);

    QLibrary library(options.modulePath.isEmpty()
                         ? QCoreApplication::applicationDirPath() + QStringLiteral("/libnorda_roteirizacao.so")
                         : options.modulePath);
    if (!library.load())
        throw NordaError(QStringLiteral("Módulo não carregado: ") + library.errorString());
    const auto dbSync = resolve<DBSyncFn>(library, "DBSync");
    const auto open = resolve<OpenFn>(library, "Ex_F_IntegracaoPedidosRoteirizacao");
    const auto libExit = resolve<LibExitFn>(library, "LibExit");

    const QByteArray handle = kConnection.toUtf8();
    try {
        dbSync(0, reinterpret_cast<std::intptr_t>(handle.constData()), 0);
    } catch (const std::exception &e) {
        report(QStringLiteral("DBSync falhou: ") + errorMessage(e));
        libExit();
        return 2;
    }
    open(0, options.modal);
    // The tour's walks in other languages: the suite's way, a new hand-over and a new window.
    const auto reopenIn = [&](int language) {
        handOver(language);
        dbSync(0, reinterpret_cast<std::intptr_t>(handle.constData()), 0);
        open(0, false);
    };
    if (!options.tourDir.isEmpty())
        std::cout << runTour(options.tourDir, demoReturns, kConnection, reopenIn).join(u'\n').toStdString() << std::endl;
    else if (!options.modal)
        QApplication::exec();
    libExit();
    db.close();
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // The usage text needs no display: it is printed before the GUI application exists.
    if (wantsHelp(argc, argv)) {
        QCoreApplication core(argc, argv);
        try {
            std::cout << parseHostOptions(QCoreApplication::arguments()).helpText.toStdString();
            return 0;
        } catch (const std::exception &e) {
            std::cerr << errorMessage(e).toStdString() << std::endl;
            return 1;
        }
    }
    // The tour runs headless: the platform is chosen before the application object exists.
    for (int i = 1; i < argc; ++i)
        if (qstrcmp(argv[i], "--tour") == 0 || qstrncmp(argv[i], "--tour=", 7) == 0)
            qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("norda-host"));
    QApplication::setApplicationDisplayName(QStringLiteral("NORDA"));
    norda::host::StopSignals stopSignals;
    try {
        return runHost(parseHostOptions(QApplication::arguments()));
    } catch (const std::exception &e) {
        report(errorMessage(e));
        return 1;
    }
}
