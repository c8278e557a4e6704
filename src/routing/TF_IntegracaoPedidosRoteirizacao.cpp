/*
 * Builds and drives the routing-integration window: pages for pending, blocked, sent and routed
 * orders and for initial loads, over datasets created in the constructor. Those datasets are bound
 * to the company and period chosen at the top. Choosing a company closes the lists searched for
 * another one and reopens the sales parameters; opening them reads the layout code, which decides
 * caption, tabs, button texts and, through atualizaBarra, which tool-bar buttons work. Searches,
 * selection buttons and exports act on the grid of the tab shown, reading its rows in display
 * order. Exports report to a progress panel that blocks user input and restore the grid's place
 * unless orders were registered.
 */
#include "TF_IntegracaoPedidosRoteirizacao.h"

#include "ExportReport.h"
#include "TF_ConferenciaExportacao.h"

#include "GridColumns.h"
#include "InitialLoads.h"
#include "OrderListSearch.h"
#include "OrderLists.h"
#include "OrderSelection.h"
#include "OrderSummary.h"
#include "RelatorioPedidosBloqueados.h"
#include "RoutingLayout.h"
#include "SentOrders.h"
#include "export/ArquivoExportacao.h"
#include "export/DiarioExportacao.h"
#include "export/OrderExport.h"
#include "frame/Errors.h"
#include "import/AbaRoteirizados.h"
#include "frame/FormatSettings.h"
#include "frame/GridExport.h"
#include "frame/SharedRoutines.h"
#include "frame/db/Dataset.h"
#include "frame/db/Statement.h"
#include "frame/ui/DataGrid.h"
#include "frame/ui/DateTyping.h"
#include "frame/ui/Dialogs.h"
#include "frame/ui/Guard.h"
#include "frame/ui/WindowSettings.h"
#include "monitoring/EnvioRavex.h"
#include "registry/TF_ConsultaClienteSefazMultiSelecao.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPrinter>
#include <QProgressBar>
#include <QScopeGuard>
#include <QShowEvent>
#include <QTableView>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace norda {

using routing::OrderList;
using routing::RoutingLayout;
using routing::SelectionAction;

namespace {

// Adds a text-only tool button to the parent's layout, which must already exist; the tooltip falls
// back to the caption.
QToolButton *panelButton(QWidget *parent, const QString &name, const QString &caption, const QString &hint = {})
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setText(caption);
    button->setToolTip(hint.isEmpty() ? caption : hint);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    parent->layout()->addWidget(button);
    return button;
}

// A horizontal row for buttons, 2 px above and below and flush at the sides; callers add the
// buttons and a closing stretch.
QFrame *buttonPanel(QWidget *parent, const QString &name)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(name);
    auto *layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 2, 0, 2);
    return panel;
}

// Date edits show the current short date format with a calendar popup, and each goes through
// ui::takeTypedDigits.
QDateEdit *dateEdit(QWidget *parent, const QString &name)
{
    auto *edit = new QDateEdit(parent);
    edit->setObjectName(name);
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(FormatSettings::current().shortDateFormat);
    ui::takeTypedDigits(edit);
    return edit;
}

// Each page gets a vertical layout, so callers can add widgets through its layout().
QWidget *page(QTabWidget *tabs, const QString &name, const QString &caption)
{
    auto *widget = new QWidget(tabs);
    widget->setObjectName(name);
    new QVBoxLayout(widget);
    tabs->addTab(widget, caption);
    return widget;
}

// A widget put on a tool bar is shown and hidden through its action.
void setToolBarWidgetVisible(QToolBar *bar, QWidget *widget, bool visible)
{
    for (QAction *action : bar->actions())
        if (bar->widgetForAction(action) == widget)
            action->setVisible(visible);
}

void setTabVisible(QTabWidget *tabs, QWidget *tab, bool visible) { tabs->setTabVisible(tabs->indexOf(tab), visible); }

// The window's progress panel as an export reports to it.
class PainelProgresso : public routing::writers::ExportProgress {
public:
    PainelProgresso(QFrame *painel, QProgressBar *barra, QLabel *legenda)
        : m_painel(painel), m_barra(barra), m_legenda(legenda)
    {
    }
    void start(const QString &caption, int maximum) override
    {
        m_painel->show();
        m_legenda->setText(caption);
        // A maximum of 0 or less becomes 1, so the bar shows an empty range rather than a busy
        // indicator. This is how start(caption, 0) shows the panel before a count is known.
        m_barra->setRange(0, qMax(maximum, 1));
        m_barra->setValue(0);
        repinta();
    }
    void step(int position) override
    {
        m_barra->setValue(position);
        repinta();
    }
    // Finishing only hides the panel, so it may be called more than once, as exportaMarcados does.
    void finish() override { m_painel->hide(); }

private:
    // The window repaints, but takes no clicks or keys while an export runs: a second "Gerar" or a
    // change of company in the middle of it would export the same orders twice.
    static void repinta() { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

    QFrame *m_painel;
    QProgressBar *m_barra;
    QLabel *m_legenda;
};

// The panel of an export of orders: its success texts wait for the one message that ends it.
class PainelRelatorio : public PainelProgresso {
public:
    using PainelProgresso::PainelProgresso;
    // Every success text is kept; callers show only the last one.
    void concluido(const QString &mensagem) override { m_mensagens << mensagem; }
    const QStringList &mensagens() const { return m_mensagens; }

private:
    QStringList m_mensagens;
};

// Marked rows of the whole list (0 for a closed one).
int marcadosNaLista(const db::Dataset &lista)
{
    int n = 0;
    if (lista.isOpen())
        for (int row = 0; row < lista.rowCount(); ++row)
            n += lista.value(row, QStringLiteral("SELECIONADO")).toInt() == 1 ? 1 : 0;
    return n;
}

// Order numbers of the rows, as the lists show them.
QStringList numerosPedidos(const db::Dataset &lista, const QList<int> &linhas)
{
    QStringList numeros;
    for (int linha : linhas)
        numeros << lista.value(linha, QStringLiteral("SEQUENCIAL_PEDIDO")).toString();
    return numeros;
}

} // namespace

