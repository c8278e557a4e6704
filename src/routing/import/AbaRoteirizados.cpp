/*
 * Builds the returns tab of the routing window and handles its actions: a grid bound to the
 * qryRetorno dataset, a column of buttons, and handlers that process, preview, detail, undo and
 * open the stored file of a planner's return. Most inputs come from the window in m_janela: the
 * first row of its Q_Parametros dataset gives the layout and toll expense type, and the window
 * also supplies the selected company and the period dates. qryRetornoBeforeOpen binds those values
 * each time localiza reopens the list. Button states follow the dataset through
 * habilitaVisualizarArquivo, which runs on every open, close and row change. atualizaLayout
 * switches processing and preview on or off by layout, and processing dispatches to the Ravex,
 * Roadnet, Pathfind or Visilog import before it reloads the list.
 */
#include "AbaRoteirizados.h"

#include "ConferenciaRetorno.h"
#include "ImportadoresRetorno.h"
#include "RetornoRoteirizador.h"
#include "TF_ConferenciaRetorno.h"
#include "TF_ImportacaoPathFindRotas.h"
#include "TF_ImportacaoRoadnetRotas.h"
#include "TF_ImportacaoVisilogRotas.h"
#include "TF_RoteirizadosDetalhes.h"
#include "frame/Errors.h"
#include "frame/db/Dataset.h"
#include "frame/db/Statement.h"
#include "frame/ui/DataGrid.h"
#include "frame/ui/Dialogs.h"
#include "frame/ui/Guard.h"
#include "monitoring/EnvioRavex.h"
#include "routing/GridColumns.h"
#include "routing/RoutingLayout.h"
#include "routing/TF_IntegracaoPedidosRoteirizacao.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QDesktopServices>
#include <QFrame>
#include <QHBoxLayout>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>
#include <memory>

