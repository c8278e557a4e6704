#pragma once

#include "host/EmbeddedPostgres.h"

#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>

namespace norda::bench {

// The throw-away database of a bench: a temporary folder the server's user may enter (a bench may
// run as root), a non-durable private cluster started in it, and a database "bench" of its own
// with the module's schema, open on the connection "bench" as the login role. The destructor
// closes the connection and the cluster stops; the bench detaches the module first.
class BenchDatabase {
public:
    BenchDatabase();
    ~BenchDatabase();

    QSqlDatabase db() const { return QSqlDatabase::database(connectionName(), false); }
    QString filePath(const QString &name) const { return m_temp.filePath(name); }
    const host::EmbeddedPostgres &cluster() const { return m_cluster; }
    static QString connectionName() { return QStringLiteral("bench"); }

private:
    QTemporaryDir m_temp;
    host::EmbeddedPostgres m_cluster;
};

} // namespace norda::bench
