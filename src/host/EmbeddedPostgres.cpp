#include "EmbeddedPostgres.h"

#include "frame/Errors.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QVersionNumber>

#include <pwd.h>
#include <unistd.h>

namespace norda::host {

namespace {

bool runningAsRoot() { return geteuid() == 0; }

void chownToPostgres(const QString &path)
{
    const passwd *pw = getpwnam("postgres");
    if (!pw)
        throw NordaError(QStringLiteral("Usuário de sistema \"postgres\" não encontrado."));
    if (::chown(QFile::encodeName(path).constData(), pw->pw_uid, pw->pw_gid) != 0)
        throw NordaError(QStringLiteral("Não foi possível entregar %1 ao usuário postgres.").arg(path));
}

} // namespace

EmbeddedPostgres::EmbeddedPostgres(QString dataDir, Options options)
    : m_dataDir(QDir(dataDir).absolutePath()), m_options(options)
{
}

EmbeddedPostgres::~EmbeddedPostgres()
{
    try {
        stop();
    } catch (const std::exception &) {
        // Nothing more can be done at exit; the next start recovers the cluster.
    }
}

QString EmbeddedPostgres::defaultDataDir()
{
    if (runningAsRoot())
        return QStringLiteral("/var/lib/norda-host/pgdata");
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/norda/pgdata");
}

QString EmbeddedPostgres::binDir()
{
    QDir root(QStringLiteral("/usr/lib/postgresql"));
    QVersionNumber best;
    QString bestDir;
    for (const QString &entry : root.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QVersionNumber version = QVersionNumber::fromString(entry);
        if (QFile::exists(root.filePath(entry + QStringLiteral("/bin/pg_ctl"))) && version > best) {
            best = version;
            bestDir = root.filePath(entry + QStringLiteral("/bin"));
        }
    }
    if (bestDir.isEmpty())
        throw NordaError(QStringLiteral("PostgreSQL não está instalado (pg_ctl não encontrado)."));
    return bestDir;
}

QString EmbeddedPostgres::socketDir() const
{
    // Unix socket paths are limited to about 100 bytes: long data folders get a short one in /tmp.
    if (m_dataDir.size() <= 80)
        return m_dataDir;
    const QByteArray hash = QCryptographicHash::hash(m_dataDir.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    return QStringLiteral("/tmp/norda-pg-") + QString::fromLatin1(hash);
}

void EmbeddedPostgres::run(const QString &program, const QStringList &arguments) const
{
    QProcess process;
    QString executable = binDir() + u'/' + program;
    QStringList args = arguments;
    if (runningAsRoot()) {
        args.prepend(executable);
        args.prepend(QStringLiteral("--"));
        args.prepend(QStringLiteral("postgres"));
        args.prepend(QStringLiteral("-u"));
        executable = QStringLiteral("runuser");
    }
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setWorkingDirectory(QDir::tempPath());
    process.start(executable, args);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw NordaError(QStringLiteral("%1 falhou: %2").arg(program, QString::fromLocal8Bit(process.readAll()).trimmed()));
}

void EmbeddedPostgres::initialise() const
{
    QDir().mkpath(m_dataDir);
    QFile::setPermissions(m_dataDir, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    if (runningAsRoot()) {
        chownToPostgres(m_dataDir);
        // The parent must be enterable by the postgres user.
        QFileInfo parent(QFileInfo(m_dataDir).absolutePath());
        if (parent.ownerId() == 0 && !(parent.permissions() & QFile::ExeOther))
            chownToPostgres(parent.absoluteFilePath());
    }
    run(QStringLiteral("initdb"), {QStringLiteral("-D"), m_dataDir, QStringLiteral("-U"), superuser(),
                                   QStringLiteral("--auth-local=trust"), QStringLiteral("--auth-host=reject"),
                                   QStringLiteral("-E"), QStringLiteral("UTF8"), QStringLiteral("--locale=C.UTF-8")});
    // The cluster's own superuser signs in over the socket, which only the owner (and root) can
    // reach; every other role, such as a user confirming a password at the dispatch login, must
    // give its password.
    QFile hba(m_dataDir + QStringLiteral("/pg_hba.conf"));
    if (!hba.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        throw NordaError(QStringLiteral("Não foi possível configurar %1.").arg(hba.fileName()));
    hba.write("# private cluster: Unix socket only\n"
              "local all " + superuser().toUtf8() + " trust\n"
              "local all all scram-sha-256\n");
    hba.close();
    QFile conf(m_dataDir + QStringLiteral("/postgresql.conf"));
    if (!conf.open(QIODevice::Append | QIODevice::Text))
        throw NordaError(QStringLiteral("Não foi possível configurar %1.").arg(conf.fileName()));
    QByteArray settings = "\n# private cluster: Unix socket only\n"
                          "listen_addresses = ''\n"
                          "unix_socket_permissions = 0700\n"
                          "unix_socket_directories = '" + socketDir().replace(u'\'', QStringLiteral("''")).toUtf8() + "'\n"
                          "max_connections = 50\n"
                          "shared_buffers = 64MB\n";
    if (!m_options.durable)
        settings += "fsync = off\nsynchronous_commit = off\nfull_page_writes = off\n";
    conf.write(settings);
}

bool EmbeddedPostgres::isRunning() const
{
    if (!QFile::exists(m_dataDir + QStringLiteral("/postmaster.pid")))
        return false;
    try {
        run(QStringLiteral("pg_ctl"), {QStringLiteral("status"), QStringLiteral("-D"), m_dataDir});
        return true;
    } catch (const NordaError &) {
        return false;
    }
}

void EmbeddedPostgres::start()
{
    if (!QFile::exists(m_dataDir + QStringLiteral("/PG_VERSION")))
        initialise();
    if (isRunning())
        return;
    const QString sockets = socketDir();
    if (sockets != m_dataDir) {
        QDir().mkpath(sockets);
        QFile::setPermissions(sockets, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (runningAsRoot())
            chownToPostgres(sockets);
        // The folder sits in /tmp under a predictable name: use it only if it is ours and closed
        // to everybody else, or another user could stand in for the server.
        const QFileInfo info(sockets);
        const uint owner = runningAsRoot() ? getpwnam("postgres")->pw_uid : geteuid();
        const auto ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        if (!info.isDir() || info.isSymLink() || info.ownerId() != owner
            || (info.permissions() & ~(ownerOnly | QFile::ReadUser | QFile::WriteUser | QFile::ExeUser)) != 0)
            throw NordaError(QStringLiteral("A pasta %1 não pertence a este usuário ou está aberta a outros.").arg(sockets));
    }
    run(QStringLiteral("pg_ctl"), {QStringLiteral("start"), QStringLiteral("-D"), m_dataDir, QStringLiteral("-w"),
                                   QStringLiteral("-t"), QStringLiteral("60"),
                                   QStringLiteral("-l"), m_dataDir + QStringLiteral("/server.log")});
    m_startedHere = true;
}

void EmbeddedPostgres::stop()
{
    if (!m_startedHere)
        return;
    m_startedHere = false;
    forceStop();
}

void EmbeddedPostgres::forceStop()
{
    if (isRunning())
        run(QStringLiteral("pg_ctl"), {QStringLiteral("stop"), QStringLiteral("-D"), m_dataDir,
                                       QStringLiteral("-m"), QStringLiteral("fast"), QStringLiteral("-w")});
}

} // namespace norda::host
