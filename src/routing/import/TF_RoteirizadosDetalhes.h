#pragma once

#include "frame/TF_Single_Form5.h"

class QLabel;
class QPushButton;
class QToolButton;
class QTreeWidget;

namespace norda {

namespace db {
class Dataset;
}

// "Pedidos Detalhes": the loads that hold a return's orders now and, under each load, its orders
// with client, value and loading order. Read-only. The return shown is the current row of the list
// dsrRetorno points at. The selected load's trip-monitoring operations open from here.
class TF_RoteirizadosDetalhes : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_RoteirizadosDetalhes(QWidget *parent = nullptr);

    // The return list whose current row is shown; set before each showing.
    db::Dataset *dsrRetorno = nullptr;
    // The routing window's layout code at the time of showing ("ID Ravex" columns for 4).
    int layoutCode = 0;

    db::Dataset *qryRomaneios;
    db::Dataset *qryPedidos;
    QLabel *lblRetorno;
    QTreeWidget *cxGridPedidos;
    QPushButton *btnMonitoramento;
    QToolButton *btnMapaRomaneio;

    // The load of the selected row (a load or one of its orders); 0 when none.
    qint64 romaneioSelecionado() const;

public Q_SLOTS:
    void FormShow();
    // Opens the trip-monitoring window on the selected load with its operations.
    void btnMonitoramentoClick();
    // The map of the selected load (the first when none is selected).
    void btnMapaRomaneioClick();

protected:
    void showEvent(QShowEvent *event) override;

private:
    void preencheGrid(bool comIdRavex);
};

} // namespace norda
