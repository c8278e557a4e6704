/*
 * Sends a load's billed trip to Ravex and keeps the Ravex ids in the suite's rows, or cancels that
 * trip. envia sets the order: the trip first, then one delivery per order, then each invoice with
 * its items, because each later path carries the ids of the earlier ones. Every call builds a
 * RequestStep from passoRavex and hands it to m.passo, whose gravaId callback stores the id that
 * comes back; rows that already hold an id are skipped, so a broken run can be repeated. The walk
 * stops at the first false step. Progress lives on m: the company and load it reads, the current
 * order, invoice and item it sets, and vErro.
 */
#include "RavexViagemFaturada.h"

#include "IntegracaoMonitoramento.h"
#include "JsonFields.h"
#include "LeituraResposta.h"
#include "Linhas.h"
#include "frame/FaultPoint.h"
#include "frame/SharedRoutines.h"
#include "frame/db/Statement.h"
#include "frame/db/Transaction.h"

namespace norda::monitoring {
namespace {

// temId counts a null or a zero column as not yet sent, so an id cleared to 0 is sent again.
QString t(const QVariantMap &row, const char *campo) { return textoJson(row.value(QString::fromLatin1(campo))); }
bool temId(const QVariantMap &row, const char *campo)
{
    const QVariant v = row.value(QString::fromLatin1(campo));
    return !v.isNull() && v.toLongLong() != 0;
}

} // namespace

// The two binds that every per-load query here takes.
QVariantMap RavexViagemFaturada::parametrosRomaneio() const
{
    return {{QStringLiteral("codigo_empresa"), m.vCodigoEmpresa}, {QStringLiteral("sequencial_romaneio"), qlonglong(m.vSequencialRomaneio)}};
}

// Defaults that every step here starts from, with the resource doubling as its label; each caller
// then sets the method, path values, body and messages, and may override the refusal handling.
RequestStep RavexViagemFaturada::passoRavex(const QString &recurso, const QString &pendente) const
{
    RequestStep s;
    s.recurso = s.rotulo = recurso;
    s.pendente = pendente;
    s.campoIdAlternativo = QStringLiteral("id");
    s.marcaErro = true;
    s.recusa = RequestStep::Recusa::RetornaFalso;
    s.erro = RequestStep::Erro::RetornaFalso;
    return s;
}

QJsonObject RavexViagemFaturada::corpoViagem(const QVariantMap &v, const QDateTime &inicio)
{
    // Every value goes out as JSON text through textoJson. The estimated end is the start plus one
    // day, so a start at 09:30 ends at 09:30 the next day. Product, notes and load-order number go
    // empty, with no special order and the indicator counted.
    return {{QStringLiteral("identificador"), t(v, "IDENTIFICADOR")},
            {QStringLiteral("estimativaInicio"), textoJson(inicio)},
            {QStringLiteral("estimativaFim"), textoJson(inicio.addDays(1))},
            {QStringLiteral("temperaturaMinima"), t(v, "TEMPERATURAMINIMA")},
            {QStringLiteral("temperaturaMaxima"), t(v, "TEMPERATURAMAXIMA")},
            {QStringLiteral("produto"), QString()},
            {QStringLiteral("observacoes"), QString()},
            {QStringLiteral("tipo"), t(v, "TIPO")},
            {QStringLiteral("pesoBrutoTotal"), t(v, "PESOBRUTOTOTAL")},
            {QStringLiteral("pesoLiquidoTotal"), t(v, "PESOLIQUIDOTOTAL")},
            {QStringLiteral("valor"), t(v, "VALOR")},
            {QStringLiteral("numeroOrdemCarregamento"), QString()},
            {QStringLiteral("kmEstimado"), t(v, "KMESTIMADO")},
            {QStringLiteral("quantidadeCaixas"), t(v, "QUANTIDADECAIXAS")},
            {QStringLiteral("possuiOrdemEspecial"), false},
            {QStringLiteral("divisaoEmpresarial"), t(v, "DIVISAOEMPRESARIAL")},
            {QStringLiteral("computarIndicador"), true},
            {QStringLiteral("origemId"), t(v, "ORIGEMID")},
            {QStringLiteral("destinoId"), t(v, "DESTINOID")},
            {QStringLiteral("tabelaFreteId"), t(v, "TABELAFRETEID")},
            {QStringLiteral("motoristaId"), t(v, "MOTORISTAID")},
            {QStringLiteral("embarcadorId"), t(v, "ID_EMBARCADOR_RAVEX")},
            {QStringLiteral("unidadeId"), t(v, "UNIDADEID")},
            {QStringLiteral("cooperativaId"), t(v, "COOPERATIVAID")},
            {QStringLiteral("transportadoraId"), t(v, "TRANSPORTADORAID")},
            {QStringLiteral("veiculoId"), t(v, "VEICULOID")},
            {QStringLiteral("viagemPlanejadaId"), t(v, "VIAGEMPLANEJADAID")},
            {QStringLiteral("projetoId"), t(v, "PROJETOID")}};
}

QJsonObject RavexViagemFaturada::corpoEntrega(const QVariantMap &e)
{
    // Delivery dates and scheduling go as null and cubage as 0; the reference point id is the same
    // value that entregas groups by and localizarEntrega looks up by.
    return {{QStringLiteral("sequencia"), t(e, "SEQUENCIA")},
            {QStringLiteral("quantidadeEstimadaNotasFiscais"), t(e, "QUANTIDADEESTIMADANOTASFISCAIS")},
            {QStringLiteral("latitude"), t(e, "LATITUDE")},
            {QStringLiteral("longitude"), t(e, "LONGITUDE")},
            {QStringLiteral("dataEstimadaInicioEntrega"), QJsonValue::Null},
            {QStringLiteral("dataEstimadaFimEntrega"), QJsonValue::Null},
            {QStringLiteral("pesoBruto"), t(e, "PESO_BRUTO")},
            {QStringLiteral("pesoLiquido"), t(e, "PESO_LIQUIDO")},
            {QStringLiteral("cubagem"), 0},
            {QStringLiteral("tipoCliente"), t(e, "TIPOCLIENTE")},
            {QStringLiteral("cidade"), t(e, "CIDADE")},
            {QStringLiteral("bairro"), t(e, "BAIRRO")},
            {QStringLiteral("pontoReferenciaId"), t(e, "PONTOREFERENCIAID")},
            {QStringLiteral("agendamentoDataHora"), QJsonValue::Null}};
}

QJsonObject RavexViagemFaturada::corpoNota(const QVariantMap &n)
{
    // Columns are read under the names the invoice query gives them, such as tipoOperacao from
    // TIPOOCORRENCIA; the manager, supervisor and seller ids go as 0.
    QJsonObject corpo{{QStringLiteral("sequencia"), t(n, "SEQUENCIA")},
                      {QStringLiteral("numero"), t(n, "NUMERO")},
                      {QStringLiteral("serie"), t(n, "SERIE")},
                      {QStringLiteral("tipoOperacao"), t(n, "TIPOOCORRENCIA")},
                      {QStringLiteral("estimativaInicio"), QJsonValue::Null},
                      {QStringLiteral("estimativaFim"), QJsonValue::Null},
                      {QStringLiteral("pesoBruto"), t(n, "PESOBRUTO")},
                      {QStringLiteral("pesoLiquido"), t(n, "PESOLIQUIDO")},
                      {QStringLiteral("cubagem"), 0},
                      {QStringLiteral("valor"), t(n, "VALOR")},
                      {QStringLiteral("quantidadeCaixas"), t(n, "QUANTIDADECAIXAS")},
                      {QStringLiteral("observacoes"), QJsonValue::Null},
                      {QStringLiteral("numeroOrdem"), QJsonValue::Null},
                      {QStringLiteral("ordemEspecial"), false},
                      {QStringLiteral("remetenteId"), t(n, "REMETENDEID")},
                      {QStringLiteral("quantidadeEstimadaItens"), t(n, "QUANTIDADEESTIMADAITENS")},
                      {QStringLiteral("gerenteId"), 0},
                      {QStringLiteral("supervisorId"), 0},
                      {QStringLiteral("vendedorId"), 0},
                      {QStringLiteral("numeroPedido"), t(n, "NUMEROPEDIDO")}};
    // An invoice without a transport document carries none of its members.
    if (!n.value(QStringLiteral("NUMEROCTE")).isNull()) {
        corpo.insert(QStringLiteral("numeroCte"), t(n, "NUMEROCTE"));
        corpo.insert(QStringLiteral("dataEmissaoCte"), t(n, "DATAEMISSAOCTE"));
        corpo.insert(QStringLiteral("valorCte"), t(n, "VALORCTE"));
    }
    return corpo;
}

QJsonObject RavexViagemFaturada::corpoItem(const QVariantMap &i)
{
    // Item body built from the item row, with the validity and manufacture dates sent as null.
    return {{QStringLiteral("sequencia"), t(i, "SEQUENCIA")},
            {QStringLiteral("referenciaItem"), t(i, "REFERENCIAITEM")},
            {QStringLiteral("descricaoItem"), t(i, "DESCRICAOITEM")},
            {QStringLiteral("unidade"), t(i, "UNIDADE")},
            {QStringLiteral("valorUnitario"), t(i, "VALORUNITARIO")},
            {QStringLiteral("quantidade"), t(i, "QUANTIDADE")},
            {QStringLiteral("pesoBruto"), t(i, "PESOBRUTO")},
            {QStringLiteral("pesoLiquido"), t(i, "PESOBRUTO")},
            {QStringLiteral("prioridade"), t(i, "PRIORIDADE")},
            {QStringLiteral("validoAte"), QJsonValue::Null},
            {QStringLiteral("dataFabricacao"), QJsonValue::Null},
            {QStringLiteral("produtoId"), t(i, "PRODUTOID")}};
}

void RavexViagemFaturada::envia()
{
    // Only the first row is used; an empty result stops the whole run with vErro set.
    const QList<QVariantMap> viagens = consultaSql("Q_ViagemFaturada", parametrosRomaneio());
    if (viagens.isEmpty()) {
        m.exibirLog(tr("Atenção, romaneio cancelado, de transbordo, com devolução ou inexistente: nada foi enviado."),
                    CorLog::Vermelho);
        m.vErro = true;
        return;
    }
    const QVariantMap &viagem = viagens.first();
    if (!localizarViagemFaturada(viagem))
        return;
    // The trip is sent only when neither the stored row nor the lookup knows it; a trip found at
    // Ravex was already stored by the lookup's gravaId.
    if (!temId(viagem, "ID_MONITORAMENTO") && !m.encontrado()) {
        if (!enviarViagemFaturada(viagem))
            return;
    } else {
        m.exibirLog(tr("Viagem já está integrado com Ravex"), CorLog::Destaque);
    }
    // The lookup or the send may have set vErro, and nothing that hangs on the trip goes out then.
    if (m.vErro)
        return;
    // The id is read again rather than taken from viagem, because that row was fetched before the
    // lookup or the send stored the id, so on a first run it holds none.
    const QString idViagem = textoJson(db::Statement(db::sqlResource(QStringLiteral("monitoring/Q_ViagemMonitoramento")))
                                           .bind(QStringLiteral("codigo_empresa"), m.vCodigoEmpresa)
                                           .bind(QStringLiteral("sequencial_romaneio"), qlonglong(m.vSequencialRomaneio))
                                           .scalar());
    if (!entregas(idViagem) || m.vErro)
        return;
    // The completion line shows only when every invoice and item went through.
    if (notasFiscais())
        m.exibirLog(tr("Notas Fiscal Concluída"), CorLog::Verde);
}

bool RavexViagemFaturada::localizarViagemFaturada(const QVariantMap &viagem)
{
    // A GET on the load key. A refusal is read as not found, so the method then returns true with
    // m.encontrado() false, and envia sends the trip.
    RequestStep s = passoRavex(QStringLiteral("localizarViagemFaturadaIdentificador"), QStringLiteral("Localização de Viagem Faturada Pendente"));
    s.progresso = tr("Localizando Viagem Faturada");
    s.metodo = "GET";
    s.sufixo = m.chaveRomaneio();
    // A trip found at Ravex but not stored here (its answer was lost) is stored now, not sent again.
    if (!temId(viagem, "ID_MONITORAMENTO"))
        s.gravaId = gravaIdSql("GravaIdViagemFaturada", qlonglong(m.vSequencialRomaneio));
    s.recusa = RequestStep::Recusa::NaoEncontrado;
    s.mensagemSucesso = tr("Viagem Faturada encontrada");
    s.mensagemFalha = tr("Atenção! Falha no Localiza Viagem Faturada - %1, verifique no console de integração");
    s.descricaoLog = QStringLiteral("Localiza Viagem Faturada");
    s.chaveLog = m.chaveRomaneio();
    if (!m.passo(s))
        return false;
    if (!m.encontrado())
        m.exibirLog(tr("Viagem Faturada não encontrada"), CorLog::Destaque);
    return true;
}

bool RavexViagemFaturada::enviarViagemFaturada(const QVariantMap &viagem)
{
    RequestStep s = passoRavex(QStringLiteral("enviarViagemFaturada"), QStringLiteral("Envio de Viagem Faturada Pendente"));
    s.progresso = tr("Enviando Viagem Faturada");
    s.corpo = corpoViagem(viagem, dataHoraServidor());
    // Stores the returned id on the load; envia reads it back before sending the deliveries.
    s.gravaId = gravaIdSql("GravaIdViagemFaturada", qlonglong(m.vSequencialRomaneio));
    s.mensagemSucesso = tr("Viagem Faturada enviada com sucesso");
    s.mensagemFalha = tr("Atenção! Falha no Envio de Viagem Faturada - %1, verique no console de integração");
    s.mensagemRecusa = QStringLiteral("%1");
    s.descricaoLog = QStringLiteral("Confirmação de Envio de Viagem Faturada Concluído");
    s.chaveLog = QString();
    return m.passo(s);
}

bool RavexViagemFaturada::entregas(const QString &viagem)
{
    const QList<QVariantMap> lista = consultaSql("Q_Entregas", parametrosRomaneio());
    QHash<QString, int> porCliente;  // Ravex finds a delivery by client: of several, only the first
    for (const QVariantMap &entrega : lista)
        ++porCliente[t(entrega, "PONTOREFERENCIAID")];
    for (const QVariantMap &entrega : lista) {
        // m tracks the order in progress while its lookup and send run.
        m.vSequencialPedido = entrega.value(QStringLiteral("SEQUENCIAL_PEDIDO")).toDouble();
        const QString pedido = t(entrega, "SEQUENCIAL_PEDIDO");
        m.exibirLog(tr("Localizando Entrega: ") + pedido, CorLog::Preto);
        if (!localizarEntrega(viagem, entrega))
            return false;
        m.exibirLog(tr("Enviando Entrega"), CorLog::Preto);
        // A stored id or a match from the lookup counts as sent, so the send is skipped.
        if (temId(entrega, "ID_ENTREGA_MONITORAMENTO") || m.encontrado()) {
            m.exibirLog(tr("Entrega do pedido: ") + pedido + tr(" já está integrado com Ravex"), CorLog::Destaque);
            continue;
        }
        m.exibirLog(tr("Entrega do pedido: ") + pedido, CorLog::Preto);
        // A failed delivery ends the walk: the orders after it are not sent, and not reported as sent.
        if (!enviarEntrega(viagem, entrega, porCliente.value(t(entrega, "PONTOREFERENCIAID")) > 1))
            return false;
    }
    return true;
}

bool RavexViagemFaturada::localizarEntrega(const QString &viagem, const QVariantMap &entrega)
{
    RequestStep s = passoRavex(QStringLiteral("localizarEntrega"), QStringLiteral("Localização de Entrega Pendente"));
    s.metodo = "GET";
    s.substituicoes = {{QStringLiteral(":id_viagem_monitoramento"), viagem},
                       {QStringLiteral(":id_integracao_ravex_pedido"), t(entrega, "PONTOREFERENCIAID")}};
    // Only a delivery without a stored id lets the lookup store what it finds.
    if (!temId(entrega, "ID_ENTREGA_MONITORAMENTO"))
        s.gravaId = gravaIdSql("GravaIdEntrega", entrega.value(QStringLiteral("SEQUENCIAL_PEDIDO")));
    // The lookup is by client: a delivery found is this order's only when no other order of the
    // load holds it and, when the answer tells its sequence, the sequence is this order's.
    s.teste = [this, entrega, s](const RespostaPasso &resposta) {
        if (resposta.status != 200 || getCamposJsonString(resposta.texto, QStringLiteral("success")) != u"true")
            return false;
        const QString sequencia = getCamposJsonString(resposta.texto, QStringLiteral("sequencia"));
        if (!sequencia.isEmpty() && sequencia != t(entrega, "SEQUENCIA"))
            return false;
        return db::Statement(db::sqlResource(QStringLiteral("monitoring/Q_EntregaDeOutroPedido")))
            .bind(QStringLiteral("sequencial_romaneio"), qlonglong(m.vSequencialRomaneio))
            .bind(QStringLiteral("sequencial_pedido"), entrega.value(QStringLiteral("SEQUENCIAL_PEDIDO")))
            .bind(QStringLiteral("id"), idDaResposta(resposta.texto, s).toLongLong())
            .scalar()
            .isNull();
    };
    // A refusal is read as not found, so entregas goes on to send the delivery.
    s.recusa = RequestStep::Recusa::NaoEncontrado;
    s.mensagemSucesso = tr("Entrega encontrada");
    s.mensagemFalha = tr("Atenção! Falha no Localiza Entrega - %1, verifique no console de integração");
    s.descricaoLog = QStringLiteral("Localiza Entrega");
    s.chaveLog = m.chaveRomaneio();
    if (!m.passo(s))
        return false;
    if (!m.encontrado())
        m.exibirLog(tr("Entrega não encontrada"), CorLog::Destaque);
    return true;
}

bool RavexViagemFaturada::enviarEntrega(const QString &viagem, const QVariantMap &entrega, bool semConsulta)
{
    RequestStep s = passoRavex(QStringLiteral("enviarEntregas"), QStringLiteral("Envio de Entrega Pendente"));
    // entregas sets this when the reference point is shared within the load, where a lookup by
    // client could answer with another order's delivery.
    s.semConsulta = semConsulta;
    s.substituicoes = {{QStringLiteral(":id_viagem_monitoramento"), viagem}};
    s.corpo = corpoEntrega(entrega);
    s.gravaId = gravaIdSql("GravaIdEntrega", entrega.value(QStringLiteral("SEQUENCIAL_PEDIDO")));
    s.mensagemSucesso = tr("Entrega enviada com sucesso");
    s.mensagemFalha = tr("Atenção! Falha no Envio de Entrega - %1, verique no console de integração");
    s.mensagemRecusa = QStringLiteral("%1");
    s.descricaoLog = QStringLiteral("Confirmação de Envio de Entrega Concluído");
    s.chaveLog = t(entrega, "SEQUENCIAL_PEDIDO");
    return m.passo(s);
}

bool RavexViagemFaturada::notasFiscais()
{
    m.exibirLog(tr("Enviando Notas Fiscais"), CorLog::Preto);
    // Invoices go one by one and the walk stops at the first failure; vSequencialNota on m follows
    // the invoice in progress.
    for (const QVariantMap &nota : consultaSql("Q_NotasFiscais", parametrosRomaneio())) {
        m.vSequencialNota = nota.value(QStringLiteral("ID_NOTA_FISCAL")).toDouble();
        const QString documento = tr("Nota Fiscal Documento: ") + t(nota, "NUMERO") + tr(" Série: ") + t(nota, "SERIE");
        if (temId(nota, "ID_MONITORAMENTO_NOTA")) {
            m.exibirLog(documento + tr(" já está integrado com Ravex"), CorLog::Destaque);
            m.exibirLog(tr("Verificando Itens Pendentes de Nota Fiscal Integrada"), CorLog::Preto);
            // An invoice already at Ravex still gets any items a broken run left unsent, addressed
            // through its stored id.
            if (!itensPendentes(nota, t(nota, "ID_MONITORAMENTO_NOTA")))
                return false;
            continue;
        }
        m.exibirLog(documento, CorLog::Preto);
        if (!temId(nota, "NUMEROPEDIDO")) {
            // The invoice's path names its order's delivery: without one it would go to an empty place.
            m.exibirLog(tr("Atenção, pedido da nota fiscal sem entrega na Ravex: nota não enviada."), CorLog::Vermelho);
            m.vErro = true;
            return false;
        }
        if (!enviarNotasFiscais(nota))
            return false;
    }
    return true;
}

bool RavexViagemFaturada::enviarNotasFiscais(const QVariantMap &nota)
{
    RequestStep s = passoRavex(QStringLiteral("enviarNotasFiscais"), QStringLiteral("Envio de Nota Fiscal Pendente"));
    s.semConsulta = true;
    s.substituicoes = {{QStringLiteral(":id_viagem_monitoramento"), t(nota, "ID_VIAGEM_MONITORAMENTO")},
                       {QStringLiteral(":id_entrega_monitoramento"), t(nota, "NUMEROPEDIDO")}};
    s.corpo = corpoNota(nota);
    // gravaId captures idNota by reference, so the callback may only run inside m.passo below. It
    // stores the id and also keeps it for the items' path; idNota stays 0 until an id is stored.
    qint64 idNota = 0;
    const auto grava = gravaIdSql("GravaIdNotaFiscal", nota.value(QStringLiteral("ID_NOTA_FISCAL")));
    s.gravaId = [&idNota, grava](qint64 id) {
        grava(id);
        idNota = id;
    };
    s.mensagemSucesso = tr("Nota Fiscal enviada com sucesso");
    s.mensagemFalha = tr("Atenção! Falha no Envio de Notas Fiscais - %1, verique no console de integração");
    s.descricaoLog = QStringLiteral("Confirmação de Envio de Nota Fiscal Concluído");
    s.chaveLog = t(nota, "ID_NOTA_FISCAL");
    if (!m.passo(s))
        return false;
    m.exibirLog(tr("Enviando Itens da Nota Fiscal"), CorLog::Preto);
    return itensPendentes(nota, QString::number(idNota));
}

bool RavexViagemFaturada::itensPendentes(const QVariantMap &nota, const QString &idNota)
{
    // Items are read by the invoice's suite id. Items with a stored id are skipped, and the walk
    // stops at the first failed send.
    for (const QVariantMap &item : consultaSql("Q_ItensNotasFiscais", {{QStringLiteral("id_nota_fiscal"), nota.value(QStringLiteral("ID_NOTA_FISCAL"))}})) {
        const QString id = t(item, "ID_ITEM_NOTA");
        if (temId(item, "ID_INTEGRACAO_MONITORAMENTO")) {
            m.exibirLog(tr("Item Nota Fiscal: ") + id + tr(" já está integrado com Ravex"), CorLog::Destaque);
            continue;
        }
        m.vSequencialItemNota = item.value(QStringLiteral("ID_ITEM_NOTA")).toDouble();
        m.exibirLog(tr("Item Nota Fiscal: ") + id, CorLog::Preto);
        if (!enviarItemNotaFiscal(nota, idNota, item))
            return false;
    }
    return true;
}

bool RavexViagemFaturada::enviarItemNotaFiscal(const QVariantMap &nota, const QString &idNota, const QVariantMap &item)
{
    RequestStep s = passoRavex(QStringLiteral("enviarItensNotasFiscais"), QStringLiteral("Envio de Itens da Nota Fiscal Pendente"));
    s.semConsulta = true;
    // The item path needs the trip, the delivery and the invoice's Ravex id, which was either just
    // stored or read from the row.
    s.substituicoes = {{QStringLiteral(":id_viagem_monitoramento"), t(nota, "ID_VIAGEM_MONITORAMENTO")},
                       {QStringLiteral(":id_entrega_monitoramento"), t(nota, "NUMEROPEDIDO")},
                       {QStringLiteral(":id_integracao_monitoramento_nota"), idNota}};
    s.corpo = corpoItem(item);
    s.gravaId = gravaIdSql("GravaIdItemNota", item.value(QStringLiteral("ID_ITEM_NOTA")));
    s.mensagemSucesso = tr("Itens da Nota Fiscal enviado com sucesso...");
    s.mensagemFalha = tr("Atenção! Falha no Envio de Itens da Nota Fiscal - %1, verique no console de integração");
    s.mensagemRecusa = QStringLiteral("%1");
    s.descricaoLog = QStringLiteral("Envio Itens da Nota Fiscal Concluído");
    s.chaveLog = t(item, "ID_ITEM_NOTA");
    return m.passo(s);
}

void RavexViagemFaturada::limpaIds(qlonglong romaneio)
{
    // The trip, delivery, invoice and item ids of the load are cleared inside one transaction, and
    // the commit is reached only after all four statements ran.
    db::Transaction transacao;
    for (const char *sql : {"LimpaIdsViagemFaturada", "LimpaIdsEntregas", "LimpaIdsNotasFiscais", "LimpaIdsItensNotas"}) {
        db::Statement(db::sqlResource(QStringLiteral("monitoring/") + QString::fromLatin1(sql)))
            .bind(QStringLiteral("sequencial_romaneio"), romaneio)
            .exec();
        faultPoint("viagemFaturada.limpando");
    }
    transacao.commit();
}

void RavexViagemFaturada::cancela()
{
    const QString viagem = textoJson(db::Statement(db::sqlResource(QStringLiteral("monitoring/Q_ViagemMonitoramento")))
                                         .bind(QStringLiteral("codigo_empresa"), m.vCodigoEmpresa)
                                         .bind(QStringLiteral("sequencial_romaneio"), qlonglong(m.vSequencialRomaneio))
                                         .scalar());
    // Both an empty text and "0" mean no trip at Ravex; nothing is sent and vErro is set.
    if (viagem.isEmpty() || viagem == u"0") {
        m.exibirLog(tr("Atenção, romaneio sem viagem faturada na Ravex: nada foi enviado."), CorLog::Vermelho);
        m.vErro = true;
        return;
    }
    RequestStep s = passoRavex(QStringLiteral("cancelarViagemFaturada"), QStringLiteral("Cancelamento de Viagem Faturada Pendente"));
    s.progresso = tr("Cancelando Viagem Faturada");
    s.metodo = "PUT";
    s.substituicoes = {{QStringLiteral(":id_viagem_monitoramento"), viagem}};
    s.corpo = {{QStringLiteral("motivoId"), 20020}};
    // exigeId is off because the callback ignores the id it receives; it clears the load's ids
    // instead.
    s.exigeId = false;
    const qlonglong romaneio = qlonglong(m.vSequencialRomaneio);
    // Cleared only after Ravex confirmed, all or nothing: a half-cleared load would keep invoices
    // the next trip skips.
    // A cancelled trip also settles whatever an earlier lost answer left unknown on it.
    s.gravaId = [this, romaneio](qint64) {
        limpaIds(romaneio);
        m.resolveIncerto();
    };
    s.mensagemSucesso = tr("Viagem Faturada cancelada com sucesso");
    s.mensagemFalha = tr("Atenção! Falha no Cancelamento da Viagem Faturada - %1, verique no console de integração");
    s.mensagemRecusa = QStringLiteral("%1");
    s.descricaoLog = QStringLiteral("Cancelamento Viagem Faturada Concluído");
    s.chaveLog = QString();
    // The step's result is not returned; the outcome shows only through the log and through m.
    m.passo(s);
}

} // namespace norda::monitoring
