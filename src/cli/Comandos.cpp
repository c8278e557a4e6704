#include "Comandos.h"

#include "frame/Errors.h"
#include "frame/NewFile.h"
#include "frame/SharedRoutines.h"
#include "frame/db/Dataset.h"
#include "frame/db/Statement.h"
#include "registry/CadastroSefaz.h"
#include "registry/ConsultaClienteSefaz.h"
#include "routing/InitialLoads.h"
#include "routing/OrderLists.h"
#include "routing/RoutingLayout.h"
#include "routing/export/ConferenciaExportacao.h"
#include "routing/export/OrderExport.h"
#include "routing/import/ImportadoresRetorno.h"
#include "routing/import/MapaCarga.h"
#include "routing/import/RetornoRoteirizador.h"
#include "routing/import/RoadnetReturnFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>

#include <memory>

namespace norda::cli {

using routing::RoutingLayout;

namespace {

QString tr(const char *text) { return QCoreApplication::translate("norda-routing", text); }

// Ends the command as refused: nothing was stored.
[[noreturn]] void recusa(Relato &relato, const QString &motivo)
{
    relato.mensagens << motivo;
    throw SilentAbort();
}

struct Parametros {
    int layout = 0;
    QString pasta;
};

Parametros parametros(Relato &relato, int empresa)
{
    QSqlQuery q = db::Statement(QStringLiteral("SELECT layout_exportacao_dados, caminho_gravacao_arquivo_exp"
                                               "  FROM norda_ven.parametros WHERE codigo_empresa = :EMPRESA"))
                      .bind(QStringLiteral("EMPRESA"), empresa)
                      .exec();
    if (!q.next())
        recusa(relato, tr("A empresa %1 não tem parâmetros de venda.").arg(empresa));
    return {q.value(0).toInt(), q.value(1).toString()};
}

int linhasDoArquivo(const QString &caminho)
{
    if (!caminho.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive))
        return -1;
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = arquivo.readAll();
    return int(bytes.count('\n')) + (bytes.isEmpty() || bytes.endsWith('\n') ? 0 : 1);
}

void anotaArquivo(Relato &relato, const QString &caminho)
{
    if (!caminho.isEmpty())
        relato.arquivos << Relato::Arquivo{caminho, linhasDoArquivo(caminho)};
}

QDate hojeNoServidor() { return dataHoraServidor().date(); }

// Marks the rows of the list whose `campo` is among the codes (every row with `todos`); refuses a
// code the list does not hold. Returns the marked rows in list order.
QList<int> marca(Relato &relato, db::Dataset &lista, const QString &campo, const QList<qint64> &codigos, bool todos,
                 const QString &ausente)
{
    QList<int> linhas;
    QList<qint64> faltando = codigos;
    for (int row = 0; row < lista.rowCount(); ++row) {
        const qint64 codigo = lista.value(row, campo).toLongLong();
        if (todos || codigos.contains(codigo)) {
            lista.setValue(row, QStringLiteral("SELECIONADO"), 1);
            linhas << row;
            faltando.removeAll(codigo);
        }
    }
    if (!faltando.isEmpty())
        recusa(relato, ausente.arg(faltando.first()));
    return linhas;
}

} // namespace

