/*
 * Writes files so that a target name only ever appears with complete, synced contents. Bytes go to
 * a hidden temporary file in the target's folder, whose name carries host, pid, a counter and the
 * target name. That name reserves the target for every writer. A NewFile is constructed, written,
 * optionally handed to an external writer, then committed. commit finishes the file and either
 * publishes it (link or rename, then folder fsync) or hands it to the one live
 * DeferredPublication, found through a process-wide static. The pid in temporary names lets
 * leftoverTempFiles find files whose writer is gone.
 */
#include "NewFile.h"

#include "Errors.h"
#include "FaultPoint.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace norda {

namespace {

// Buffered bytes are written out once they reach 64 KiB; the buffer reserves twice that so an
// append crossing the threshold rarely reallocates.
constexpr qsizetype kBufferSize = 64 * 1024;

QString tr(const char *text) { return QCoreApplication::translate("RemessaFile", text); }

QString systemError(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

} // namespace

QString machineTag()
{
    QString host = QSysInfo::machineHostName();
    // '~' separates the fields of temporary names and '/' would make a path, so neither may appear
    // in the host part.
    host.replace(u'~', u'_').replace(u'/', u'_');
    return host.isEmpty() ? QStringLiteral("host") : host;
}

namespace {

QString tempName(const QString &targetName)
{
    // Atomic so that threads of one process never get the same counter value.
    static std::atomic<int> counter{0};
    // Example: host "ws1", pid 4242, third call, target "a.txt" gives ".~norda~ws1~4242~3~a.txt";
    // the target name comes last so reservedByOther can match by ending.
    return QStringLiteral(".~norda~%1~%2~%3~%4")
        .arg(machineTag())
        .arg(QCoreApplication::applicationPid())
        .arg(++counter)
        .arg(targetName);
}

int openNew(const QString &path)
{
    int fd;
    // O_EXCL fails when anything, a link included, already has the name; only EINTR is retried,
    // and -1 comes back with errno set.
    do
        fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    while (fd < 0 && errno == EINTR);
    return fd;
}

// fsync of a file or folder by path; 0 or the error number.
int syncPath(const QString &path, int flags)
{
    const int fd = ::open(QFile::encodeName(path).constData(), flags | O_CLOEXEC);
    if (fd < 0)
        return errno;
    int error = ::fsync(fd) == 0 ? 0 : errno;
    // A close error is reported only when fsync itself succeeded.
    if (::close(fd) != 0 && error == 0)
        error = errno;
    return error;
}

bool exists(const QString &path)
{
    struct stat st;
    // lstat does not follow links, so a dangling link still counts as existing.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

// Whether both paths name one file (one inode).
bool sameFile(const QByteArray &a, const QByteArray &b)
{
    struct stat sa, sb;
    return ::lstat(a.constData(), &sa) == 0 && ::lstat(b.constData(), &sb) == 0 && sa.st_dev == sb.st_dev
        && sa.st_ino == sb.st_ino;
}

const QByteArray kTempPrefix = QByteArrayLiteral(".~norda~");

// Whether a temporary file of any writer, other than `ownTemp`, reserves the target's name; read
// straight from the folder (one pass, no stat).
bool reservedByOther(const QString &target, const QString &ownTemp)
{
    const QFileInfo info(target);
    // With target "a.txt" the ending is "~a.txt", which ".~norda~ws1~9~1~xa.txt" does not match.
    const QByteArray ending = '~' + QFile::encodeName(info.fileName());
    const QByteArray own = QFile::encodeName(QFileInfo(ownTemp).fileName());
    DIR *dir = ::opendir(QFile::encodeName(info.absolutePath()).constData());
    // An unreadable folder counts as not reserved.
    if (!dir)
        return false;
    bool reserved = false;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArrayView name(entry->d_name);
        if (name.startsWith(kTempPrefix) && name.endsWith(ending) && name != own) {
            reserved = true;
            break;
        }
    }
    ::closedir(dir);
    return reserved;
}

// rename() that never replaces an existing target: a hard link and the removal of the old name
// (portable to every local file system), falling back to renameat2 where links are refused. A
// target that is the source itself (linked by an earlier attempt cut short) counts as moved.
int renameNoReplace(const QString &from, const QString &to)
{
    const QByteArray f = QFile::encodeName(from), t = QFile::encodeName(to);
    if (::link(f.constData(), t.constData()) != 0) {
        const int error = errno;
        // A link already at the target with the source's inode means an earlier attempt got as far
        // as linking, so only the source name is left to remove.
        if (error == EEXIST && sameFile(f, t))
            return ::unlink(f.constData()) == 0 || errno == ENOENT ? 0 : errno;
        // ENOENT goes back to publish, which decides whether the file was published already.
        if (error == EEXIST || error == ENOENT)
            return error;
        // Other link errors, such as a file system refusing hard links, fall back to renameat2,
        // which also never replaces.
        return ::renameat2(AT_FDCWD, f.constData(), AT_FDCWD, t.constData(), RENAME_NOREPLACE) == 0 ? 0 : errno;
    }
    faultPoint("file.linked");
    return ::unlink(f.constData()) == 0 || errno == ENOENT ? 0 : errno;
}

DeferredPublication *&currentScope()
{
    // One slot for the whole process, which is why scopes cannot nest.
    static DeferredPublication *scope = nullptr;
    return scope;
}

} // namespace

namespace {

// Where numberedName puts the number: before the extension of the file name, or at its end.
qsizetype numberSlot(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    const qsizetype dot = path.lastIndexOf(u'.');
    // A dot at slash + 1 starts a hidden name and a dot before the slash belongs to a folder; both
    // mean no extension. "/d/.profile" and "/d.x/a" get the number at the end.
    return dot <= slash + 1 ? path.size() : dot;
}

// Links the temporary file at `name` when that is free, reserved against other writers by an
// empty temporary file while the link is made, as NewFile reserves its names; `name`, or empty
// when it is taken.
QString linkIfFree(const QString &temp, const QString &name)
{
    // Already taken means the caller tries the next number without creating anything.
    if (nameTaken(name))
        return QString();
    const QFileInfo info(name);
    const QString reserva = info.dir().filePath(tempName(info.fileName()));
    const int fd = openNew(reserva);
    if (fd < 0)
        throw NordaError(tr("Não foi possível criar o arquivo \"%1\": %2").arg(name, systemError(errno)));
    ::close(fd);
    // The rival check comes after the reservation exists, as in the constructor, so of two such
    // callers the later sees the earlier.
    int error = reservedByOther(name, reserva) || exists(name) ? EEXIST : 0;
    if (error == 0 && ::link(QFile::encodeName(temp).constData(), QFile::encodeName(name).constData()) != 0)
        error = errno;
    ::unlink(QFile::encodeName(reserva).constData());
    if (error == EEXIST)
        return QString();
    if (error != 0)
        throw NordaError(tr("Não foi possível gravar o arquivo \"%1\": %2").arg(name, systemError(error)));
    faultPoint("file.linked-under-free-name");
    return name;
}

} // namespace

QString numberedName(const QString &path, int n)
{
    // n = 0 is the path unchanged; "out", 3 gives "out_3".
    if (n == 0)
        return path;
    const qsizetype slot = numberSlot(path);
    return path.left(slot) + u'_' + QString::number(n) + path.mid(slot);
}

NewFile::NewFile(QString target, NewFileName naming) : m_target(std::move(target))
{
    const QString base = m_target;
    // With Exact the loop runs once, because the number is always 0 and the early return is
    // unconditional.
    for (int n = 0;; ++n) {
        m_target = numberedName(base, naming == NewFileName::FirstFree ? n : 0);
        // Names already held are skipped before any temporary file is made for them.
        if (naming == NewFileName::FirstFree && nameTaken(m_target))
            continue;
        const QFileInfo info(m_target);
        m_temp = info.dir().filePath(tempName(info.fileName()));
        m_fd = openNew(m_temp);
        if (m_fd < 0)
            throw NordaError(tr("Não foi possível criar o arquivo \"%1\": %2").arg(m_target, systemError(errno)));
        // The rival's temporary file first, then the target: a writer removes its temporary name
        // only after linking the target.
        if (naming == NewFileName::Exact || (!reservedByOther(m_target, m_temp) && !exists(m_target)))
            return;
        ::close(std::exchange(m_fd, -1));
        ::unlink(QFile::encodeName(m_temp).constData());
    }
}

NewFile::~NewFile()
{
    // Closing here only matters when finish never ran; finish sets m_fd to -1 before closing.
    if (m_fd >= 0)
        ::close(m_fd);
    // The private folder goes with the external writer's file in it.
    if (!m_privateFolder.isEmpty())
        removeFile(m_privateFolder);
    // After hand-over the temporary file belongs to a DeferredPublication, or has already become
    // the target.
    if (!m_handedOver)
        ::unlink(QFile::encodeName(m_temp).constData());
}

void NewFile::fail(const QString &reason) const
{
    throw NordaError(tr("Não foi possível gravar o arquivo \"%1\": %2").arg(m_target, reason));
}

void NewFile::write(const QByteArray &bytes)
{
    // After finish or closeForExternalWriter the descriptor is -1, so any further write throws.
    if (m_fd < 0)
        fail(QStringLiteral("closed"));
    if (m_buffer.capacity() == 0)
        m_buffer.reserve(2 * kBufferSize);
    m_buffer += bytes;
    if (m_buffer.size() >= kBufferSize)
        flushBuffer();
}

void NewFile::flushBuffer()
{
    const char *data = m_buffer.constData();
    qsizetype left = m_buffer.size();
    while (left > 0) {
        // Loops because write may take only part of the bytes; a return of 0 is reported as
        // ENOSPC.
        const ssize_t n = ::write(m_fd, data, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            fail(systemError(n < 0 ? errno : ENOSPC));
        data += n;
        left -= n;
    }
    m_buffer.resize(0);  // keeps its capacity for the next writes
}

QString NewFile::closeForExternalWriter()
{
    if (m_fd >= 0 && ::close(m_fd) != 0)
        fail(systemError(errno));
    m_fd = -1;
    const QFileInfo info(m_target);
    // Named like a temporary file, so the folder reserves the target too, shows up in
    // leftoverTempFiles, and lets removeFile recover the target name.
    const QString folder = info.dir().filePath(tempName(info.fileName()));
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0)
        fail(systemError(errno));
    // Set only after mkdir succeeded, so the destructor never removes a folder this object did not
    // create.
    m_privateFolder = folder;
    faultPoint("file.external-writer");
    return externalPath();
}

QString NewFile::externalPath() const { return m_privateFolder + u'/' + QFileInfo(m_target).fileName(); }

void NewFile::finish()
{
    if (!m_privateFolder.isEmpty()) {
        const QString written = externalPath();
        if (const int error = syncPath(written, O_RDONLY))
            fail(systemError(error));
        // rename() replaces the temporary name itself, whatever is there now (never follows a link).
        if (std::rename(QFile::encodeName(written).constData(), QFile::encodeName(m_temp).constData()) != 0)
            fail(systemError(errno));
        if (!removeFile(std::exchange(m_privateFolder, QString())))
            fail(systemError(errno));
        return;
    }
    flushBuffer();
    if (::fsync(m_fd) != 0)
        fail(systemError(errno));
    // m_fd is cleared before close so that, if close fails, the destructor does not close it
    // again.
    const int fd = std::exchange(m_fd, -1);
    if (::close(fd) != 0)
        fail(systemError(errno));
}

void NewFile::commit(bool replace)
{
    // The file is complete on disk before anyone can move it into place.
    finish();
    faultPoint("file.finished");
    PendingFile pending{m_temp, m_target, replace};
    if (DeferredPublication *scope = DeferredPublication::current()) {
        // m_handedOver tells the destructor to leave the temporary file to the scope.
        scope->add(std::move(pending));
        m_handedOver = true;
        return;
    }
    // If publish throws, m_handedOver stays false and the destructor removes the temporary file.
    publish(pending);
    m_handedOver = true;
}

void publish(const PendingFile &file)
{
    const QByteArray temp = QFile::encodeName(file.temp), target = QFile::encodeName(file.target);
    int error = 0;
    if (file.replace)
        error = std::rename(temp.constData(), target.constData()) == 0 ? 0 : errno;
    else
        error = renameNoReplace(file.temp, file.target);
    if (error == ENOENT && !exists(file.temp) && exists(file.target))
        error = 0;  // published already (by an earlier attempt)
    if (error == EEXIST)
        throw TargetTaken(tr("O arquivo \"%1\" já existe.").arg(file.target));
    // The folder is synced so that the new directory entry itself survives a crash.
    if (error == 0)
        error = syncPath(QFileInfo(file.target).absolutePath(), O_RDONLY | O_DIRECTORY);
    if (error != 0)
        throw NordaError(tr("Não foi possível gravar o arquivo \"%1\": %2").arg(file.target, systemError(error)));
}

QString numberedLink(const PendingFile &file)
{
    struct stat temp;
    // A link count below 2 means the temporary file has no other name yet, so there is no folder
    // scan.
    if (::lstat(QFile::encodeName(file.temp).constData(), &temp) != 0 || temp.st_nlink < 2)
        return QString();
    const QFileInfo target(file.target);
    const QString fileName = target.fileName();
    const qsizetype slot = numberSlot(fileName);
    const QByteArray stem = QFile::encodeName(fileName.left(slot) + u'_'), extension = QFile::encodeName(fileName.mid(slot));
    const QByteArray folder = QFile::encodeName(target.absolutePath());
    DIR *dir = ::opendir(folder.constData());
    if (!dir)
        return QString();
    QString found;
    while (const dirent *entry = ::readdir(dir)) {
        const QByteArrayView name(entry->d_name);
        // For target "r.txt" the stem is "r_" and the extension ".txt": "r_12.txt" is checked,
        // while "r_.txt" and "r_012.txt" are skipped.
        if (!name.startsWith(stem) || !name.endsWith(extension) || name.size() <= stem.size() + extension.size())
            continue;
        const QByteArrayView number = name.sliced(stem.size(), name.size() - stem.size() - extension.size());
        if (number.front() == '0' || !std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        struct stat st;
        const QByteArray path = folder + '/' + name.toByteArray();
        // Only a name with the temporary file's device and inode counts.
        if (::lstat(path.constData(), &st) == 0 && st.st_dev == temp.st_dev && st.st_ino == temp.st_ino) {
            found = QFile::decodeName(path);
            break;
        }
    }
    ::closedir(dir);
    return found;
}

QString linkUnderFreeName(const PendingFile &file)
{
    QString name = numberedLink(file);
    // Numbers are tried from 1 until one is linked; any error thrown by linkIfFree ends the
    // search.
    for (int n = 1; name.isEmpty(); ++n)
        name = linkIfFree(file.temp, numberedName(file.target, n));
    if (const int error = syncPath(QFileInfo(name).absolutePath(), O_RDONLY | O_DIRECTORY))
        throw NordaError(tr("Não foi possível gravar o arquivo \"%1\": %2").arg(name, systemError(error)));
    return name;
}

// An empty own name matches no entry, so every writer's temporary file counts.
bool nameTaken(const QString &target) { return exists(target) || reservedByOther(target, QString()); }

bool removeFile(const QString &path)
{
    const QByteArray encoded = QFile::encodeName(path);
    if (::unlink(encoded.constData()) == 0 || errno == ENOENT)
        return true;
    // On Linux, unlink of a folder fails with EISDIR; any other error is a failure.
    if (errno != EISDIR)
        return false;
    // The private folder of an external writer: the one file it writes (named as the target), then
    // the folder; a folder holding anything else stays.
    const QString target = QFileInfo(path).fileName().section(u'~', 5);
    ::unlink(QFile::encodeName(path + u'/' + target).constData());
    return ::rmdir(encoded.constData()) == 0 || errno == ENOENT;
}

// Signal 0 only tests the pid; EPERM means it exists under another user and counts as running. A
// pid of 0 or less would address process groups, so it is false.
bool processRunning(qint64 pid) { return pid > 0 && !(::kill(pid_t(pid), 0) != 0 && errno == ESRCH); }

qint64 tempFileWriter(const QString &path)
{
    static const QRegularExpression name(QStringLiteral("^\\.~norda~([^~]*)~(\\d+)~\\d+~"));
    const QRegularExpressionMatch m = name.match(QFileInfo(path).fileName());
    // Pids of other machines cannot be checked with kill, so their files give 0.
    return m.hasMatch() && m.captured(1) == machineTag() ? m.captured(2).toLongLong() : 0;
}

QStringList leftoverTempFiles(const QString &folder)
{
    const qint64 self = QCoreApplication::applicationPid();
    QStringList leftovers;
    const QDir dir(folder);
    // Hidden is needed because the names start with '.'; Dirs brings in external writers' private
    // folders.
    for (const QString &entry : dir.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        const qint64 pid = tempFileWriter(entry);
        if (pid != 0 && (pid == self || !processRunning(pid)))
            leftovers << dir.filePath(entry);
    }
    return leftovers;
}

DeferredPublication::DeferredPublication()
{
    // A nested scope trips this assert only in debug builds.
    Q_ASSERT(!currentScope());
    currentScope() = this;
}

DeferredPublication::~DeferredPublication()
{
    // The slot is cleared first, so later commits publish directly again.
    currentScope() = nullptr;
    if (!m_keep)
        discard();
}

DeferredPublication *DeferredPublication::current() { return currentScope(); }

QStringList DeferredPublication::discard()
{
    QStringList failed;
    for (const PendingFile &file : std::as_const(m_files))
        if (!removeFile(file.temp))
            failed << file.temp;
    // The list is emptied even when some removals failed; those paths are returned instead.
    m_files.clear();
    return failed;
}

} // namespace norda
