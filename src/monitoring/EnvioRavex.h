#pragma once

#include <QList>
#include <QtGlobal>

class QWidget;

namespace norda::monitoring {

// The routing window's sends through the trip-monitoring window: the window is created hidden
// under owner, runs the operation once per order (or vehicle) while its log fills, and is then
// shown modally so the user reads the log; it is released however the sends end.
void enviaPedidosRavex(QWidget *owner, int codigoEmpresa, const QList<qlonglong> &pedidos);
void enviaVeiculosRavex(QWidget *owner, int codigoEmpresa, const QList<int> &veiculos);
// "&Processar Retorno" of a Ravex company: the routes planned at Ravex become loads of the company.
void processaRetornoRavex(QWidget *owner, int codigoEmpresa);

// The load-level operations of a load: the window opened modally on the load, its operations
// panel shown.
void abreOperacoesRomaneio(QWidget *owner, int codigoEmpresa, qint64 sequencialRomaneio);

} // namespace norda::monitoring
