// sql_child DATABASE STEP...: one transaction of the test database in a process of its own, so that
// the concurrency tests can run two at once (fault::runTogether). Each STEP is one SQL statement,
// run in order between BEGIN and COMMIT; the step BARRIER waits at "test.barrier" instead. Prints
// "committed" and exits 0, or prints "error <SQLSTATE> <message>" for the first statement that
// fails (the transaction rolled back) and exits 1.

#include "FaultInjection.h"
#include "TestDatabase.h"
#include "frame/FaultPoint.h"
#include "frame/db/Database.h"
#include "host/EmbeddedPostgres.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>

using namespace norda;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 3) {
        std::fprintf(stderr, "usage: sql_child DATABASE STEP...\n");
        return 2;
    }
    QSqlDatabase db = test::TestDatabase::cluster().connect(QStringLiteral("child"), args[1]);
    db::Database::attach(QStringLiteral("child"));
    test::fault::armFromEnvironment();

    QSqlQuery query(db);
    for (const QString &step : QStringList{QStringLiteral("BEGIN")} + args.mid(2) + QStringList{QStringLiteral("COMMIT")}) {
        if (step == u"BARRIER") {
            faultPoint("test.barrier");
            continue;
        }
        if (!query.exec(step)) {
            const QSqlError error = query.lastError();
            std::printf("error %s %s\n", qPrintable(error.nativeErrorCode()),
                        qPrintable(error.databaseText().replace(u'\n', u' ')));
            return 1;
        }
    }
    std::printf("committed\n");
    return 0;
}