TF_IntegracaoPedidosRoteirizacao::TF_IntegracaoPedidosRoteirizacao(QWidget *parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_IntegracaoPedidosRoteirizacao"));
    setWindowTitle(tr("Integração Roteirização"));
    // Every column of the pending list fits on a 1366x768 screen.
    resize(1340, 700);

    Q_Empresa = new db::Dataset(QStringLiteral("Q_Empresa"), db::sqlResource(QStringLiteral("routing/Q_Empresa")), this);
    Q_Parametros = new db::Dataset(QStringLiteral("Q_Parametros"), db::sqlResource(QStringLiteral("routing/Q_Parametros")), this);
    Q_Pedidos = routing::createOrderList(OrderList::Pending, this);
    Q_PedidosInconsistente = routing::createOrderList(OrderList::Blocked, this);
    Q_PedidosEnviados = routing::createOrderList(OrderList::Sent, this);
    qryProdutos = routing::createInitialLoadQuery(routing::InitialLoadQuery::Produtos, this);
    qryVeiculos = routing::createInitialLoadQuery(routing::InitialLoadQuery::Veiculos, this);
    Q_CargaIinicialCliente = routing::createInitialLoadQuery(routing::InitialLoadQuery::Clientes, this);
    qryCargaInicialProduto = routing::createInitialLoadQuery(routing::InitialLoadQuery::ProdutosDaCarga, this);

    B_Localizar = addToolButton(QStringLiteral("B_Localizar"), tr("&Localizar"), tr("Localizar Pedidos"));
    B_Gerar = addToolButton(QStringLiteral("B_Gerar"), tr("&Gerar"), tr("Gerar Arquivo Exportação"));
    B_ProcessarRetorno = addToolButton(QStringLiteral("B_ProcessarRetorno"), tr("&Processar Retorno"),
                                       tr("Processar Arquivo de Retorno"));

    pgPrincipal = new QTabWidget(this);
    pgPrincipal->setObjectName(QStringLiteral("pgPrincipal"));
    // The pages are built before the connections below, which need cmbEmpresa, pgPedidos and the
    // selection buttons to exist.
    tabPedidos = createPedidosPage();
    tbCargaInicial = createCargaInicialPage();
    workLayout()->addWidget(pgPrincipal, 1);
    pnlPesquisa = new routing::OrderListSearch(this);
    workLayout()->addWidget(pnlPesquisa);
    createProgressPanel();

    ui::connectGuarded(B_Localizar, &QToolButton::clicked, this, &TF_IntegracaoPedidosRoteirizacao::B_LocalizarClick);
    ui::connectGuarded(B_Gerar, &QToolButton::clicked, this, &TF_IntegracaoPedidosRoteirizacao::B_GerarClick);
    ui::connectGuarded(cmbEmpresa, &QComboBox::activated, this, &TF_IntegracaoPedidosRoteirizacao::cmbEmpresaCloseUp);
    // Both handlers on currentChanged run in connection order: the tool bar is updated first, then
    // entering Pedidos puts Pendentes in front.
    ui::connectGuarded(pgPrincipal, &QTabWidget::currentChanged, this, &TF_IntegracaoPedidosRoteirizacao::pgPrincipalChange);
    ui::connectGuarded(pgPrincipal, &QTabWidget::currentChanged, this, &TF_IntegracaoPedidosRoteirizacao::tabPedidosShow);
    ui::connectGuarded(pgPedidos, &QTabWidget::currentChanged, this, &TF_IntegracaoPedidosRoteirizacao::pgPedidosChange);
    ui::connectGuarded(Q_Parametros, &db::Dataset::opened, this, &TF_IntegracaoPedidosRoteirizacao::Q_ParametrosAfterOpen);
    ui::connectGuarded(Q_Pedidos, &db::Dataset::opened, this, &TF_IntegracaoPedidosRoteirizacao::Q_PedidosAfterOpen);
    ui::connectGuarded(Q_PedidosEnviados, &db::Dataset::opened, this,
                       &TF_IntegracaoPedidosRoteirizacao::Q_PedidosEnviadosAfterOpen);
    ui::connectGuarded(Q_PedidosInconsistente, &db::Dataset::opened, this,
                       &TF_IntegracaoPedidosRoteirizacao::Q_PedidosInconsistenteAfterOpen);
    ui::connectGuarded(b_SelecionarTodos, &QToolButton::clicked, this, &TF_IntegracaoPedidosRoteirizacao::b_SelecionarTodosClick);
    ui::connectGuarded(b_DesmarcarTodos, &QToolButton::clicked, this, &TF_IntegracaoPedidosRoteirizacao::b_DesmarcarTodosClick);
    ui::connectGuarded(b_InverterSelecao, &QToolButton::clicked, this, &TF_IntegracaoPedidosRoteirizacao::b_InverterSelecaoClick);
    ui::connectGuarded(b_SelecionarTodosEnviados, &QToolButton::clicked, this,
                       &TF_IntegracaoPedidosRoteirizacao::b_SelecionarTodosEnviadosClick);
    ui::connectGuarded(b_DesmarcarTodosEnviados, &QToolButton::clicked, this,
                       &TF_IntegracaoPedidosRoteirizacao::b_DesmarcarTodosEnviadosClick);
    ui::connectGuarded(b_InverterSelecaoEnviados, &QToolButton::clicked, this,
                       &TF_IntegracaoPedidosRoteirizacao::b_InverterSelecaoEnviadosClick);
    ui::connectGuarded(btnExportaExcel, &QToolButton::clicked, this, &TF_IntegracaoPedidosRoteirizacao::btnExportaExcelClick);
    ui::connectGuarded(SpeedButton1, &QToolButton::clicked, this, &TF_IntegracaoPedidosRoteirizacao::SpeedButton1Click);
    ui::connectGuarded(SpeedButton3, &QToolButton::clicked, this, &TF_IntegracaoPedidosRoteirizacao::SpeedButton3Click);

    pgPedidos->setCurrentWidget(tabPedidoPendente);
    m_settings = new ui::WindowSettings(this, usuarioBanco());
    m_settings->restore();
}

TF_IntegracaoPedidosRoteirizacao::~TF_IntegracaoPedidosRoteirizacao()
{
    // Settings are saved here only while the window is still shown; a hidden window already saved
    // them in hideEvent.
    if (isVisible())
        m_settings->save();
    delete m_settings;
}