namespace norda {

using routing::RoutingLayout;

namespace {

// Adds the button to the bar's existing layout, so the bar needs a layout before the first call;
// the constructor builds the QVBoxLayout on the bar first. The caption also serves as the tooltip.
QToolButton *botao(QWidget *barra, const QString &nome, const QString &dica)
{
    auto *button = new QToolButton(barra);
    button->setObjectName(nome);
    button->setText(dica);
    button->setToolTip(dica);
    barra->layout()->addWidget(button);
    return button;
}

} // namespace

AbaRoteirizados::AbaRoteirizados(TF_IntegracaoPedidosRoteirizacao *janela, QWidget *aba)
    : QObject(janela), m_janela(janela)
{
    setObjectName(QStringLiteral("AbaRoteirizados"));
    // Created before the grid, because setDataset at the grid binds to it.
    qryRetorno = new db::Dataset(QStringLiteral("qryRetorno"), db::sqlResource(QStringLiteral("routing/import/qryRetorno")),
                                 this);

    auto *linha = new QHBoxLayout;
    cxGridRotaDBTableView1 = new ui::DataGrid(aba);
    cxGridRotaDBTableView1->setObjectName(QStringLiteral("cxGridRotaDBTableView1"));
    cxGridRotaDBTableView1->setColumns({routing::textColumn(QStringLiteral("ID_RETORNO_ROTEIRIZADOR"), tr("Código")),
                                        routing::textColumn(QStringLiteral("DATA_IMPORTACAO"), tr("Data Importação")),
                                        routing::textColumn(QStringLiteral("INCONSISTENCIAS"), tr("Inconsistências"))});
    cxGridRotaDBTableView1->setDataset(qryRetorno);
    linha->addWidget(cxGridRotaDBTableView1, 1);

    auto *barra = new QFrame(aba);
    barra->setObjectName(QStringLiteral("pnlBotoesRota"));
    auto *botoes = new QVBoxLayout(barra);
    botoes->setContentsMargins(2, 0, 0, 0);
    btnDetalhesRota = botao(barra, QStringLiteral("btnDetalhesRota"), tr("Visualizar Detalhes"));
    btnExcluirRota = botao(barra, QStringLiteral("btnExcluirRota"), tr("Excluir Rota"));
    btnVisualizarArq = botao(barra, QStringLiteral("btnVisualizarArq"), tr("Visualizar Arquivo de Retorno"));
    btnConferirRetorno = botao(barra, QStringLiteral("btnConferirRetorno"), tr("Conferir"));
    botoes->addStretch(1);
    linha->addWidget(barra);
    // The tab page's layout must be a QBoxLayout, because the row is added with a stretch of 1
    // through that cast.
    qobject_cast<QBoxLayout *>(aba->layout())->addLayout(linha, 1);

    // One detail window, parented to the routing window, is reused on every "Visualizar Detalhes"
    // click.
    F_RoteirizadosDetalhes = new TF_RoteirizadosDetalhes(janela);
    // Sets the starting state before any signal is connected. The list is not open yet, so the
    // file, detail and undo buttons start off.
    habilitaVisualizarArquivo();

    ui::connectGuarded(btnDetalhesRota, &QToolButton::clicked, this, &AbaRoteirizados::btnDetalhesRotaClick);
    ui::connectGuarded(btnExcluirRota, &QToolButton::clicked, this, &AbaRoteirizados::btnExcluirRotaClick);
    ui::connectGuarded(btnVisualizarArq, &QToolButton::clicked, this, &AbaRoteirizados::btnVisualizarArqClick);
    ui::connectGuarded(btnConferirRetorno, &QToolButton::clicked, this, &AbaRoteirizados::btnConferirRetornoClick);
    ui::connectGuarded(janela->B_ProcessarRetorno, &QToolButton::clicked, this, &AbaRoteirizados::B_ProcessarRetornoClick);
    // Connected to row moves, open and close, so the buttons follow whichever state the list
    // reaches.
    ui::connectGuarded(qryRetorno, &db::Dataset::currentChanged, this, &AbaRoteirizados::habilitaVisualizarArquivo);
    ui::connectGuarded(qryRetorno, &db::Dataset::opened, this, &AbaRoteirizados::habilitaVisualizarArquivo);
    ui::connectGuarded(qryRetorno, &db::Dataset::closed, this, &AbaRoteirizados::habilitaVisualizarArquivo);
}

// Returns 0 when the parameters are closed or have no row, and otherwise the layout of their first
// row. B_ProcessarRetornoClick sends 0 through showsRouteReturns like any other code.
int AbaRoteirizados::layoutCode() const
{
    const db::Dataset *parametros = m_janela->Q_Parametros;
    if (!parametros->isOpen() || parametros->isEmpty())
        return 0;
    return RoutingLayout(parametros->value(0, QStringLiteral("LAYOUT_EXPORTACAO_DADOS"))).code();
}

// The two checks are independent: processing depends on an importer existing for the layout, and
// the preview depends on the routes coming back in a file.
void AbaRoteirizados::atualizaLayout(int layoutCode)
{
    // Every layout whose returns are listed has an importer.
    const bool temImportador = RoutingLayout(layoutCode).showsRouteReturns();
    m_janela->B_ProcessarRetorno->setEnabled(temImportador);
    m_janela->B_ProcessarRetorno->setToolTip(
        temImportador ? tr("Processar Arquivo de Retorno")
                      : tr("O processamento de retorno deste roteirizador chega em uma versão futura."));
    const bool deArquivo = RoutingLayout(layoutCode).returnsFiles();
    btnConferirRetorno->setEnabled(deArquivo);
    btnConferirRetorno->setToolTip(deArquivo ? tr("Conferir um arquivo de retorno: os romaneios que a importação criaria "
                                                  "e as inconsistências, sem gravar nada")
                                             : tr("Este roteirizador não devolve as rotas em arquivo: não há o que conferir."));
}

// Must run before every open. localiza calls it between close and open, so the grid shows the
// company and the current dates of the window.
void AbaRoteirizados::qryRetornoBeforeOpen()
{
    qryRetorno->setParam(QStringLiteral("CODIGO_EMPRESA"), m_janela->selectedCompany());
    qryRetorno->setParam(QStringLiteral("DATA_INICIAL"), m_janela->edtDataInicial->date());
    qryRetorno->setParam(QStringLiteral("DATA_FINAL"), m_janela->edtDataFinal->date());
}

void AbaRoteirizados::localiza()
{
    // Closing first makes a reopen pick up new parameters even when the list is already open.
    qryRetorno->close();
    qryRetornoBeforeOpen();
    qryRetorno->open();
}

void AbaRoteirizados::habilitaVisualizarArquivo()
{
    // A return is listed only when the dataset is open and not at eof. The file button also needs
    // non-empty ARQUIVO bytes on the current row.
    const bool temRetorno = qryRetorno->isOpen() && !qryRetorno->eof();
    const bool temArquivo = temRetorno && !qryRetorno->fieldByName(QStringLiteral("ARQUIVO")).toByteArray().isEmpty();
    btnVisualizarArq->setEnabled(temArquivo);
    // With no return listed there is nothing to detail or undo.
    for (QToolButton *button : {btnDetalhesRota, btnExcluirRota}) {
        button->setEnabled(temRetorno);
        // When enabled, the tooltip goes back to the button's caption.
        button->setToolTip(temRetorno ? button->text() : tr("Nenhum retorno listado no período."));
    }
}

void AbaRoteirizados::B_ProcessarRetornoClick()
{
    ui::Dialogs &dialogs = ui::Dialogs::instance();
    // The confirmation comes before the checks, so a refusal ends the click with nothing read.
    if (!dialogs.question(tr("Deseja Confirmar o Processo de Retorno?")))
        return;
    const int layout = layoutCode();
    // Returns silently, because atualizaLayout has already disabled the button for these layouts.
    if (!RoutingLayout(layout).showsRouteReturns())
        return;
    // toInt gives 0 for an empty or non-numeric selection, so these count as no company selected.
    const int empresa = m_janela->selectedCompany().toInt();
    if (empresa == 0) {
        dialogs.information(tr("Atenção! Selecione a empresa que deseja fazer a importação."));
        if (m_janela->cmbEmpresa->isEnabled())
            m_janela->cmbEmpresa->setFocus();
        return;
    }
    // Ravex reloads the whole window through B_LocalizarClick instead of running localiza, and it
    // does not switch tabs.
    if (layout == RoutingLayout::Ravex) {
        // The routes come from Ravex through the trip-monitoring window, which writes the returns
        // and loads itself and shows its log.
        monitoring::processaRetornoRavex(m_janela, empresa);
        m_janela->B_LocalizarClick();
        return;
    }
    const db::Dataset *parametros = m_janela->Q_Parametros;
    // A null toll type is set on the importers as 0 at the assignments below.
    const QVariant pedagio = parametros->value(0, QStringLiteral("ID_TIPO_DESPESA_PEDAGIO"));
    std::unique_ptr<TF_ImportacaoRotas> importador;
    int resultado = 0;
    switch (layout) {
    case RoutingLayout::Roadnet:
    case RoutingLayout::Pathfind: {
        // The planner's return usually lands beside the files sent to it.
        const QString caminho =
            dialogs.openFile(tr("Abrir"), tr("Arquivos de Texto (*.txt *.TXT)"), m_janela->pastaExportacao());
        if (caminho.isEmpty())
            return;
        if (layout == RoutingLayout::Pathfind) {
            auto pathfind = std::make_unique<TF_ImportacaoPathFindRotas>(m_janela);
            pathfind->idTipoDespesaPedagio = pedagio.isNull() ? QVariant(0) : pedagio;
            // Companies whose Pathfind version is Monitoring use processaRetorno14_6. All other
            // companies use processaRetorno.
            resultado = routing::import::versaoPathfind(empresa) == routing::import::PathfindVersion::Monitoring
                ? pathfind->processaRetorno14_6(caminho, empresa)
                : pathfind->processaRetorno(caminho, empresa);
            importador = std::move(pathfind);
        } else {
            auto roadnet = std::make_unique<TF_ImportacaoRoadnetRotas>(m_janela);
            roadnet->idTipoDespesaPedagio = pedagio.isNull() ? QVariant(0) : pedagio;
            resultado = roadnet->processaRetorno(caminho, empresa);
            importador = std::move(roadnet);
        }
        break;
    }
    case RoutingLayout::Visilog: {
        auto visilog = std::make_unique<TF_ImportacaoVisilogRotas>(empresa, m_janela);
        const QString resposta = buscaRotasVisilog();
        // An answer of exactly "[]" has no routes, so the user is warned and nothing is imported
        // or reloaded.
        if (resposta == u"[]") {
            dialogs.warning(tr("Não foi Encontrada rotas Ativas nesse Período!"));
            return;
        }
        resultado = visilog->processaRetorno(resposta);
        importador = std::move(visilog);
        break;
    }
    }
    // The importer's window is shown modally only when the result is 0. The list reloads for every
    // result.
    if (resultado == 0)
        dialogs.showModal(importador.get());
    localiza();
    // The return just processed is shown where it is listed, whichever list was open.
    m_janela->pgPedidos->setCurrentWidget(m_janela->tabPedidoRoteirizado);
}

void AbaRoteirizados::btnConferirRetornoClick()
{
    ui::Dialogs &dialogs = ui::Dialogs::instance();
    const int empresa = m_janela->selectedCompany().toInt();
    if (empresa == 0) {
        dialogs.information(tr("Atenção! Selecione a empresa que deseja fazer a importação."));
        return;
    }
    // Layouts without a file importer return here with no message. atualizaLayout has already
    // turned the button off for them.
    const auto importador = routing::import::importadorDeArquivo(empresa, layoutCode());
    if (!importador)
        return;
    // Unlike processing, this dialog gets no starting folder.
    const QString caminho = dialogs.openFile(tr("Abrir"), tr("Arquivos de Texto (*.txt *.TXT)"));
    if (caminho.isEmpty())
        return;
    try {
        const routing::import::ConferenciaRetorno conferencia = routing::import::confereRetorno(
            *importador->perfil, importador->le(caminho, routing::import::leArquivoRetorno(caminho), empresa));
        // A stack-local panel: it lives only for the modal call.
        TF_ConferenciaRetorno painel(conferencia, m_janela);
        dialogs.showModal(&painel);
    } catch (const routing::import::PathfindHeaderError &e) {
        dialogs.information(e.message());
    } catch (const std::exception &e) {
        dialogs.error(QCoreApplication::translate("norda::TF_ImportacaoRotas",
                                                  "Não foi possível importar o arquivo. Ocorreu o seguinte erro: ")
                      + errorMessage(e));
    }
}

QString AbaRoteirizados::buscaRotasVisilog() const
{
    const db::Dataset *parametros = m_janela->Q_Parametros;
    // The user and password are read from the parameters on each call. The dates go as the date
    // edits' displayed text, not as QDate values.
    return routing::import::buscaRotasVisilog(parametros->value(0, QStringLiteral("USUARIO_WS_VISILOG")).toString(),
                                              parametros->value(0, QStringLiteral("SENHA_WS_VISILOG")).toString(),
                                              m_janela->edtDataInicial->text(), m_janela->edtDataFinal->text());
}

void AbaRoteirizados::btnDetalhesRotaClick()
{
    // The panel gets the live dataset, so it sees the current row, and the layout is refreshed
    // before each show.
    F_RoteirizadosDetalhes->dsrRetorno = qryRetorno;
    F_RoteirizadosDetalhes->layoutCode = layoutCode();
    ui::Dialogs::instance().showModal(F_RoteirizadosDetalhes);
}

void AbaRoteirizados::btnExcluirRotaClick()
{
    // Needs a listed row, because the undo acts on the current row's ID_RETORNO_ROTEIRIZADOR.
    if (!qryRetorno->isOpen() || qryRetorno->isEmpty())
        return;
    ui::Dialogs &dialogs = ui::Dialogs::instance();
    const QString titulo = m_janela->windowTitle();
    if (!dialogs.question(tr("Deseja desfazer a rota importada pelo sistema?"), titulo))
        return;
    const QVariant id = qryRetorno->fieldByName(QStringLiteral("ID_RETORNO_ROTEIRIZADOR"));
    // The Ravex refusal comes after the user has confirmed. The id is already read by then, but
    // nothing is changed.
    if (layoutCode() == RoutingLayout::Ravex) {
        dialogs.information(tr("Processo desfazer rota Ravex não permitido."), titulo);
        return;
    }
    // An error of the undo goes to the error window: the refusal message is for a refusal.
    const routing::import::ResultadoDesfazer resultado = routing::import::desfazRetorno(id.toLongLong());
    // The list reloads before the outcome is shown, so the grid already reflects the undo, and for
    // Recusado it shows the updated inconsistencies.
    localiza();
    switch (resultado) {
    case routing::import::ResultadoDesfazer::Desfeito:
        dialogs.information(tr("Processo desfazer rota concluído."), titulo);
        break;
    case routing::import::ResultadoDesfazer::JaDesfeito:
        dialogs.information(tr("A rota já foi desfeita por outra sessão; não há nada a desfazer."), titulo);
        break;
    case routing::import::ResultadoDesfazer::Recusado:
        dialogs.information(tr("A rota não pode ser desfeita, verifique o motivo no campo inconsistências."), titulo);
        break;
    }
}

void AbaRoteirizados::btnVisualizarArqClick()
{
    if (!qryRetorno->isOpen() || qryRetorno->eof())
        return;
    const QByteArray arquivo = qryRetorno->fieldByName(QStringLiteral("ARQUIVO")).toByteArray();
    // habilitaVisualizarArquivo already turns the button off for empty content; here only a null
    // value stops the click.
    if (arquivo.isNull())
        return;
    const QString caminho =
        routing::import::gravaArquivoRetorno(qryRetorno->fieldByName(QStringLiteral("NOME_ARQUIVO")).toString(), arquivo);
    QDesktopServices::openUrl(QUrl::fromLocalFile(caminho));
}

} // namespace norda
