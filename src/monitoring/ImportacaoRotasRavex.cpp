/*
 * Turns the routes a Ravex service planned into loads of the company. obterRotas fetches one day's
 * window of routes through the session's passo. For each route, importaRota fetches its items,
 * builds a return holding that one route, runs the shared route import with the Ravex profile and
 * logs one row per order outcome. A refused order stops the run before the final row, and only
 * that row moves the "obterRotas" pointer, so an incomplete run is fetched again from the same
 * window.
 */
#include "ImportacaoRotasRavex.h"

#include "IntegracaoMonitoramento.h"
#include "JsonFields.h"
#include "Linhas.h"
#include "frame/Errors.h"
#include "frame/db/Statement.h"
#include "routing/import/ImportadoresRetorno.h"
#include "routing/import/RouteImport.h"

#include <QSqlQuery>
#include <algorithm>

namespace norda::monitoring {

using routing::import::OrderOutcome;

namespace {

const QString recursoRotas = QStringLiteral("obterRotas");
const QString recursoItens = QStringLiteral("obterItensRota");

// The Ravex id of a route as the load stores it; 0 when the id is no positive integer.
int idRota(const RotaRavex &rota)
{
    // For example, "12" gives 12, while "0", "-3" and "R12" give 0.
    bool numero = false;
    const int id = rota.id.toInt(&numero);
    return numero && id > 0 ? id : 0;
}

} // namespace

void ImportacaoRotasRavex::falha(const QString &mensagem, const QString &retorno)
{
    // Status 999 and the "obterRotas" resource mark the failure as pending with no usable answer.
    // The error text goes into the failure record as the answer, and the row is left to the
    // handler of SilentAbort.
    m.vStatusCode = 999;
    m.vRecurso = recursoRotas;
    m.vJsonEnvio = QStringLiteral("{}");
    m.vJsonRetorno = retorno;
    m.vIdentificador = QStringLiteral("Atualização de Rotas Pendente");
    m.exibirLog(mensagem, CorLog::Vermelho);
    throw SilentAbort();
}

void ImportacaoRotasRavex::obterRotas()
{
    // The window starts at the pointer; a resource never fetched asks for the last 24 hours.
    const QDateTime pedido = QDateTime::currentDateTime();
    const QDateTime ponteiro = buscaRecurso(m.vIdApi, recursoRotas).dataInicial;
    // A pointer at 08:00 two days ago asks for 08:00 to 08:00 of the next day. With no pointer, a
    // request at 15:00 asks for 15:00 yesterday to 15:00 today.
    const QDateTime inicio = ponteiro.isValid() ? ponteiro : pedido.addDays(-1);
    const QDateTime fim = inicio.addDays(1);

    RespostaRavex<RotaRavex> rotas;
    RequestStep s;
    s.recurso = recursoRotas;
    s.rotulo = recursoRotas;
    s.pendente = QStringLiteral("Atualização de Rotas Pendente");
    s.progresso = tr("Localizando Rotas");
    s.metodo = "GET";
    s.consulta = QStringLiteral("pDataInicial=") + textoJson(inicio) + QStringLiteral("&pDataFinal=") + textoJson(fim);
    s.exigeId = false;
    s.campoId = QStringLiteral("id");
    s.registraSucesso = false;
    s.leResposta = [&rotas](const QByteArray &texto) {
        rotas = leRotasRavex(texto);
        // A non-integer id turns the whole answer into an error, so passo fails the step before
        // any route is imported.
        if (rotas.valida() && std::any_of(rotas.itens.cbegin(), rotas.itens.cend(),
                                          [](const RotaRavex &rota) { return idRota(rota) == 0; }))
            rotas.erro = QStringLiteral("Rota com id que não é um número inteiro.");
        return rotas.erro;
    };
    s.mensagemFalha = tr("Atenção! Falha na Atualização de Rotas - %1, verifique no console de integração");
    m.passo(s);
    const RespostaPasso resposta = m.ultimaResposta();

    if (rotas.itens.isEmpty())
        m.exibirLog(tr("Nenhuma Roteirização Disponível..."), CorLog::Destaque);
    else
        m.exibirLog(tr("Rotas Localizadas"), CorLog::Preto);
    const QVariant frete = routing::import::fretePadrao(m.vCodigoEmpresa);
    for (const RotaRavex &rota : std::as_const(rotas.itens))
        if (!importaRota(rota, frete))
            return;  // the remaining routes, and the pointer, wait for the next fetch

    // The status used is the routes answer's. A success moves the pointer to the window's end, or
    // to the request time when the window ends later. For example, with the pointer 3 hours ago
    // the window ends 21 hours from now, so the pointer goes to the request time.
    m.gravaLog({recursoRotas, 0, QStringLiteral("Rotas finalizada e Concluído"), resposta.texto, QStringLiteral("{}"),
                getCamposJsonString(resposta.texto, QStringLiteral("id")), resposta.status, double(m.vIdApi)},
               std::min(fim, pedido));
}

QList<ItemRotaRavex> ImportacaoRotasRavex::obterItensRota(const RotaRavex &rota)
{
    RespostaRavex<ItemRotaRavex> itens;
    RequestStep s;
    s.recurso = recursoItens;
    s.rotulo = QStringLiteral("obterItensRotas");
    s.pendente = QStringLiteral("Atualização de Ítens Rotas Pendente");
    s.progresso = tr("Localizando Ítens Rotas...");
    s.metodo = "GET";
    s.substituicoes = {{QStringLiteral(":id_rota"), rota.id}};
    s.exigeId = false;
    s.campoId = QStringLiteral("id");
    s.registraSucesso = false;
    s.leResposta = [&itens](const QByteArray &texto) {
        itens = leItensRotaRavex(texto);
        return itens.erro;
    };
    s.mensagemFalha = tr("Atenção! Falha na Atualização de Ítens Rotas - %1, verifique no console de integração");
    m.passo(s);
    // The answer is kept so importaRota can log each order with the items answer's text and
    // status.
    m_respostaItens = m.ultimaResposta();
    return itens.itens;
}

bool ImportacaoRotasRavex::importaRota(const RotaRavex &rota, const QVariant &fretePadrao)
{
    m.exibirLog(tr("Iniciando Roteirização"), CorLog::Preto);
    m.vIdRota = rota.id;
    const QList<ItemRotaRavex> itens = obterItensRota(rota);

    routing::import::ReturnImport retorno;
    retorno.company = m.vCodigoEmpresa;
    retorno.fileName = QStringLiteral("Retorno Integração RAVEX");
    retorno.defaultFreight = fretePadrao;
    routing::import::Route route;
    route.plate = rota.placa;
    route.distance = rota.distanciaKm;
    route.toll = 0;
    route.ravexId = idRota(rota);
    // Columns 0 and 1 are the load already made for this Ravex id and its return header. With no
    // row, both stay 0 and the import makes new ones.
    QSqlQuery existente = db::Statement(db::sqlResource(QStringLiteral("monitoring/Q_RomaneioRotaRavex")))
                              .bind(QStringLiteral("codigo_empresa"), m.vCodigoEmpresa)
                              .bind(QStringLiteral("id_integracao_ravex"), idRota(rota))
                              .exec();
    if (existente.next()) {
        route.existingLoad = existente.value(0).toLongLong();
        retorno.existingReturn = existente.value(1).toLongLong();
    }
    // A loading order left null keeps the one before it.
    qint64 ordem = 0;
    for (const ItemRotaRavex &item : itens) {
        // Items with loading orders 2, null, 5 get 2, 2, 5. A null on the first item gives 0.
        ordem = item.ordemCarregamento.value_or(ordem);
        route.orders << routing::import::RouteOrder{double(item.numero), rota.placa, ordem, {}};
    }
    retorno.routes << route;

    routing::import::ImportResult resultado;
    try {
        // falha never returns, so resultado is read only after a successful run.
        resultado = routing::import::RouteImport(routing::import::ImportProfile::ravex()).run(retorno);
    } catch (const std::exception &e) {
        falha(tr("Atenção! Falha na Atualização de Rotas - %1, verifique no console de integração").arg(errorMessage(e)),
              errorMessage(e));
    }
    // A plate that is no registered vehicle aborts the whole fetch, with the plate as the answer
    // text.
    if (resultado.stoppedOnVehicle)
        falha(tr("Atenção! Veículo não cadastrado, verifique no console de integração"), rota.placa);
    // QList::value(0) gives 0 when the import made no load.
    m.vSequencialRomaneio = double(resultado.loads.value(0));
    m_romaneiosCriados << resultado.storedLoads;
    if (retorno.existingReturn == 0 && resultado.returnId != 0)
        m_retornosCriados << resultado.returnId;
    if (route.existingLoad != 0)
        m.exibirLog(tr("Rota %1 já importada no romaneio %2").arg(rota.id).arg(route.existingLoad), CorLog::Destaque);

    const QString chave = getCamposJsonString(m_respostaItens.texto, QStringLiteral("id"));
    bool aceitos = true;
    // Placed orders are logged with the items answer's status, so a 2xx moves the "obterItensRota"
    // pointer.
    for (qsizetype i = 0; i < resultado.outcomes.size(); ++i) {
        const OrderOutcome desfecho = resultado.outcomes.at(i);
        if (desfecho == OrderOutcome::Placed) {
            m.gravaLog({recursoItens, 0, QStringLiteral("Atualização de Ítens Rotas Concluído"), m_respostaItens.texto,
                        QStringLiteral("{}"), chave, m_respostaItens.status, double(m.vIdApi)});
            continue;
        }
        aceitos = false;
        m.exibirLog(desfecho == OrderOutcome::NotOfCompany ? tr("Pedido não é da empresa corrente")
                    : desfecho == OrderOutcome::OnLoad      ? tr("Pedido já está vinculado a um romaneio")
                                                            : tr("Pedido cancelado"),
                    CorLog::Vermelho);
        // A refused order is not a success, whatever the status of the answer that listed it.
        m.gravaLog({recursoItens, 0, QStringLiteral("Atualização de Ítens Rotas Pendente"), m_respostaItens.texto,
                    QStringLiteral("{}"), chave, 999, double(m.vIdApi)});
    }
    if (aceitos)
        m.exibirLog(tr("Roteirização id: ") + rota.id + tr(" concluída..."), CorLog::Verde);
    // False makes obterRotas stop before the remaining routes and before its pointer row.
    return aceitos;
}

} // namespace norda::monitoring
