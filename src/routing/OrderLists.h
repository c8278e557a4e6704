#pragma once

#include "frame/ui/DataGrid.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QVariant>

class QObject;

namespace norda::db {
class Dataset;
}

namespace norda::routing {

// The three order lists of the routing window: pending, blocked at SEFAZ and sent.
enum class OrderList { Pending, Blocked, Sent };

// The list's query (Q_Pedidos, Q_PedidosInconsistente, Q_PedidosEnviados), not yet open.
db::Dataset *createOrderList(OrderList list, QObject *parent);

// Binds a search: the company (null when none is chosen) and the period as dates.
void bindSearch(db::Dataset &list, const QVariant &company, const QDate &from, const QDate &to);

// The grid's visible columns, left to right.
QList<ui::DataGrid::Column> orderGridColumns(OrderList list);

// Display formats of the weight and volume columns, set whenever a list is opened.
void applyQuantityFormats(ui::DataGrid &grid);

// Text colour of an order's row by its status: red for cancelled orders (and rejected ones on the
// sent list); black otherwise.
QColor orderStatusColor(OrderList list, const QString &situacao);

} // namespace norda::routing
