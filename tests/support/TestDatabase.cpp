/*
 * Gives each test case its own database on the run's shared cluster. The constructor copies
 * norda_template under a name unique to the process and the object, opens a named Qt connection to
 * the copy and attaches that connection to db::Database. The destructor undoes these steps in
 * reverse order and ends with a forced DROP through a separate admin connection. The cluster
 * object is built once from NORDA_TEST_PGDATA and only describes a server started elsewhere. The
 * fixture helpers turn any exception into qFatal, so a broken fixture stops the run.
 */
#include "TestDatabase.h"

#include "frame/Errors.h"
#include "frame/db/Database.h"
#include "host/Connection.h"
#include "host/EmbeddedPostgres.h"
#include "host/SchemaLoader.h"

#include <QCoreApplication>
#include <QSettings>
#include <QSqlQuery>

namespace norda::test {

namespace {

// Connects to the postgres database because a database cannot be dropped from a connection to
// itself. The connection is made once and then shared by every later destructor.
QSqlDatabase admin()
{
    const QString name = QStringLiteral("test_admin");
    if (QSqlDatabase::contains(name))
        return QSqlDatabase::database(name);
    return TestDatabase::cluster().connect(name, QStringLiteral("postgres"));
}

QString runDataDir()
{
    const QString dir = qEnvironmentVariable("NORDA_TEST_PGDATA");
    if (dir.isEmpty())
        qFatal("NORDA_TEST_PGDATA is not set: run the tests through ctest");
    return dir;
}

} // namespace

// The run's cluster, which norda-testdb started: described here, never started or stopped.
const host::EmbeddedPostgres &TestDatabase::cluster()
{
    static const host::EmbeddedPostgres run(runDataDir());
    return run;
}

QString TestDatabase::socketDir() { return cluster().socketDir(); }

TestDatabase::TestDatabase()
{
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    static int counter = 0;
    // The pid keeps names apart between test processes sharing the cluster, and the counter keeps
    // them apart within one process: the second object in process 4321 gets t_4321_2.
    m_database = QStringLiteral("t_%1_%2").arg(QCoreApplication::applicationPid()).arg(++counter);
    m_connection = QStringLiteral("test_") + m_database;
    // The login role may not create databases: the superuser copies the template for it.
    cluster().createDatabase(m_database, QStringLiteral("norda_template"));
    cluster().connect(m_connection, m_database);
    db::Database::attach(m_connection);
}

TestDatabase::~TestDatabase()
{
    db::Database::detach();
    QSqlDatabase::database(m_connection, false).close();
    QSqlDatabase::removeDatabase(m_connection);
    try {
        host::runScript(admin(), QStringLiteral("DROP DATABASE IF EXISTS %1 WITH (FORCE)").arg(m_database),
                        QStringLiteral("DROP DATABASE"));
    } catch (const std::exception &) {
        // A leftover test database goes with the cluster at the end of the run.
    }
}

void TestDatabase::execAsSuperuser(const QString &script, const host::EmbeddedPostgres::ScriptValues &values) const
{
    try {
        cluster().runAsSuperuser(m_database, script, values);
    } catch (const std::exception &e) {
        qFatal("superuser fixture failed: %s", qPrintable(errorMessage(e)));
    }
}

QSqlDatabase TestDatabase::db() const { return QSqlDatabase::database(m_connection); }

void TestDatabase::exec(const QString &sql) const
{
    try {
        host::runScript(db(), sql, QStringLiteral("fixture"));
    } catch (const std::exception &e) {
        qFatal("fixture failed: %s", qPrintable(errorMessage(e)));
    }
}

} // namespace norda::test
