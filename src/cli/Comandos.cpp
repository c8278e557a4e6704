/*
 * Runs the norda-routing commands (export, import, initial load, undo and map) against the
 * attached database, reusing the routing and monitoring code the window runs. Every command but
 * map first reads the company's layout and default folder, and the layout then picks the path: an
 * API service or a written file. Results go into the shared Relato report: messages, files with
 * line counts, orders, returns, loads, findings and status. A refusal adds its reason to the
 * messages and throws SilentAbort, so nothing after it runs. Only the number of the status ever
 * rises, and some paths overwrite the report's lists rather than append to them.
 */
#include "Comandos.h"

#include "frame/Errors.h"
#include "frame/NewFile.h"
#include "frame/SharedRoutines.h"
#include "frame/db/Dataset.h"
#include "frame/db/Statement.h"
#include "monitoring/ImportacaoRotasRavex.h"
#include "monitoring/IntegracaoMonitoramento.h"
#include "monitoring/OperacaoSemJanela.h"
#include "registry/CadastroSefaz.h"
#include "registry/ConsultaClienteSefaz.h"
#include "routing/InitialLoads.h"
#include "routing/OrderLists.h"
#include "routing/RoutingLayout.h"
#include "routing/export/ConferenciaExportacao.h"
#include "routing/export/OrderExport.h"
#include "routing/import/ConferenciaRetorno.h"
#include "routing/import/ImportadoresRetorno.h"
#include "routing/import/MapaCarga.h"
#include "routing/import/RetornoRoteirizador.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QSqlQuery>

#include <memory>

