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
    if (pasta.trimmed().isEmpty())
        throw NordaError(QCoreApplication::translate("RemessaFile", "Pasta de gravação do arquivo não informada."));
    if (!QDir().mkpath(pasta) || !QFileInfo(pasta).isDir())
        throw NordaError(QCoreApplication::translate("RemessaFile", "Não foi possível criar a pasta \"%1\".")
                             .arg(pasta));
}

QString nomeArquivoRemessa(const QString &pasta, const QString &prefixo, const QDateTime &dataHoraServidor)
{
    const QString data = FormatSettings::current().formatDate(dataHoraServidor.date()).replace(u'/', u'-');
    const QDir dir(pasta);
    QString path = dir.filePath(prefixo + u'-' + data + QStringLiteral(".txt"));
    for (int n = 1; QFileInfo::exists(path); ++n)
        path = dir.filePath(prefixo + u'-' + data + u'_' + QString::number(n) + QStringLiteral(".txt"));
    return path;
}

RemessaFile::RemessaFile(const QString &path) : m_path(path), m_file(path)
{
    if (!m_file.open(QIODevice::WriteOnly))
        throw NordaError(QCoreApplication::translate("RemessaFile", "Não foi possível criar o arquivo \"%1\": %2")
                             .arg(m_path, m_file.errorString()));
}

void RemessaFile::writeLine(const QString &line)
{
    m_file.write(toCp1252(line));
    m_file.write("\r\n", 2);
}

void RemessaFile::commit()
{
    // Never replaces a file that appeared under the chosen name meanwhile.
    if (QFileInfo::exists(m_path))
        throw NordaError(QCoreApplication::translate("RemessaFile", "O arquivo \"%1\" já existe.").arg(m_path));
    if (!m_file.commit())
        throw NordaError(QCoreApplication::translate("RemessaFile", "Não foi possível gravar o arquivo \"%1\": %2")
                             .arg(m_path, m_file.errorString()));
}

} // namespace norda::routing::writers
