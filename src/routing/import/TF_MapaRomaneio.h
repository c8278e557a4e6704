#pragma once

#include "MapaCarga.h"
#include "frame/TF_Single_Form5.h"

namespace norda {

// The map of one load: its stops in delivery order, the stops without coordinates listed beside.
class TF_MapaRomaneio : public TF_Single_Form5 {
    Q_OBJECT
public:
    TF_MapaRomaneio(routing::import::MapaCarga mapa, QWidget *parent = nullptr);

    QWidget *pnlMapa;
    const routing::import::MapaCarga &mapa() const { return m_mapa; }

private:
    routing::import::MapaCarga m_mapa;
};

} // namespace norda
