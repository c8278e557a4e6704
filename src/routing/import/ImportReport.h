#pragma once

#include "RouteImport.h"

#include <QString>

namespace norda::routing::import {

// The message that ends a complete import (every order of the return placed), in the form of the
// export's: the success text, then the return's number, the folder and name of the file imported
// (path; none for a service import), each load the import created with its number of orders, the
// orders placed and the records the import kept without leaving an order out (such as a route
// whose vehicle a planner that needs none does not know), each one named.
QString importReport(const QString &sucesso, const ReturnImport &input, const ImportResult &result, const QString &path);

} // namespace norda::routing::import
