#pragma once

#include "IntegracaoMonitoramento.h"

#include <QtGlobal>

namespace norda::monitoring {

// A monitoring operation run without the window (command line, scheduled runs): the same claim,
// validation, authentication and flow as the window's button; the log lines (secrets masked) go to
// `saida`. A previous send of unknown outcome is sent again only with `reenviar`.
enum class OperacaoMonitoramento { EnviaPedido, Envia, Resolve, Cancela };

enum class DesfechoSemJanela {
    Concluido = 0,        // ran to its end without a red line
    Falhou = 1,           // a step failed (red line), or the operation stopped
    ResultadoIncerto = 2, // refused: the previous send may have reached the service; not sent again
    EmOutraSessao = 3,    // refused: another session is working on the same object
};

DesfechoSemJanela executaSemJanela(OperacaoMonitoramento operacao, int codigoEmpresa, qint64 chave, bool reenviar,
                                   const IntegracaoMonitoramento::SaidaLog &saida);

} // namespace norda::monitoring
