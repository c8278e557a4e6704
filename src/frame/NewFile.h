#pragma once

#include "Errors.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace norda {

// A finished file still under its temporary name, waiting to be moved to its target.
struct PendingFile {
    QString temp;
    QString target;
    bool replace = false;  // true: the target may be replaced (the user agreed); false: never
};

// How a new file's name is chosen.
enum class NewFileName {
    Exact,      // the target as given
    FirstFree,  // the target, else the same with "_1", "_2", ... before the extension (numberedName):
                // the first name that no file and no other writer holds
};

// The path with "_<n>" before the file name's extension (none for n = 0):
// "PED17122026_101500.txt", 2 → "PED17122026_101500_2.txt".
QString numberedName(const QString &path, int n);

// A new file written under a hidden temporary name in its target's folder and moved into place
// only when complete and on disk, so nobody ever sees half a file. The temporary file is created
// with the process's umask like any other file; its name ".~norda~<host>~<pid>~<n>~<target name>"
// tells which process wrote it (see leftoverTempFiles) and reserves the target name: from its
// creation until the file is in place (the final name is linked before the temporary one goes),
// the name is taken for every other writer (nameTaken). With NewFileName::FirstFree the
// reservation is decided so that two processes never both hold one name: a writer creates its
// temporary file first and only then looks for a rival (the target in place, or another writer's
// temporary file for it); with a rival it gives the name up and tries the next one. Of two writers
// of one name, the later to create its file always sees the earlier. Every write, the flush, the
// sync and the close are checked: any failure throws NordaError naming the target. An object that
// goes before its file was published or handed over removes the temporary file.
class NewFile {
public:
    explicit NewFile(QString target, NewFileName naming = NewFileName::Exact);
    ~NewFile();
    NewFile(const NewFile &) = delete;
    NewFile &operator=(const NewFile &) = delete;

    const QString &target() const { return m_target; }
    const QString &tempPath() const { return m_temp; }

    void write(const QByteArray &bytes);
    // Flushes, syncs and closes the file: it is complete on disk under its temporary name.
    void finish();
    // For a library that writes the file itself by its path: the path it is to write, a file in a
    // folder of this object's own (mode 0700, beside the temporary file, named like one), so that
    // nobody can put a link where the library opens its file. finish() syncs what it wrote and
    // moves it over the temporary file, which reserves the name meanwhile.
    QString closeForExternalWriter();

    // Moves the finished file to its target (see publish) — or, inside a DeferredPublication,
    // hands it to that set instead.
    void commit(bool replace = false);

private:
    void flushBuffer();
    QString externalPath() const;
    [[noreturn]] void fail(const QString &reason) const;

    QString m_target;
    QString m_temp;
    QByteArray m_buffer;
    int m_fd = -1;
    QString m_privateFolder;  // closeForExternalWriter: the library's folder
    bool m_handedOver = false;
};

// publish() found the target held by another file (one no export wrote: exports reserve their
// names).
class TargetTaken : public NordaError {
public:
    using NordaError::NordaError;
};

// Moves a finished temporary file to its target and syncs the folder, so that the name is on disk
// before anything that depends on it is recorded. Without `replace` the target is linked to the
// temporary file (never replacing an existing target) and the temporary name removed after it.
// Idempotent: a temporary file already gone whose target exists counts as published, and so does a
// target that is the temporary file itself (the same inode: a move cut short between the link and
// the removal of the temporary name, which is removed now). Throws NordaError naming the target
// (TargetTaken when another file holds it).
void publish(const PendingFile &file);

// The numbered form of the target (numberedName 1, 2, ...) that is a link of the temporary file
// already (made by a placement cut short before its new name was recorded), or empty. Reads the
// folder only when the temporary file has more than one name.
QString numberedLink(const PendingFile &file);

// For a finished file whose target another file holds: the numberedLink when there is one, else
// links the temporary file under the first numbered form of the target that is free, reserved
// against other writers as NewFile reserves its names; syncs the folder and returns that name. The
// temporary name stays, for the caller to remove once the new name is recorded. Throws NordaError
// naming the target.
QString linkUnderFreeName(const PendingFile &file);

// The name of this machine as temporary file names and the export journal carry it.
QString machineTag();

// True when the target exists or a new file is being written for it (a temporary file of any
// process): a name to be avoided by whoever picks a free one.
bool nameTaken(const QString &target);

// Removes a file, or the private folder of an external writer (NewFile::closeForExternalWriter)
// with the file in it; true when it is gone (also when it was never there).
bool removeFile(const QString &path);

// Whether a process of this machine with that id is running.
bool processRunning(qint64 pid);

// Temporary files (and external writers' private folders) of this machine in the folder whose
// writing process is no longer running or is this process (which calls it only when it writes none).
QStringList leftoverTempFiles(const QString &folder);

// The id of the process that wrote a temporary file of this machine, from its path; 0 for any
// other file.
qint64 tempFileWriter(const QString &path);

// Files finished while the scope lives are handed to it instead of being moved into place, so
// that a caller can publish a whole set at once (after recording it). Scopes do not nest. Files
// still held when the scope goes are removed unless keep() was called.
class DeferredPublication {
public:
    DeferredPublication();
    ~DeferredPublication();
    DeferredPublication(const DeferredPublication &) = delete;
    DeferredPublication &operator=(const DeferredPublication &) = delete;

    static DeferredPublication *current();
    void add(PendingFile file) { m_files.append(std::move(file)); }
    const QList<PendingFile> &files() const { return m_files; }
    // Leaves the held temporary files where they are (their fate is recorded elsewhere).
    void keep() { m_keep = true; }
    // Removes the held temporary files now; returns the paths that could not be removed.
    QStringList discard();

private:
    QList<PendingFile> m_files;
    bool m_keep = false;
};

} // namespace norda
