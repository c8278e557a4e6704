#pragma once

#include "frame/TF_Single_Form5.h"
#include "routing/export/OrderExport.h"

class QComboBox;
class QDateEdit;
class QFrame;
class QLabel;
class QProgressBar;
class QTabWidget;
class QToolButton;
class QWidget;

namespace norda {

class AbaRoteirizados;
namespace db {
class Dataset;
}
namespace ui {
class DataGrid;
class WindowSettings;
}
namespace routing {
enum class OrderList;
enum class SelectionAction;
} // namespace routing

// The module's top-level window: a company's closed orders of a period waiting for the route
// planner, the orders blocked at SEFAZ, the orders already sent, and the planner's master data.
// How it looks depends on the company's layout code (see routing::RoutingLayout).
class TF_IntegracaoPedidosRoteirizacao : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_IntegracaoPedidosRoteirizacao(QWidget *parent = nullptr);
    ~TF_IntegracaoPedidosRoteirizacao() override;

    // Queries
    db::Dataset *Q_Empresa;
    db::Dataset *Q_Parametros;
    db::Dataset *Q_Pedidos;
    db::Dataset *Q_PedidosInconsistente;
    db::Dataset *Q_PedidosEnviados;
    db::Dataset *qryProdutos;
    db::Dataset *qryVeiculos;
    db::Dataset *Q_CargaIinicialCliente;
    db::Dataset *qryCargaInicialProduto;

    // Tool bar
    QToolButton *B_Localizar;
    QToolButton *B_Gerar;
    QToolButton *B_ProcessarRetorno;

    // Pages
    QTabWidget *pgPrincipal;
    QWidget *tabPedidos;
    QWidget *tbCargaInicial;
    QTabWidget *pgCargaInicial;
    QWidget *tbProdutos;
    QWidget *tbVeiculos;
    QWidget *tbCargaClientes;

    // Filter
    QFrame *pnlTop;
    QComboBox *cmbEmpresa;
    QDateEdit *edtDataInicial;
    QDateEdit *edtDataFinal;

    // Order lists
    QTabWidget *pgPedidos;
    QWidget *tabPedidoPendente;
    QWidget *tabPedidosInconsistente;
    QWidget *tabPedidoEnviado;
    QWidget *tabPedidoRoteirizado;
    AbaRoteirizados *abaRoteirizados;  // the returns list of tabPedidoRoteirizado
    ui::DataGrid *cxGridPendentes;
    ui::DataGrid *cxGridInconsistentes;
    ui::DataGrid *cxGridEnviados;
    QFrame *pnlBotoesSelecao;
    QToolButton *b_SelecionarTodos;
    QToolButton *b_DesmarcarTodos;
    QToolButton *b_InverterSelecao;
    QToolButton *b_MarcarGrupo;  // the orders of the current row's group, in the grouped view
    QToolButton *btnExportaExcel;
    QFrame *pnlBotoesSelecaoEnviados;
    QToolButton *b_SelecionarTodosEnviados;
    QToolButton *b_DesmarcarTodosEnviados;
    QToolButton *b_InverterSelecaoEnviados;
    QToolButton *b_MarcarGrupoEnviados;
    QToolButton *SpeedButton1;
    QToolButton *SpeedButton3;
    // Summary line under each list: orders listed and marked, and the marked orders' totals.
    QLabel *lblResumoPendentes;
    QLabel *lblResumoInconsistentes;
    QLabel *lblResumoEnviados;

    // Initial loads
    ui::DataGrid *cxGridCargaProduto;
    ui::DataGrid *cxGridCargaVeiculo;
    ui::DataGrid *cxGrid1;
    QToolButton *btnCargaProdutos;
    QToolButton *btnCargaVeiculos;
    QToolButton *SpeedButton2;
    QToolButton *btnSelecionarTodosProdutos;
    QToolButton *btnDesmarcarTodosProdutos;
    QToolButton *btnInverterSelecaoProdutos;
    QToolButton *btnSelecionarTodosVeiculos;
    QToolButton *btnDesmarcarTodosVeiculos;
    QToolButton *btnInverterSelecaoVeiculos;
    // Marked rows the grid's filter hides, next to each "Gerar Carga".
    QLabel *lblOcultosProdutos;
    QLabel *lblOcultosVeiculos;
    QDateEdit *cxDtInicialCargaDados;
    QDateEdit *cxDtFinalCargaDados;

