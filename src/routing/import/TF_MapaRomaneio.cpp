/*
 * A window that owns a copy of one load's map and shows it in a panel that draws the map through
 * desenhaMapa over the panel's whole area.
 */
#include "TF_MapaRomaneio.h"

#include <QPainter>
#include <QVBoxLayout>

namespace norda {

namespace {

// Paints the map over its whole size, again at every resize.
class PainelMapa : public QWidget {
public:
    PainelMapa(const routing::import::MapaCarga &mapa, QWidget *parent) : QWidget(parent), m_mapa(mapa) {}

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        routing::import::desenhaMapa(painter, rect(), m_mapa);
    }

private:
    // Refers to the form's m_mapa member, not to a copy of its own.
    const routing::import::MapaCarga &m_mapa;
};

} // namespace

// The map is taken by value and moved into m_mapa, so the window owns its data.
TF_MapaRomaneio::TF_MapaRomaneio(routing::import::MapaCarga mapa, QWidget *parent)
    : TF_Single_Form5(parent), m_mapa(std::move(mapa))
{
    setObjectName(QStringLiteral("F_MapaRomaneio"));
    setWindowTitle(tr("Mapa do Romaneio %1").arg(m_mapa.romaneio));
    resize(900, 640);
    // The panel is given the member m_mapa, not the parameter, which has already been moved from.
    pnlMapa = new PainelMapa(m_mapa, this);
    pnlMapa->setObjectName(QStringLiteral("pnlMapa"));
    pnlMapa->setMinimumSize(400, 300);
    workLayout()->addWidget(pnlMapa, 1);
}

} // namespace norda
