#pragma once

#include <QList>

class QWidget;

namespace norda::monitoring {

// The routing window's sends through the trip-monitoring window: the window is created hidden
// under owner, runs the operation once per order (or vehicle) while its log fills, and is then
// shown modally so the user reads the log; it is released however the sends end.
void enviaPedidosRavex(QWidget *owner, int codigoEmpresa, const QList<qlonglong> &pedidos);
void enviaVeiculosRavex(QWidget *owner, int codigoEmpresa, const QList<int> &veiculos);

} // namespace norda::monitoring
