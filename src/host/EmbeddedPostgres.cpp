#include "EmbeddedPostgres.h"

#include "Connection.h"
#include "frame/Errors.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QVersionNumber>

#include <QRandomGenerator>
#include <array>
#include <cerrno>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace norda::host {

namespace {

bool runningAsRoot() { return geteuid() == 0; }

// Writes a configuration file of the data folder when its text differs; true when it did.
bool writeIfChanged(const QString &path, const QByteArray &text)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly) && file.readAll() == text)
        return false;
    file.close();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size() || !file.flush())
        throw NordaError(QStringLiteral("Não foi possível configurar %1.").arg(path));
    return true;
}

// The system user the server runs as: "postgres" for root, else the caller.
struct ServerUser {
    uid_t uid;
    gid_t gid;
    QList<gid_t> groups;
};

ServerUser serverUser()
{
    if (!runningAsRoot())
        return {geteuid(), getegid(), {}};
    const passwd *pw = getpwnam("postgres");
    if (!pw)
        throw NordaError(QStringLiteral("Usuário de sistema \"postgres\" não encontrado."));
    ServerUser user{pw->pw_uid, pw->pw_gid, {}};
    int count = 64;
    std::vector<gid_t> groups(count);
    if (getgrouplist("postgres", pw->pw_gid, groups.data(), &count) >= 0)
        user.groups = QList<gid_t>(groups.begin(), groups.begin() + count);
    return user;
}

// Whether the server's user may pass through a folder with this status.
bool canEnter(const struct stat &st, const ServerUser &user)
{
    if (st.st_uid == user.uid)
        return st.st_mode & S_IXUSR;
    if (st.st_gid == user.gid || user.groups.contains(st.st_gid))
        return st.st_mode & S_IXGRP;
    return st.st_mode & S_IXOTH;
}

// Hands a folder or file this process has just created to the server's user (root only).
void giveToServer(const QString &path, const ServerUser &user)
{
    if (runningAsRoot() && ::lchown(QFile::encodeName(path).constData(), user.uid, user.gid) != 0)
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

QSqlDatabase EmbeddedPostgres::connect(const QString &connectionName, const QString &database) const
{
    return openSocketConnection(connectionName, socketDir(), loginRole(), loginPassword(), database);
}

QString EmbeddedPostgres::loginPassword() const { return readPassword(loginPasswordFile(), loginRole()); }

QString EmbeddedPostgres::readPassword(const QString &path, const QString &role) const
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (QFile::exists(m_dataDir + QStringLiteral("/PG_VERSION")))
            throw NordaError(QStringLiteral("O banco privado em %1 não tem a senha do usuário %2 (foi criado por uma versão "
                                            "anterior ou não terminou de ser criado): remova a pasta para criá-lo de novo.")
                                 .arg(m_dataDir, role));
        throw NordaError(QStringLiteral("O banco privado em %1 não existe.").arg(m_dataDir));
    }
    return QString::fromUtf8(file.readAll()).trimmed();
}

QString EmbeddedPostgres::run(const QString &program, const QStringList &arguments, const QByteArray &input,
                              const QProcessEnvironment &environment) const
{
    QProcess process;
    if (!environment.isEmpty())
        process.setProcessEnvironment(environment);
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
    if (!input.isEmpty()) {
        process.write(input);
        process.closeWriteChannel();
    }
    const bool finished = process.waitForFinished(120000);
    const QString output = QString::fromLocal8Bit(process.readAll()).trimmed();
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        throw NordaError(QStringLiteral("%1 falhou: %2").arg(program, output));
    return output;
}

// Creates the missing folders of the data path. A folder the host did not create is never
// changed: when the server's user cannot pass through one, the start is refused.
void EmbeddedPostgres::prepareDataDir() const
{
    const ServerUser user = serverUser();
    const QStringList parts = m_dataDir.split(u'/', Qt::SkipEmptyParts);
    QString path;
    for (qsizetype i = 0; i < parts.size(); ++i) {
        path += u'/' + parts[i];
        const QByteArray native = QFile::encodeName(path);
        const bool last = i == parts.size() - 1;
        struct stat st {};
        if (::stat(native.constData(), &st) != 0) {
            if (errno != ENOENT || ::mkdir(native.constData(), last ? 0700 : 0755) != 0)
                throw NordaError(QStringLiteral("Não foi possível criar a pasta %1.").arg(path));
            giveToServer(path, user);
            continue;
        }
        if (!S_ISDIR(st.st_mode))
            throw NordaError(QStringLiteral("%1 não é uma pasta.").arg(path));
        if (!canEnter(st, user))
            throw NordaError(QStringLiteral("O usuário do servidor (%1) não pode entrar na pasta %2; escolha outra pasta de "
                                            "dados ou dê a ele acesso a ela.")
                                 .arg(runningAsRoot() ? QStringLiteral("postgres") : QStringLiteral("este usuário"), path));
        if (last && st.st_uid != user.uid)
            throw NordaError(QStringLiteral("A pasta %1 já existe e não pertence ao usuário do servidor; escolha outra pasta de "
                                            "dados.").arg(path));
    }
}

