/*
 * Maps the layout code to the window's translated caption. Codes outside the five known ones,
 * including 0 for a null code, get an empty caption, so the window keeps its own.
 */
#include "RoutingLayout.h"

#include <QCoreApplication>

namespace norda::routing {

QString RoutingLayout::caption() const
{
    switch (m_code) {
    case GenericPlanner: return QCoreApplication::translate("RoutingLayout", "Integração Pedidos Roteirizador");
    case Visilog: return QCoreApplication::translate("RoutingLayout", "Integração Pedidos - Visilog");
    case Pathfind: return QCoreApplication::translate("RoutingLayout", "Integração Pedidos Pathfind");
    case Ravex: return QCoreApplication::translate("RoutingLayout", "Integração Pedidos Ravex 2.0");
    case Roadnet: return QCoreApplication::translate("RoutingLayout", "Integração Pedidos Roadnet");
    default: return {};
    }
}

} // namespace norda::routing
