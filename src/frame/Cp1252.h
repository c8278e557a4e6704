#pragma once

#include <QByteArray>
#include <QString>

namespace norda {

// Windows-1252 text for the planners' files: every character outside the code page becomes "?".
QByteArray toCp1252(QStringView text);
QString fromCp1252(const QByteArray &bytes);

} // namespace norda