// Short socket folders in /tmp have a predictable name: made atomically, and used only when they
// are a real folder of the server's user that nobody else can enter. Nothing follows a link.
void EmbeddedPostgres::prepareSocketDir() const
{
    const QString sockets = socketDir();
    if (sockets == m_dataDir)
        return;
    const ServerUser user = serverUser();
    const QByteArray native = QFile::encodeName(sockets);
    if (::mkdir(native.constData(), 0700) == 0)
        giveToServer(sockets, user);
    else if (errno != EEXIST)
        throw NordaError(QStringLiteral("Não foi possível criar a pasta %1.").arg(sockets));
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != user.uid ||
        (st.st_mode & 07777) != 0700)
        throw NordaError(QStringLiteral("A pasta %1 não pertence ao usuário do servidor ou está aberta a outros.").arg(sockets));
}

void EmbeddedPostgres::initialise() const
{
    prepareDataDir();
    run(QStringLiteral("initdb"), {QStringLiteral("-D"), m_dataDir, QStringLiteral("-U"), superuser(),
                                   QStringLiteral("--auth-local=peer"), QStringLiteral("--auth-host=reject"),
                                   QStringLiteral("-E"), QStringLiteral("UTF8"), QStringLiteral("--locale=C.UTF-8")});
    QFile conf(m_dataDir + QStringLiteral("/postgresql.conf"));
    if (!conf.open(QIODevice::Append | QIODevice::Text))
        throw NordaError(QStringLiteral("Não foi possível configurar %1.").arg(conf.fileName()));
    // Statements reach the server with their values written in (the Qt driver sends EXECUTE with
    // literals), so a failed statement is not copied into the log.
    QByteArray settings = "\n# private cluster: Unix socket only\n"
                          "listen_addresses = ''\n"
                          "unix_socket_permissions = 0700\n"
                          "unix_socket_directories = '" + socketDir().replace(u'\'', QStringLiteral("''")).toUtf8() + "'\n"
                          "log_min_error_statement = panic\n"
                          "max_connections = 50\n"
                          "shared_buffers = 64MB\n";
    if (!m_options.durable)
        settings += "fsync = off\nsynchronous_commit = off\nfull_page_writes = off\n";
    if (conf.write(settings) != settings.size() || !conf.flush())
        throw NordaError(QStringLiteral("Não foi possível configurar %1.").arg(conf.fileName()));
    conf.close();
    createLoginRole();
    createSuperuserPassword();
}

// Who may sign in: every role, the superuser too, with its password over the socket. Rewritten at
// every start, so a cluster of an earlier version (whose superuser signed in by peer) gets the same
// rules. True when the file changed.
bool EmbeddedPostgres::writeAccessRules() const
{
    const QByteArray hba = "# private cluster: Unix socket only; every role gives its password\n"
                           "local all all scram-sha-256\n";
    return writeIfChanged(m_dataDir + QStringLiteral("/pg_hba.conf"), hba);
}

