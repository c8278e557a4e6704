#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace norda::host {

// The demo tour: drives the routing window the module has opened (non-modally) through Qt's
// object tree, as a user would, and saves a picture of each step into dir as NNN-<step>.png.
// For every company of the company box: choose it, search each order tab, mark some rows of the
// lists with marks, picture the pending list grouped by city with its totals, export the marked
// pending orders, open the print preview of the blocked ones, re-send the marked sent ones
// (answering every dialog on the way, each pictured), and, when the company has the initial-load
// page, write a load on each of its sub-tabs and picture the page. With a folder of Roadnet returns
// (the demo's), the Visilog company then imports its routes from the route service and shows the
// loads made, and the Roadnet company processes its good and its bad return, shows the returns
// list and a return's details, and undoes the return. Before that, for each trip-monitoring
// service (Trafegus, the Pathfind API, Ravex), a load of a company's first return is opened from
// the detail window in the monitoring window and its "Envia", "Resolve" and "Cancela" run, the
// service chosen through company 1's parameters on the database connection `connection`.
// Last, for Spanish and English: reopenIn(language) has the host open a new routing window in that
// language, and its Pathfind company exports its marked pending orders (the pre-flight panel
// pictured) and previews its blocked orders, pictured as es-<step> and en-<step>.
// Returns the files.
QStringList runTour(const QString &dir, const QString &returns, const QString &connection,
                    const std::function<void(int language)> &reopenIn);

} // namespace norda::host