    // Progress of exports; hidden when idle.
    QFrame *pnlProgressBar;
    QProgressBar *cxProgressBar;
    QLabel *cxLblProgressBar;

    // The company chosen in cmbEmpresa; null when none is.
    QVariant selectedCompany() const;
    // The company's export folder (CAMINHO_GRAVACAO_ARQUIVO_EXP) as stored now.
    QString pastaExportacao() const;

    // Export of the given pending rows (the marked ones that pass the grid's filter) by the
    // selected company's layout, after the user confirms; an empty result when declined.
    routing::OrderExport::Resultado geraExportacao(const QList<int> &linhas, routing::writers::ExportProgress &progress);
    // Layout 4: the marked pending orders go to Ravex through the trip-monitoring window, after the
    // user confirms their count.
    void enviaPedidosRavex();

public Q_SLOTS:
    void FormShow();
    void cmbEmpresaCloseUp();
    void Q_ParametrosAfterOpen();
    void B_LocalizarClick();
    void B_GerarClick();
    void tabPedidosShow();
    void pgPedidosChange();
    void pgPrincipalChange();
    void b_SelecionarTodosClick();
    void b_DesmarcarTodosClick();
    void b_InverterSelecaoClick();
    void b_SelecionarTodosEnviadosClick();
    void b_DesmarcarTodosEnviadosClick();
    void b_InverterSelecaoEnviadosClick();
    void Q_PedidosAfterOpen();
    void Q_PedidosEnviadosAfterOpen();
    void Q_PedidosInconsistenteAfterOpen();
    void pgCargaInicialChange();
    void btnCargaProdutosClick();
    void btnCargaVeiculosClick();
    void SpeedButton2Click();
    void SpeedButton1Click();
    void btnExportaExcelClick();
    void SpeedButton3Click();

    // Esc, "&Sair" and the title bar all end here: with rows marked the user is asked first,
    // since closing loses the marks.
    void reject() override;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *createPedidosPage();
    QWidget *createCargaInicialPage();
    QWidget *createOrderTab(const QString &name, const QString &caption, ui::DataGrid *&grid, const QString &gridName,
                            db::Dataset *list, routing::OrderList kind);
    QLabel *createSummary(QWidget *tab, const QString &name, ui::DataGrid *grid, bool withMarks);
    void createProgressPanel();
    void setVehicleColumns(bool withRavexId);
    int layoutCode() const;
    // Enables each tool-bar button for the page shown, with a hint saying why where it is off.
    void atualizaBarra();
    db::Dataset *activeList() const;
    // Whether the list holds the search of the current company and period.
    bool searchedForFilter(const db::Dataset &list) const;
    // Export of the marked pending orders, or re-send of the marked sent ones, of the grid's list.
    void exportaMarcados(ui::DataGrid *grid);
    void marcaGrid(ui::DataGrid *grid, routing::SelectionAction action);
    QToolButton *createMarcarGrupo(QWidget *panel, const QString &name, ui::DataGrid *grid);
    // The selection buttons and hidden-marks count under an initial-load grid.
    QFrame *createLoadSelectionPanel(QWidget *tab, const QString &suffix, ui::DataGrid *grid, QLabel *&hidden);
    void refreshClientesCarga();
    // The result message of an initial load that wrote `arquivo` (none when it is empty).
    void concluiCarga(const QString &arquivo, const QStringList &mensagens, int registros);
    // Marked rows in any list of the window (orders and initial loads).
    int marcados() const;

    ui::WindowSettings *m_settings;
};

} // namespace norda
