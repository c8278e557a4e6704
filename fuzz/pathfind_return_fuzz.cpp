// Feeds arbitrary bytes to the Pathfind return reader in the version the target is built for: it
// either gives routes (the first from a 90-character header) whose numbers are finite, whose order
// numbers are whole order keys and whose stops' idRoute flags agree with the file's idRoute, or
// raises ReturnFileError. Nothing else may happen.

#include "routing/import/PathfindReturnFile.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

using namespace norda::routing::import;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        const PathfindReturn read = readPathfindReturn(bytes, PATHFIND_VERSION);
        if (read.routes.isEmpty() || read.routes.first().line != 1)
            std::abort();
        bool lastOffRoute = false;
        QString fileRouteId;
        for (const PathfindRoute &route : read.routes) {
            if (!std::isfinite(route.deliveries) || !std::isfinite(route.distance) || !std::isfinite(route.toll))
                std::abort();
            for (const PathfindStop &stop : route.stops) {
                if (!std::isfinite(stop.order) || !std::isfinite(stop.client) || !std::isfinite(stop.loadingOrder)
                    || stop.line <= route.line || std::trunc(stop.order) != stop.order
                    || stop.order < std::numeric_limits<int>::min() || stop.order > std::numeric_limits<int>::max())
                    std::abort();
                if (fileRouteId.isEmpty())
                    fileRouteId = stop.routeId;
                if (stop.fileRouteId != fileRouteId || stop.onFileRoute != (stop.routeId == fileRouteId))
                    std::abort();
                lastOffRoute = !stop.onFileRoute;
            }
        }
        if (read.lastStopOffRoute != lastOffRoute)
            std::abort();
    } catch (const ReturnFileError &) {
    }
    return 0;
}