QWidget *TF_IntegracaoPedidosRoteirizacao::createPedidosPage()
{
    QWidget *pedidos = page(pgPrincipal, QStringLiteral("tabPedidos"), tr("Pedidos"));

    pnlTop = new QFrame(pedidos);
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    auto *filter = new QHBoxLayout(pnlTop);
    filter->setContentsMargins(0, 0, 0, 0);
    cmbEmpresa = new QComboBox(pnlTop);
    cmbEmpresa->setObjectName(QStringLiteral("cmbEmpresa"));
    cmbEmpresa->setMinimumWidth(320);
    edtDataInicial = dateEdit(pnlTop, QStringLiteral("edtDataInicial"));
    edtDataFinal = dateEdit(pnlTop, QStringLiteral("edtDataFinal"));
    filter->addWidget(new QLabel(tr("Empresa"), pnlTop));
    filter->addWidget(cmbEmpresa);
    filter->addSpacing(12);
    filter->addWidget(new QLabel(tr("Período"), pnlTop));
    filter->addWidget(edtDataInicial);
    filter->addWidget(edtDataFinal);
    filter->addStretch(1);
    pedidos->layout()->addWidget(pnlTop);

    pgPedidos = new QTabWidget(pedidos);
    pgPedidos->setObjectName(QStringLiteral("pgPedidos"));
    pedidos->layout()->addWidget(pgPedidos);

    // createOrderTab sets cxGridPendentes through its reference parameter, so the grid exists
    // before createSummary and createMarcarGrupo use it.
    tabPedidoPendente = createOrderTab(QStringLiteral("tabPedidoPendente"), tr("Pendentes"), cxGridPendentes,
                                       QStringLiteral("cxGridPendentes"), Q_Pedidos, OrderList::Pending);
    lblResumoPendentes = createSummary(tabPedidoPendente, QStringLiteral("lblResumoPendentes"), cxGridPendentes, true);
    pnlBotoesSelecao = buttonPanel(tabPedidoPendente, QStringLiteral("pnlBotoesSelecao"));
    b_SelecionarTodos = panelButton(pnlBotoesSelecao, QStringLiteral("b_SelecionarTodos"), tr("Selecionar Todos"));
    b_DesmarcarTodos = panelButton(pnlBotoesSelecao, QStringLiteral("b_DesmarcarTodos"), tr("Desmarcar Todos"));
    b_InverterSelecao = panelButton(pnlBotoesSelecao, QStringLiteral("b_InverterSelecao"), tr("Inverter Seleção"));
    b_MarcarGrupo = createMarcarGrupo(pnlBotoesSelecao, QStringLiteral("b_MarcarGrupo"), cxGridPendentes);
    btnExportaExcel = panelButton(pnlBotoesSelecao, QStringLiteral("btnExportaExcel"),
                                  tr("Gerar arquivo de Conferência no Excel"));
    // The stretch after the buttons keeps them left-aligned.
    qobject_cast<QHBoxLayout *>(pnlBotoesSelecao->layout())->addStretch(1);
    tabPedidoPendente->layout()->addWidget(pnlBotoesSelecao);

    tabPedidosInconsistente = createOrderTab(QStringLiteral("tabPedidosInconsistente"), tr("Inconsistentes"),
                                             cxGridInconsistentes, QStringLiteral("cxGridInconsistentes"),
                                             Q_PedidosInconsistente, OrderList::Blocked);
    lblResumoInconsistentes = createSummary(tabPedidosInconsistente, QStringLiteral("lblResumoInconsistentes"),
                                            cxGridInconsistentes, false);
    QFrame *print = buttonPanel(tabPedidosInconsistente, QStringLiteral("pnlBotoesInconsistentes"));
    SpeedButton3 = panelButton(print, QStringLiteral("SpeedButton3"), tr("Imprimir"));
    qobject_cast<QHBoxLayout *>(print->layout())->addStretch(1);
    tabPedidosInconsistente->layout()->addWidget(print);

    tabPedidoEnviado = createOrderTab(QStringLiteral("tabPedidoEnviado"), tr("Enviados"), cxGridEnviados,
                                      QStringLiteral("cxGridEnviados"), Q_PedidosEnviados, OrderList::Sent);
    lblResumoEnviados = createSummary(tabPedidoEnviado, QStringLiteral("lblResumoEnviados"), cxGridEnviados, true);
    pnlBotoesSelecaoEnviados = buttonPanel(tabPedidoEnviado, QStringLiteral("pnlBotoesSelecaoEnviados"));
    b_SelecionarTodosEnviados = panelButton(pnlBotoesSelecaoEnviados, QStringLiteral("b_SelecionarTodosEnviados"),
                                            tr("Selecionar Todos"));
    b_DesmarcarTodosEnviados = panelButton(pnlBotoesSelecaoEnviados, QStringLiteral("b_DesmarcarTodosEnviados"),
                                           tr("Desmarcar Todos"));
    b_InverterSelecaoEnviados = panelButton(pnlBotoesSelecaoEnviados, QStringLiteral("b_InverterSelecaoEnviados"),
                                            tr("Inverter Seleção"));
    b_MarcarGrupoEnviados = createMarcarGrupo(pnlBotoesSelecaoEnviados, QStringLiteral("b_MarcarGrupoEnviados"),
                                              cxGridEnviados);
    SpeedButton1 = panelButton(pnlBotoesSelecaoEnviados, QStringLiteral("SpeedButton1"),
                               tr("Gerar arquivo de Conferência no Excel"));
    qobject_cast<QHBoxLayout *>(pnlBotoesSelecaoEnviados->layout())->addStretch(1);
    tabPedidoEnviado->layout()->addWidget(pnlBotoesSelecaoEnviados);
    auto *legenda = new QLabel(tr("Em vermelho: pedidos cancelados ou recusados depois do envio"), tabPedidoEnviado);
    legenda->setObjectName(QStringLiteral("lblLegendaEnviados"));
    legenda->setWordWrap(true);
    legenda->setStyleSheet(QStringLiteral("QLabel { color: red; }"));
    tabPedidoEnviado->layout()->addWidget(legenda);

    tabPedidoRoteirizado = page(pgPedidos, QStringLiteral("tabPedidoRoteirizado"), tr("Roteirizados"));
    // The routed tab's contents come from AbaRoteirizados, whose qryRetorno is also closed on a
    // change of company.
    abaRoteirizados = new AbaRoteirizados(this, tabPedidoRoteirizado);
    return pedidos;
}

QWidget *TF_IntegracaoPedidosRoteirizacao::createOrderTab(const QString &name, const QString &caption,
                                                          ui::DataGrid *&grid, const QString &gridName,
                                                          db::Dataset *list, OrderList kind)
{
    QWidget *tab = page(pgPedidos, name, caption);
    grid = new ui::DataGrid(tab);
    grid->setObjectName(gridName);
    grid->setColumns(routing::orderGridColumns(kind));
    grid->setDataset(list);
    // The blocked list gets neither status colours nor grouping, so it has no group totals.
    if (kind != OrderList::Blocked) {
        grid->setRowTextColor([list, kind](int row) {
            return routing::orderStatusColor(kind, list->value(row, QStringLiteral("SITUACAO")).toString());
        });
        grid->setGroupingEnabled(true);
        // The first total names no field and is labelled Pedidos; the others sum weight, volumes
        // and value in the same formats as the summary line.
        grid->setGroupTotals({{QString(), tr("Pedidos")},
                              {QStringLiteral("TOTAL_PESO"), tr("Peso"), QStringLiteral("##,##0.00")},
                              {QStringLiteral("TOTAL_QTDE"), tr("Volumes"), QStringLiteral("##,##0")},
                              {QStringLiteral("VALOR_TOTAL"), tr("Valor"), QStringLiteral("##,##0.00")}});
    }
    tab->layout()->addWidget(grid);
    return tab;
}

QLabel *TF_IntegracaoPedidosRoteirizacao::createSummary(QWidget *tab, const QString &name, ui::DataGrid *grid,
                                                       bool withMarks)
{
    auto *label = new QLabel(tab);
    label->setObjectName(name);
    tab->layout()->addWidget(label);
    // Marks, filters and searches come in bursts (a "select all" changes every row): the line is
    // worked out once the burst is over.
    auto *pending = new QTimer(label);
    // A single-shot, zero-interval timer restarted by each signal fires once when control returns
    // to the event loop, so a whole burst costs one recount.
    pending->setSingleShot(true);
    pending->setInterval(0);
    // The label is the timer's parent and the context of this connection, so both go away with the
    // label.
    connect(pending, &QTimer::timeout, label, [label, grid, withMarks] {
        label->setText(routing::summaryText(
            routing::summarizeOrders(*grid->dataset(), grid->rowsInDisplayOrder(), withMarks), withMarks));
    });
    auto later = [pending] { pending->start(); };
    // Opening, closing or any value change of the list, and any change in the rows the grid shows,
    // all schedule a recount.
    connect(grid->dataset(), &db::Dataset::opened, pending, later);
    connect(grid->dataset(), &db::Dataset::closed, pending, later);
    connect(grid->dataset(), &db::Dataset::valueChanged, pending, later);
    connect(grid, &ui::DataGrid::displayedRowsChanged, pending, later);
    return label;
}

