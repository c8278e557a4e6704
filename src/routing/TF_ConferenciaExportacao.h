#pragma once

#include "frame/TF_Single_Form5.h"
#include "routing/export/ConferenciaExportacao.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace norda {

// The pre-flight panel of an export: the findings of the marked orders, with "Exportar assim
// mesmo" and "Cancelar". A finding of a kind the company marks as blocking leaves only "Cancelar".
class TF_ConferenciaExportacao : public TF_Single_Form5 {
    Q_OBJECT
public:
    TF_ConferenciaExportacao(const routing::Conferencia &conferencia, QWidget *parent = nullptr);

    // Shows the findings, when there are any, and tells whether the export goes on.
    static bool aprova(const routing::Conferencia &conferencia, QWidget *parent);

    QLabel *lblResumo;
    QTableWidget *cxGridAchados;
    QPushButton *btnExportarAssimMesmo;
    QPushButton *btnCancelar;
};

} // namespace norda
