#pragma once

#include "routing/OrderLists.h"

#include <QDate>
#include <QStringList>
#include <QVariant>

namespace norda::test {

// Each row of an order list statement as the server writes the row out, in the statement's order
// (every column in its text form, so a changed scale of a figure counts as a change too).
QStringList orderListRowTexts(const QString &sql, const QVariant &company, const QDate &from, const QDate &to);

// The statement an order list replaced, kept in tests/data/routing/order_lists_reference.
QString referenceListSql(routing::OrderList list);

} // namespace norda::test
