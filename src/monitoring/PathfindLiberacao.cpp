#include "PathfindLiberacao.h"

#include "IntegracaoMonitoramento.h"
#include "LeituraResposta.h"
#include "Linhas.h"
#include "frame/db/Statement.h"

#include <QJsonObject>

namespace norda::monitoring {

QString PathfindLiberacao::rota(QJsonArray *pois)
{
    const QList<QVariantMap> linhasPoi = consultaSql("Q_PoisRomaneio", {{QStringLiteral("sequencial_romaneio"), qlonglong(m.vSequencialRomaneio)}});
    const QString rotaId = linhasPoi.isEmpty() ? QString() : textoJson(linhasPoi.first().value(QStringLiteral("ROTA_MONITORAMENTO_ID")));
    for (const QVariantMap &linha : linhasPoi) {
        const QString id = textoJson(linha.value(QStringLiteral("ROTA_MONITORAMENTO_ID")));
        const QString poi = textoJson(linha.value(QStringLiteral("ROTA_MONITORAMENTO_POI")));
        if (!pois)
            break;
        if (id == rotaId)
            *pois << poi;
        else
            // One release covers one route: a point of another route would be confirmed under the wrong one.
            m.exibirLog(tr("Atenção, ponto %1 da rota %2 não enviado: o romaneio já segue a rota %3.").arg(poi, id, rotaId),
                        CorLog::Vermelho);
    }
    return rotaId;
}

RequestStep PathfindLiberacao::passoPathfind(const QString &recurso, const QString &progresso, const QString &pendente,
                                             int novoStatus) const
{
    RequestStep s;
    s.recurso = recurso;
    s.rotulo = QStringLiteral("confirmarCarregamento");
    s.progresso = progresso;
    s.pendente = pendente;
    s.exigeId = false;
    s.logEnviaUrl = true;
    s.chaveLog = m.chaveRomaneio();
    s.gravaId = gravaStatusMonitoramento(qlonglong(m.vSequencialRomaneio), novoStatus);
    return s;
}

void PathfindLiberacao::envia()
{
    m.exibirLog(tr("Integração Monitoramento de Viagens.."), CorLog::Preto);
    if (confirmarCarregamento())
        liberarViagem(QStringLiteral("consultarliberacaoViagem"));
}

void PathfindLiberacao::resolve()
{
    const int status = db::Statement(db::sqlResource(QStringLiteral("monitoring/Q_ValidaStatusRomaneio")))
                           .bind(QStringLiteral("codigo_empresa"), m.vCodigoEmpresa)
                           .bind(QStringLiteral("sequencial_romaneio"), qlonglong(m.vSequencialRomaneio))
                           .scalar()
                           .toInt();
    if (status == 1)
        liberarViagem(QStringLiteral("liberarViagem"));
    else if (status == 2)
        consultarLiberacaoViagem();
}

void PathfindLiberacao::cancela() { reverterLiberacaoViagem(); }

bool PathfindLiberacao::confirmarCarregamento()
{
    QJsonArray pois;
    const QString rotaId = rota(&pois);
    RequestStep s = passoPathfind(QStringLiteral("confirmarCarregamento"), tr("Enviando Carregamento dos Pedidos"),
                                  QStringLiteral("Confirmação de Careregamento Pendente"), 1);
    s.corpoLista = QJsonArray{QJsonObject{{QStringLiteral("idRoute"), rotaId}, {QStringLiteral("pois"), pois}}};
    s.logEnviaUrl = false;
    s.teste = [](const RespostaPasso &resposta) { return resposta.status == 200; };
    s.mensagemSucesso = tr("Carregamento de Pedidos confirmado");
    s.mensagemFalha = tr("Atenção! Falha na Confirmação do Carregamento de Pedidos - %1, verique no console de integração");
    s.descricaoLog = QStringLiteral("Confirmação de Careregamento Concluído");
    return m.passo(s);
}

bool PathfindLiberacao::liberarViagem(const QString &recurso)
{
    RequestStep s = passoPathfind(recurso, tr("Enviando Liberação de Viagem"), QStringLiteral("Liberação de Viagem Pendente"), 2);
    s.substituicoes = {{QStringLiteral(":idRoute"), rota()}};
    s.teste = [](const RespostaPasso &resposta) { return resposta.status == 202; };
    s.mensagemFalha = tr("Atenção! Falha na Liberação da Viagem - %1");
    s.descricaoLog = QStringLiteral("Liberação de Viagem Concluído");
    if (!m.passo(s))
        return false;
    m.exibirLog(tr("Liberação de Viagem enviada, utilize o botão Resolve para verificar se a Viagem foi Liberada pelo "
                   "sistema de monitoramento"),
                CorLog::Destaque);
    return true;
}

bool PathfindLiberacao::consultarLiberacaoViagem()
{
    RequestStep s = passoPathfind(QStringLiteral("consultaliberacaoViagem"), tr("Consultando Liberação de Viagem"),
                                  QStringLiteral("Processo de Liberação de Viagem Pendente"), 3);
    s.metodo = "GET";
    s.substituicoes = {{QStringLiteral(":idRoute"), rota()}};
    s.teste = [](const RespostaPasso &resposta) { return statusPathfind(resposta) == QStringLiteral("DONE"); };
    s.detalheRecusa = &statusPathfind;
    s.recusa = RequestStep::Recusa::NaoEncontrado;
    s.mensagemSucesso = tr("Processo de Liberação de Viagem Concluído");
    s.mensagemFalha = tr("Atenção! Falha na Liberação da Viagem - %1");
    s.descricaoLog = QStringLiteral("Processo de Liberação de Viagem Concluído");
    if (!m.passo(s))
        return false;
    if (!m.encontrado())
        m.exibirLog(tr("Processo de Liberação Viagem pendente no Pathfind"), CorLog::Destaque);
    return true;
}

bool PathfindLiberacao::reverterLiberacaoViagem()
{
    RequestStep s = passoPathfind(QStringLiteral("reverterliberacaoViagem"), tr("Cancelando Liberação de Viagem"),
                                  QStringLiteral("Processo de Cancelamento da Liberação de Viagem Pendente"), 0);
    s.substituicoes = {{QStringLiteral(":idRoute"), rota()}};
    s.teste = [](const RespostaPasso &resposta) { return statusPathfind(resposta) == QStringLiteral("REVERTED"); };
    s.detalheRecusa = [](const RespostaPasso &resposta) -> std::optional<QString> {
        if (!statusPathfind(resposta))
            return std::nullopt;
        return QStringLiteral("statuscode: ") + QString::number(resposta.status) + QStringLiteral(" error: ") + resposta.texto;
    };
    s.recusa = RequestStep::Recusa::RetornaFalso;
    s.erro = RequestStep::Erro::RetornaFalso;
    s.mensagemSucesso = tr("Liberação de Viagem Cancelada");
    s.mensagemFalha = tr("Atenção! Falha no Cancelamento da Liberação da Viagem - %1");
    s.mensagemRecusa = QStringLiteral("%1");
    s.descricaoLog = QStringLiteral("Processo de Cancelamento da Liberação de Viagem Concluído");
    return m.passo(s);
}

} // namespace norda::monitoring