QWidget *TF_IntegracaoPedidosRoteirizacao::createCargaInicialPage()
{
    QWidget *carga = page(pgPrincipal, QStringLiteral("tbCargaInicial"), tr("Carga Inicial"));
    pgCargaInicial = new QTabWidget(carga);
    pgCargaInicial->setObjectName(QStringLiteral("pgCargaInicial"));
    carga->layout()->addWidget(pgCargaInicial);

    tbProdutos = page(pgCargaInicial, QStringLiteral("tbProdutos"), tr("Produtos"));
    cxGridCargaProduto = new ui::DataGrid(tbProdutos);
    cxGridCargaProduto->setObjectName(QStringLiteral("cxGridCargaProduto"));
    cxGridCargaProduto->setColumns(routing::productGroupColumns());
    cxGridCargaProduto->setDataset(qryProdutos);
    tbProdutos->layout()->addWidget(cxGridCargaProduto);
    QFrame *produtos = createLoadSelectionPanel(tbProdutos, QStringLiteral("Produtos"), cxGridCargaProduto,
                                                lblOcultosProdutos);
    btnCargaProdutos = panelButton(produtos, QStringLiteral("btnCargaProdutos"), tr("Gerar Carga"));

    tbVeiculos = page(pgCargaInicial, QStringLiteral("tbVeiculos"), tr("Veículos"));
    cxGridCargaVeiculo = new ui::DataGrid(tbVeiculos);
    cxGridCargaVeiculo->setObjectName(QStringLiteral("cxGridCargaVeiculo"));
    // Vehicle columns start without the Ravex id; Q_ParametrosAfterOpen adds it for a layout that
    // sends through the API.
    setVehicleColumns(false);
    cxGridCargaVeiculo->setDataset(qryVeiculos);
    tbVeiculos->layout()->addWidget(cxGridCargaVeiculo);
    QFrame *veiculos = createLoadSelectionPanel(tbVeiculos, QStringLiteral("Veiculos"), cxGridCargaVeiculo,
                                                lblOcultosVeiculos);
    btnCargaVeiculos = panelButton(veiculos, QStringLiteral("btnCargaVeiculos"), tr("Gerar Carga"));

    tbCargaClientes = page(pgCargaInicial, QStringLiteral("tbCargaClientes"), tr("Clientes"));
    cxGrid1 = new ui::DataGrid(tbCargaClientes);
    cxGrid1->setObjectName(QStringLiteral("cxGrid1"));
    cxGrid1->setColumns(routing::initialClientColumns());
    cxGrid1->setDataset(Q_CargaIinicialCliente);
    tbCargaClientes->layout()->addWidget(cxGrid1);
    QFrame *clientes = buttonPanel(tbCargaClientes, QStringLiteral("pnlCargaClientes"));
    cxDtInicialCargaDados = dateEdit(clientes, QStringLiteral("cxDtInicialCargaDados"));
    cxDtFinalCargaDados = dateEdit(clientes, QStringLiteral("cxDtFinalCargaDados"));
    clientes->layout()->addWidget(new QLabel(tr("Clientes com Fatramento entre"), clientes));
    clientes->layout()->addWidget(cxDtInicialCargaDados);
    clientes->layout()->addWidget(new QLabel(tr("e"), clientes));
    clientes->layout()->addWidget(cxDtFinalCargaDados);
    SpeedButton2 = panelButton(clientes, QStringLiteral("SpeedButton2"), tr("Gerar Carga"));
    qobject_cast<QHBoxLayout *>(clientes->layout())->addStretch(1);
    tbCargaClientes->layout()->addWidget(clientes);

    ui::connectGuarded(pgCargaInicial, &QTabWidget::currentChanged, this,
                       &TF_IntegracaoPedidosRoteirizacao::pgCargaInicialChange);
    ui::connectGuarded(btnCargaProdutos, &QToolButton::clicked, this, &TF_IntegracaoPedidosRoteirizacao::btnCargaProdutosClick);
    ui::connectGuarded(btnCargaVeiculos, &QToolButton::clicked, this, &TF_IntegracaoPedidosRoteirizacao::btnCargaVeiculosClick);
    ui::connectGuarded(SpeedButton2, &QToolButton::clicked, this, &TF_IntegracaoPedidosRoteirizacao::SpeedButton2Click);
    return carga;
}

// The selection buttons under a load grid, then (right-aligned) the count of marked rows the
// grid's filter hides; the caller adds the load button after it.
QFrame *TF_IntegracaoPedidosRoteirizacao::createLoadSelectionPanel(QWidget *tab, const QString &suffix,
                                                                   ui::DataGrid *grid, QLabel *&hidden)
{
    QFrame *panel = buttonPanel(tab, QStringLiteral("pnlCarga") + suffix);
    // The three selection buttons; each object name gets the suffix, e.g.
    // btnSelecionarTodosProdutos.
    const struct {
        const char *name;
        QString caption;
        SelectionAction action;
    } buttons[] = {{"btnSelecionarTodos", tr("Selecionar Todos"), SelectionAction::Select},
                   {"btnDesmarcarTodos", tr("Desmarcar Todos"), SelectionAction::Clear},
                   {"btnInverterSelecao", tr("Inverter Seleção"), SelectionAction::Invert}};
    for (const auto &b : buttons) {
        QToolButton *button = panelButton(panel, QString::fromLatin1(b.name) + suffix, b.caption);
        // The array is local to this call, so the lambda keeps its own copy of the action rather
        // than a reference into the array.
        const SelectionAction action = b.action;
        connect(button, &QToolButton::clicked, this, [this, grid, action] {
            ui::guarded([&] {
                // Load lists are marked through marcaRegistros, which is given the progress panel;
                // the order grids use markRows directly.
                PainelProgresso progresso(pnlProgressBar, cxProgressBar, cxLblProgressBar);
                routing::marcaRegistros(*grid->dataset(), grid->rowsInDisplayOrder(), action, progresso);
            });
        });
    }
    qobject_cast<QHBoxLayout *>(panel->layout())->addStretch(1);
    hidden = new QLabel(panel);
    hidden->setObjectName(QStringLiteral("lblOcultos") + suffix);
    hidden->hide();
    panel->layout()->addWidget(hidden);
    // The grid's list goes before the grid when the window is destroyed.
    auto count = [grid, hidden, list = QPointer<db::Dataset>(grid->dataset())] {
        // The QPointer turns null once the list is deleted, so a late markChanged or
        // displayedRowsChanged counts 0 instead of reading a deleted list.
        const int n = list && list->isOpen() ? routing::marcadosOcultos(*list, grid->rowsInDisplayOrder()) : 0;
        hidden->setText(tr("Marcados fora do filtro: %1").arg(n));
        // The label shows only while at least one marked row is hidden.
        hidden->setVisible(n > 0);
    };
    connect(grid, &ui::DataGrid::markChanged, hidden, count);
    connect(grid, &ui::DataGrid::displayedRowsChanged, hidden, count);
    tab->layout()->addWidget(panel);
    return panel;
}

void TF_IntegracaoPedidosRoteirizacao::setVehicleColumns(bool withRavexId)
{
    using routing::textColumn;
    // The mark column and the code always come first; the Ravex id, when asked for, goes right
    // after the code.
    QList<ui::DataGrid::Column> columns{routing::markColumn(), textColumn(QStringLiteral("CODIGO"), tr("Código"))};
    if (withRavexId)
        columns << textColumn(QStringLiteral("ID_INTEGRACAO_RAVEX"), tr("ID Ravex"));
    columns << textColumn(QStringLiteral("DENOMINACAO"), tr("Descrição"))
            << textColumn(QStringLiteral("NUMERO_PLACA"), tr("Placa")) << textColumn(QStringLiteral("UF_PLACA"), tr("UF"))
            << textColumn(QStringLiteral("MODELO"), tr("Modelo"))
            << textColumn(QStringLiteral("PROPRIETARIO"), tr("Proprietário"));
    cxGridCargaVeiculo->setColumns(columns);
}

