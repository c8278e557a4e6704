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
// their details, undo and stored file, "&Processar Retorno", which hands the planner's return to
// the importer of the company's layout, and "Conferir", which previews a return file.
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
    QToolButton *btnConferirRetorno;
    TF_RoteirizadosDetalhes *F_RoteirizadosDetalhes;

    // Closes and reopens the list for the company and period of the window.
    void localiza();
    // "&Processar Retorno" works for the layouts whose importer exists, "Conferir" for those whose
    // routes come back in a file; for the others each is off and says so.
    void atualizaLayout(int layoutCode);

public Q_SLOTS:
    void B_ProcessarRetornoClick();
    void qryRetornoBeforeOpen();
    void btnDetalhesRotaClick();
    void btnExcluirRotaClick();
    void btnVisualizarArqClick();
    // Previews a return file: the import run and rolled back, its loads and inconsistencies shown.
    void btnConferirRetornoClick();

private:
    // The Visilog route service's answer for the window's period, without the "T" mark some
    // answers start with.
    QString buscaRotasVisilog() const;
    void habilitaVisualizarArquivo();
    int layoutCode() const;

    TF_IntegracaoPedidosRoteirizacao *m_janela;
};

} // namespace norda
