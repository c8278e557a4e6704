#include "OperacoesMonitoramento.h"

#include "IntegracaoMonitoramento.h"
#include "PathfindLiberacao.h"
#include "RavexCadastros.h"
#include "RavexViagemFaturada.h"
#include "ReservaEnvio.h"
#include "TrafegusViagem.h"

namespace norda::monitoring {

using Objeto = ReservaEnvio::Objeto;
using Modo = ReservaEnvio::Modo;

void operacaoEnvia(IntegracaoMonitoramento &m, const QString &letra, double idApi)
{
    m.vViagemFaturada = false;
    m.vErro = false;
    const ReservaEnvio reserva(m, Objeto::Romaneio, qint64(m.vSequencialRomaneio), QStringLiteral("Envia"), Modo::Envia);
    if (!m.preparaOperacao(letra, idApi))
        return;
    if (letra == u"P")
        PathfindLiberacao(m).envia();
    else if (letra == u"T")
        TrafegusViagem(m).envia();
    else if (letra == u"X")
        RavexViagemFaturada(m).envia();
}

void operacaoResolve(IntegracaoMonitoramento &m, const QString &letra, double idApi)
{
    const ReservaEnvio reserva(m, Objeto::Romaneio, qint64(m.vSequencialRomaneio), QStringLiteral("Resolve"), Modo::NaoCria);
    if (!m.preparaOperacao(letra, idApi))
        return;
    if (letra == u"P")
        PathfindLiberacao(m).resolve();
    else if (letra == u"T")
        TrafegusViagem(m).resolve();
}

void operacaoCancela(IntegracaoMonitoramento &m, const QString &letra, double idApi)
{
    const ReservaEnvio reserva(m, Objeto::Romaneio, qint64(m.vSequencialRomaneio), QStringLiteral("Cancela"), Modo::NaoCria);
    if (!m.preparaOperacao(letra, idApi))
        return;
    if (letra == u"P")
        PathfindLiberacao(m).cancela();
    else if (letra == u"T")
        TrafegusViagem(m).cancela();
    else if (letra == u"X")
        RavexViagemFaturada(m).cancela();
}

void operacaoEnviaPedido(IntegracaoMonitoramento &m, const QString &letra, double idApi)
{
    const ReservaEnvio reserva(m, Objeto::Pedido, qint64(m.vSequencialPedido), QStringLiteral("Envia Pedido"), Modo::Envia);
    RavexCadastros(m).conferePedido();  // before any request, the token's included
    if (m.preparaOperacao(letra, idApi))
        RavexCadastros(m).enviaPedido();
}

void operacaoEnviaCarga(IntegracaoMonitoramento &m, const QString &letra, double idApi, int codigoEquipamento)
{
    const ReservaEnvio reserva(m, Objeto::Equipamento, codigoEquipamento, QStringLiteral("Envia Carga"), Modo::Envia);
    if (m.preparaOperacao(letra, idApi))
        RavexCadastros(m).enviaVeiculo(codigoEquipamento);
}

} // namespace norda::monitoring
