#include "TF_IntegracaoPedidosRoteirizacao.h"

#include "TF_ConferenciaExportacao.h"

#include "GridColumns.h"
#include "InitialLoads.h"
#include "OrderLists.h"
#include "OrderSelection.h"
#include "RelatorioPedidosBloqueados.h"
#include "RoutingLayout.h"
#include "SentOrders.h"
#include "export/DiarioExportacao.h"
#include "export/OrderExport.h"
#include "import/AbaRoteirizados.h"
#include "frame/FormatSettings.h"
#include "frame/GridExport.h"
#include "frame/SharedRoutines.h"
#include "frame/db/Dataset.h"
#include "frame/db/Statement.h"
#include "frame/ui/DataGrid.h"
#include "frame/ui/Dialogs.h"
#include "frame/ui/Guard.h"
#include "monitoring/EnvioRavex.h"
#include "registry/TF_ConsultaClienteSefazMultiSelecao.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPrinter>
#include <QProgressBar>
#include <QShowEvent>
#include <QTableView>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace norda {

using routing::OrderList;
using routing::RoutingLayout;
using routing::SelectionAction;

namespace {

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

QFrame *buttonPanel(QWidget *parent, const QString &name)
{
    auto *panel = new QFrame(parent);
    panel->setObjectName(name);
    auto *layout = new QHBoxLayout(panel);
    layout->setContentsMargins(0, 2, 0, 2);
    return panel;
}

QDateEdit *dateEdit(QWidget *parent, const QString &name)
{
    auto *edit = new QDateEdit(parent);
    edit->setObjectName(name);
    edit->setCalendarPopup(true);
    edit->setDisplayFormat(FormatSettings::current().shortDateFormat);
    return edit;
}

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
        m_barra->setRange(0, qMax(maximum, 1));
        m_barra->setValue(0);
        repinta();
    }
    void step(int position) override
    {
        m_barra->setValue(position);
        repinta();
    }
    void finish() override { m_painel->hide(); }

private:
    // The window repaints, but takes no clicks or keys while an export runs: a second "Gerar" or a
    // change of company in the middle of it would export the same orders twice.
    static void repinta() { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

    QFrame *m_painel;
    QProgressBar *m_barra;
    QLabel *m_legenda;
};

} // namespace

