#pragma once

#include <QSqlDatabase>
#include <QString>

namespace norda::host {

class EmbeddedPostgres;

// Opens a named Qt connection from a libpq "key=value ..." conninfo (values may be single-quoted).
// Passwords are best left to PGPASSWORD or ~/.pgpass, which libpq reads itself.
QSqlDatabase openConnection(const QString &connectionName, const QString &conninfo);

// Opens a named Qt connection to a database of a private cluster.
QSqlDatabase openSocketConnection(const QString &connectionName, const QString &socketDir,
                                  const QString &user, const QString &password, const QString &database);

// Starts the private cluster (made on first use) and opens its database "norda", created when
// missing, as a named connection: the database norda-host and norda-routing work on by default.
QSqlDatabase openEmbeddedDatabase(EmbeddedPostgres &cluster, const QString &connectionName);

} // namespace norda::host
