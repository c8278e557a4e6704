#include "FaultInjection.h"

#include "frame/FaultPoint.h"
#include "frame/db/Database.h"
#include "frame/db/Statement.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcessEnvironment>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <QtEndian>

#include <atomic>
#include <cerrno>
#include <dirent.h>
#include <csignal>
#include <fcntl.h>
#include <cstring>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <thread>
#include <vector>
#include <unistd.h>

namespace norda::test::fault {

namespace {

// Environment variable names shared by the parent side (childEnvironment, runTogether) and the
// child side (armFromEnvironment).
const char *const kKillAt = "NORDA_FAULT_KILL_AT";
const char *const kTerminateAt = "NORDA_FAULT_TERMINATE_AT";
const char *const kFileSize = "NORDA_FAULT_FSIZE";
const char *const kBarrierAt = "NORDA_BARRIER_AT";
const char *const kBarrierDir = "NORDA_BARRIER_DIR";
const char *const kBarrierParties = "NORDA_BARRIER_PARTIES";
// After this many milliseconds a party leaves the barrier even if not every other party has
// arrived.
constexpr int kBarrierPatienceMs = 5000;

// An empty step name or a zero count means that fault is not armed.
struct Armed {
    QString killAt;
    QString terminateAt;
    qint64 backendPid = 0;
    QString barrierAt;
    QByteArray barrierDir;
    int barrierParties = 0;
};

Armed &armed()
{
    // A function-local static: one record per process, created on first use and shared with the
    // handler lambda.
    static Armed a;
    return a;
}

// pg_terminate_backend from a second connection to the same database, and wait until it is gone.
void terminateBackend(qint64 pid)
{
    const QString name = QStringLiteral("fault_terminator");
    {
        // A separate connection under its own name is used, so the session being ended is not the
        // one sending the request.
        QSqlDatabase second = QSqlDatabase::cloneDatabase(db::Database::connectionName(), name);
        if (!second.open())
            qFatal("fault injection: no second connection");
        QSqlQuery query(second);
        if (!query.exec(QStringLiteral("SELECT pg_terminate_backend(%1)").arg(pid)))
            qFatal("fault injection: pg_terminate_backend failed");
        QElapsedTimer timer;
        timer.start();
        // Polls pg_stat_activity every 20 ms, for at most 10 s, until the pid no longer appears;
        // after 10 s it returns anyway.
        while (timer.elapsed() < 10000) {
            query.exec(QStringLiteral("SELECT 1 FROM pg_stat_activity WHERE pid = %1").arg(pid));
            if (!query.next())
                break;
            QThread::msleep(20);
        }
        // The inner scope destroys the query and the connection handle before removeDatabase,
        // which Qt requires for the connection not to be reported as still in use.
        second.close();
    }
    QSqlDatabase::removeDatabase(name);
}

int entriesIn(const QByteArray &dir)
{
    DIR *d = ::opendir(dir.constData());
    if (!d)
        return 0;
    int count = 0;
    // Names starting with '.' are skipped, so "." and ".." are never counted; a folder that cannot
    // be opened counts as 0.
    while (const dirent *e = ::readdir(d))
        if (e->d_name[0] != '.')
            ++count;
    ::closedir(d);
    return count;
}

// Announces this process at the barrier (a file named after its pid) and spins until every party
// has announced itself, or the patience is over.
void waitAtBarrier(const Armed &a)
{
    // Each party announces itself as one file named after its pid; runTogether also adds an
    // "ended" file for each child that exits, and both kinds count toward the party total.
    const QByteArray mine = a.barrierDir + '/' + QByteArray::number(qint64(::getpid()));
    const int fd = ::open(mine.constData(), O_CREAT | O_WRONLY | O_CLOEXEC, 0600);
    if (fd < 0)
        qFatal("barrier: cannot announce in %s", a.barrierDir.constData());
    ::close(fd);
    QElapsedTimer timer;
    timer.start();
    // Spins with a 100 microsecond sleep until the file count reaches the party count or the
    // patience runs out.
    while (entriesIn(a.barrierDir) < a.barrierParties && timer.elapsed() < kBarrierPatienceMs)
        ::usleep(100);
}

void installHandler()
{
    // On each step the barrier runs first, then kill, then terminate, so a barrier and a kill on
    // the same step still meet first; the barrier and terminate fire once, kill fires every time
    // it is reached.
    setFaultHandler([](const char *step) {
        Armed &a = armed();
        if (!a.barrierAt.isEmpty() && a.barrierAt == QLatin1String(step)) {
            a.barrierAt.clear();  // once
            waitAtBarrier(a);
        }
        if (!a.killAt.isEmpty() && a.killAt == QLatin1String(step))
            ::raise(SIGKILL);
        if (!a.terminateAt.isEmpty() && a.terminateAt == QLatin1String(step)) {
            a.terminateAt.clear();  // once: the first time the step is reached
            terminateBackend(a.backendPid);
        }
    });
}

// Asks for the backend pid of this program's own connection, so it needs that connection to be
// open.
qint64 attachedBackendPid() { return db::Statement(QStringLiteral("SELECT pg_backend_pid()")).scalar().toLongLong(); }

// Loops over partial writes, retries on EINTR and returns false on any other error or on a
// zero-byte write.
bool writeAll(int fd, const char *data, qsizetype size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        data += n;
        size -= n;
    }
    return true;
}

// The path is cut to leave room for the terminating NUL, which the zeroed address supplies; -1
// means the connect failed.
int connectUnix(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, QFile::encodeName(path).constData(), sizeof(addr.sun_path) - 1);
    if (::connect(fd, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Only the faults that are set are added, so an empty name or a zero limit leaves that fault
// unarmed in the child; barrier variables are added only by runTogether.
QProcessEnvironment childEnvironment(const ChildFaults &faults)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!faults.killAt.isEmpty())
        env.insert(QLatin1String(kKillAt), faults.killAt);
    if (!faults.terminateAt.isEmpty())
        env.insert(QLatin1String(kTerminateAt), faults.terminateAt);
    if (faults.fileSizeLimit > 0)
        env.insert(QLatin1String(kFileSize), QString::number(faults.fileSizeLimit));
    return env;
}

QByteArray readWhole(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened gives empty output.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// Without a callback it waits in chunks of timeoutMs; with one it wakes every 20 ms to call it.
// The elapsed time is checked after each wait, and going over ends the whole test through qFatal.
ChildResult runChild(const QString &program, const QStringList &args, const ChildFaults &faults,
                     const std::function<void()> &whileRunning, int timeoutMs)
{
    const QProcessEnvironment env = childEnvironment(faults);
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(program, args);
    if (!child.waitForStarted(30000))
        qFatal("cannot start %s", qPrintable(program));
    QElapsedTimer timer;
    timer.start();
    while (!child.waitForFinished(whileRunning ? 20 : timeoutMs)) {
        if (timer.elapsed() > timeoutMs)
            qFatal("%s did not end in time", qPrintable(program));
        if (whileRunning)
            whileRunning();
    }
    ChildResult result;
    // A crash exit, which includes a SIGKILL from the kill fault, is reported as killed; the exit
    // code is then not meaningful.
    result.killed = child.exitStatus() == QProcess::CrashExit;
    result.exitCode = child.exitCode();
    result.out = child.readAllStandardOutput();
    result.err = child.readAllStandardError();
    return result;
}

QList<ChildResult> runTogether(const QList<ChildRun> &children, int timeoutMs)
{
    // The working folder, with the barrier and output files, is removed when the function returns,
    // after every output has been read.
    QTemporaryDir work;
    const QString barrier = work.filePath(QStringLiteral("barrier"));
    if (!work.isValid() || !QDir().mkpath(barrier))
        qFatal("runTogether: no working folder");
    std::vector<std::unique_ptr<QProcess>> processes;
    for (qsizetype i = 0; i < children.size(); ++i) {
        const ChildRun &child = children[i];
        QProcessEnvironment env = childEnvironment(child.faults);
        // Children without their own barrier step meet at "test.barrier", and the party count is
        // the number of children.
        const QString step = child.faults.barrierAt.isEmpty() ? QStringLiteral("test.barrier") : child.faults.barrierAt;
        env.insert(QLatin1String(kBarrierAt), step);
        env.insert(QLatin1String(kBarrierDir), barrier);
        env.insert(QLatin1String(kBarrierParties), QString::number(children.size()));
        auto process = std::make_unique<QProcess>();
        process->setProcessEnvironment(env);
        // Output goes to files, so the parent does not have to drain pipes while it polls.
        process->setStandardOutputFile(work.filePath(QStringLiteral("out%1").arg(i)));
        process->setStandardErrorFile(work.filePath(QStringLiteral("err%1").arg(i)));
        process->start(child.program, child.args);
        processes.push_back(std::move(process));
    }
    // Starts are checked only after all children are launched, so they begin close together.
    for (qsizetype i = 0; i < children.size(); ++i)
        if (!processes[size_t(i)]->waitForStarted(30000))
            qFatal("cannot start %s", qPrintable(children[i].program));
    // A child that ends counts as arrived, so that one failing before its barrier step does not
    // hold the others back for the whole patience.
    QList<ChildResult> results(children.size());
    std::vector<bool> ended(size_t(children.size()), false);
    QElapsedTimer timer;
    timer.start();
    // Each round gives every child that is still running a 5 ms wait, so one slow child does not
    // delay noticing the others.
    for (qsizetype left = children.size(); left > 0;) {
        for (qsizetype i = 0; i < children.size(); ++i) {
            QProcess &process = *processes[size_t(i)];
            if (ended[size_t(i)] || !process.waitForFinished(5))
                continue;
            ended[size_t(i)] = true;
            --left;
            // The "ended" file lets the children still waiting at the barrier count this one as
            // arrived.
            QFile(QDir(barrier).filePath(QStringLiteral("ended%1").arg(i))).open(QIODevice::WriteOnly);
            ChildResult &result = results[i];
            result.killed = process.exitStatus() == QProcess::CrashExit;
            result.exitCode = process.exitCode();
            result.out = readWhole(work.filePath(QStringLiteral("out%1").arg(i)));
            result.err = readWhole(work.filePath(QStringLiteral("err%1").arg(i)));
        }
        // The time limit is checked once per round, so an overrun is noticed within about one
        // round.
        if (left > 0 && timer.elapsed() > timeoutMs)
            qFatal("runTogether: a child did not end in time");
    }
    return results;
}

bool terminateBackendInCommit(const QString &database)
{
    QSqlQuery query(QSqlDatabase::database(db::Database::connectionName()));
    // Matches other sessions of the given database whose current query is COMMIT and which are
    // waiting on PgSleep; it returns true if at least one row came back, without reading the value
    // pg_terminate_backend returned.
    query.prepare(QStringLiteral("SELECT pg_terminate_backend(pid) FROM pg_stat_activity"
                                 " WHERE datname = ? AND pid <> pg_backend_pid() AND wait_event = 'PgSleep'"
                                 " AND upper(trim(query)) = 'COMMIT'"));
    query.addBindValue(database);
    return query.exec() && query.next();
}

void armFromEnvironment()
{
    // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the
    // process; the soft and hard limits are both set to the limit.
    const qint64 limit = qEnvironmentVariable(kFileSize).toLongLong();
    if (limit > 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit rl{rlim_t(limit), rlim_t(limit)};
        if (::setrlimit(RLIMIT_FSIZE, &rl) != 0)
            qFatal("fault injection: setrlimit failed");
    }
    Armed &a = armed();
    a.killAt = qEnvironmentVariable(kKillAt);
    a.terminateAt = qEnvironmentVariable(kTerminateAt);
    if (!a.terminateAt.isEmpty())
        a.backendPid = attachedBackendPid();
    a.barrierDir = qgetenv(kBarrierDir);
    a.barrierParties = qEnvironmentVariableIntValue(kBarrierParties);
    // The barrier is armed only when both the folder and a positive party count are present.
    if (!a.barrierDir.isEmpty() && a.barrierParties > 0)
        a.barrierAt = qEnvironmentVariable(kBarrierAt);
    // No handler is installed when nothing is armed.
    if (!a.killAt.isEmpty() || !a.terminateAt.isEmpty() || !a.barrierAt.isEmpty())
        installHandler();
}

// The same terminate fault, armed from inside the process instead of from the environment.
void terminateBackendAt(const QString &step)
{
    Armed &a = armed();
    a.terminateAt = step;
    a.backendPid = attachedBackendPid();
    installHandler();
}

void clearFaults()
{
    // Resets every field and removes the handler, so later steps do nothing.
    armed() = Armed{};
    setFaultHandler({});
}

// One relay thread: accepts connections on its own socket and passes the bytes both ways,
// watching the client's messages (a length-prefixed startup packet, then a type byte and a length
// each) for a simple-query COMMIT.
struct CommitAnswerDropper::Relay {
    // Holds the listening socket under the standard PostgreSQL socket name, so a client given
    // socketDir() as its host connects to the relay.
    QTemporaryDir dir;
    QString server;
    int listener = -1;
    // A byte written to this pipe wakes both poll loops and makes them return.
    int stopPipe[2] = {-1, -1};
    // Both flags are atomic because the test thread sets armed and reads dropped while the relay
    // thread does the reverse.
    std::atomic<bool> armed{false};
    std::atomic<bool> dropped{false};
    std::thread thread;

    QString path() const { return dir.filePath(QStringLiteral(".s.PGSQL.5432")); }

    // Reads the server's answer up to ReadyForQuery and drops it.
    void swallowAnswer(int server)
    {
        QByteArray buffer;
        char chunk[8192];
        while (true) {
            while (buffer.size() >= 5) {
                const qsizetype total = 1 + qFromBigEndian<qint32>(buffer.constData() + 1);
                if (buffer.size() < total)
                    break;
                if (buffer.at(0) == 'Z')
                    return;
                buffer.remove(0, total);
            }
            pollfd p{server, POLLIN, 0};
            if (::poll(&p, 1, 10000) <= 0)
                return;
            const ssize_t n = ::read(server, chunk, sizeof chunk);
            if (n <= 0)
                return;
            buffer.append(chunk, n);
        }
    }

    void relay(int client)
    {
        // Every client connection gets its own connection to the real server.
        const int server = connectUnix(QDir(this->server).filePath(QStringLiteral(".s.PGSQL.5432")));
        if (server < 0) {
            ::close(client);
            return;
        }
        QByteArray pending;
        bool started = false;
        char chunk[8192];
        bool open = true;
        while (open) {
            pollfd fds[3] = {{client, POLLIN, 0}, {server, POLLIN, 0}, {stopPipe[0], POLLIN, 0}};
            if (::poll(fds, 3, -1) < 0 && errno != EINTR)
                break;
            // A stop request ends the relay before any pending bytes are passed on.
            if (fds[2].revents)
                break;
            if (fds[1].revents) {
                const ssize_t n = ::read(server, chunk, sizeof chunk);
                if (n <= 0 || !writeAll(client, chunk, n))
                    break;
            }
            if (fds[0].revents) {
                const ssize_t n = ::read(client, chunk, sizeof chunk);
                if (n <= 0 || !writeAll(server, chunk, n))
                    break;
                // Client bytes reach the server before they are parsed, so a COMMIT is always
                // delivered; only its answer is withheld.
                pending.append(chunk, n);
                while (open) {
                    // The startup packet has no type byte, just a length that counts itself; every
                    // later message has a 5-byte header. A "COMMIT;" query has a length field of
                    // 12, so total is 13 and the text starts at offset 5.
                    const qsizetype header = started ? 5 : 4;
                    if (pending.size() < header)
                        break;
                    const qsizetype total = started ? 1 + qFromBigEndian<qint32>(pending.constData() + 1)
                                                    : qFromBigEndian<qint32>(pending.constData());
                    if (pending.size() < total)
                        break;
                    const bool commit = started && pending.at(0) == 'Q'
                        && QByteArray(pending.constData() + 5, total - 5).trimmed().toUpper().startsWith("COMMIT");
                    pending.remove(0, total);
                    started = true;
                    // exchange clears the arming, so one arm() drops the answer to just one
                    // COMMIT; the connection then closes, and the client gets no answer at all.
                    if (commit && armed.exchange(false)) {
                        swallowAnswer(server);
                        dropped = true;
                        open = false;
                    }
                }
            }
        }
        ::close(server);
        ::close(client);
    }

    // relay runs inline, so the next client is accepted only after the current connection ends.
    void run()
    {
        while (true) {
            pollfd fds[2] = {{listener, POLLIN, 0}, {stopPipe[0], POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0 && errno != EINTR)
                return;
            if (fds[1].revents)
                return;
            if (fds[0].revents) {
                const int client = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
                if (client >= 0)
                    relay(client);
            }
        }
    }
};

CommitAnswerDropper::CommitAnswerDropper(const QString &serverSocketDir) : m_relay(std::make_unique<Relay>())
{
    m_relay->server = serverSocketDir;
    if (::pipe2(m_relay->stopPipe, O_CLOEXEC) != 0)
        qFatal("relay: pipe failed");
    m_relay->listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, QFile::encodeName(m_relay->path()).constData(), sizeof(addr.sun_path) - 1);
    // A backlog of 4 lets a few clients queue while one is being relayed.
    if (::bind(m_relay->listener, reinterpret_cast<sockaddr *>(&addr), sizeof(addr)) != 0
        || ::listen(m_relay->listener, 4) != 0)
        qFatal("relay: cannot listen on %s", qPrintable(m_relay->path()));
    // The thread gets a raw pointer; the Relay outlives it because the destructor joins the thread
    // before m_relay is freed.
    m_relay->thread = std::thread([relay = m_relay.get()] { relay->run(); });
}

CommitAnswerDropper::~CommitAnswerDropper()
{
    const char stop = 1;
    // The thread is joined before the descriptors it polls are closed; the relay's temporary
    // folder goes when m_relay is destroyed after this body.
    writeAll(m_relay->stopPipe[1], &stop, 1);
    m_relay->thread.join();
    ::close(m_relay->listener);
    ::close(m_relay->stopPipe[0]);
    ::close(m_relay->stopPipe[1]);
}

QString CommitAnswerDropper::socketDir() const { return m_relay->dir.path(); }
// The next COMMIT seen on any relayed connection has its answer dropped.
void CommitAnswerDropper::arm() { m_relay->armed = true; }
// Once set, dropped stays true for the life of the object.
bool CommitAnswerDropper::dropped() const { return m_relay->dropped; }

} // namespace norda::test::fault
