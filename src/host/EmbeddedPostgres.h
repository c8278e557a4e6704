#pragma once

#include <QString>
#include <QStringList>

namespace norda::host {

// A private PostgreSQL cluster in a folder of its own: created with initdb on first use, started on
// a Unix socket with no TCP port, stopped by the object that started it. When the process runs as
// root the server runs as the "postgres" system user, because PostgreSQL refuses root.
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

    // Data folder of the host's own cluster: the user's data folder, or /var/lib/norda-host for
    // root (whose home the postgres user cannot enter).
    static QString defaultDataDir();
    // Folder of initdb, pg_ctl and postgres of the newest installed server.
    static QString binDir();

private:
    void run(const QString &program, const QStringList &arguments) const;
    void initialise() const;

    QString m_dataDir;
    Options m_options;
    bool m_startedHere = false;
};

} // namespace norda::host
