#pragma once

#include <QByteArray>
#include <QString>

namespace norda {

// Windows-1252 text for the planners' files, as Windows reads and writes it: the five bytes the code
// page leaves undefined are the C1 controls U+0081, U+008D, U+008F, U+0090 and U+009D both ways;
// every other character outside the code page becomes "?".
QByteArray toCp1252(QStringView text);
QString fromCp1252(const QByteArray &bytes);

} // namespace norda
