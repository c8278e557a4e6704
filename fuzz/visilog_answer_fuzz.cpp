// Feeds arbitrary bytes to the Visilog answer reader: it either gives routes whose order numbers
// are finite, whose route codes are whole numbers or null, and of which a route without a plate has
// no orders, all from a text that is a JSON array; or raises NordaError. Nothing else may happen.

#include "frame/Errors.h"
#include "routing/import/VisilogAnswer.h"

#include <QJsonDocument>
#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace norda::routing::import;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        const QList<VisilogRoute> routes = readVisilogAnswer(bytes);
        if (!QJsonDocument::fromJson(bytes).isArray())
            std::abort();
        for (const VisilogRoute &route : routes) {
            if (route.plate.isEmpty() && !route.orders.isEmpty())
                std::abort();
            for (const VisilogOrder &order : route.orders)
                if (!std::isfinite(order.order) || (!order.route.isNull() && order.route.typeId() != QMetaType::Int))
                    std::abort();
        }
    } catch (const norda::NordaError &) {
    }
    return 0;
}
