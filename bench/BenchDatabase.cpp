#include "BenchDatabase.h"

#include "host/SchemaLoader.h"

#include <QFile>

namespace norda::bench {

namespace {

// A short folder under /tmp keeps the server's socket path within its length limit.
QString permittedFolder(const QTemporaryDir &temp)
{
    // The server's user (postgres, when run as root) must pass through the folder.
    QFile::setPermissions(temp.path(), QFile::permissions(temp.path()) | QFile::ExeOther);
    return temp.filePath(QStringLiteral("pgdata"));
}

} // namespace

BenchDatabase::BenchDatabase()
    : m_temp(QStringLiteral("/tmp/norda-bench-XXXXXX")), m_cluster(permittedFolder(m_temp), {.durable = false})
{
    m_cluster.start();
    m_cluster.createDatabase(QStringLiteral("bench"));
    host::applySchema(m_cluster.connect(connectionName(), QStringLiteral("bench")));
}

BenchDatabase::~BenchDatabase()
{
    db().close();
    QSqlDatabase::removeDatabase(connectionName());
}

} // namespace norda::bench
