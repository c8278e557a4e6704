#pragma once

#include "frame/NewFile.h"

#include <QDateTime>
#include <QString>

namespace norda::routing::writers {

// Creates the folder and any missing parent folders; throws NordaError when it cannot.
void criaPasta(const QString &pasta);

// The name "<prefix>-dd-mm-yyyy.txt" in the folder for the server's date; the file takes the first
// free one of it and its forms with "_1", "_2", ... before ".txt" (RemessaFile). The time of day
// never enters the name.
QString nomeArquivoRemessa(const QString &pasta, const QString &prefixo, const QDateTime &dataHoraServidor);

// A planner text file written under a temporary name beside its final one (NewFile): lines in
// Windows-1252 ("?" for characters outside it), each ended by CR LF. The file appears under its
// name only by commit(), never replacing another; every write is checked, and a file never
// committed is removed, so a failed writer leaves nothing behind.
class RemessaFile {
public:
    // The file takes the first free name of `path` and its numbered forms (NewFileName::FirstFree),
    // reserved from now on against every other writer; path() tells which.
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
