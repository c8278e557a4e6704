#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace norda::host {

// A private PostgreSQL cluster in a folder of its own: created with initdb on first use, started on
// a Unix socket with no TCP port, stopped by the object that started it. When the process runs as
// root the server runs as the "postgres" system user, because PostgreSQL refuses root.
//
// Every connection signs in with a password (scram-sha-256): programs work as the ordinary login
// role loginRole(), whose password is made at initdb and kept in loginPasswordFile() (mode 0600,
// inside the data folder, which only the server's user can enter). The cluster's superuser is
// reachable only by the operating-system user of the same name ("peer"), for maintenance.
class EmbeddedPostgres {
public:
    struct Options {
        bool durable = true;  // false for throw-away test clusters (fsync off)
    };

    explicit EmbeddedPostgres(QString dataDir, Options options);
    explicit EmbeddedPostgres(QString dataDir) : EmbeddedPostgres(std::move(dataDir), Options()) {}
    ~EmbeddedPostgres();
    EmbeddedPostgres(const EmbeddedPostgres &) = delete;
    EmbeddedPostgres &operator=(const EmbeddedPostgres &) = delete;

    // Creates the cluster when missing and starts it unless it already runs. Throws on failure.
    void start();
    // Stops the server if this object started it.
    void stop();
    // Stops the server whoever started it.
    void forceStop();
    // Keeps the server running after this object is gone.
    void leaveRunning() { m_startedHere = false; }
    bool isRunning() const;

    const QString &dataDir() const { return m_dataDir; }
    QString socketDir() const;
    static QString superuser() { return QStringLiteral("postgres"); }
    static QString loginRole() { return QStringLiteral("norda"); }
    QString loginPasswordFile() const { return m_dataDir + QStringLiteral("/norda_login.password"); }
    // Opens a named connection to a database of the cluster as loginRole(). Throws on failure.
    QSqlDatabase connect(const QString &connectionName, const QString &database) const;
    // The login role's password, read from loginPasswordFile().
    QString loginPassword() const;

    // Data folder of the host's own cluster: the user's data folder, or /var/lib/norda-host for
    // root (whose home the postgres user cannot enter).
    static QString defaultDataDir();
    // Folder of initdb, pg_ctl and postgres of the newest installed server.
    static QString binDir();

private:
    QString run(const QString &program, const QStringList &arguments, const QByteArray &input = {}) const;
    void prepareDataDir() const;
    void prepareSocketDir() const;
    void initialise() const;
    void createLoginRole() const;

    QString m_dataDir;
    Options m_options;
    bool m_startedHere = false;
};

} // namespace norda::host
