// norda-fakes: the outside services' stand-ins on 127.0.0.1, for the demo. Ends with its parent.
//   norda-fakes <port> [--tls <certificate.pem> <key.pem>]   (port 0 picks a free one)
// The document manager's user and password, the postal-code access key, the Ravex user and
// password, the Visilog route service's user, password and routes, the Trafegus user, password and
// application code and the Pathfind API operation code, user and uuid come from the environment
// (NORDA_FAKE_EDOC_USER, NORDA_FAKE_EDOC_PASSWORD, NORDA_FAKE_CEP_KEY, NORDA_FAKE_RAVEX_USER,
// NORDA_FAKE_RAVEX_PASSWORD, NORDA_FAKE_VISILOG_USER, NORDA_FAKE_VISILOG_PASSWORD,
// NORDA_FAKE_VISILOG_ROTAS: a JSON array of route objects with ROT_DATA, NORDA_FAKE_TRAFEGUS_USER,
// NORDA_FAKE_TRAFEGUS_PASSWORD, NORDA_FAKE_TRAFEGUS_APP, NORDA_FAKE_PATHFIND_OPERATION,
// NORDA_FAKE_PATHFIND_USER, NORDA_FAKE_PATHFIND_UUID); with NORDA_FAKE_RAVEX_PLACA the Ravex
// stand-in plans the orders registered with it as routes on the vehicle of that plate.
#include "CepServiceFake.h"
#include "EdocManagerFake.h"
#include "FakeServer.h"
#include "PathfindApiFake.h"
#include "RavexFake.h"
#include "VisilogFake.h"
#include "TrafegusFake.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>
#include <csignal>
#include <exception>

#include <sys/prctl.h>
#include <unistd.h>

int main(int argc, char **argv)
{
    // Ends with the process that started it, even one that was killed; a parent already gone
    // before the request took effect leaves this process to init.
    const pid_t parent = getppid();
    if (prctl(PR_SET_PDEATHSIG, SIGTERM) != 0 || getppid() != parent)
        return 1;
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QTextStream err(stderr);
    bool portOk = false;
    const int port = args.value(0).toInt(&portOk);
    const bool tls = args.value(1) == u"--tls";
    if (!portOk || port < 0 || port > 65535 || (args.size() != 1 && !(tls && args.size() == 4))) {
        err << "usage: norda-fakes <port> [--tls <certificate.pem> <key.pem>]\n";
        return 2;
    }
    try {
        norda::fakes::FakeServer server;
        if (tls)
            server.useTls(args.at(2), args.at(3));
        norda::fakes::EdocManagerFake(qEnvironmentVariable("NORDA_FAKE_EDOC_USER", "edoc"),
                                      qEnvironmentVariable("NORDA_FAKE_EDOC_PASSWORD", "edoc"))
            .install(server);
        norda::fakes::CepServiceFake(qEnvironmentVariable("NORDA_FAKE_CEP_KEY", "demo")).install(server);
        const norda::fakes::RavexFake ravex(qEnvironmentVariable("NORDA_FAKE_RAVEX_USER", "ravex"),
                                            qEnvironmentVariable("NORDA_FAKE_RAVEX_PASSWORD", "ravex"));
        if (qEnvironmentVariableIsSet("NORDA_FAKE_RAVEX_PLACA"))
            ravex.planRegisteredOrders(qEnvironmentVariable("NORDA_FAKE_RAVEX_PLACA"));
        ravex.install(server);
        const norda::fakes::VisilogFake visilog(qEnvironmentVariable("NORDA_FAKE_VISILOG_USER", "visilog"),
                                                qEnvironmentVariable("NORDA_FAKE_VISILOG_PASSWORD", "visilog"));
        visilog.addRoutes(QJsonDocument::fromJson(qgetenv("NORDA_FAKE_VISILOG_ROTAS")).array());
        visilog.install(server);
        norda::fakes::TrafegusFake(qEnvironmentVariable("NORDA_FAKE_TRAFEGUS_USER", "trafegus"),
                                   qEnvironmentVariable("NORDA_FAKE_TRAFEGUS_PASSWORD", "trafegus"),
                                   qEnvironmentVariable("NORDA_FAKE_TRAFEGUS_APP", "0000"))
            .install(server);
        norda::fakes::PathfindApiFake(qEnvironmentVariable("NORDA_FAKE_PATHFIND_OPERATION", "DEMO"),
                                      qEnvironmentVariable("NORDA_FAKE_PATHFIND_USER", "pathfind"),
                                      qEnvironmentVariable("NORDA_FAKE_PATHFIND_UUID", "pathfind"))
            .install(server);
        server.listenLocal(quint16(port));
        QTextStream(stdout) << "norda-fakes listening on " << server.url().toString() << Qt::endl;
        return app.exec();
    } catch (const std::exception &e) {
        err << "norda-fakes: " << e.what() << '\n';
        return 1;
    }
}
