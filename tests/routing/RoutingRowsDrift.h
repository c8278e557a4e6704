#pragma once

#include <QStringList>

namespace norda::test {

// How the stored routing rows (norda_ven.pedido_linha_roteirizacao) differ from the rows computed
// from the suite tables now, each row compared whole in its text form, both ways: one line
// "stored   <row>" per stored row the computation does not give, "computed <row>" per computed
// row not stored, "no row   <order>" per order without a stored row. Empty when they agree.
QStringList routingRowsDrift();

} // namespace norda::test
