/*
 * Turns the suite's coordinate texts into numbers with numeroDoTexto, then into a checked
 * longitude/latitude point with coordenadaDe.
 */
#include "Coordenadas.h"

#include <cmath>

namespace norda::routing {

std::optional<double> numeroDoTexto(const QVariant &value)
{
    if (value.isNull())
        return std::nullopt;
    bool ok = false;
    // Example: " -23,5505 " trims to "-23,5505", becomes "-23.5505" and reads as -23.5505; "abc"
    // leaves ok false and gives none.
    const double n = value.toString().trimmed().replace(u',', u'.').toDouble(&ok);
    if (!ok || !std::isfinite(n))
        return std::nullopt;
    return n;
}

std::optional<QPointF> coordenadaDe(const QVariant &longitude, const QVariant &latitude)
{
    const auto lon = numeroDoTexto(longitude), lat = numeroDoTexto(latitude);
    if (!lon || !lat || std::abs(*lat) > 90 || std::abs(*lon) > 180 || (*lat == 0 && *lon == 0))
        return std::nullopt;
    return QPointF(*lon, *lat);
}

} // namespace norda::routing