void exporta(const Opcoes &o, Relato &relato)
{
    const Parametros p = parametros(relato, o.empresa);
    if (RoutingLayout(p.layout).sendsThroughApi())
        recusa(relato, tr("A empresa %1 envia os pedidos pelo serviço de monitoramento: use a janela de roteirização.")
                           .arg(o.empresa));
    const QDate hoje = o.de.isValid() ? QDate() : hojeNoServidor();
    std::unique_ptr<db::Dataset> pendentes(routing::createOrderList(routing::OrderList::Pending, nullptr));
    routing::bindSearch(*pendentes, o.empresa, o.de.isValid() ? o.de : hoje.addDays(-30),
                        o.de.isValid() ? o.ate : hoje);
    pendentes->open();
    QList<int> linhas = marca(relato, *pendentes, QStringLiteral("SEQUENCIAL_PEDIDO"), o.pedidos, o.todosPendentes,
                              tr("O pedido %1 não está pendente para a empresa no período."));

    if (!o.conferir) {
        // The client status step, as "&Gerar" runs it: orders of blocked clients lose their mark.
        registry::CadastroSefaz sefaz;
        registry::ConsultaClienteSefaz consulta(sefaz);
        if (registry::ConsultaClienteSefaz::possuiPedidoParaConsultar(*pendentes, linhas))
            consulta.consultarDadosSefaz(*pendentes, linhas);
        const QList<int> marcadas = routing::OrderExport::linhasMarcadas(*pendentes, linhas);
        for (int linha : std::as_const(linhas))
            if (!marcadas.contains(linha))
                relato.pedidosRemovidosSefaz << pendentes->value(linha, QStringLiteral("SEQUENCIAL_PEDIDO")).toLongLong();
        linhas = marcadas;
    }

    const routing::Conferencia conferencia = routing::confereExportacao(o.empresa, p.layout, *pendentes, linhas);
    relato.achados = conferencia.achados;
    if (conferencia.bloqueia())
        recusa(relato, tr("Exportação recusada: há achados que a empresa marcou como bloqueantes."));
    if (o.conferir)
        return;
    if (linhas.isEmpty())
        recusa(relato, tr("Nenhum pedido a exportar."));

    const routing::OrderExport::Resultado resultado =
        routing::OrderExport(o.empresa, p.layout, o.pasta.isEmpty() ? p.pasta : o.pasta, *pendentes, linhas).executa();
    for (const QString &caminho : resultado.arquivos)
        anotaArquivo(relato, caminho);
    if (resultado.pedidos > 0)
        for (int linha : std::as_const(linhas))
            relato.pedidosRegistrados << pendentes->value(linha, QStringLiteral("SEQUENCIAL_PEDIDO")).toLongLong();
}

void importa(const Opcoes &o, Relato &relato)
{
    const Parametros p = parametros(relato, o.empresa);
    if (o.servico) {
        relato.mensagens << tr("A importação pelo serviço do planejador (layout %1) ainda não está disponível na linha "
                               "de comando.")
                                .arg(p.layout);
        relato.status = 2;
        return;
    }
    const auto importador = routing::import::importadorDeArquivo(o.empresa, p.layout);
    if (!importador) {
        relato.mensagens << tr("Não há importador de arquivo de retorno para o layout %1 nesta versão.").arg(p.layout);
        relato.status = 2;
        return;
    }
    const QByteArray bytes = routing::import::leArquivoRetorno(o.arquivo);
    routing::import::ReturnImport retorno;
    try {
        retorno = importador->le(o.arquivo, bytes, o.empresa);
    } catch (const routing::import::ReturnFileError &e) {
        recusa(relato, e.message());
    }
    const routing::import::ImportResult resultado = routing::import::RouteImport(*importador->perfil).run(retorno);
    for (const routing::import::Inconsistency &i : resultado.inconsistencies)
        relato.inconsistencias << Relato::Inconsistencia{qint64(i.order), i.plate, i.load, i.message};
    if (resultado.count > 0) {
        relato.mensagens << tr("Os pedidos listados não foram importados, existe(m) inconsistência(s) nos dados! Favor verique.");
        relato.status = 1;
        return;
    }
    relato.retorno = resultado.returnId;
    relato.romaneios = resultado.loads;
    relato.mensagens << tr("Arquivo importado com sucesso!");
}

