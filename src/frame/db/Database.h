#pragma once

#include <QSqlDatabase>
#include <QString>

namespace norda::db {

// The module's one database, "Data_Base": the host's Qt connection, found by its name.
class Database {
public:
    static void attach(const QString &connectionName);
    static void detach();
    static bool isAttached();
    static QString connectionName();
    // The attached connection; throws when none is attached or it is closed.
    static QSqlDatabase connection();
};

} // namespace norda::db
