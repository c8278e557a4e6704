#pragma once

#include <QDateTime>
#include <QSaveFile>
#include <QString>

namespace norda::routing::writers {

// Creates the folder and any missing parent folders; throws NordaError when it cannot.
void criaPasta(const QString &pasta);

// The first free name "<prefix>-dd-mm-yyyy.txt" of the folder for the server's date, else the same
// with "_1", "_2", ... before ".txt". The time of day never enters the name.
QString nomeArquivoRemessa(const QString &pasta, const QString &prefixo, const QDateTime &dataHoraServidor);

// A planner text file written under a temporary name beside its final one: lines in Windows-1252
// ("?" for characters outside it), each ended by CR LF. The file appears under its name only by
// commit(); a file never committed is removed, so a failed writer leaves nothing behind.
class RemessaFile {
public:
    explicit RemessaFile(const QString &path);
    RemessaFile(const RemessaFile &) = delete;
    RemessaFile &operator=(const RemessaFile &) = delete;

    const QString &path() const { return m_path; }
    void writeLine(const QString &line);
    // Moves the complete file into place; throws NordaError when it cannot.
    void commit();

private:
    QString m_path;
    QSaveFile m_file;
};

} // namespace norda::routing::writers
