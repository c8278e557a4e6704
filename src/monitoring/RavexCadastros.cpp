#include "RavexCadastros.h"

#include "IntegracaoMonitoramento.h"
#include "Linhas.h"
#include "frame/Errors.h"
#include "frame/SharedRoutines.h"
#include "frame/db/Statement.h"

#include <QSqlQuery>

namespace norda::monitoring {
namespace {

QList<QVariantMap> consulta(const char *nome, const QString &parametro, const QVariant &valor)
{
    return linhas(db::Statement(db::sqlResource(QStringLiteral("monitoring/") + QString::fromLatin1(nome)))
                      .bind(parametro, valor));
}

QString t(const QVariantMap &row, const char *campo) { return textoJson(row.value(QString::fromLatin1(campo))); }
bool semId(const QVariantMap &row, const char *campo) { return row.value(QString::fromLatin1(campo)).isNull(); }

} // namespace

// ---------------------------------------------------------------------------------------------
// Vehicles

void RavexCadastros::enviaVeiculo(int codigoEquipamento)
{
    const QList<QVariantMap> tipo = consulta("Q_TipoVeiculo", QStringLiteral("codigo_equipamento"), codigoEquipamento);
    if (!tipo.isEmpty() && semId(tipo.first(), "ID_INTEGRACAO_RAVEX") && !enviarTipoVeiculo(tipo.first()))
        return;
    const QList<QVariantMap> veiculos = consulta("Q_Veiculo", QStringLiteral("codigo_equipamento"), codigoEquipamento);
    if (veiculos.isEmpty())
        throw NordaError(tr("Veículo %1 não encontrado.").arg(codigoEquipamento));
    const QVariantMap &veiculo = veiculos.first();
    m.vExisteTransportadora = false;
    if (!semId(veiculo, "CNPJ_CPF")) {
        localizarTransportadora(veiculo);
        if (!m.vExisteTransportadora)
            m.exibirLog(tr("Transportadora não localizada"), CorLog::Destaque);
    }
    if (!m.vExisteTransportadora && semId(veiculo, "EQUIPAMENTOID"))
        enviarVeiculoRavex(veiculo);
}

bool RavexCadastros::enviarTipoVeiculo(const QVariantMap &tipo)
{
    RequestStep s;
    s.recurso = s.rotulo = QStringLiteral("enviarTipoVeiculo");
    s.semConsulta = true;
    s.pendente = QStringLiteral("Envio de Tipo Veículo Pendente");
    s.progresso = tr("Enviando Tipo Veículo...");
    s.corpo = {{QStringLiteral("nome"), t(tipo, "NOME")},
               {QStringLiteral("peso"), t(tipo, "PESO")},
               {QStringLiteral("cubagem"), t(tipo, "CUBAGEM")},
               {QStringLiteral("tara"), t(tipo, "TARA")},
               {QStringLiteral("descricao"), QString()},
               {QStringLiteral("ehCavalo"), false}};
    s.gravaId = gravaIdSql("GravaIdTipoFrota", tipo.value(QStringLiteral("CODIGO_TIPO")));
    s.mensagemSucesso = tr("Tipo Veículo enviado com sucesso...");
    s.mensagemFalha = tr("Atenção! Falha no Envio do Tipo Veículo - %1, verifique no console de integração");
    s.descricaoLog = QStringLiteral("Envio de Tipo Veículo Concluído");
    s.chaveLog = t(tipo, "CODIGO_TIPO");
    return m.passo(s);
}

bool RavexCadastros::localizarTransportadora(const QVariantMap &veiculo)
{
    RequestStep s;
    s.recurso = s.rotulo = QStringLiteral("localizarTransportadora");
    s.pendente = QStringLiteral("Consulta de Transportadora Pendente");
    s.progresso = tr("Localizando Transportadora...");
    s.metodo = "GET";
    s.sufixo = t(veiculo, "CNPJ_CPF");
    s.campoId = QStringLiteral("id");
    s.gravaId = gravaIdSql("GravaIdProprietario", veiculo.value(QStringLiteral("CODIGO_PROPRIETARIO")));
    s.mensagemSucesso = tr("Atualização Transportadora enviado com sucesso...");
    s.mensagemFalha = tr("Atenção! Falha na Consulta da Transportadora - %1, verifique no console de integração");
    s.recusa = RequestStep::Recusa::NaoEncontrado;
    s.chaveLog = t(veiculo, "CODIGO_PROPRIETARIO");
    const bool resultado = m.passo(s);
    m.vExisteTransportadora = m.encontrado();
    return resultado;
}

bool RavexCadastros::enviarVeiculoRavex(const QVariantMap &veiculo)
{
    RequestStep s;
    s.recurso = s.rotulo = QStringLiteral("enviarVeiculo");
    s.semConsulta = true;
    s.pendente = QStringLiteral("Envio de Veículo Pendente");
    s.progresso = tr("Enviando Veículo");
    s.corpo = {{QStringLiteral("transportadoraId"), t(veiculo, "TRANSPORTADORID")},
               {QStringLiteral("tipoVeiculoId"), t(veiculo, "TIPOVEICULOID")},
               {QStringLiteral("frota"), t(veiculo, "FROTA")},
               {QStringLiteral("placa"), t(veiculo, "PLACA")},
               {QStringLiteral("peso"), t(veiculo, "PESO")},
               {QStringLiteral("cubagem"), t(veiculo, "CUBAGEM")},
               {QStringLiteral("tara"), t(veiculo, "TARA")},
               {QStringLiteral("eixos"), t(veiculo, "TIPO_RODADO")},
               {QStringLiteral("spot"), false},
               {QStringLiteral("estrangeiro"), false}};
    s.gravaId = gravaIdSql("GravaIdEquipamento", veiculo.value(QStringLiteral("CODIGO_EQUIPAMENTO")));
    s.mensagemSucesso = tr("Veículo enviado com sucesso...");
    s.mensagemFalha = tr("Atenção! Falha no Envio do Veículo - %1, verifique no console de integração");
    s.chaveLog = t(veiculo, "CODIGO_EQUIPAMENTO");
    return m.passo(s);
}

// ---------------------------------------------------------------------------------------------
// Orders

QVariantMap RavexCadastros::pedido()
{
    const QList<QVariantMap> rows = linhas(db::Statement(db::sqlResource(QStringLiteral("monitoring/Q_Pedido")))
                                               .bind(QStringLiteral("codigo_empresa"), m.vCodigoEmpresa)
                                               .bind(QStringLiteral("sequencial_pedido"), qlonglong(m.vSequencialPedido)));
    if (rows.isEmpty())
        throw NordaError(tr("Pedido %1 não encontrado na empresa %2.").arg(m.vSequencialPedido, 0, 'f', 0).arg(m.vCodigoEmpresa));
    m.vCodigoCliente = rows.first().value(QStringLiteral("CODIGO_CLIENTE")).toDouble();
    m.vSequencialTipoCliente = rows.first().value(QStringLiteral("SEQUENCIAL_TIPO_CLIENTE")).toDouble();
    return rows.first();
}

void RavexCadastros::conferePedido()
{
    const QVariantMap p = pedido();
    if (semId(p, "TIPO_CLIENTE_INTEGRACAO_RAVEX") &&
        (semId(p, "SEQUENCIAL_TIPO_CLIENTE") || t(p, "DESCRICAO_TIPO_CLIENTE").trimmed().isEmpty()))
        throw NordaError(tr("Pedido %1 não enviado: o cliente %2 não tem tipo de cliente (grupo de referência da Ravex).")
                             .arg(t(p, "SEQUENCIAL_PEDIDO"), t(p, "CODIGO_CLIENTE")));
}

void RavexCadastros::enviaPedido()
{
    QVariantMap p = pedido();
    if (semId(p, "TIPO_CLIENTE_INTEGRACAO_RAVEX") && !enviarGrupoReferencia(p))
        return;
    p = pedido();
    if (semId(p, "CLIENTE_INTEGRACAO_RAVEX") && !enviarPontoReferencia(p))
        return;
    for (const QVariantMap &item : consulta("Q_ItemPedido", QStringLiteral("sequencial_pedido"), qlonglong(m.vSequencialPedido))) {
        m.vSequencialProduto = item.value(QStringLiteral("SEQUENCIAL_PRODUTO")).toDouble();
        // The product may have been registered for an earlier item of this very order.
        const bool registrado = !db::Statement(db::sqlResource(QStringLiteral("monitoring/Q_IdProduto")))
                                     .bind(QStringLiteral("sequencial_produto"), m.vSequencialProduto)
                                     .scalar()
                                     .isNull();
        if (!registrado && !enviarProdutos(item))
            return;
    }
    p = pedido();
    if (semId(p, "PED_INTEGRACAO_RAVEX") && !enviarPedido(p))
        return;
    const QList<QVariantMap> itens = consulta("Q_ItemPedido", QStringLiteral("sequencial_pedido"), qlonglong(m.vSequencialPedido));
    int enviados = 0;
    for (const QVariantMap &item : itens) {
        m.vSequencialItemPedido = item.value(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")).toDouble();
        if (semId(item, "ITEM_INTEGRACAO_RAVEX") && !enviarItensPedido(item))
            break;
        ++enviados;
    }
    if (itens.isEmpty() || enviados != itens.first().value(QStringLiteral("TOTAL_REGISTRO")).toInt())
        return;
    marcaPedidoEnviado();
}

bool RavexCadastros::enviarGrupoReferencia(const QVariantMap &pedido)
{
    RequestStep s;
    s.recurso = s.rotulo = QStringLiteral("enviarGrupoReferencia");
    s.semConsulta = true;
    s.pendente = QStringLiteral("Envio de Grupo de Referência Pendente");
    s.progresso = tr("Enviando Tipo de Cliente...");
    s.corpo = {{QStringLiteral("nome"), t(pedido, "DESCRICAO_TIPO_CLIENTE")}};
    s.gravaId = gravaIdSql("GravaIdTipoCliente", pedido.value(QStringLiteral("SEQUENCIAL_TIPO_CLIENTE")));
    s.mensagemSucesso = tr("Tipo de Cliente enviado com sucesso...");
    s.mensagemFalha = tr("Atenção! Falha no Envio do Grupo de Referência - %1, verifique no console de integração");
    s.descricaoLog = QStringLiteral("Confirmação de Envio do Grupo de Referência Concluído");
    s.chaveLog = t(pedido, "TIPO_CLIENTE_INTEGRACAO_RAVEX");
    return m.passo(s);
}

bool RavexCadastros::enviarPontoReferencia(const QVariantMap &pedido)
{
    RequestStep s;
    s.recurso = s.rotulo = QStringLiteral("enviarPontoReferencia");
    s.semConsulta = true;
    s.pendente = QStringLiteral("Envio de Ponto de Referência Pendente");
    s.progresso = tr("Enviando Ponto de Referencia...");
    s.corpo = {{QStringLiteral("codigo"), t(pedido, "CODIGO_CLIENTE")},
               {QStringLiteral("tipoPessoa"), QStringLiteral("F")},
               {QStringLiteral("cnPjCpf"), t(pedido, "CGC")},
               {QStringLiteral("numeroIdentificacao"), t(pedido, "INSCRICAO_ESTADUAL")},
               {QStringLiteral("nome"), t(pedido, "RAZAO_SOCIAL")},
               {QStringLiteral("telefone"), t(pedido, "TELEFONE")},
               {QStringLiteral("email"), t(pedido, "E_MAIL")},
               {QStringLiteral("contato"), t(pedido, "E_MAIL")},
               {QStringLiteral("endereco"), t(pedido, "ENDERECO")},
               {QStringLiteral("complemento"), QString()},
               {QStringLiteral("bairro"), t(pedido, "BAIRRO")},
               {QStringLiteral("cep"), t(pedido, "CEP")},
               {QStringLiteral("latitude"), QStringLiteral("0")},
               {QStringLiteral("longitude"), QStringLiteral("0")},
               {QStringLiteral("grupoReferenciaId"), t(pedido, "TIPO_CLIENTE_INTEGRACAO_RAVEX")}};
    s.gravaId = gravaIdSql("GravaIdCliente", pedido.value(QStringLiteral("CODIGO_CLIENTE")));
    s.mensagemSucesso = tr("Ponto de Referência enviado com sucesso...");
    s.mensagemFalha = tr("Atenção! Falha no Envio do Ponto de Referência - %1, verifique no console de integração");
    s.descricaoLog = QStringLiteral("Envio de Ponto de Referência Concluído");
    return m.passo(s);
}

bool RavexCadastros::enviarProdutos(const QVariantMap &item)
{
    const QString produto = t(item, "CODIGO_PRODUTO");
    RequestStep s;
    s.recurso = s.rotulo = QStringLiteral("enviarProdutos");
    s.semConsulta = true;
    s.pendente = QStringLiteral("Envio de Produto Pendente");
    s.progresso = tr("Enviando Produto: ") + produto;
    s.corpo = {{QStringLiteral("codigo"), produto},
               {QStringLiteral("descricao"), t(item, "DESCRICAO")},
               {QStringLiteral("unidade"), t(item, "UNIDADE_MEDIDA_INDEA")},
               {QStringLiteral("pesoLiquido"), t(item, "PESO_LIQUIDO")},
               {QStringLiteral("pesoBruto"), t(item, "PESO_BRUTO")}};
    s.gravaId = gravaIdSql("GravaIdProduto", item.value(QStringLiteral("SEQUENCIAL_PRODUTO")));
    s.mensagemSucesso = tr("Produto: ") + produto + tr(" enviado com sucesso!");
    s.mensagemFalha = tr("Atenção! Falha no Envio do Produto - %1, verifique no console de integração");
    s.recusa = RequestStep::Recusa::RetornaFalso;
    s.erro = RequestStep::Erro::RetornaFalso;
    s.descricaoLog = QStringLiteral("Envio de Produto Concluído");
    s.chaveLog = produto;
    return m.passo(s);
}

bool RavexCadastros::enviarPedido(const QVariantMap &pedido)
{
    const QString peso = QString::number(db::Statement(db::sqlResource(QStringLiteral("monitoring/Q_Peso")))
                                             .bind(QStringLiteral("sequencial_pedido"), qlonglong(m.vSequencialPedido))
                                             .scalar()
                                             .toDouble(),
                                         'f', 2);
    RequestStep s;
    s.recurso = s.rotulo = QStringLiteral("enviarPedido");
    s.semConsulta = true;
    s.pendente = QStringLiteral("Envio de Pedido Pendente");
    s.progresso = tr("Enviando Pedido");
    s.corpo = {{QStringLiteral("numero"), t(pedido, "SEQUENCIAL_PEDIDO")},
               {QStringLiteral("estimativaEntrega"), t(pedido, "DATA_ENTREGA")},
               {QStringLiteral("dataPedido"), t(pedido, "DATA_EMISSAO")},
               {QStringLiteral("pesoBruto"), peso},
               {QStringLiteral("pesoLiquido"), peso},
               {QStringLiteral("valorPedido"), t(pedido, "VALOR")},
               {QStringLiteral("observacoes"), t(pedido, "OBSERVACAO")},
               {QStringLiteral("unidadeId"), textoJson(m.parametro(QStringLiteral("ID_EMPRESA_RAVEX")))},
               {QStringLiteral("pontoReferenciaId"), t(pedido, "CLIENTE_INTEGRACAO_RAVEX")}};
    s.gravaId = gravaIdSql("GravaIdPedido", pedido.value(QStringLiteral("SEQUENCIAL_PEDIDO")));
    s.mensagemFalha = tr("Atenção! Falha no Envio do Pedido - %1, verique no console de integração");
    s.recusa = RequestStep::Recusa::RetornaFalso;
    s.erro = RequestStep::Erro::RetornaFalso;
    s.descricaoLog = QStringLiteral("Confirmação de Envio do Pedido Concluído");
    return m.passo(s);
}

bool RavexCadastros::enviarItensPedido(const QVariantMap &item)
{
    const QString numero = t(item, "SEQUENCIAL_ITEM_PEDIDO");
    RequestStep s;
    s.recurso = s.rotulo = QStringLiteral("enviarItensPedido");
    s.semConsulta = true;
    s.pendente = QStringLiteral("Envio de Itens do Pedido Pendente");
    s.progresso = tr("Enviando Item: ") + numero;
    s.substituicoes = {{QStringLiteral(":id_pedido"), t(item, "PED_INTEGRACAO_RAVEX")}};
    s.corpo = {{QStringLiteral("quantidade"), t(item, "QUANTIDADE")},
               {QStringLiteral("valorUnitario"), t(item, "VALOR_UNITARIO")},
               {QStringLiteral("produtoId"), t(item, "PROD_INTEGRACAO_RAVEX")}};
    s.gravaId = gravaIdSql("GravaIdItemPedido", item.value(QStringLiteral("SEQUENCIAL_ITEM_PEDIDO")));
    s.mensagemSucesso = tr("Itens do Pedido: ") + numero + tr(" enviado com sucesso...");
    s.mensagemFalha = tr("Atenção! Falha no Envio de Itens do Pedido - %1, verifique no console de integração");
    s.recusa = RequestStep::Recusa::RetornaFalsoSilencioso;
    s.erro = RequestStep::Erro::RetornaFalso;
    s.descricaoLog = QStringLiteral("Confirmação de Envio de Itens do Pedido Concluído");
    s.chaveLog = numero;
    return m.passo(s);
}

void RavexCadastros::marcaPedidoEnviado()
{
    const QList<QVariantMap> registro = consulta("Q_PedidoIntegracao", QStringLiteral("sequencial_pedido"), qlonglong(m.vSequencialPedido));
    if (registro.isEmpty()) {
        db::Statement(db::sqlResource(QStringLiteral("monitoring/InserePedidoIntegracao")))
            .bind(QStringLiteral("id_pedido_integracao"), qlonglong(proximoSequencial(QStringLiteral("norda_ven.sq_pedido_integracao"))))
            .bind(QStringLiteral("sequencial_pedido"), qlonglong(m.vSequencialPedido))
            .exec();
    } else if (registro.first().value(QStringLiteral("SITUACAO_INTEGRACAO")).toString() != u"E") {
        db::Statement(db::sqlResource(QStringLiteral("monitoring/AtualizaPedidoIntegracao")))
            .bind(QStringLiteral("id_pedido_integracao"), registro.first().value(QStringLiteral("ID_PEDIDO_INTEGRACAO")))
            .exec();
    }
    m.exibirLog(tr("Pedido integrado com sucesso..."), CorLog::Verde);
}

} // namespace norda::monitoring
