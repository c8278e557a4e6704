#pragma once

#include <QObject>

class QToolButton;
class QWidget;

namespace norda {

class TF_IntegracaoPedidosRoteirizacao;
class TF_RoteirizadosDetalhes;
namespace db {
class Dataset;
}
namespace ui {
class DataGrid;
}

// The "Roteirizados" tab of the routing window: the returns imported for the company and period,
// their details, undo and stored file, and "&Processar Retorno", which hands the planner's return
// to the importer of the company's layout.
class AbaRoteirizados : public QObject {
    Q_OBJECT
public:
    // Fills the window's tab page and creates the detail window, owned by the routing window.
    AbaRoteirizados(TF_IntegracaoPedidosRoteirizacao *janela, QWidget *aba);

    db::Dataset *qryRetorno;
    ui::DataGrid *cxGridRotaDBTableView1;
    QToolButton *btnDetalhesRota;
    QToolButton *btnExcluirRota;
    QToolButton *btnVisualizarArq;
    TF_RoteirizadosDetalhes *F_RoteirizadosDetalhes;

    // Closes and reopens the list for the company and period of the window.
    void localiza();
    // "&Processar Retorno" works for the layouts whose importer exists; for the others it is off
    // and says so.
    void atualizaLayout(int layoutCode);

public Q_SLOTS:
    void B_ProcessarRetornoClick();
    void qryRetornoBeforeOpen();
    void btnDetalhesRotaClick();
    void btnExcluirRotaClick();
    void btnVisualizarArqClick();

private:
    void habilitaVisualizarArquivo();
    int layoutCode() const;

    TF_IntegracaoPedidosRoteirizacao *m_janela;
};

} // namespace norda
