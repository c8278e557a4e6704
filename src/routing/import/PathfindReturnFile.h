#pragma once

#include "RoadnetReturnFile.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace norda::routing::import {

// The two versions of a Pathfind return's stop line: the standard one and the one used with trip
// monitoring through the Pathfind API (14.6), which carries the monitoring route identifiers.
enum class PathfindVersion { Standard, Monitoring };

// A stop line of a Pathfind return: an order of the route.
struct PathfindStop {
    int line = 0;              // line number in the file, from 1
    QString plate;             // PLACA of the order link
    double loadingOrder = 0;   // the stop's position in the route
    double client = 0;         // client whose coordinates the stop gives
    double order = 0;          // the sales order
    QString latitude;
    QString longitude;
    // Monitoring version only.
    QString routeCode;         // monitoring route code
    QString routeId;           // the line's idRoute
    QString pointOfInterest;
    QString fileRouteId;       // the file's idRoute as known when the line was read
    bool onFileRoute = true;   // routeId is the file's (a blank one before the first non-blank matches)
};

// A header line of a Pathfind return and what follows it: one route.
struct PathfindRoute {
    int line = 0;
    QString plate;
    double deliveries = 0;     // number of deliveries
    double distance = 0;
    double toll = 0;
    std::optional<QString> path;  // the text after the first "´" of the route's last path line
    QList<PathfindStop> stops;
};

struct PathfindReturn {
    QList<PathfindRoute> routes;
    bool lastStopOffRoute = false;  // the last stop line's idRoute is not the file's
};

// A first line that is not a route header; the message says which check it failed.
class PathfindHeaderError : public ReturnFileError {
public:
    using ReturnFileError::ReturnFileError;
};

// Reads a Pathfind return: Windows-1252 text, lines ended by CR LF or LF, fields cut by position
// and trimmed, numbers with "." as decimal separator. The first line must be a header line ("HEADER"
// in its first seven characters) exactly 90 characters long, else PathfindHeaderError; an empty
// file has no such line. A line whose first seven characters are "HEADER" starts a route, a line
// holding "POLY" gives the current route its path (a header line too), any other line is a stop of
// the current route. Throws ReturnFileError at the first number that cannot be read.
PathfindReturn readPathfindReturn(const QByteArray &bytes, PathfindVersion version);

} // namespace norda::routing::import
