// Feeds arbitrary bytes to the Roadnet return reader: it either gives stops whose numbers are finite,
// order numbers whole order keys and dates valid, grouped into non-empty routes, or raises
// ReturnFileError. Nothing else may happen.

#include "routing/import/RoadnetReturnFile.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

using namespace norda::routing::import;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        const QList<RoadnetStop> stops = readRoadnetReturn(bytes);
        for (const RoadnetStop &stop : stops)
            if (!std::isfinite(stop.distance) || !std::isfinite(stop.loadingOrder) || !std::isfinite(stop.order)
                || !std::isfinite(stop.route) || !stop.date.isValid() || std::trunc(stop.order) != stop.order
                || stop.order < std::numeric_limits<int>::min() || stop.order > std::numeric_limits<int>::max())
                std::abort();
        qsizetype grouped = 0;
        for (const QList<RoadnetStop> &route : groupRoadnetRoutes(stops)) {
            if (route.isEmpty())
                std::abort();
            grouped += route.size();
        }
        if (grouped != stops.size())
            std::abort();
    } catch (const ReturnFileError &) {
    }
    return 0;
}
