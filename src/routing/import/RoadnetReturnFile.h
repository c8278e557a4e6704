#pragma once

#include "frame/Errors.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QString>

namespace norda::routing::import {

// One line of a Roadnet return: a stop of a route.
struct RoadnetStop {
    int line = 0;             // line number in the file, from 1
    QString plate;            // field 1
    double distance = 0;      // field 2: the route's distance
    double loadingOrder = 0;  // field 3: the stop's position in the route
    QDate date;               // field 4: checked, not stored
    double order = 0;         // field 5: the sales order
    double route = 0;         // field 6: the route number
};

// A return file that cannot be read; the message names the line and the field.
class ReturnFileError : public Refusal {
public:
    using Refusal::Refusal;
};

// Reads a Roadnet return: Windows-1252 text, lines ended by CR LF or LF, six fields separated by
// ";" per line (blanks around a field ignored, anything after a sixth ";" ignored). The distance
// takes "," or "." as decimal separator, the other numbers only "."; the date is yyyy-mm-dd.
// Throws ReturnFileError at the first line that cannot be read (a blank line included).
QList<RoadnetStop> readRoadnetReturn(const QByteArray &bytes);

// The routes of a return: consecutive stops with the same route number form one route, so a route
// number that comes back later starts another route. Stops before the first route (route number
// 0 at the start of the file) belong to no route and throw ReturnFileError.
QList<QList<RoadnetStop>> groupRoadnetRoutes(const QList<RoadnetStop> &stops);

} // namespace norda::routing::import
