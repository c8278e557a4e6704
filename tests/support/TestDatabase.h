#pragma once

#include "host/EmbeddedPostgres.h"

#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>

namespace norda::test {

// A fresh database for one test case, copied from the run's schema template and attached as the
// module's connection. Dropped again when the object goes. The user's settings (QSettings) live in
// a fresh folder of the test case too, so that what one test arranges never reaches another.
class TestDatabase {
public:
    TestDatabase();
    ~TestDatabase();
    TestDatabase(const TestDatabase &) = delete;
    TestDatabase &operator=(const TestDatabase &) = delete;

    QSqlDatabase db() const;
    const QString &connectionName() const { return m_connection; }
    const QString &databaseName() const { return m_database; }
    // Runs a script of statements without parameters (fixtures); fails the test on error.
    void exec(const QString &sql) const;
    // Runs a fixture the module's role may not (roles and their grants) as the cluster's superuser
    // in this database; values as EmbeddedPostgres::runAsSuperuser. Fails the test on error.
    void execAsSuperuser(const QString &script, const host::EmbeddedPostgres::ScriptValues &values = {}) const;

    static QString socketDir();
    // The run's private cluster (its socket, its login role and that role's password).
    static const host::EmbeddedPostgres &cluster();

private:
    QTemporaryDir m_settings;
    QString m_database;
    QString m_connection;
};

} // namespace norda::test
