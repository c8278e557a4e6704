#pragma once

#include <QString>
#include <QStringList>

namespace norda::host {

// The demo tour: drives the routing window the module has opened (non-modally) through Qt's
// object tree, as a user would, and saves a picture of each step into dir as NN-<step>.png.
// For every company of the company box: choose it, search each order tab, mark some rows of the
// lists with marks, picture the pending list grouped by city with its totals, export the marked
// pending orders (answering the export's dialogs, each
// pictured), and show the initial-load page when the company has it. Returns the files.
QStringList runTour(const QString &dir);

} // namespace norda::host