TF_IntegracaoPedidosRoteirizacao::TF_IntegracaoPedidosRoteirizacao(QWidget *parent) : TF_Single_Form5(parent)
{
    setObjectName(QStringLiteral("F_IntegracaoPedidosRoteirizacao"));
    setWindowTitle(tr("Integração Roteirização"));
    resize(1100, 650);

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
    tabPedidos = createPedidosPage();
    tbCargaInicial = createCargaInicialPage();
    workLayout()->addWidget(pgPrincipal, 1);
    createProgressPanel();

    ui::connectGuarded(B_Localizar, &QToolButton::clicked, this, &TF_IntegracaoPedidosRoteirizacao::B_LocalizarClick);
    ui::connectGuarded(B_Gerar, &QToolButton::clicked, this, &TF_IntegracaoPedidosRoteirizacao::B_GerarClick);
    ui::connectGuarded(cmbEmpresa, &QComboBox::activated, this, &TF_IntegracaoPedidosRoteirizacao::cmbEmpresaCloseUp);
    ui::connectGuarded(pgPrincipal, &QTabWidget::currentChanged, this, &TF_IntegracaoPedidosRoteirizacao::pgPrincipalChange);
    ui::connectGuarded(pgPrincipal, &QTabWidget::currentChanged, this, &TF_IntegracaoPedidosRoteirizacao::tabPedidosShow);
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

    tabPedidoPendente = createOrderTab(QStringLiteral("tabPedidoPendente"), tr("Pendentes"), cxGridPendentes,
                                       QStringLiteral("cxGridPendentes"), Q_Pedidos, OrderList::Pending);
    pnlBotoesSelecao = buttonPanel(tabPedidoPendente, QStringLiteral("pnlBotoesSelecao"));
    b_SelecionarTodos = panelButton(pnlBotoesSelecao, QStringLiteral("b_SelecionarTodos"), tr("Selecionar Todos"));
    b_DesmarcarTodos = panelButton(pnlBotoesSelecao, QStringLiteral("b_DesmarcarTodos"), tr("Desmarcar Todos"));
    b_InverterSelecao = panelButton(pnlBotoesSelecao, QStringLiteral("b_InverterSelecao"), tr("Inverter Seleção"));
    btnExportaExcel = panelButton(pnlBotoesSelecao, QStringLiteral("btnExportaExcel"),
                                  tr("Gerar arquivo de Conferência no Excel"));
    qobject_cast<QHBoxLayout *>(pnlBotoesSelecao->layout())->addStretch(1);
    tabPedidoPendente->layout()->addWidget(pnlBotoesSelecao);

    tabPedidosInconsistente = createOrderTab(QStringLiteral("tabPedidosInconsistente"), tr("Inconsistentes"),
                                             cxGridInconsistentes, QStringLiteral("cxGridInconsistentes"),
                                             Q_PedidosInconsistente, OrderList::Blocked);
    QFrame *print = buttonPanel(tabPedidosInconsistente, QStringLiteral("pnlBotoesInconsistentes"));
    SpeedButton3 = panelButton(print, QStringLiteral("SpeedButton3"), tr("Imprimir"));
    qobject_cast<QHBoxLayout *>(print->layout())->addStretch(1);
    tabPedidosInconsistente->layout()->addWidget(print);

    tabPedidoEnviado = createOrderTab(QStringLiteral("tabPedidoEnviado"), tr("Enviados"), cxGridEnviados,
                                      QStringLiteral("cxGridEnviados"), Q_PedidosEnviados, OrderList::Sent);
    pnlBotoesSelecaoEnviados = buttonPanel(tabPedidoEnviado, QStringLiteral("pnlBotoesSelecaoEnviados"));
    b_SelecionarTodosEnviados = panelButton(pnlBotoesSelecaoEnviados, QStringLiteral("b_SelecionarTodosEnviados"),
                                            tr("Selecionar Todos"));
    b_DesmarcarTodosEnviados = panelButton(pnlBotoesSelecaoEnviados, QStringLiteral("b_DesmarcarTodosEnviados"),
                                           tr("Desmarcar Todos"));
    b_InverterSelecaoEnviados = panelButton(pnlBotoesSelecaoEnviados, QStringLiteral("b_InverterSelecaoEnviados"),
                                            tr("Inverter Seleção"));
    SpeedButton1 = panelButton(pnlBotoesSelecaoEnviados, QStringLiteral("SpeedButton1"),
                               tr("Gerar arquivo de Conferência no Excel"));
    qobject_cast<QHBoxLayout *>(pnlBotoesSelecaoEnviados->layout())->addStretch(1);
    tabPedidoEnviado->layout()->addWidget(pnlBotoesSelecaoEnviados);

    tabPedidoRoteirizado = page(pgPedidos, QStringLiteral("tabPedidoRoteirizado"), tr("Roteirizados"));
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
    if (kind != OrderList::Blocked)
        grid->setRowTextColor([list, kind](int row) {
            return routing::orderStatusColor(kind, list->value(row, QStringLiteral("SITUACAO")).toString());
        });
    tab->layout()->addWidget(grid);
    return tab;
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
    const struct {
        const char *name;
        QString caption;
        SelectionAction action;
    } buttons[] = {{"btnSelecionarTodos", tr("Selecionar Todos"), SelectionAction::Select},
                   {"btnDesmarcarTodos", tr("Desmarcar Todos"), SelectionAction::Clear},
                   {"btnInverterSelecao", tr("Inverter Seleção"), SelectionAction::Invert}};
    for (const auto &b : buttons) {
        QToolButton *button = panelButton(panel, QString::fromLatin1(b.name) + suffix, b.caption);
        const SelectionAction action = b.action;
        connect(button, &QToolButton::clicked, this, [this, grid, action] {
            ui::guarded([&] {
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
    auto count = [this, grid, hidden, list = QPointer<db::Dataset>(grid->dataset())] {
        const int n = list && list->isOpen() ? routing::marcadosOcultos(*list, grid->rowsInDisplayOrder()) : 0;
        hidden->setText(tr("Marcados fora do filtro: %1").arg(n));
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
    pnlProgressBar->hide();
}

QVariant TF_IntegracaoPedidosRoteirizacao::selectedCompany() const
{
    return cmbEmpresa->currentIndex() < 0 ? QVariant() : cmbEmpresa->currentData();
}

int TF_IntegracaoPedidosRoteirizacao::layoutCode() const
{
    if (!Q_Parametros->isOpen() || Q_Parametros->isEmpty())
        return 0;
    return RoutingLayout(Q_Parametros->value(0, QStringLiteral("LAYOUT_EXPORTACAO_DADOS"))).code();
}

QString TF_IntegracaoPedidosRoteirizacao::pastaExportacao() const
{
    if (!Q_Parametros->isOpen() || Q_Parametros->isEmpty())
        return {};
    return Q_Parametros->value(0, QStringLiteral("CAMINHO_GRAVACAO_ARQUIVO_EXP")).toString();
}

void TF_IntegracaoPedidosRoteirizacao::showEvent(QShowEvent *event)
{
    TF_Single_Form5::showEvent(event);
    if (!event->spontaneous())
        ui::guarded([this] { FormShow(); });
}

void TF_IntegracaoPedidosRoteirizacao::FormShow()
{
    Q_Empresa->open();
    cmbEmpresa->clear();
    for (int row = 0; row < Q_Empresa->rowCount(); ++row)
        cmbEmpresa->addItem(Q_Empresa->value(row, QStringLiteral("DESCRICAO")).toString(),
                            Q_Empresa->value(row, QStringLiteral("CODIGO_EMPRESA")).toLongLong());
    const QVariant current = empresaAtual();
    cmbEmpresa->setCurrentIndex(current.isNull() ? -1 : cmbEmpresa->findData(current.toLongLong()));
    cmbEmpresaCloseUp();
    routing::concluiExportacoesPendentes(
        Q_Parametros->isEmpty() ? QString()
                                : Q_Parametros->value(0, QStringLiteral("CAMINHO_GRAVACAO_ARQUIVO_EXP")).toString());

    const auto serverDate = [] { return dataHoraServidor().date(); };
    edtDataInicial->setDate(serverDate().addDays(-30));
    edtDataFinal->setDate(serverDate());
    cxDtInicialCargaDados->setDate(serverDate().addDays(-360));
    cxDtFinalCargaDados->setDate(serverDate());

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
    Q_Parametros->close();
    Q_Parametros->setParam(QStringLiteral("CODIGO_EMPRESA"), selectedCompany());
    Q_Parametros->open();
}

void TF_IntegracaoPedidosRoteirizacao::Q_ParametrosAfterOpen()
{
    // The whole layout table follows the selected company, so captions, buttons and tabs always
    // belong to the company whose orders an export takes.
    const RoutingLayout layout(layoutCode());
    setWindowTitle(layout.caption().isEmpty() ? tr("Integração Roteirização") : layout.caption());
    const bool api = layout.sendsThroughApi();
    setTabVisible(pgCargaInicial, tbProdutos, !api);
    setTabVisible(pgCargaInicial, tbCargaClientes, !api);
    const auto columns = cxGridCargaVeiculo->columns();
    const bool ravexColumn = std::any_of(columns.cbegin(), columns.cend(), [](const ui::DataGrid::Column &column) {
        return column.field == u"ID_INTEGRACAO_RAVEX";
    });
    if (api != ravexColumn)
        setVehicleColumns(api);
    B_Gerar->setText(api ? tr("Enviar") : tr("&Gerar"));
    btnCargaVeiculos->setText(api ? tr("Enviar") : tr("Gerar Carga"));
    // Vehicles of the API layout go out through the trip-monitoring service; their send from this
    // page is not wired yet.
    btnCargaVeiculos->setEnabled(!api);
    btnCargaVeiculos->setToolTip(
        api ? tr("O envio de veículos à Ravex chega com a integração de monitoramento de viagens.") : QString());
    setToolBarWidgetVisible(toolBar(), B_ProcessarRetorno, layout.showsRouteReturns());
    setTabVisible(pgPedidos, tabPedidoRoteirizado, layout.showsRouteReturns());
    setTabVisible(pgPrincipal, tbCargaInicial, layout.showsInitialLoads());
    abaRoteirizados->atualizaLayout(layout.code());
}

void TF_IntegracaoPedidosRoteirizacao::pgPrincipalChange()
{
    if (pgPrincipal->currentWidget() != tbCargaInicial)
        return;
    setTabVisible(pgCargaInicial, tbVeiculos, RoutingLayout(layoutCode()).takesVehicleLoad());
    pgCargaInicialChange();
}

void TF_IntegracaoPedidosRoteirizacao::tabPedidosShow()
{
    if (pgPrincipal->currentWidget() == tabPedidos)
        pgPedidos->setCurrentWidget(tabPedidoPendente);
}

void TF_IntegracaoPedidosRoteirizacao::B_LocalizarClick()
{
    // On the initial-load page the search belongs to that page's client list.
    if (pgPrincipal->currentWidget() == tbCargaInicial) {
        refreshClientesCarga();
        return;
    }
    db::Dataset *list = pgPedidos->currentWidget() == tabPedidoPendente ? Q_Pedidos
        : pgPedidos->currentWidget() == tabPedidoEnviado                 ? Q_PedidosEnviados
        : pgPedidos->currentWidget() == tabPedidosInconsistente          ? Q_PedidosInconsistente
                                                                         : nullptr;
    if (list) {
        list->close();
        routing::bindSearch(*list, selectedCompany(), edtDataInicial->date(), edtDataFinal->date());
        list->open();
    } else if (pgPedidos->currentWidget() == tabPedidoRoteirizado) {
        abaRoteirizados->localiza();
    }
    pnlProgressBar->hide();
    QApplication::processEvents();
}

void TF_IntegracaoPedidosRoteirizacao::B_GerarClick()
{
    PainelProgresso progresso(pnlProgressBar, cxProgressBar, cxLblProgressBar);
    progresso.start(QString(), 0);
    // The panel is hidden however the export ends; an error the user was not told about yet goes
    // on to the error window.
    struct Oculta {
        PainelProgresso &p;
        ~Oculta() { p.finish(); }
    } oculta{progresso};

    if (RoutingLayout(layoutCode()).sendsThroughApi()) {
        enviaPedidosRavex();
        B_LocalizarClick();
    } else if (pgPedidos->currentWidget() == tabPedidoPendente) {
        {
            registry::TF_ConsultaClienteSefazMultiSelecao consulta(this);
            consulta.gerenciaConsultaClienteSefaz(*Q_Pedidos, cxGridPendentes->rowsInDisplayOrder());
        }
        geraExportacao();
        B_LocalizarClick();
    } else if (pgPedidos->currentWidget() == tabPedidoEnviado) {
        reenviaPedidos();
    }
}

void TF_IntegracaoPedidosRoteirizacao::geraExportacao()
{
    const QList<int> marcadas = routing::OrderExport::linhasMarcadas(*Q_Pedidos, cxGridPendentes->rowsInDisplayOrder());
    if (!TF_ConferenciaExportacao::aprova(
            routing::confereExportacao(selectedCompany().toInt(), layoutCode(), *Q_Pedidos, marcadas), this))
        return;
    if (!ui::Dialogs::instance().question(
            tr("Confirma a geração dos Arquivos de Roteirização de Remessa para os pedidos selecionados?")))
        return;
    PainelProgresso progresso(pnlProgressBar, cxProgressBar, cxLblProgressBar);
    routing::OrderExport(selectedCompany().toInt(), layoutCode(), pastaExportacao(), *Q_Pedidos, marcadas, progresso)
        .executa();
}

void TF_IntegracaoPedidosRoteirizacao::enviaPedidosRavex()
{
    // The marked pending orders in display order, one by one; the focused one when none is marked.
    QList<qlonglong> pedidos;
    for (int row : routing::OrderExport::linhasMarcadas(*Q_Pedidos, cxGridPendentes->rowsInDisplayOrder()))
        pedidos << Q_Pedidos->value(row, QStringLiteral("SEQUENCIAL_PEDIDO")).toLongLong();
    if (pedidos.isEmpty() && Q_Pedidos->isOpen() && !Q_Pedidos->eof())
        pedidos << Q_Pedidos->fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).toLongLong();
    if (!pedidos.isEmpty())
        monitoring::enviaPedidosRavex(this, selectedCompany().toInt(), pedidos);
}

void TF_IntegracaoPedidosRoteirizacao::marcaGrid(ui::DataGrid *grid, SelectionAction action)
{
    routing::markRows(*grid->dataset(), grid->rowsInDisplayOrder(), action);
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
    routing::abreClientesDoPeriodo(*Q_CargaIinicialCliente, selectedCompany(), cxDtInicialCargaDados->date(),
                                   cxDtFinalCargaDados->date());
}

void TF_IntegracaoPedidosRoteirizacao::btnCargaProdutosClick()
{
    PainelProgresso progresso(pnlProgressBar, cxProgressBar, cxLblProgressBar);
    routing::cargaProdutos(layoutCode(), pastaExportacao(), selectedCompany().toInt(), *qryProdutos,
                           *qryCargaInicialProduto, progresso, windowTitle());
}

void TF_IntegracaoPedidosRoteirizacao::btnCargaVeiculosClick()
{
    PainelProgresso progresso(pnlProgressBar, cxProgressBar, cxLblProgressBar);
    routing::cargaVeiculos(pastaExportacao(), *qryVeiculos, progresso, windowTitle());
}

void TF_IntegracaoPedidosRoteirizacao::SpeedButton2Click()
{
    PainelProgresso progresso(pnlProgressBar, cxProgressBar, cxLblProgressBar);
    routing::cargaClientes(layoutCode(), pastaExportacao(), selectedCompany().toInt(), *Q_CargaIinicialCliente,
                           cxDtInicialCargaDados->date(), cxDtFinalCargaDados->date(), progresso);
}

void TF_IntegracaoPedidosRoteirizacao::reenviaPedidos()
{
    PainelProgresso progresso(pnlProgressBar, cxProgressBar, cxLblProgressBar);
    if (routing::reenviaPedidos(selectedCompany().toInt(), layoutCode(), pastaExportacao(), *Q_PedidosEnviados,
                                cxGridEnviados->rowsInDisplayOrder(), progresso))
        B_LocalizarClick();
}

void TF_IntegracaoPedidosRoteirizacao::SpeedButton1Click()
{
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
    if (cxGridInconsistentes->displayedRowCount() < 1) {
        ui::Dialogs::instance().message(tr("ATENÇÃO! Não existem dados inconsistentes visíveis para a impressão"));
        return;
    }
    const routing::RelatorioPedidosBloqueados relatorio(cxGridInconsistentes->view()->model(), windowTitle());
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(windowTitle());
    routing::RelatorioPedidosBloqueados::preparaImpressora(printer);
    ui::Dialogs::instance().printPreview(
        &printer, [&relatorio](QPrinter *target) { relatorio.imprime(target); }, windowTitle());
}

} // namespace norda