void TF_IntegracaoPedidosRoteirizacao::createProgressPanel()
{
    pnlProgressBar = new QFrame(this);
    pnlProgressBar->setObjectName(QStringLiteral("pnlProgressBar"));
    auto *layout = new QVBoxLayout(pnlProgressBar);
    layout->setContentsMargins(0, 2, 0, 2);
    cxLblProgressBar = new QLabel(pnlProgressBar);
    cxLblProgressBar->setObjectName(QStringLiteral("cxLblProgressBar"));
    cxLblProgressBar->setStyleSheet(QStringLiteral("QLabel { color: navy; font-weight: bold; }"));
    cxProgressBar = new QProgressBar(pnlProgressBar);
    cxProgressBar->setObjectName(QStringLiteral("cxProgressBar"));
    layout->addWidget(cxLblProgressBar);
    layout->addWidget(cxProgressBar);
    workLayout()->addWidget(pnlProgressBar);
    // Hidden until an export or load shows it through PainelProgresso.
    pnlProgressBar->hide();
}

QVariant TF_IntegracaoPedidosRoteirizacao::selectedCompany() const
{
    // Null when no company is chosen; otherwise the CODIGO_EMPRESA that FormShow stored with the
    // item.
    return cmbEmpresa->currentIndex() < 0 ? QVariant() : cmbEmpresa->currentData();
}

int TF_IntegracaoPedidosRoteirizacao::layoutCode() const
{
    // 0 before the parameters are read or when the company has no parameter row, which matches
    // none of RoutingLayout's codes.
    if (!Q_Parametros->isOpen() || Q_Parametros->isEmpty())
        return 0;
    return RoutingLayout(Q_Parametros->value(0, QStringLiteral("LAYOUT_EXPORTACAO_DADOS"))).code();
}

QString TF_IntegracaoPedidosRoteirizacao::pastaExportacao() const
{
    // Read when an export asks for it: a folder changed in the sales parameters while the window
    // is open is the one written to.
    if (!Q_Parametros->isOpen() || Q_Parametros->isEmpty())
        return {};
    // The query is bound to the company now chosen in the combo.
    return db::Statement(QStringLiteral("SELECT caminho_gravacao_arquivo_exp FROM norda_ven.parametros"
                                        " WHERE codigo_empresa = :CODIGO_EMPRESA"))
        .bind(QStringLiteral("CODIGO_EMPRESA"), selectedCompany())
        .scalar()
        .toString();
}

void TF_IntegracaoPedidosRoteirizacao::showEvent(QShowEvent *event)
{
    TF_Single_Form5::showEvent(event);
    // Only a show the application asks for runs FormShow; a show from the window system, such as
    // restoring from minimised, keeps the window's state.
    if (!event->spontaneous())
        ui::guarded([this] { FormShow(); });
}

void TF_IntegracaoPedidosRoteirizacao::hideEvent(QHideEvent *event)
{
    // As with showing, only a hide the application asks for saves the settings.
    if (!event->spontaneous())
        m_settings->save();
    TF_Single_Form5::hideEvent(event);
}

int TF_IntegracaoPedidosRoteirizacao::marcados() const
{
    int n = 0;
    // Marks on the pending, sent, product and vehicle lists count; a closed list adds 0 through
    // marcadosNaLista.
    for (const db::Dataset *lista : {Q_Pedidos, Q_PedidosEnviados, qryProdutos, qryVeiculos})
        n += marcadosNaLista(*lista);
    return n;
}

void TF_IntegracaoPedidosRoteirizacao::reject()
{
    // A hidden window closes without asking; declining the question keeps the window open with its
    // marks.
    const int n = isVisible() ? marcados() : 0;
    if (n > 0
        && !ui::Dialogs::instance().question(
            tr("Há %n registro(s) marcado(s). Fechar a tela e perder as marcações?", nullptr, n)))
        return;
    TF_Single_Form5::reject();
}

void TF_IntegracaoPedidosRoteirizacao::FormShow()
{
    // The company list is read again at each show and the combo refilled, with each code stored as
    // item data for findData below.
    Q_Empresa->open();
    cmbEmpresa->clear();
    for (int row = 0; row < Q_Empresa->rowCount(); ++row)
        cmbEmpresa->addItem(Q_Empresa->value(row, QStringLiteral("DESCRICAO")).toString(),
                            Q_Empresa->value(row, QStringLiteral("CODIGO_EMPRESA")).toLongLong());
    // The company from empresaAtual is preselected when the combo has it; otherwise findData gives
    // -1 and nothing is selected.
    const QVariant current = empresaAtual();
    cmbEmpresa->setCurrentIndex(current.isNull() ? -1 : cmbEmpresa->findData(current.toLongLong()));
    // Called by hand because setCurrentIndex does not emit activated, the signal wired to this
    // handler.
    cmbEmpresaCloseUp();
    // Comes after cmbEmpresaCloseUp, since pastaExportacao gives an empty folder while
    // Q_Parametros is closed.
    routing::concluiExportacoesPendentes(pastaExportacao());

    // Each date is read from the server's clock. The order period defaults to the last 30 days and
    // the client load to the last 360.
    const auto serverDate = [] { return dataHoraServidor().date(); };
    edtDataInicial->setDate(serverDate().addDays(-30));
    edtDataFinal->setDate(serverDate());
    cxDtInicialCargaDados->setDate(serverDate().addDays(-360));
    cxDtFinalCargaDados->setDate(serverDate());

    // Going to Pedidos first makes the switch to Carga Inicial a real change, so pgPrincipalChange
    // and the initial-load handler run. The switch back then lets tabPedidosShow put Pendentes in
    // front.
    pgPrincipal->setCurrentWidget(tabPedidos);
    pgPedidos->setCurrentWidget(tabPedidoPendente);
    pnlProgressBar->hide();
    pgPrincipal->setCurrentWidget(tbCargaInicial);
    pgPrincipal->setCurrentWidget(tabPedidos);
}

void TF_IntegracaoPedidosRoteirizacao::cmbEmpresaCloseUp()
{
    // The lists (and their marks) belong to the company they were searched for: an export must
    // never take the orders of one company with the parameters of another.
    for (db::Dataset *list : {Q_Pedidos, Q_PedidosEnviados, Q_PedidosInconsistente, abaRoteirizados->qryRetorno})
        if (list->param(QStringLiteral("CODIGO_EMPRESA")) != selectedCompany())
            list->close();
    // Lists searched for the company now chosen stay open with their marks. Closing the parameters
    // first makes them reopen even for the same company, so Q_ParametrosAfterOpen reapplies the
    // layout on every selection.
    Q_Parametros->close();
    Q_Parametros->setParam(QStringLiteral("CODIGO_EMPRESA"), selectedCompany());
    Q_Parametros->open();
}

void TF_IntegracaoPedidosRoteirizacao::Q_ParametrosAfterOpen()
{
    // The whole layout table follows the selected company, so captions, buttons and tabs always
    // belong to the company whose orders an export takes.
    const RoutingLayout layout(layoutCode());
    // A layout without a caption falls back to the generic title.
    setWindowTitle(layout.caption().isEmpty() ? tr("Integração Roteirização") : layout.caption());
    const bool api = layout.sendsThroughApi();
    // A layout that sends through the API takes neither product nor client loads.
    setTabVisible(pgCargaInicial, tbProdutos, !api);
    setTabVisible(pgCargaInicial, tbCargaClientes, !api);
    // The vehicle columns are rebuilt only when the Ravex id column's presence differs from what
    // the layout needs, so selecting the same company again leaves the grid's columns alone.
    const auto columns = cxGridCargaVeiculo->columns();
    const bool ravexColumn = std::any_of(columns.cbegin(), columns.cend(), [](const ui::DataGrid::Column &column) {
        return column.field == u"ID_INTEGRACAO_RAVEX";
    });
    if (api != ravexColumn)
        setVehicleColumns(api);
    B_Gerar->setText(api ? tr("Enviar") : tr("&Gerar"));
    btnCargaVeiculos->setText(api ? tr("Enviar") : tr("Gerar Carga"));
    setToolBarWidgetVisible(toolBar(), B_ProcessarRetorno, layout.showsRouteReturns());
    setTabVisible(pgPedidos, tabPedidoRoteirizado, layout.showsRouteReturns());
    setTabVisible(pgPrincipal, tbCargaInicial, layout.showsInitialLoads());
    // The tool bar depends on the layout just read as well as on the page shown.
    atualizaBarra();
}