namespace norda::cli {

using routing::RoutingLayout;

namespace {

// Uses the "norda-routing" translation context, the same one Opcoes.cpp uses for the command
// line's own texts.
QString tr(const char *text) { return QCoreApplication::translate("norda-routing", text); }

// Ends the command as refused: nothing was stored.
[[noreturn]] void recusa(Relato &relato, const QString &motivo)
{
    // The reason must be in the report before the throw, because SilentAbort is thrown with no
    // text of its own.
    relato.mensagens << motivo;
    throw SilentAbort();
}

// The company's export layout code and its default output folder, both read from its sales
// parameters.
struct Parametros {
    int layout = 0;
    QString pasta;
};

// Reads the company's single parameters row; a company without one is refused instead of getting
// defaults, so the commands that call this stop before touching any data.
Parametros parametros(Relato &relato, int empresa)
{
    QSqlQuery q = db::Statement(QStringLiteral("SELECT layout_exportacao_dados, caminho_gravacao_arquivo_exp"
                                               "  FROM norda_ven.parametros WHERE codigo_empresa = :EMPRESA"))
                      .bind(QStringLiteral("EMPRESA"), empresa)
                      .exec();
    if (!q.next())
        recusa(relato, tr("A empresa %1 não tem parâmetros de venda.").arg(empresa));
    // Column 0 is the layout and column 1 the folder; a NULL folder reads as an empty string.
    return {q.value(0).toInt(), q.value(1).toString()};
}

// Counts lines for the report. The result is -1 for any path not ending in .txt (case-insensitive)
// or that cannot be opened, so PNG and SVG maps get no count.
int linhasDoArquivo(const QString &caminho)
{
    if (!caminho.endsWith(QStringLiteral(".txt"), Qt::CaseInsensitive))
        return -1;
    QFile arquivo(caminho);
    if (!arquivo.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = arquivo.readAll();
    // A last line without a trailing newline still counts: "a\nb" has one '\n' plus 1, which gives
    // 2; "a\nb\n" also gives 2; an empty file gives 0.
    return int(bytes.count('\n')) + (bytes.isEmpty() || bytes.endsWith('\n') ? 0 : 1);
}

void anotaArquivo(Relato &relato, const QString &caminho)
{
    // An empty path is skipped, so a step that returned no file leaves no entry.
    if (!caminho.isEmpty())
        relato.arquivos << Relato::Arquivo{caminho, linhasDoArquivo(caminho)};
}

// Today is taken from dataHoraServidor rather than from the local clock.
QDate hojeNoServidor() { return dataHoraServidor().date(); }

// Marks the rows of the list whose `campo` is among the codes (every row with `todos`); refuses a
// code the list does not hold. Returns the marked rows in list order.
QList<int> marca(Relato &relato, db::Dataset &lista, const QString &campo, const QList<qint64> &codigos, bool todos,
                 const QString &ausente)
{
    QList<int> linhas;
    // Starts with every requested code, and each match removes all copies of it, so what remains
    // are codes the list never held.
    QList<qint64> faltando = codigos;
    for (int row = 0; row < lista.rowCount(); ++row) {
        const qint64 codigo = lista.value(row, campo).toLongLong();
        // Every row whose code was requested is marked; a code repeated in the request still marks
        // its rows only once.
        if (todos || codigos.contains(codigo)) {
            lista.setValue(row, QStringLiteral("SELECIONADO"), 1);
            linhas << row;
            faltando.removeAll(codigo);
        }
    }
    // Only the first missing code is reported, in request order. For example, with codes 5,7,9
    // where 7 and 9 are absent, the refusal names 7.
    if (!faltando.isEmpty())
        recusa(relato, ausente.arg(faltando.first()));
    return linhas;
}

// The period of a command: --from and --to, else the window's default, the days up to today.
std::pair<QDate, QDate> periodo(const Opcoes &o, int dias)
{
    // When --from is valid, --to is valid too, because leOpcoes refuses one without the other.
    if (o.de.isValid())
        return {o.de, o.ate};
    const QDate hoje = hojeNoServidor();
    // The range is counted back from today; for example, dias 30 on 31/01 gives 01/01 to 31/01.
    return {hoje.addDays(-dias), hoje};
}

void anotaInconsistencias(Relato &relato, const QList<routing::import::Inconsistency> &inconsistencias)
{
    for (const routing::import::Inconsistency &i : inconsistencias)
        relato.inconsistencias << Relato::Inconsistencia{i.order, i.plate, i.load, i.message};
}

// What an import stored and found: the return, the loads it wrote, and every inconsistency;
// status 1 when there was any (a file import then stored nothing).
void relataImportacao(Relato &relato, const routing::import::ReturnImport &retorno,
                      const routing::import::ImportResult &resultado)
{
    // Inconsistencies are recorded first so they reach the report even when the import stored
    // nothing.
    anotaInconsistencias(relato, resultado.inconsistencies);
    // A returnId of 0 or less means no return row is listed.
    if (resultado.returnId > 0)
        relato.retornos << resultado.returnId;
    // This overwrites the loads list instead of appending to it.
    relato.romaneios = resultado.storedLoads;
    // A positive count makes the run status 1, while the return and the loads stay listed. The
    // return's own end message takes precedence over the generic one.
    if (resultado.count > 0) {
        relato.mensagens << (retorno.endMessage.isEmpty()
                                 ? QCoreApplication::translate("norda::TF_ImportacaoRotas",
                                                               "Os pedidos listados não foram importados, existe(m) "
                                                               "inconsistência(s) nos dados! Favor verique.")
                                 : retorno.endMessage);
        relato.status = 1;
        return;
    }
    relato.mensagens << QCoreApplication::translate("norda::TF_ImportacaoRotas", "Arquivo importado com sucesso!");
}

// What the preview of a return file found: the loads its import would create and every
// inconsistency; status 1 when the import would store nothing, as the import itself.
void relataConferencia(Relato &relato, const routing::import::ConferenciaRetorno &conferencia)
{
    anotaInconsistencias(relato, conferencia.inconsistencias);
    relato.cargasConferidas = conferencia.cargas;
    // When gravaria is false, the real import would store nothing; the final message that the
    // import would show is added after the generic one.
    if (!conferencia.gravaria) {
        relato.mensagens << tr("Conferência: o retorno tem inconsistências e a importação não gravaria nada. Nada foi "
                               "gravado.");
        if (!conferencia.mensagemFinal.isEmpty())
            relato.mensagens << conferencia.mensagemFinal;
        relato.status = 1;
        return;
    }
    // When the import would store something, the status is left as it was.
    relato.mensagens << tr("Conferência: a importação criaria %1 romaneio(s). Nada foi gravado.").arg(conferencia.cargas.size());
}

// A Visilog company's routes of the period, fetched from the route service as "&Processar
// Retorno" does; what passed is stored even when other orders fail, as in the window.
void importaVisilog(const Opcoes &o, Relato &relato)
{
    using namespace routing::import;
    // Without --from and --to, this uses the last 30 days up to today.
    const auto [de, ate] = periodo(o, 30);
    const QString formato = QStringLiteral("dd/MM/yyyy");
    // The user and password come from the company's parameters row, each fetched by its own
    // lookup.
    const QString resposta = buscaRotasVisilog(
        buscaValorTabela("norda_ven.parametros", "usuario_ws_visilog", "codigo_empresa", o.empresa).toString(),
        buscaValorTabela("norda_ven.parametros", "senha_ws_visilog", "codigo_empresa", o.empresa).toString(),
        de.toString(formato), ate.toString(formato));
    // An empty JSON array is reported as a plain message with the status unchanged, not as a
    // refusal.
    if (resposta == u"[]") {
        relato.mensagens << QCoreApplication::translate("norda::AbaRoteirizados", "Não foi Encontrada rotas Ativas nesse Período!");
        return;
    }
    const ReturnImport retorno = leRetornoVisilog(resposta, o.empresa);
    relataImportacao(relato, retorno, RouteImport(ImportProfile::visilog()).run(retorno));
}

// A Ravex company's planned routes, fetched through the trip-monitoring core as its "Processa
// Retorno" does; the log lines become the messages. A refused validation or order is status 1,
// a failed request or authentication 2.
void importaRavex(const Opcoes &o, Relato &relato)
{
    // Counts red log lines; any one of them turns an otherwise completed run into status 1.
    int linhasVermelhas = 0;
    monitoring::IntegracaoMonitoramento integracao([&](const QString &texto, monitoring::CorLog cor) {
        relato.mensagens << texto;
        if (cor == monitoring::CorLog::Vermelho)
            ++linhasVermelhas;
    });
    integracao.vCodigoEmpresa = o.empresa;
    integracao.abreParametros();
    monitoring::ImportacaoRotasRavex importacao(integracao);
    bool valida = false;
    bool autenticada = false;
    // executaBotao runs the work as the window's button does and says whether it completed.
    // Validation gates authentication, and authentication gates fetching the routes.
    const bool concluida = integracao.executaBotao(QStringLiteral("Processa Retorno"), [&] {
        valida = integracao.ValidaParametrizacao(integracao.letra(), integracao.vIdApi);
        autenticada = valida && integracao.Autenticacao(QStringLiteral("Authenticate"), integracao.vIdApi);
        if (autenticada)
            importacao.obterRotas();
    });
    // Loads and returns created are reported even when the run stops partway, so what was stored
    // stays visible.
    relato.romaneios = importacao.romaneiosCriados();
    relato.retornos = importacao.retornosCriados();
    // A run that did not complete, or valid parameters that failed to authenticate, gives 2;
    // invalid parameters or any red line give 1; otherwise the status is left unchanged.
    if (!concluida || (valida && !autenticada))
        relato.status = 2;
    else if (!valida || linhasVermelhas > 0)
        relato.status = 1;
}

// The orders of a company that sends them through its monitoring service, one by one as the
// window's "Envia Pedido"; the log lines become the messages. An order whose previous send may have
// reached the service is not sent again without --send-again: status 2, as is any failed send;
// an order another session is sending is refused (1).
void enviaPeloServico(const Opcoes &o, Relato &relato)
{
    using monitoring::DesfechoSemJanela;
    // This path sends only listed orders, so --all-pending alone, which leaves --orders empty, is
    // refused here.
    if (o.pedidos.isEmpty())
        recusa(relato, tr("A empresa %1 envia os pedidos pelo serviço de monitoramento: informe --orders.").arg(o.empresa));
    for (const qint64 pedido : o.pedidos) {
        // Each order is sent on its own, and --send-again is passed through for every one of them.
        const DesfechoSemJanela desfecho =
            monitoring::executaSemJanela(monitoring::OperacaoMonitoramento::EnviaPedido, o.empresa, pedido, o.reenviar,
                                         [&](const QString &texto, monitoring::CorLog) { relato.mensagens << texto; });
        // The status only rises. For example, one order failing with 2 and a later one in another
        // session (1) still ends with 2.
        if (desfecho == DesfechoSemJanela::Concluido)
            relato.pedidosRegistrados << pedido;
        else
            relato.status = qMax(relato.status, desfecho == DesfechoSemJanela::EmOutraSessao ? 1 : 2);
    }
}

} // namespace

void exporta(const Opcoes &o, Relato &relato)
{
    const Parametros p = parametros(relato, o.empresa);
    // Layouts that send through an API skip the pending list, the checks and the files entirely.
    if (RoutingLayout(p.layout).sendsThroughApi())
        return enviaPeloServico(o, relato);
    const auto [de, ate] = periodo(o, 30);
    // The unique_ptr owns the dataset, which is created with no parent.
    std::unique_ptr<db::Dataset> pendentes(routing::createOrderList(routing::OrderList::Pending, nullptr));
    routing::bindSearch(*pendentes, o.empresa, de, ate);
    pendentes->open();
    // Only --all-pending treats an empty list as success; with --orders, marca refuses the first
    // order it cannot find.
    if (o.todosPendentes && pendentes->rowCount() == 0) {
        // A quiet day: nothing to export is no failure.
        relato.mensagens << tr("Nenhum pedido pendente da empresa %1 de %2 a %3: nada a exportar.")
                                .arg(o.empresa)
                                .arg(de.toString(QStringLiteral("dd/MM/yyyy")), ate.toString(QStringLiteral("dd/MM/yyyy")));
        return;
    }
    QList<int> linhas = marca(relato, *pendentes, QStringLiteral("SEQUENCIAL_PEDIDO"), o.pedidos, o.todosPendentes,
                              tr("O pedido %1 não está pendente para a empresa no período."));

    // With --check, the client status step is skipped, so the check sees the orders exactly as
    // requested.
    if (!o.conferir) {
        // The client status step, as "&Gerar" runs it: orders of blocked clients lose their mark.
        registry::CadastroSefaz sefaz;
        registry::ConsultaClienteSefaz consulta(sefaz);
        // The lookup runs only when some marked row needs it.
        if (registry::ConsultaClienteSefaz::possuiPedidoParaConsultar(*pendentes, linhas))
            consulta.consultarDadosSefaz(*pendentes, linhas);
        // Rows that lost their mark are reported as removed, and only the rows still marked go on
        // to the check and the export.
        const QList<int> marcadas = routing::OrderExport::linhasMarcadas(*pendentes, linhas);
        for (int linha : std::as_const(linhas))
            if (!marcadas.contains(linha))
                relato.pedidosRemovidosSefaz << pendentes->value(linha, QStringLiteral("SEQUENCIAL_PEDIDO")).toLongLong();
        linhas = marcadas;
    }

    // The check runs in both modes; when exporting, it sees only the rows left after the client
    // status step.
    const routing::Conferencia conferencia = routing::confereExportacao(o.empresa, p.layout, *pendentes, linhas);
    relato.achados = conferencia.achados;
    // Blocking findings refuse before any file is written, and the findings stay in the report.
    if (conferencia.bloqueia())
        recusa(relato, tr("Exportação recusada: há achados que a empresa marcou como bloqueantes."));
    // --check ends here with the status untouched: findings only, nothing written.
    if (o.conferir)
        return;
    // This list is empty when the client status step unmarked every requested order.
    if (linhas.isEmpty())
        recusa(relato, tr("Nenhum pedido a exportar."));

    // --folder overrides the company's folder.
    const routing::OrderExport::Resultado resultado =
        routing::OrderExport(o.empresa, p.layout, o.pasta.isEmpty() ? p.pasta : o.pasta, *pendentes, linhas).executa();
    for (const QString &caminho : resultado.arquivos)
        anotaArquivo(relato, caminho);
    // Every remaining order is recorded as registered as soon as the export reports at least one
    // order; the two counts are not compared.
    if (resultado.pedidos > 0)
        for (int linha : std::as_const(linhas))
            relato.pedidosRegistrados << pendentes->value(linha, QStringLiteral("SEQUENCIAL_PEDIDO")).toLongLong();
}

void importa(const Opcoes &o, Relato &relato)
{
    using namespace routing::import;
    const Parametros p = parametros(relato, o.empresa);
    // --service chooses by layout: only the two service layouts fetch routes, and any other layout
    // is refused.
    if (o.servico) {
        if (p.layout == RoutingLayout::Visilog)
            importaVisilog(o, relato);
        else if (p.layout == RoutingLayout::Ravex)
            importaRavex(o, relato);
        else
            recusa(relato, tr("A empresa %1 não recebe rotas de um serviço (layout %2): importe o arquivo de retorno.")
                               .arg(o.empresa)
                               .arg(p.layout));
        return;
    }
    // A null importer means the layout has no file importer.
    const auto importador = importadorDeArquivo(o.empresa, p.layout);
    if (!importador)
        recusa(relato, tr("A empresa %1 não recebe rotas em arquivo (layout %2).").arg(o.empresa).arg(p.layout));
    // Told as the window tells it: a first line that is no route header in its own words, any other
    // failure after "Não foi possível importar o arquivo. Ocorreu o seguinte erro: ".
    const auto comoNaJanela = [](const std::exception &e) -> QString {
        return QCoreApplication::translate("norda::TF_ImportacaoRotas",
                                           "Não foi possível importar o arquivo. Ocorreu o seguinte erro: ")
            + errorMessage(e);
    };
    try {
        const ReturnImport retorno = importador->le(o.arquivo, leArquivoRetorno(o.arquivo), o.empresa);
        // With --check, the file is read and checked but not imported.
        if (o.conferir)
            relataConferencia(relato, confereRetorno(*importador->perfil, retorno));
        else
            relataImportacao(relato, retorno, RouteImport(*importador->perfil).run(retorno));
    } catch (const PathfindHeaderError &e) {
        // Header errors keep their own message, and a Refusal gets the window's prefix; both end
        // as refusals with status 1.
        recusa(relato, e.message());
    } catch (const Refusal &e) {
        recusa(relato, comoNaJanela(e));
    } catch (const SilentAbort &) {
        // SilentAbort and ImportOutcomeUnknown are rethrown unchanged, never turned into a refusal
        // or a NordaError.
        throw;
    } catch (const ImportOutcomeUnknown &) {
        throw;
    } catch (const std::exception &e) {
        // Any other exception becomes a NordaError carrying the window's prefix.
        throw NordaError(comoNaJanela(e));
    }
}

void cargaInicial(const Opcoes &o, Relato &relato)
{
    const Parametros p = parametros(relato, o.empresa);
    const RoutingLayout layout(p.layout);
    if (!layout.showsInitialLoads())
        recusa(relato, tr("A empresa %1 não tem carga inicial (layout %2).").arg(o.empresa).arg(p.layout));
    const QString pasta = o.pasta.isEmpty() ? p.pasta : o.pasta;
    const QString titulo = layout.caption();
    // Passed as the owner of each query created below.
    QObject consultas;
    QString caminho;
    if (o.carga == u"products") {
        if (layout.sendsThroughApi())
            recusa(relato, tr("A empresa %1 não tem carga inicial de produtos.").arg(o.empresa));
        db::Dataset *grupos = routing::createInitialLoadQuery(routing::InitialLoadQuery::Produtos, &consultas);
        grupos->open();
        // Only the marks matter here; cargaProdutos reads the selected groups from the dataset.
        marca(relato, *grupos, QStringLiteral("CODIGO_GRUPO"), o.codigos, o.todos, tr("Grupo %1 não encontrado."));
        caminho = routing::cargaProdutos(p.layout, pasta, o.empresa, *grupos,
                                         *routing::createInitialLoadQuery(routing::InitialLoadQuery::ProdutosDaCarga, &consultas),
                                         routing::writers::ExportProgress::none(), titulo);
    } else if (o.carga == u"vehicles") {
        // Vehicles need a layout that takes a vehicle load and writes it to a file.
        if (!layout.takesVehicleLoad() || layout.sendsThroughApi())
            recusa(relato, tr("A empresa %1 não tem carga inicial de veículos em arquivo.").arg(o.empresa));
        db::Dataset *veiculos = routing::createInitialLoadQuery(routing::InitialLoadQuery::Veiculos, &consultas);
        veiculos->open();
        marca(relato, *veiculos, QStringLiteral("CODIGO"), o.codigos, o.todos, tr("Veículo %1 não encontrado."));
        caminho = routing::cargaVeiculos(pasta, *veiculos, routing::writers::ExportProgress::none(), titulo);
    } else {
        if (layout.sendsThroughApi())
            recusa(relato, tr("A empresa %1 não tem carga inicial de clientes.").arg(o.empresa));
        // Clients default to the last 360 days. This query is not opened here; cargaClientes
        // receives the period.
        const auto [de, ate] = periodo(o, 360);
        db::Dataset *clientes = routing::createInitialLoadQuery(routing::InitialLoadQuery::Clientes, &consultas);
        caminho = routing::cargaClientes(p.layout, pasta, o.empresa, *clientes, de, ate,
                                         routing::writers::ExportProgress::none());
    }
    anotaArquivo(relato, caminho);
}

void desfaz(const Opcoes &o, Relato &relato)
{
    const Parametros p = parametros(relato, o.empresa);
    // The return is listed even when it is refused, so the report names it.
    relato.retornos = {o.retorno};
    const QVariant empresa = db::Statement(QStringLiteral("SELECT codigo_empresa FROM norda_ven.retorno_roteirizador"
                                                          " WHERE id_retorno_roteirizador = :ID"))
                                 .bind(QStringLiteral("ID"), o.retorno)
                                 .scalar();
    // A missing return (NULL) and another company's return are refused with the same message.
    if (empresa.isNull() || empresa.toInt() != o.empresa)
        recusa(relato, tr("O retorno %1 não é da empresa %2.").arg(o.retorno).arg(o.empresa));
    if (RoutingLayout(p.layout).sendsThroughApi())
        recusa(relato, QCoreApplication::translate("norda::AbaRoteirizados", "Processo desfazer rota Ravex não permitido."));
    switch (routing::import::desfazRetorno(o.retorno)) {
    case routing::import::ResultadoDesfazer::Desfeito:
        relato.mensagens << QCoreApplication::translate("norda::AbaRoteirizados", "Processo desfazer rota concluído.");
        return;
    case routing::import::ResultadoDesfazer::JaDesfeito:  // nothing to do: status 0
        relato.mensagens << QCoreApplication::translate(
            "norda::AbaRoteirizados", "A rota já foi desfeita por outra sessão; não há nada a desfazer.");
        return;
    case routing::import::ResultadoDesfazer::Recusado:
        break;
    }
    // On Recusado, the reason stored in the return's inconsistencias column follows the generic
    // message.
    relato.mensagens << QCoreApplication::translate(
        "norda::AbaRoteirizados", "A rota não pode ser desfeita, verifique o motivo no campo inconsistências.");
    relato.mensagens << db::Statement(QStringLiteral("SELECT inconsistencias FROM norda_ven.retorno_roteirizador"
                                                     " WHERE id_retorno_roteirizador = :ID"))
                            .bind(QStringLiteral("ID"), o.retorno)
                            .scalar()
                            .toString();
    relato.status = 1;
}

void mapa(const Opcoes &o, Relato &relato)
{
    // The return is listed even when it has no loads.
    relato.retornos = {o.retorno};
    const QList<routing::import::MapaCarga> mapas = routing::import::mapasDoRetorno(o.retorno);
    if (mapas.isEmpty())
        recusa(relato, tr("O retorno %1 não tem romaneios.").arg(o.retorno));
    // Every map is drawn at a fixed 900 by 640 size.
    const QSize tamanho(900, 640);
    QByteArray desenho;
    // leOpcoes allows only .png or .svg, so anything not ending in .svg is drawn as PNG.
    if (o.saida.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        desenho = routing::import::svgMapas(mapas, tamanho);
    } else {
        QBuffer buffer(&desenho);
        buffer.open(QIODevice::WriteOnly);
        if (!routing::import::imagemMapas(mapas, tamanho).save(&buffer, "PNG"))
            throw NordaError(tr("Não foi possível desenhar o mapa."));
    }
    // The picture is drawn fully in memory before this file is created, so a drawing failure
    // leaves no file.
    NewFile arquivo(o.saida);
    arquivo.write(desenho);
    arquivo.commit(true);
    for (const routing::import::MapaCarga &m : mapas)
        relato.romaneios << m.romaneio;
    // A .png or .svg output gets -1 as its line count.
    anotaArquivo(relato, o.saida);
}

} // namespace norda::cli
