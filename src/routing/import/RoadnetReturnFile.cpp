/*
 * Reads a Roadnet return: each line holds semicolon-separated fields (plate, distance, loading
 * order, date, order number, route) and becomes a stop. Any field that cannot be read throws
 * ReturnFileError with its line and field number. groupRoadnetRoutes then cuts the stops into
 * routes wherever the route number changes from the previous line's.
 */
#include "RoadnetReturnFile.h"

#include "ReturnFileText.h"

#include <QCoreApplication>
#include <QRegularExpression>

namespace norda::routing::import {

namespace {

constexpr int kFields = 6;

QString tr(const char *text) { return QCoreApplication::translate("RoadnetReturnFile", text); }

// A decimal number with "." as separator.
double number(QStringView text, int line, int field)
{
    const std::optional<double> value = decimalNumber(text);
    if (!value)
        throw ReturnFileError(tr("Linha %1, campo %2: \"%3\" não é um número válido.")
                                  .arg(line)
                                  .arg(field)
                                  .arg(text));
    return *value;
}

// An order number, refused as written when it is none.
double orderNumber(QStringView text, int line, int field)
{
    const std::optional<double> value = import::orderNumber(text);
    if (!value)
        throw ReturnFileError(tr("Linha %1, campo %2: \"%3\" não é um número de pedido válido.")
                                  .arg(line)
                                  .arg(field)
                                  .arg(text));
    return *value;
}

// Year, month and day as integers joined by "-", forming a real date.
QDate date(QStringView text, int line)
{
    // The year must be at least 1. A pattern match that is no calendar day, such as month 13 or
    // day 30 of February, makes an invalid QDate and is refused too.
    static const QRegularExpression pattern(QStringLiteral(R"(^(\d{1,4})-(\d{1,2})-(\d{1,2})$)"));
    const QRegularExpressionMatch match = pattern.match(text.toString());
    const QDate value = match.hasMatch() ? QDate(match.captured(1).toInt(), match.captured(2).toInt(),
                                                 match.captured(3).toInt())
                                         : QDate();
    if (!value.isValid() || value.year() < 1)
        throw ReturnFileError(tr("Linha %1, campo 4: \"%2\" não é uma data válida.").arg(line).arg(text));
    return value;
}

RoadnetStop readLine(QStringView text, int line)
{
    // At most six fields are cut: the sixth ends at the next semicolon, and anything after it is
    // ignored. A line with fewer fields leaves the rest empty, and reading the first missing one
    // as a number then fails with that field's number.
    QStringView fields[kFields];
    int count = 0;
    qsizetype start = 0;
    while (count < kFields) {
        const qsizetype end = text.indexOf(u';', start);
        fields[count++] = trimmedField(text.sliced(start, (end < 0 ? text.size() : end) - start));
        if (end < 0)
            break;
        start = end + 1;
    }
    RoadnetStop stop;
    stop.line = line;
    stop.plate = fields[0].toString();
    // Only the distance accepts a decimal comma, so "12,5" reads as 12.5; a comma in the other
    // number fields is refused.
    stop.distance = number(fields[1].toString().replace(u',', u'.'), line, 2);
    stop.loadingOrder = number(fields[2], line, 3);
    stop.date = date(fields[3], line);
    stop.order = orderNumber(fields[4], line, 5);
    stop.route = number(fields[5], line, 6);
    return stop;
}

} // namespace

QList<RoadnetStop> readRoadnetReturn(const QByteArray &bytes)
{
    QList<RoadnetStop> stops;
    int line = 0;
    // Line numbers count from 1 in file order, including empty lines, which are refused because
    // their second field is empty.
    for (const QString &content : returnFileLines(bytes))
        stops << readLine(content, ++line);
    return stops;
}

QList<QList<RoadnetStop>> groupRoadnetRoutes(const QList<RoadnetStop> &stops)
{
    QList<QList<RoadnetStop>> routes;
    // previous starts at 0, so a first stop with route 0 opens no route and is refused. Any change
    // of number opens a new route, even back to an earlier number: routes 1, 1, 2, 1 give three
    // routes, [1, 1], [2] and [1].
    double previous = 0;
    for (const RoadnetStop &stop : stops) {
        if (stop.route != previous)
            routes.append(QList<RoadnetStop>{});
        else if (routes.isEmpty())
            throw ReturnFileError(tr("Linha %1: a rota 0 no início do arquivo não pertence a nenhuma rota.").arg(stop.line));
        previous = stop.route;
        routes.last().append(stop);
    }
    return routes;
}

} // namespace norda::routing::import