void TF_IntegracaoPedidosRoteirizacao::atualizaBarra()
{
    // Each tool-bar button acts on the page shown; where it has nothing to act on it is off and
    // its hint says where it works.
    const RoutingLayout layout(layoutCode());
    const bool cargaInicial = pgPrincipal->currentWidget() == tbCargaInicial;
    QWidget *aba = pgPedidos->currentWidget();
    QString dicaGerar;
    bool gera = false;
    // On the initial-load page Gerar stays off whatever the layout.
    if (cargaInicial) {
        dicaGerar = tr("Na aba Carga Inicial cada carga é gerada pelo botão \"Gerar Carga\" da sua aba.");
    } else if (layout.sendsThroughApi()) {
        // For Ravex only the pending tab sends; there is no re-send from Enviados.
        gera = aba == tabPedidoPendente;
        dicaGerar = gera ? tr("Enviar os pedidos marcados à Ravex") : tr("Envia os pedidos marcados na aba Pendentes.");
    } else {
        // File layouts export from Pendentes and re-send from Enviados; Inconsistentes and
        // Roteirizados leave Gerar off.
        gera = aba == tabPedidoPendente || aba == tabPedidoEnviado;
        dicaGerar = gera ? tr("Gerar Arquivo Exportação")
                         : tr("Gera o arquivo dos pedidos marcados na aba Pendentes ou reenvia os marcados na aba Enviados.");
    }
    B_Gerar->setEnabled(gera);
    B_Gerar->setToolTip(dicaGerar);
    B_Localizar->setToolTip(cargaInicial ? tr("Localizar os registros da aba mostrada") : tr("Localizar Pedidos"));
    abaRoteirizados->atualizaLayout(layout.code());
    // Only layouts that show the return button need it turned off here; for the others the button
    // is hidden.
    if (cargaInicial && layout.showsRouteReturns()) {
        B_ProcessarRetorno->setEnabled(false);
        B_ProcessarRetorno->setToolTip(tr("O retorno é processado na página Pedidos."));
    }
}

void TF_IntegracaoPedidosRoteirizacao::pgPrincipalChange()
{
    atualizaBarra();
    if (pgPrincipal->currentWidget() != tbCargaInicial)
        return;
    // The vehicle tab's visibility is set from the current layout each time the page is entered;
    // Roadnet hides it.
    setTabVisible(pgCargaInicial, tbVeiculos, RoutingLayout(layoutCode()).takesVehicleLoad());
    // Called by hand, since coming back to the page does not change pgCargaInicial's current tab
    // and so emits nothing.
    pgCargaInicialChange();
}

void TF_IntegracaoPedidosRoteirizacao::tabPedidosShow()
{
    // Entering Pedidos always starts on Pendentes, whichever sub-tab was left in front.
    if (pgPrincipal->currentWidget() == tabPedidos)
        pgPedidos->setCurrentWidget(tabPedidoPendente);
}

db::Dataset *TF_IntegracaoPedidosRoteirizacao::activeList() const
{
    // Null for Roteirizados, which has no order list of its own here.
    return pgPedidos->currentWidget() == tabPedidoPendente   ? Q_Pedidos
        : pgPedidos->currentWidget() == tabPedidoEnviado        ? Q_PedidosEnviados
        : pgPedidos->currentWidget() == tabPedidosInconsistente ? Q_PedidosInconsistente
                                                                : nullptr;
}

bool TF_IntegracaoPedidosRoteirizacao::searchedForFilter(const db::Dataset &list) const
{
    // True only when the list is open for exactly the company and dates now in the filter; a
    // change to either makes it stale.
    return list.isOpen() && list.param(QStringLiteral("CODIGO_EMPRESA")) == selectedCompany()
        && list.param(QStringLiteral("DATA_INICIAL")).toDate() == edtDataInicial->date()
        && list.param(QStringLiteral("DATA_FINAL")).toDate() == edtDataFinal->date();
}

void TF_IntegracaoPedidosRoteirizacao::pgPedidosChange()
{
    atualizaBarra();
    // A list shown for the first time for this company and period is searched, so that a tab
    // never opens empty when it has orders.
    const bool consulta = pgPedidos->currentWidget() == tabPedidoEnviado
        || pgPedidos->currentWidget() == tabPedidosInconsistente;
    // isVisible keeps tab switches made before the window is shown from searching. activeList is
    // never null here, because only Enviados and Inconsistentes pass.
    if (consulta && isVisible() && !searchedForFilter(*activeList()))
        B_LocalizarClick();
}

void TF_IntegracaoPedidosRoteirizacao::B_LocalizarClick()
{
    // On the initial-load page the search belongs to the list of the sub-tab shown.
    if (pgPrincipal->currentWidget() == tbCargaInicial) {
        if (pgCargaInicial->currentWidget() == tbCargaClientes) {
            // Clients are opened for the load's own date range, not the order period.
            refreshClientesCarga();
        } else {
            db::Dataset *lista = pgCargaInicial->currentWidget() == tbProdutos ? qryProdutos : qryVeiculos;
            // Closing and opening reads the product or vehicle list again, dropping its marks.
            lista->close();
            lista->open();
        }
        return;
    }
    if (db::Dataset *list = activeList()) {
        if (edtDataFinal->date() < edtDataInicial->date()) {
            ui::Dialogs::instance().error(
                tr("OPERAÇÃO NÃO PERMITIDA! A data final do período é anterior à data inicial. Por favor verifique."));
            // SilentAbort ends the handler after the user has been told; exportaMarcados catches
            // it when it searches after an export.
            throw SilentAbort();
        }
        // The list's parameters take the filter's company and dates here, which is what
        // searchedForFilter later compares.
        routing::bindSearch(*list, selectedCompany(), edtDataInicial->date(), edtDataFinal->date());
        // A false result from the search panel returns at once, skipping the scroll to the top and
        // the hiding of the progress panel.
        if (!pnlPesquisa->search(*list))
            return;
        // Only the grid over this list goes to its first row.
        for (ui::DataGrid *grid : {cxGridPendentes, cxGridEnviados, cxGridInconsistentes})
            if (grid->dataset() == list)
                grid->goToTop();
    } else if (pgPedidos->currentWidget() == tabPedidoRoteirizado) {
        abaRoteirizados->localiza();
    }
    pnlProgressBar->hide();
    // Lets the grids repaint with their new rows before the handler returns.
    QApplication::processEvents();
}

void TF_IntegracaoPedidosRoteirizacao::B_GerarClick()
{
    // Gerar acts only on the Pedidos page.
    if (pgPrincipal->currentWidget() != tabPedidos)
        return;
    // Ravex sends only from Pendentes; file layouts export Pendentes and re-send Enviados; any
    // other sub-tab does nothing.
    if (RoutingLayout(layoutCode()).sendsThroughApi()) {
        if (pgPedidos->currentWidget() == tabPedidoPendente)
            enviaPedidosRavex();
    } else if (pgPedidos->currentWidget() == tabPedidoPendente)
        exportaMarcados(cxGridPendentes);
    else if (pgPedidos->currentWidget() == tabPedidoEnviado)
        exportaMarcados(cxGridEnviados);
}