// The rights that let a role become superuser (CREATEROLE: grant itself the server-program roles;
// those roles: run programs or read and write files as the server) are held by no role but the
// superuser. Run at every start: a cluster made by an earlier version, whose login role had
// CREATEROLE and CREATEDB, loses them, and so does any role made with them. A cluster where another
// superuser appeared is refused.
void EmbeddedPostgres::withdrawEscalations() const
{
    runAsSuperuser(QStringLiteral("postgres"), QStringLiteral(R"(
DO $$
DECLARE r record;
BEGIN
  IF EXISTS (SELECT 1 FROM pg_roles WHERE rolsuper AND rolname <> current_user) THEN
    RAISE EXCEPTION 'há outro superusuário além de %: %; o banco pode ter sido tomado, remova a pasta para criá-lo de novo',
      current_user, (SELECT string_agg(quote_ident(rolname), ', ') FROM pg_roles WHERE rolsuper AND rolname <> current_user);
  END IF;
  FOR r IN SELECT rolname FROM pg_roles
            WHERE NOT rolsuper AND (rolcreaterole OR rolcreatedb OR rolreplication OR rolbypassrls) LOOP
    EXECUTE format('ALTER ROLE %I NOCREATEROLE NOCREATEDB NOREPLICATION NOBYPASSRLS', r.rolname);
  END LOOP;
  FOR r IN SELECT g.rolname AS grupo, m.rolname AS membro
             FROM pg_auth_members a JOIN pg_roles g ON g.oid = a.roleid JOIN pg_roles m ON m.oid = a.member
            WHERE g.rolname IN ('pg_execute_server_program', 'pg_read_server_files', 'pg_write_server_files')
              AND NOT m.rolsuper LOOP
    EXECUTE format('REVOKE %I FROM %I', r.grupo, r.membro);
  END LOOP;
END $$;
)"));
}

void EmbeddedPostgres::runAsSuperuser(const QString &database, const QString &script, const ScriptValues &values) const
{
    // None of the caller's own server settings (PGHOSTADDR, PGSERVICE, PGOPTIONS...): the script
    // and the superuser's password go to this cluster's socket only. PGPORT stays: the server took
    // its port from the same environment when it started, and it names the socket only.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : environment.keys())
        if (name.startsWith(QStringLiteral("PG")) && name != u"PGPORT")
            environment.remove(name);
    environment.insert(QStringLiteral("PGHOST"), socketDir());
    environment.insert(QStringLiteral("PGUSER"), superuser());
    environment.insert(QStringLiteral("PGPASSWORD"), readPassword(superuserPasswordFile(), superuser()));
    environment.insert(QStringLiteral("PGDATABASE"), database);
    environment.insert(QStringLiteral("PGCLIENTENCODING"), QStringLiteral("UTF8"));  // the values' own encoding
    QByteArray input;
    for (const auto &[name, value] : values) {
        environment.insert(QStringLiteral("NORDA_VALOR_") + name, value);
        input += "\\getenv " + name.toUtf8() + " NORDA_VALOR_" + name.toUtf8() + '\n';
    }
    input += script.toUtf8() + '\n';
    run(QStringLiteral("psql"), {QStringLiteral("-X"), QStringLiteral("-q"), QStringLiteral("-v"), QStringLiteral("ON_ERROR_STOP=1")},
        input, environment);
}

void EmbeddedPostgres::createDatabase(const QString &name, const QString &templateName) const
{
    ScriptValues values{{QStringLiteral("banco"), name}, {QStringLiteral("dono"), loginRole()}};
    QString script = QStringLiteral("CREATE DATABASE :\"banco\" OWNER :\"dono\"");
    if (!templateName.isEmpty()) {
        values.append({QStringLiteral("modelo"), templateName});
        script += QStringLiteral(" TEMPLATE :\"modelo\"");
    }
    runAsSuperuser(QStringLiteral("postgres"), script + u';', values);
}

// A role's password, made here and set in single-user mode (no connection needed): it goes through
// standard input, never a command line, and is kept only in its 0600 file.
void EmbeddedPostgres::makePassword(const QString &file, const QByteArray &statement, const QString &role) const
{
    std::array<quint32, 6> random{};
    QRandomGenerator::system()->fillRange(random.data(), random.size());
    const QByteArray password = QByteArray(reinterpret_cast<const char *>(random.data()), sizeof random).toHex();
    const QByteArray path = QFile::encodeName(file);
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        throw NordaError(QStringLiteral("Não foi possível criar %1.").arg(file));
    const QByteArray line = password + '\n';
    const bool written = ::write(fd, line.constData(), size_t(line.size())) == line.size() && ::fsync(fd) == 0;
    ::close(fd);
    try {
        if (!written)
            throw NordaError(QStringLiteral("Não foi possível gravar %1.").arg(file));
        giveToServer(file, serverUser());
        const QString output = run(QStringLiteral("postgres"),
                                   {QStringLiteral("--single"), QStringLiteral("-D"), m_dataDir, QStringLiteral("-c"),
                                    QStringLiteral("log_min_error_statement=panic"), QStringLiteral("postgres")},
                                   statement + " PASSWORD '" + password + "';\n");
        if (output.contains(QStringLiteral("ERROR")))
            throw NordaError(QStringLiteral("Não foi possível dar a senha ao usuário %1: %2").arg(role, output));
    } catch (...) {
        QFile::remove(file);
        throw;
    }
}

// The login role has LOGIN only: it may neither make roles nor databases.
void EmbeddedPostgres::createLoginRole() const
{
    makePassword(loginPasswordFile(), "CREATE ROLE " + loginRole().toUtf8() + " LOGIN", loginRole());
}

// The superuser signs in with a password of its own too, so that no connection of this cluster
// gets in without one. A cluster of an earlier version (superuser without a password) gets it
// while the server is stopped.
void EmbeddedPostgres::createSuperuserPassword() const
{
    makePassword(superuserPasswordFile(), "ALTER ROLE " + superuser().toUtf8(), superuser());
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
    prepareSocketDir();
    if (!QFile::exists(m_dataDir + QStringLiteral("/PG_VERSION")))
        initialise();
    if (!QFile::exists(superuserPasswordFile())) {
        if (isRunning())
            throw NordaError(QStringLiteral("O banco privado em %1 foi criado por uma versão anterior e está em uso: feche os "
                                            "programas que o usam para que ele seja atualizado.").arg(m_dataDir));
        createSuperuserPassword();
    }
    const bool rulesChanged = writeAccessRules();
    if (isRunning()) {
        if (rulesChanged)
            run(QStringLiteral("pg_ctl"), {QStringLiteral("reload"), QStringLiteral("-D"), m_dataDir});
    } else {
        run(QStringLiteral("pg_ctl"), {QStringLiteral("start"), QStringLiteral("-D"), m_dataDir, QStringLiteral("-w"),
                                       QStringLiteral("-t"), QStringLiteral("60"),
                                       QStringLiteral("-l"), m_dataDir + QStringLiteral("/server.log")});
        m_startedHere = true;
    }
    try {
        withdrawEscalations();
    } catch (const NordaError &e) {
        stop();
        throw NordaError(QStringLiteral("O banco privado em %1 não pôde ser posto nas regras de acesso: %2").arg(m_dataDir, e.message()));
    }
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
