#pragma once

// Fault injection for the tests of operations that must survive a crash, a lost connection or a
// full disk (exports now; importers and senders later). Every fault is real: a process killed with
// SIGKILL, a database backend terminated by the server, the answer to a COMMIT the server executed
// lost on its way back, writes refused by the kernel as on a full disk.
//
// Where a fault strikes is a named step of the code under test: norda::faultPoint("<step>") in the
// production code does nothing unless a handler is installed (frame/FaultPoint.h). The export's
// steps are "export.files-written" (files complete under temporary names), "export.registering"
// (orders registered, journal row not yet written, inside the transaction), "export.before-commit"
// (orders and journal row written, COMMIT not sent), "export.committed" (registration committed, no
// file in place yet) and "export.file-published" (after each file moved into place); every NewFile
// passes "file.finished" when a file is complete on disk under its temporary name, and
// "file.linked-under-free-name" after linking one under a numbered name (its target held).
//
// In a child process (the usual way: the fault must not take the test with it):
//   test side   ChildFaults faults; faults.killAt = "export.committed";
//               ChildResult r = runChild(program, args, faults);   // r.killed tells it happened
//   child side  fault::armFromEnvironment();   // first thing in main(), after the connection is
//                                              // attached for terminateBackendAt
//   ChildFaults::killAt          SIGKILL at the step (the process dies without any cleanup)
//   ChildFaults::terminateAt     the child's own backend terminated the first time the step is
//                                reached, from a second connection (pg_terminate_backend), before
//                                the code goes on
//   ChildFaults::fileSizeLimit   RLIMIT_FSIZE in bytes with SIGXFSZ ignored: a write beyond it
//                                fails with EFBIG, as on a disk that is full
//   ChildFaults::barrierAt       (runTogether only) the step where the child waits for the others
//
// Two sessions at once (the races of a clerk and a scheduled run):
//   QList<ChildResult> r = runTogether({{program, argsA, {}}, {program, argsB, {}}});
//   Every child stops at its barrier step ("test.barrier" unless ChildFaults::barrierAt names
//   another) until all have arrived, then all go on within a fraction of a millisecond. A child
//   that ended counts as arrived; one that has not arrived within 5 s (it waits for a lock another
//   child holds past its barrier) no longer holds the others back. A child calls
//   norda::faultPoint("test.barrier") when it is connected and about to act.
//
// In the test process:
//   terminateBackendAt(step)     as terminateAt, for the module's attached connection
//   CommitAnswerDropper          a relay in front of the test cluster's socket: connect through
//                                socketDir(), arm(), and the next COMMIT is passed to the server,
//                                executed there, and its answer dropped with the connection, so the
//                                client cannot know the outcome
//   clearFaults()                removes any installed step handler

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace norda::test::fault {

struct ChildFaults {
    QString killAt;
    QString terminateAt;
    qint64 fileSizeLimit = 0;  // bytes; 0 = none
    QString barrierAt;         // runTogether: empty = "test.barrier"
};

struct ChildRun {
    QString program;
    QStringList args;
    ChildFaults faults;
};

struct ChildResult {
    bool killed = false;  // ended by a signal
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the program with the faults passed in its environment (plus the test's own environment)
// and waits for it, calling `whileRunning` (when given) every 20 ms meanwhile; fails the test
// (qFatal) when it cannot be started or does not end in time.
ChildResult runChild(const QString &program, const QStringList &args, const ChildFaults &faults,
                     const std::function<void()> &whileRunning = {}, int timeoutMs = 120000);

// Starts every child at once, releases them together from their barrier steps and waits for all
// of them; results in the children's order. Fails the test (qFatal) when one cannot be started or
// does not end in time. Output goes through files, so a talkative child never blocks on a pipe.
QList<ChildResult> runTogether(const QList<ChildRun> &children, int timeoutMs = 120000);

// One look for a backend of the database that is executing COMMIT while asleep in pg_sleep (a
// deferred trigger that sleeps makes the COMMIT last); terminates it from a connection of its own
// to the server and returns true when it found one. Pass it to runChild as whileRunning.
bool terminateBackendInCommit(const QString &database);

// Child side: arms what runChild passed. The connection whose backend terminateAt ends is the
// module's attached connection at the time of the call.
void armFromEnvironment();

// Terminates the backend of the module's attached connection when the step is reached.
void terminateBackendAt(const QString &step);
void clearFaults();

class CommitAnswerDropper {
public:
    // Relays to the cluster whose socket folder is given (port 5432's socket).
    explicit CommitAnswerDropper(const QString &serverSocketDir);
    ~CommitAnswerDropper();
    CommitAnswerDropper(const CommitAnswerDropper &) = delete;
    CommitAnswerDropper &operator=(const CommitAnswerDropper &) = delete;

    // The folder to connect to instead of the server's.
    QString socketDir() const;
    // The next COMMIT through the relay loses its answer.
    void arm();
    // Whether a COMMIT answer was dropped.
    bool dropped() const;

private:
    struct Relay;
    std::unique_ptr<Relay> m_relay;
};

} // namespace norda::test::fault