void TF_IntegracaoPedidosRoteirizacao::exportaMarcados(ui::DataGrid *grid)
{
    db::Dataset &lista = *grid->dataset();
    const bool pendentes = grid == cxGridPendentes;
    // The report panel collects the success texts shown in the closing message.
    PainelRelatorio progresso(pnlProgressBar, cxProgressBar, cxLblProgressBar);
    // Unless orders were registered, the list, its marks and the user's place in it stay as they
    // were: a cancel or a refusal loses none of the user's work.
    const ui::DataGrid::Place lugar = grid->place();
    bool registrou = false;
    // The guard runs on every way out, including exceptions from the checks below. It hides the
    // progress panel and, when nothing was registered, returns the grid to its saved place.
    const auto restaura = qScopeGuard([&] {
        progresso.finish();
        if (!registrou)
            grid->restorePlace(lugar);
    });

    // Refused before anything is asked or written: no marked order, or no export folder.
    const QList<int> linhas = grid->rowsInDisplayOrder();
    // Marked rows among those the grid shows, in display order; marked rows hidden by the filter
    // are not exported.
    const QList<int> marcadas = routing::OrderExport::linhasMarcadas(lista, linhas);
    routing::OrderExport::exigePedidoMarcado(int(marcadas.size()), progresso);
    routing::exigePastaExportacao(pastaExportacao(), progresso);

    // Shows the panel with an empty caption before the customer check and the export begin.
    progresso.start(QString(), 0);
    QList<int> retiradas;
    QList<int> restantes = marcadas;
    if (pendentes) {
        {
            // The check sits in its own block so that its window is destroyed before the export
            // starts.
            registry::TF_ConsultaClienteSefazMultiSelecao consulta(this);
            consulta.gerenciaConsultaClienteSefaz(lista, linhas);
            // Left with Esc or the title bar: nothing exported, the marks as they are.
            if (consulta.exportacaoCancelada())
                return;
        }
        // The check may unmark orders, so the marked rows are read again. For example, 5 marked
        // with 2 unmarked by the check leave 3 to export and 2 named as withdrawn in the report.
        restantes = routing::OrderExport::linhasMarcadas(lista, linhas);
        for (int linha : marcadas)
            if (!restantes.contains(linha))
                retiradas << linha;
        // Every marked order may have been blocked.
        routing::OrderExport::exigePedidoMarcado(int(restantes.size()), progresso);
    }

    // Pending orders pass the findings panel and a question before exporting; sent ones go through
    // reenviaPedidos, which asks its own question.
    const routing::OrderExport::Resultado resultado =
        pendentes ? geraExportacao(restantes, progresso)
                  : routing::reenviaPedidos(selectedCompany().toInt(), layoutCode(), pastaExportacao(), lista,
                                            restantes, progresso);
    // No registered order, a declined question included, leaves through the guard, which restores
    // the grid.
    if (resultado.pedidos == 0)
        return;
    // From here the grid keeps its new state, since the search below reads the list again.
    registrou = true;
    progresso.finish();
    // Order numbers are read before the search, while the rows still index the list as it was
    // exported.
    const QStringList numerosRetirados = numerosPedidos(lista, retiradas);
    try {
        B_LocalizarClick();
    } catch (const SilentAbort &) {
        // The period was changed into a refused one meanwhile (the user was told); the export
        // itself is done and is reported all the same.
    }

    // Only the last success text reaches the report; an export that gave none gets an empty one.
    const QString sucesso = progresso.mensagens().isEmpty() ? QString() : progresso.mensagens().constLast();
    // The folder opens only when the user takes the message's action.
    if (ui::Dialogs::instance().informationWithAction(routing::exportReport(sucesso, resultado, numerosRetirados),
                                                      tr("Abrir pasta")))
        QDesktopServices::openUrl(QUrl::fromLocalFile(routing::exportFolder(resultado)));
}

routing::OrderExport::Resultado TF_IntegracaoPedidosRoteirizacao::geraExportacao(const QList<int> &linhas,
                                                                               routing::writers::ExportProgress &progress)
{
    // The pre-flight findings come before the question; the user may export anyway or stop here.
    if (!TF_ConferenciaExportacao::aprova(
            routing::confereExportacao(selectedCompany().toInt(), layoutCode(), *Q_Pedidos, linhas), this))
        return {};
    // Comes after the findings panel, so a stop there never reaches this question.
    if (!ui::Dialogs::instance().question(
            tr("Confirma a geração dos Arquivos de Roteirização de Remessa para os pedidos selecionados?")))
        return {};
    // The folder is read again at this point, so the export writes to the one in the parameters
    // now.
    return routing::OrderExport(selectedCompany().toInt(), layoutCode(), pastaExportacao(), *Q_Pedidos, linhas, progress)
        .executa();
}

void TF_IntegracaoPedidosRoteirizacao::enviaPedidosRavex()
{
    // The marked pending orders the grid shows, in display order, one by one after the user
    // confirms their count: nothing unmarked is ever sent.
    QList<qlonglong> pedidos;
    // Each marked pending row the grid shows contributes its order number, in display order.
    for (int row : routing::OrderExport::linhasMarcadas(*Q_Pedidos, cxGridPendentes->rowsInDisplayOrder()))
        pedidos << Q_Pedidos->value(row, QStringLiteral("SEQUENCIAL_PEDIDO")).toLongLong();
    // No progress panel is involved here, so the check gets ExportProgress::none().
    routing::OrderExport::exigePedidoMarcado(int(pedidos.size()), routing::writers::ExportProgress::none());
    if (!ui::Dialogs::instance().question(tr("Confirma o envio de %n pedido(s) marcado(s) à Ravex?", nullptr, int(pedidos.size()))))
        return;
    // The list is searched again after the send.
    monitoring::enviaPedidosRavex(this, selectedCompany().toInt(), pedidos);
    B_LocalizarClick();
}

void TF_IntegracaoPedidosRoteirizacao::marcaGrid(ui::DataGrid *grid, SelectionAction action)
{
    // Every row the grid shows, grouped or not; a group alone is "Marcar grupo".
    routing::markRows(*grid->dataset(), grid->rowsInDisplayOrder(), action);
}

QToolButton *TF_IntegracaoPedidosRoteirizacao::createMarcarGrupo(QWidget *panel, const QString &name, ui::DataGrid *grid)
{
    QToolButton *button = panelButton(panel, name, tr("Marcar grupo"));
    // Only a grouped list has groups: off otherwise, and the hint says how to get one.
    auto atualiza = [button, grid] {
        const bool agrupado = !grid->groupField().isEmpty();
        button->setEnabled(agrupado);
        button->setToolTip(agrupado ? tr("Marca os pedidos do grupo da linha atual")
                                    : tr("Agrupe a lista por uma coluna para marcar um grupo."));
    };
    // Sets the starting state once; afterwards it follows each change of the displayed rows.
    atualiza();
    connect(grid, &ui::DataGrid::displayedRowsChanged, button, atualiza);
    // Marking a group only ever selects: its rows are set to 1, never cleared or inverted.
    connect(button, &QToolButton::clicked, this, [grid] {
        ui::guarded([grid] { routing::markRows(*grid->dataset(), grid->rowsOfCurrentGroup(), SelectionAction::Select); });
    });
    return button;
}

