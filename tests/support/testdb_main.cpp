// norda-testdb start|stop DIR: the private cluster of one test run. "start" makes a fresh cluster
// with the schema loaded into the template database every test case copies; "stop" removes it.

#include "host/Connection.h"
#include "host/EmbeddedPostgres.h"
#include "host/SchemaLoader.h"
#include "frame/Errors.h"

#include <QCoreApplication>
#include <QDir>
#include <iostream>

using namespace norda;
using namespace norda::host;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3 || (args[1] != u"start" && args[1] != u"stop")) {
        std::cerr << "usage: norda-testdb start|stop DIR" << std::endl;
        return 2;
    }
    try {
        EmbeddedPostgres cluster(args[2], {.durable = false});
        cluster.forceStop();
        QDir(args[2]).removeRecursively();
        if (args[1] == u"stop")
            return 0;
        cluster.start();
        // The login role may not create databases: the template is the superuser's work, owned by
        // the login role, and so is every test case's copy of it (TestDatabase).
        cluster.createDatabase(QStringLiteral("norda_template"));
        {
            QSqlDatabase tpl = cluster.connect(QStringLiteral("template"), QStringLiteral("norda_template"));
            applySchema(tpl);
            tpl.close();
        }
        cluster.runAsSuperuser(QStringLiteral("postgres"), QStringLiteral("ALTER DATABASE norda_template WITH is_template true;"));
        // The server outlives this process: the tests use it, "stop" ends it.
        cluster.leaveRunning();
        return 0;
    } catch (const std::exception &e) {
        std::cerr << errorMessage(e).toStdString() << std::endl;
        return 1;
    }
}
