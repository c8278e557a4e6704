#pragma once

#include <QList>
#include <QPair>
#include <QProcessEnvironment>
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
// inside the data folder, which only the server's user can enter). That role may neither create
// roles nor databases. The cluster's superuser signs in with its own password, kept the same way
// in superuserPasswordFile(), for maintenance and for the few fixed scripts of runAsSuperuser.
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
    QString superuserPasswordFile() const { return m_dataDir + QStringLiteral("/superuser.password"); }
    // Opens a named connection to a database of the cluster as loginRole(). Throws on failure.
    QSqlDatabase connect(const QString &connectionName, const QString &database) const;
    // The login role's password, read from loginPasswordFile().
    QString loginPassword() const;

    // Values handed to a superuser script: the script reads each one with psql's \getenv into the
    // variable of its name, then uses it quoted (:'name' a literal, :"name" an identifier).
    using ScriptValues = QList<QPair<QString, QString>>;
    // Runs one of the program's fixed maintenance scripts in a database as the cluster's superuser,
    // through psql as the server's system user; outside text reaches it only as values. Throws
    // when a statement fails.
    void runAsSuperuser(const QString &database, const QString &script, const ScriptValues &values = {}) const;
    // Creates a database owned by loginRole(), copied from templateName when one is given.
    void createDatabase(const QString &name, const QString &templateName = {}) const;

    // Data folder of the host's own cluster: the user's data folder, or /var/lib/norda-host for
    // root (whose home the postgres user cannot enter).
    static QString defaultDataDir();
    // Folder of initdb, pg_ctl and postgres of the newest installed server.
    static QString binDir();

private:
    QString run(const QString &program, const QStringList &arguments, const QByteArray &input = {},
                const QProcessEnvironment &environment = {}) const;
    void prepareDataDir() const;
    void prepareSocketDir() const;
    void initialise() const;
    void makePassword(const QString &file, const QByteArray &statement, const QString &role) const;
    QString readPassword(const QString &file, const QString &role) const;
    void createLoginRole() const;
    void createSuperuserPassword() const;
    bool writeAccessRules() const;
    void withdrawEscalations() const;

    QString m_dataDir;
    Options m_options;
    bool m_startedHere = false;
};

} // namespace norda::host
