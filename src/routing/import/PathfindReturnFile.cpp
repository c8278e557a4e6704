/*
 * Reads a Pathfind return from fixed-column lines into routes with their stops. readPathfindReturn
 * splits the bytes with returnFileLines and checks the first line's length and header mark. It
 * then walks every line: a header line starts a route, a line holding POLY sets the last route's
 * path, and any other line becomes a stop of the last route in the column layout of the version.
 * The field helpers cut by column counted from 1 and trim, while the number helpers turn an
 * unreadable field into ReturnFileError naming the line, the columns and the text.
 */
#include "PathfindReturnFile.h"

#include "ReturnFileText.h"

#include <QCoreApplication>

namespace norda::routing::import {

namespace {

// The exact length required of the first line. The header's toll field, columns 84 to 90, ends at
// this column.
constexpr qsizetype kHeaderLength = 90;

QString tr(const char *text) { return QCoreApplication::translate("PathfindReturnFile", text); }

// A field: `length` characters from column `column` (counted from 1), trimmed; shorter or empty
// when the line ends before.
QString field(const QString &line, qsizetype column, qsizetype length)
{
    return trimmedField(QStringView(line).mid(column - 1, length)).toString();
}

// The number of a field, read by `read`; refused with `refusal` (line, first and last column, the
// text as written) when it is none.
double number(const QString &line, int lineNumber, qsizetype column, qsizetype length,
              std::optional<double> (*read)(QStringView), const char *refusal)
{
    const QString text = field(line, column, length);
    const std::optional<double> value = read(text);
    if (!value)
        throw ReturnFileError(tr(refusal).arg(lineNumber).arg(column).arg(column + length - 1).arg(text));
    return *value;
}

double number(const QString &line, int lineNumber, qsizetype column, qsizetype length)
{
    return number(line, lineNumber, column, length, decimalNumber,
                  QT_TR_NOOP("Linha %1, colunas %2 a %3: \"%4\" não é um número válido."));
}

double orderNumber(const QString &line, int lineNumber, qsizetype column, qsizetype length)
{
    return number(line, lineNumber, column, length, import::orderNumber,
                  QT_TR_NOOP("Linha %1, colunas %2 a %3: \"%4\" não é um número de pedido válido."));
}

// The seven characters are trimmed first, so "HEADER " and " HEADER" both start a route.
bool isHeader(const QString &line) { return field(line, 1, 7) == u"HEADER"; }

PathfindRoute header(const QString &line, int lineNumber)
{
    PathfindRoute route;
    route.line = lineNumber;
    route.plate = field(line, 8, 8);
    route.deliveries = number(line, lineNumber, 25, 2);
    route.distance = number(line, lineNumber, 76, 8);
    route.toll = number(line, lineNumber, 84, 7);
    return route;
}

// Standard layout: plate in columns 8-15, loading order 17-19, client 20-34, order 44-58, latitude
// 62-71, longitude 73-82. The coordinates are kept as text and are not checked here.
PathfindStop standardStop(const QString &line, int lineNumber)
{
    PathfindStop stop;
    stop.line = lineNumber;
    stop.plate = field(line, 8, 8);
    stop.loadingOrder = number(line, lineNumber, 17, 3);
    stop.client = number(line, lineNumber, 20, 15);
    stop.order = orderNumber(line, lineNumber, 44, 15);
    stop.latitude = field(line, 62, 10);
    stop.longitude = field(line, 73, 10);
    return stop;
}

// The monitoring layout starts with the route code (1-9) and idRoute (10-34); every later field
// starts further right than in the standard layout.
PathfindStop monitoringStop(const QString &line, int lineNumber)
{
    PathfindStop stop;
    stop.line = lineNumber;
    stop.routeCode = field(line, 1, 9);
    stop.routeId = field(line, 10, 25);
    stop.plate = field(line, 35, 8);
    stop.loadingOrder = number(line, lineNumber, 44, 3);
    stop.client = number(line, lineNumber, 47, 15);
    stop.order = orderNumber(line, lineNumber, 71, 15);
    stop.pointOfInterest = field(line, 87, 15);
    stop.latitude = field(line, 105, 10);
    stop.longitude = field(line, 116, 10);
    return stop;
}

} // namespace

PathfindReturn readPathfindReturn(const QByteArray &bytes, PathfindVersion version)
{
    const QStringList lines = returnFileLines(bytes);
    const QString first = lines.value(0);
    // lines.value(0) is empty for an empty file, so an empty file fails the length check rather
    // than the header check.
    if (first.size() != kHeaderLength)
        throw PathfindHeaderError(tr("Não foi possível importar o arquivo!\rO arquivo selecionado não é válido. "
                                     "Cabeçalho com tamanho diferente de 90"));
    if (!isHeader(first))
        throw PathfindHeaderError(tr("Não foi possível importar o arquivo!\rO arquivo selecionado não é um arquivo "
                                     "de retorno. Cabeçalho não inicia como HEADER"));

    PathfindReturn result;
    // The file's idRoute is the first non-blank routeId across the whole file, not per route.
    // Stops read before it have a blank routeId equal to the still-blank fileRouteId, so they
    // count as on the route.
    QString fileRouteId;
    for (int i = 0; i < lines.size(); ++i) {
        const QString &line = lines.at(i);
        const int lineNumber = i + 1;
        const bool startsRoute = isHeader(line);
        if (startsRoute)
            result.routes << header(line, lineNumber);
        if (line.contains(u"POLY")) {
            const qsizetype accent = line.indexOf(QChar(0x00B4));
            // The path is taken after the first acute accent (U+00B4). A POLY line without one
            // sets an empty path, which is still a set path. A later POLY line in the same route
            // replaces the earlier one.
            result.routes.last().path = accent < 0 ? QString() : line.mid(accent + 1);
        } else if (!startsRoute) {
            PathfindStop stop = version == PathfindVersion::Standard ? standardStop(line, lineNumber)
                                                                     : monitoringStop(line, lineNumber);
            if (version == PathfindVersion::Monitoring) {
                if (fileRouteId.isEmpty())
                    fileRouteId = stop.routeId;
                stop.fileRouteId = fileRouteId;
                stop.onFileRoute = stop.routeId == fileRouteId;
                // Each stop overwrites this flag, so it describes only the last stop line of the
                // file.
                result.lastStopOffRoute = !stop.onFileRoute;
            }
            result.routes.last().stops << stop;
        }
    }
    return result;
}

} // namespace norda::routing::import
