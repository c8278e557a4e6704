#pragma once

#include "ConferenciaRetorno.h"
#include "frame/TF_Single_Form5.h"

class QLabel;
class QTableWidget;

namespace norda {

// The preview of a return ("Conferir" on the returns tab): the loads its import would create, with
// orders, weight and volumes against the vehicle's capacity, distance and toll, and every
// inconsistency. Nothing was stored; "Sair" closes it.
class TF_ConferenciaRetorno : public TF_Single_Form5 {
    Q_OBJECT
public:
    TF_ConferenciaRetorno(const routing::import::ConferenciaRetorno &conferencia, QWidget *parent = nullptr);

    QLabel *lblResumo;
    QTableWidget *cxGridCargas;
    QTableWidget *cxGridInconsistencias;
};

} // namespace norda