void cargaInicial(const Opcoes &o, Relato &relato)
{
    const Parametros p = parametros(relato, o.empresa);
    const RoutingLayout layout(p.layout);
    if (!layout.showsInitialLoads())
        recusa(relato, tr("A empresa %1 não tem carga inicial (layout %2).").arg(o.empresa).arg(p.layout));
    const QString pasta = o.pasta.isEmpty() ? p.pasta : o.pasta;
    const QString titulo = layout.caption();
    QObject consultas;
    QString caminho;
    if (o.carga == u"products") {
        if (layout.sendsThroughApi())
            recusa(relato, tr("A empresa %1 não tem carga inicial de produtos.").arg(o.empresa));
        db::Dataset *grupos = routing::createInitialLoadQuery(routing::InitialLoadQuery::Produtos, &consultas);
        grupos->open();
        marca(relato, *grupos, QStringLiteral("CODIGO_GRUPO"), o.codigos, o.todos, tr("Grupo %1 não encontrado."));
        caminho = routing::cargaProdutos(p.layout, pasta, o.empresa, *grupos,
                                         *routing::createInitialLoadQuery(routing::InitialLoadQuery::ProdutosDaCarga, &consultas),
                                         routing::writers::ExportProgress::none(), titulo);
    } else if (o.carga == u"vehicles") {
        if (!layout.takesVehicleLoad() || layout.sendsThroughApi())
            recusa(relato, tr("A empresa %1 não tem carga inicial de veículos em arquivo.").arg(o.empresa));
        db::Dataset *veiculos = routing::createInitialLoadQuery(routing::InitialLoadQuery::Veiculos, &consultas);
        veiculos->open();
        marca(relato, *veiculos, QStringLiteral("CODIGO"), o.codigos, o.todos, tr("Veículo %1 não encontrado."));
        caminho = routing::cargaVeiculos(pasta, *veiculos, routing::writers::ExportProgress::none(), titulo);
    } else {
        if (layout.sendsThroughApi())
            recusa(relato, tr("A empresa %1 não tem carga inicial de clientes.").arg(o.empresa));
        const QDate hoje = o.de.isValid() ? QDate() : hojeNoServidor();
        db::Dataset *clientes = routing::createInitialLoadQuery(routing::InitialLoadQuery::Clientes, &consultas);
        caminho = routing::cargaClientes(p.layout, pasta, o.empresa, *clientes, o.de.isValid() ? o.de : hoje.addDays(-360),
                                         o.de.isValid() ? o.ate : hoje, routing::writers::ExportProgress::none());
    }
    anotaArquivo(relato, caminho);
}

void desfaz(const Opcoes &o, Relato &relato)
{
    const Parametros p = parametros(relato, o.empresa);
    relato.retorno = o.retorno;
    const QVariant empresa = db::Statement(QStringLiteral("SELECT codigo_empresa FROM norda_ven.retorno_roteirizador"
                                                          " WHERE id_retorno_roteirizador = :ID"))
                                 .bind(QStringLiteral("ID"), o.retorno)
                                 .scalar();
    if (empresa.isNull() || empresa.toInt() != o.empresa)
        recusa(relato, tr("O retorno %1 não é da empresa %2.").arg(o.retorno).arg(o.empresa));
    if (RoutingLayout(p.layout).sendsThroughApi())
        recusa(relato, QCoreApplication::translate("AbaRoteirizados", "Processo desfazer rota Ravex não permitido."));
    if (routing::import::desfazRetorno(o.retorno)) {
        relato.mensagens << QCoreApplication::translate("AbaRoteirizados", "Processo desfazer rota concluído.");
        return;
    }
    relato.mensagens << QCoreApplication::translate(
        "AbaRoteirizados", "A rota não pode ser desfeita, verifique o motivo no campo inconsistências.");
    relato.mensagens << db::Statement(QStringLiteral("SELECT inconsistencias FROM norda_ven.retorno_roteirizador"
                                                     " WHERE id_retorno_roteirizador = :ID"))
                            .bind(QStringLiteral("ID"), o.retorno)
                            .scalar()
                            .toString();
    relato.status = 1;
}

void mapa(const Opcoes &o, Relato &relato)
{
    relato.retorno = o.retorno;
    const QList<routing::import::MapaCarga> mapas = routing::import::mapasDoRetorno(o.retorno);
    if (mapas.isEmpty())
        recusa(relato, tr("O retorno %1 não tem romaneios.").arg(o.retorno));
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!routing::import::imagemMapas(mapas, QSize(900, 640)).save(&buffer, "PNG"))
        throw NordaError(tr("Não foi possível desenhar o mapa."));
    NewFile arquivo(o.saida);
    arquivo.write(png);
    arquivo.commit(true);
    for (const routing::import::MapaCarga &m : mapas)
        relato.romaneios << m.romaneio;
    anotaArquivo(relato, o.saida);
}

} // namespace norda::cli
