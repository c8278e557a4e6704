#pragma once

#include "frame/NewFile.h"

#include <QDateTime>
#include <QString>

namespace norda::routing::writers {

// Creates the folder and any missing parent folders; throws NordaError when it cannot.
void criaPasta(const QString &pasta);

// The first free name "<prefix>-dd-mm-yyyy.txt" of the folder for the server's date, else the same
// with "_1", "_2", ... before ".txt". A name another export is writing counts as taken. The time of
// day never enters the name.
QString nomeArquivoRemessa(const QString &pasta, const QString &prefixo, const QDateTime &dataHoraServidor);

// A planner text file written under a temporary name beside its final one (NewFile): lines in
// Windows-1252 ("?" for characters outside it), each ended by CR LF. The file appears under its
// name only by commit(), never replacing another; every write is checked, and a file never
// committed is removed, so a failed writer leaves nothing behind.
class RemessaFile {
public:
    // Refuses a name that is taken (nameTaken).
    explicit RemessaFile(const QString &path);

    const QString &path() const { return m_file.target(); }
    void writeLine(const QString &line);
    // Completes the file and moves it into place (or hands it to the DeferredPublication in force);
    // throws NordaError when it cannot.
    void commit();

private:
    NewFile m_file;
};

} // namespace norda::routing::writers