void TF_IntegracaoPedidosRoteirizacao::b_SelecionarTodosClick() { marcaGrid(cxGridPendentes, SelectionAction::Select); }
void TF_IntegracaoPedidosRoteirizacao::b_DesmarcarTodosClick() { marcaGrid(cxGridPendentes, SelectionAction::Clear); }
void TF_IntegracaoPedidosRoteirizacao::b_InverterSelecaoClick() { marcaGrid(cxGridPendentes, SelectionAction::Invert); }

void TF_IntegracaoPedidosRoteirizacao::b_SelecionarTodosEnviadosClick()
{
    marcaGrid(cxGridEnviados, SelectionAction::Select);
}

void TF_IntegracaoPedidosRoteirizacao::b_DesmarcarTodosEnviadosClick()
{
    marcaGrid(cxGridEnviados, SelectionAction::Clear);
}

void TF_IntegracaoPedidosRoteirizacao::b_InverterSelecaoEnviadosClick()
{
    marcaGrid(cxGridEnviados, SelectionAction::Invert);
}

// Each list's quantity formats are applied to its grid every time the list opens.
void TF_IntegracaoPedidosRoteirizacao::Q_PedidosAfterOpen() { routing::applyQuantityFormats(*cxGridPendentes); }
void TF_IntegracaoPedidosRoteirizacao::Q_PedidosEnviadosAfterOpen() { routing::applyQuantityFormats(*cxGridEnviados); }

void TF_IntegracaoPedidosRoteirizacao::Q_PedidosInconsistenteAfterOpen()
{
    routing::applyQuantityFormats(*cxGridInconsistentes);
}

// Initial loads, the re-send of sent orders, the check spreadsheets and the blocked-orders print.

void TF_IntegracaoPedidosRoteirizacao::pgCargaInicialChange()
{
    // A list is read the first time its sub-tab is shown; marks live until the list is read again.
    if (pgCargaInicial->currentWidget() == tbProdutos && !qryProdutos->isOpen())
        qryProdutos->open();
    else if (pgCargaInicial->currentWidget() == tbVeiculos && !qryVeiculos->isOpen())
        qryVeiculos->open();
}

void TF_IntegracaoPedidosRoteirizacao::refreshClientesCarga()
{
    // The client list follows the selected company and the load's own dates.
    routing::abreClientesDoPeriodo(*Q_CargaIinicialCliente, selectedCompany(), cxDtInicialCargaDados->date(),
                                   cxDtFinalCargaDados->date());
}

void TF_IntegracaoPedidosRoteirizacao::concluiCarga(const QString &arquivo, const QStringList &mensagens, int registros)
{
    // A load ends as an export does: one message with the folder, the file and its lines, and
    // "Abrir pasta"; nothing when the user declined.
    if (arquivo.isEmpty())
        return;
    // The folder opened by the action is the file's own folder.
    if (ui::Dialogs::instance().informationWithAction(
            routing::loadReport(mensagens.isEmpty() ? QString() : mensagens.constLast(), arquivo, registros),
            tr("Abrir pasta")))
        QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(arquivo).absolutePath()));
}

void TF_IntegracaoPedidosRoteirizacao::btnCargaProdutosClick()
{
    PainelRelatorio progresso(pnlProgressBar, cxProgressBar, cxLblProgressBar);
    // The load is made from the marked products of qryProdutos, with qryCargaInicialProduto passed
    // alongside.
    const QString arquivo = routing::cargaProdutos(layoutCode(), pastaExportacao(), selectedCompany().toInt(),
                                                   *qryProdutos, *qryCargaInicialProduto, progresso, windowTitle());
    progresso.finish();
    // The product load reports the number of marked products as its record count.
    concluiCarga(arquivo, progresso.mensagens(), marcadosNaLista(*qryProdutos));
}

void TF_IntegracaoPedidosRoteirizacao::btnCargaVeiculosClick()
{
    PainelRelatorio progresso(pnlProgressBar, cxProgressBar, cxLblProgressBar);
    // File layouts write the vehicle load and report it as the other loads do.
    if (!RoutingLayout(layoutCode()).sendsThroughApi()) {
        const QString arquivo = routing::cargaVeiculos(pastaExportacao(), *qryVeiculos, progresso, windowTitle());
        progresso.finish();
        concluiCarga(arquivo, progresso.mensagens(), marcadosNaLista(*qryVeiculos));
        return;
    }
    // Layout 4: the marked vehicles go to Ravex one by one through the trip-monitoring window; the
    // list is read again afterwards (its marks dropped), also when a send failed.
    const QList<int> veiculos = routing::veiculosParaEnvio(*qryVeiculos, progresso, windowTitle());
    progresso.finish();
    // An empty result returns before Reabre exists, so the list and its marks are kept.
    if (veiculos.isEmpty())
        return;
    // Reabre's destructor reopens the vehicle list when this function leaves, including when the
    // send throws.
    struct Reabre {
        db::Dataset *lista;
        ~Reabre()
        {
            lista->close();
            lista->open();
        }
    } reabre{qryVeiculos};
    monitoring::enviaVeiculosRavex(this, selectedCompany().toInt(), veiculos);
}

void TF_IntegracaoPedidosRoteirizacao::SpeedButton2Click()
{
    PainelRelatorio progresso(pnlProgressBar, cxProgressBar, cxLblProgressBar);
    const QString arquivo =
        routing::cargaClientes(layoutCode(), pastaExportacao(), selectedCompany().toInt(), *Q_CargaIinicialCliente,
                               cxDtInicialCargaDados->date(), cxDtFinalCargaDados->date(), progresso);
    progresso.finish();
    // The client load reports every row of the client list as its record count, not a count of
    // marks.
    concluiCarga(arquivo, progresso.mensagens(), Q_CargaIinicialCliente->rowCount());
}

void TF_IntegracaoPedidosRoteirizacao::SpeedButton1Click()
{
    // An unsearched or empty list does nothing, without a message.
    if (Q_PedidosEnviados->isOpen() && !Q_PedidosEnviados->isEmpty())
        exportaGridExcel(cxGridEnviados);
}

void TF_IntegracaoPedidosRoteirizacao::btnExportaExcelClick()
{
    if (Q_Pedidos->isOpen() && !Q_Pedidos->isEmpty())
        exportaGridExcel(cxGridPendentes);
}

void TF_IntegracaoPedidosRoteirizacao::SpeedButton3Click()
{
    // Counts the rows the grid shows, so a filter that hides every row also stops the print.
    if (cxGridInconsistentes->displayedRowCount() < 1) {
        ui::Dialogs::instance().message(tr("ATENÇÃO! Não existem dados inconsistentes visíveis para a impressão"));
        return;
    }
    // The header names what was searched: the list's company and period, not the filter's edits.
    const routing::RelatorioPedidosBloqueados relatorio(
        cxGridInconsistentes->view()->model(),
        {windowTitle(), cmbEmpresa->itemText(cmbEmpresa->findData(Q_PedidosInconsistente->param(QStringLiteral("CODIGO_EMPRESA")))),
         Q_PedidosInconsistente->param(QStringLiteral("DATA_INICIAL")).toDate(),
         Q_PedidosInconsistente->param(QStringLiteral("DATA_FINAL")).toDate(), dataHoraServidor()});
    // High resolution, so the report's millimetre conversions work at the printer's own dpi.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(windowTitle());
    // Prepared before the preview, since imprime relies on full-page painting and the A4 landscape
    // layout.
    routing::RelatorioPedidosBloqueados::preparaImpressora(printer);
    // relatorio is captured by reference and lives until this function returns, after
    // printPreview.
    ui::Dialogs::instance().printPreview(
        &printer, [&relatorio](QPrinter *target) { relatorio.imprime(target); }, windowTitle());
}

} // namespace norda
