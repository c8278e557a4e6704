#pragma once

#include <QString>

namespace norda::monitoring {

class IntegracaoMonitoramento;

// The work of the monitoring window's buttons, without widgets (the window and headless callers
// share it). Each claims its object first (ReservaEnvio: the load, the order or the vehicle), so
// another session's operation on it is refused by name, then validates, authenticates and runs
// the service's flow for the service letter.
void operacaoEnvia(IntegracaoMonitoramento &m, const QString &letra, double idApi);
void operacaoResolve(IntegracaoMonitoramento &m, const QString &letra, double idApi);
void operacaoCancela(IntegracaoMonitoramento &m, const QString &letra, double idApi);
void operacaoEnviaPedido(IntegracaoMonitoramento &m, const QString &letra, double idApi);
void operacaoEnviaCarga(IntegracaoMonitoramento &m, const QString &letra, double idApi, int codigoEquipamento);

} // namespace norda::monitoring
