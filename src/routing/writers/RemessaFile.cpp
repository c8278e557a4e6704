/*
 * Prepares the folder and name of a remittance file and writes its lines in Windows-1252 with CRLF
 * endings. RemessaFile opens its file under NewFileName::FirstFree and passes commit to it.
 */
#include "RemessaFile.h"

#include "frame/Cp1252.h"
#include "frame/Errors.h"
#include "frame/FormatSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace norda::routing::writers {

void criaPasta(const QString &pasta)
{
    // A blank folder is refused before any directory is made.
    if (pasta.trimmed().isEmpty())
        throw NordaError(QCoreApplication::translate("RemessaFile", "Pasta de gravação do arquivo não informada."));
    // Both must hold: the path made or already present, and a directory.
    if (!QDir().mkpath(pasta) || !QFileInfo(pasta).isDir())
        throw NordaError(QCoreApplication::translate("RemessaFile", "Não foi possível criar a pasta \"%1\".")
                             .arg(pasta));
}

QString nomeArquivoRemessa(const QString &pasta, const QString &prefixo, const QDateTime &dataHoraServidor)
{
    // The date in the user's format with slashes as dashes, so it can sit in a file name.
    const QString data = FormatSettings::current().formatDate(dataHoraServidor.date()).replace(u'/', u'-');
    return QDir(pasta).filePath(prefixo + u'-' + data + QStringLiteral(".txt"));
}

RemessaFile::RemessaFile(const QString &path) : m_file(path, NewFileName::FirstFree) {}

void RemessaFile::writeLine(const QString &line)
{
    // ASCII is the same in Windows-1252: most lines take the fast conversion.
    m_file.write(QtPrivate::isAscii(line) ? line.toLatin1() : toCp1252(line));
    // Every line, the last included, ends in CRLF.
    m_file.write(QByteArrayLiteral("\r\n"));
}

void RemessaFile::commit() { m_file.commit(); }

} // namespace norda::routing::writers
