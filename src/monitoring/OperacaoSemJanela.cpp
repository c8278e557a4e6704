#include "OperacaoSemJanela.h"

#include "OperacoesMonitoramento.h"
#include "ReservaEnvio.h"

namespace norda::monitoring {

DesfechoSemJanela executaSemJanela(OperacaoMonitoramento operacao, int codigoEmpresa, qint64 chave, bool reenviar,
                                   const IntegracaoMonitoramento::SaidaLog &saida)
{
    bool vermelho = false;
    IntegracaoMonitoramento m([&](const QString &texto, CorLog cor) {
        vermelho = vermelho || cor == CorLog::Vermelho;
        if (saida)
            saida(texto, cor);
    });
    m.vCodigoEmpresa = codigoEmpresa;
    m.confirmaReenvio = [reenviar] { return reenviar; };
    m.abreParametros();
    const QString letra = m.letra();
    bool concluiu = false;
    switch (operacao) {
    case OperacaoMonitoramento::EnviaPedido:
        m.vSequencialPedido = double(chave);
        concluiu = m.executaBotao(QStringLiteral("Envia Pedido"), [&] { operacaoEnviaPedido(m, letra, m.vIdApi); });
        break;
    case OperacaoMonitoramento::Envia:
        m.vSequencialRomaneio = double(chave);
        concluiu = m.executaBotao(QStringLiteral("Envia"), [&] { operacaoEnvia(m, letra, m.vIdApi); });
        break;
    case OperacaoMonitoramento::Resolve:
        m.vSequencialRomaneio = double(chave);
        concluiu = m.executaBotao(QStringLiteral("Resolve"), [&] { operacaoResolve(m, letra, m.vIdApi); });
        break;
    case OperacaoMonitoramento::Cancela:
        m.vSequencialRomaneio = double(chave);
        concluiu = m.executaBotao(QStringLiteral("Cancela"), [&] { operacaoCancela(m, letra, m.vIdApi); });
        break;
    }
    if (m.vReenvioRecusado)
        return DesfechoSemJanela::ResultadoIncerto;
    if (m.vReservaRecusada)
        return DesfechoSemJanela::EmOutraSessao;
    return concluiu && !vermelho ? DesfechoSemJanela::Concluido : DesfechoSemJanela::Falhou;
}

} // namespace norda::monitoring
