#pragma once

// Lines of Pathfind return files as the planner writes them, fields at their columns (counted from
// 1), for the tests, the bench and the fuzz seeds.

#include <QByteArray>
#include <QString>

namespace norda::test::pathfind {

// Writes `text` into `line` from `column` on, padding the line with blanks as needed.
inline void place(QByteArray &line, int column, const QByteArray &text)
{
    if (line.size() < column - 1 + text.size())
        line.append(QByteArray(column - 1 + text.size() - line.size(), ' '));
    line.replace(column - 1, text.size(), text);
}

inline QByteArray rightAligned(const QByteArray &text, int width)
{
    return text.size() >= width ? text : QByteArray(width - text.size(), ' ') + text;
}

// A 90-character route header.
inline QByteArray header(const QByteArray &plate, const QByteArray &deliveries, const QByteArray &distance,
                         const QByteArray &toll)
{
    QByteArray line = "HEADER ";
    place(line, 8, plate.leftJustified(8, ' ', true));
    place(line, 25, rightAligned(deliveries, 2));
    place(line, 76, rightAligned(distance, 8));
    place(line, 84, rightAligned(toll, 7));
    return line + "\r\n";
}

// A path line: "POLY", the "´" of Windows-1252 and the encoded path.
inline QByteArray path(const QByteArray &encoded) { return "POLY\xB4" + encoded + "\r\n"; }

// A stop line of the standard version.
inline QByteArray stop(const QByteArray &plate, int position, int client, int order, const QByteArray &latitude = {},
                       const QByteArray &longitude = {})
{
    QByteArray line;
    place(line, 8, plate.leftJustified(8, ' ', true));
    place(line, 17, QByteArray::number(position).rightJustified(3, '0'));
    place(line, 20, rightAligned(QByteArray::number(client), 15));
    place(line, 44, rightAligned(QByteArray::number(order), 15));
    place(line, 62, latitude.leftJustified(10, ' ', true));
    place(line, 73, longitude.leftJustified(10, ' ', true));
    return line + "\r\n";
}

// A stop line of the version with the monitoring route (idRoute).
inline QByteArray monitoredStop(const QByteArray &routeCode, const QByteArray &routeId, const QByteArray &plate,
                                int position, int client, int order, const QByteArray &pointOfInterest,
                                const QByteArray &latitude = {}, const QByteArray &longitude = {})
{
    QByteArray line;
    place(line, 1, routeCode.leftJustified(9, ' ', true));
    place(line, 10, routeId.leftJustified(25, ' ', true));
    place(line, 35, plate.leftJustified(8, ' ', true));
    place(line, 44, QByteArray::number(position).rightJustified(3, '0'));
    place(line, 47, rightAligned(QByteArray::number(client), 15));
    place(line, 71, rightAligned(QByteArray::number(order), 15));
    place(line, 87, pointOfInterest.leftJustified(15, ' ', true));
    place(line, 105, latitude.leftJustified(10, ' ', true));
    place(line, 116, longitude.leftJustified(10, ' ', true));
    return line + "\r\n";
}

} // namespace norda::test::pathfind
