#pragma once

#include <QPointF>
#include <QVariant>

#include <optional>

namespace norda::routing {

// A number as the suite keeps it in a text column ("-23.5505", "-23,5505", blanks around); none
// when the value is null or no finite number.
std::optional<double> numeroDoTexto(const QVariant &value);

// A point from the coordinate texts (x longitude, y latitude); none when either is missing, out of
// range, or both are 0 (the suite's "not set").
std::optional<QPointF> coordenadaDe(const QVariant &longitude, const QVariant &latitude);

} // namespace norda::routing
