#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

namespace norda::routing::import {

// An order of a Visilog route.
struct VisilogOrder {
    double order = 0;        // PED_DOC: the sales order number
    qint64 loadingOrder = 0; // the route's order count minus PED_ROTA_SEQ plus one: delivery reversed
    QVariant route;          // PED_ROTA: Visilog's route code; null when the answer leaves it out (or null)
};

// A route of the Visilog answer: it becomes one load.
struct VisilogRoute {
    QString plate;           // ROT_PLACA; empty: the route cannot be imported
    QString code;            // ROT_CODROTA as text; read only when the plate is empty
    QList<VisilogOrder> orders;
};

// Reads the route service's answer: a JSON array of route objects, each with ROT_PLACA and a list
// ROT_LISTPED of order objects (PED_DOC, PED_ROTA_SEQ, PED_ROTA); other members are ignored, and
// a ROT_LISTPED that is absent or not an array means no orders. Numbers may come as numeric texts.
// A text that is not JSON, a top value that is not an array, a route or order that is not an
// object, a missing member or a value that cannot be converted raises NordaError naming it.
// No widgets, no database.
QList<VisilogRoute> readVisilogAnswer(const QByteArray &answer);

} // namespace norda::routing::import
