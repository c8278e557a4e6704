/*
 * Builds the map of each load of an imported return from the database and draws it with QPainter,
 * either into a raster image or into an SVG document. mapasDoRetorno reads the depot once, then
 * the stop rows, and starts a new map whenever the load number changes. desenhaMapa splits the
 * area with areaDoMapa, fits the points with ProjecaoMapa, and draws the path, depot, numbered
 * stops and the list of stops without coordinates. imagemMapas and svgMapas both stack one map per
 * load vertically through desenhaMapas, so the two outputs come from the same painter calls.
 */
#include "MapaCarga.h"

#include "frame/db/Statement.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QSqlQuery>
#include <QSvgGenerator>

#include <cmath>

namespace norda::routing::import {

namespace {

QString tr(const char *text) { return QCoreApplication::translate("MapaCarga", text); }

// Pixels kept free on each side of the map area by the projection; at 28 it is wider than a stop's
// 9-pixel radius and half the depot's 18-pixel side, so markers on the edge of the points' box
// stay inside the area.
constexpr double kMargem = 28;
constexpr double kRaioParada = 9;
constexpr double kLadoDeposito = 18;
constexpr double kParteLista = 0.3;  // of the width, for the stops without coordinates

// The depot, then the stops that have coordinates, in delivery order.
QList<QPointF> pontosDoMapa(const MapaCarga &mapa)
{
    QList<QPointF> pontos;
    // The depot goes first because desenhaMapa joins these points in this order, so the line
    // leaves from the depot. Stops without coordinates are skipped, so the line joins their
    // neighbours directly.
    if (mapa.deposito)
        pontos << *mapa.deposito;
    for (const ParadaMapa &parada : mapa.paradas)
        if (parada.coordenada)
            pontos << *parada.coordenada;
    return pontos;
}

} // namespace

QList<MapaCarga> mapasDoRetorno(qint64 idRetornoRoteirizador)
{
    // Only the first row of the depot query is used; with no row every map of the return has no
    // depot.
    QSqlQuery deposito = db::Statement(db::sqlResource(QStringLiteral("routing/import/qryDepositoRetorno")))
                             .bind(QStringLiteral("ID_RETORNO_ROTEIRIZADOR"), idRetornoRoteirizador)
                             .exec();
    std::optional<QPointF> coordenadaDeposito;
    if (deposito.next())
        coordenadaDeposito = coordenadaDe(deposito.value(1), deposito.value(0));

    QList<MapaCarga> mapas;
    QSqlQuery paradas = db::Statement(db::sqlResource(QStringLiteral("routing/import/qryMapaRetorno")))
                            .bind(QStringLiteral("ID_RETORNO_ROTEIRIZADOR"), idRetornoRoteirizador)
                            .exec();
    // Rows are grouped by runs of equal load number, so this depends on the query returning each
    // load's rows together. Rows for loads 5, 5, 7 give map 5 with stops 1 and 2 and map 7 with
    // stop 1. Every map gets its own copy of the depot coordinate.
    while (paradas.next()) {
        const qint64 romaneio = paradas.value(0).toLongLong();
        if (mapas.isEmpty() || mapas.last().romaneio != romaneio)
            mapas << MapaCarga{romaneio, coordenadaDeposito, {}};
        MapaCarga &mapa = mapas.last();
        // A stop's number is its position in its map's list, so the delivery order is the row
        // order of the query.
        mapa.paradas << ParadaMapa{int(mapa.paradas.size()) + 1, paradas.value(2).toLongLong(),
                                   paradas.value(3).toString(), coordenadaDe(paradas.value(5), paradas.value(4))};
    }
    return mapas;
}

// With no points the defaults stay: scale 1 and cosine 1, and m_centro is still set. Example:
// longitudes -46 to -45 and latitudes -24 to -23 in a 400x300 area give a cosine of cos(-23.5°) ≈
// 0.917, a width of about 0.917 and a height of 1. The free space is 344x244, so the scale is
// min(375, 244) = 244. A box that is flat on one axis gets infinity there, so the other axis
// decides the scale. A single point leaves the scale at 1 and is drawn at the centre.
ProjecaoMapa::ProjecaoMapa(const MapaCarga &mapa, const QRectF &area) : m_centro(area.center())
{
    const QList<QPointF> pontos = pontosDoMapa(mapa);
    if (pontos.isEmpty())
        return;
    double minLon = pontos.first().x(), maxLon = minLon, minLat = pontos.first().y(), maxLat = minLat;
    for (const QPointF &p : pontos) {
        minLon = std::min(minLon, p.x());
        maxLon = std::max(maxLon, p.x());
        minLat = std::min(minLat, p.y());
        maxLat = std::max(maxLat, p.y());
    }
    m_cosLat = std::cos((minLat + maxLat) / 2 * M_PI / 180);
    m_meio = QPointF((minLon + maxLon) / 2 * m_cosLat, (minLat + maxLat) / 2);
    const double largura = (maxLon - minLon) * m_cosLat, altura = maxLat - minLat;
    // The floor of 1 keeps the free size positive when the area is smaller than twice the margin.
    const double livreX = std::max(1.0, area.width() - 2 * kMargem), livreY = std::max(1.0, area.height() - 2 * kMargem);
    if (largura > 0 || altura > 0)
        m_escala = std::min(largura > 0 ? livreX / largura : INFINITY, altura > 0 ? livreY / altura : INFINITY);
}

QPointF ProjecaoMapa::ponto(const QPointF &c) const
{
    // Subtracting m_meio puts the middle of the points' box on the area's centre. Latitude is
    // subtracted because screen y grows downward, which keeps north up.
    return {m_centro.x() + (c.x() * m_cosLat - m_meio.x()) * m_escala, m_centro.y() - (c.y() - m_meio.y()) * m_escala};
}

QRectF areaDoMapa(const MapaCarga &mapa, const QRectF &area)
{
    // desenhaMapa draws the side list exactly when the width returned here is smaller than the
    // area's, so this test and that one must agree.
    const bool temLista = std::any_of(mapa.paradas.cbegin(), mapa.paradas.cend(),
                                      [](const ParadaMapa &p) { return !p.coordenada; });
    // The top stays 24 pixels lower for the title, and the left edge is kept. When there is a
    // list, the map takes the left 70% of the width and the list the rest.
    QRectF mapaArea = area.adjusted(0, 24, 0, 0);  // the title line
    if (temLista)
        mapaArea.setWidth(area.width() * (1 - kParteLista));
    return mapaArea;
}

void desenhaMapa(QPainter &painter, const QRectF &area, const MapaCarga &mapa)
{
    // save and restore keep the pen, brush, font and antialiasing set here from leaking into the
    // caller's painter, which desenhaMapas reuses for every map.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(area, QColor::fromRgb(kCorFundo));
    painter.setPen(Qt::black);
    painter.drawText(area.adjusted(8, 4, -8, 0), Qt::AlignLeft | Qt::AlignTop, tr("Romaneio %1").arg(mapa.romaneio));

    const QRectF mapaArea = areaDoMapa(mapa, area);
    // The projection uses the reduced map area, not the whole area, so the points stay left of the
    // list and below the title.
    const ProjecaoMapa projecao(mapa, mapaArea);
    QPolygonF caminho;
    for (const QPointF &coordenada : pontosDoMapa(mapa))
        caminho << projecao.ponto(coordenada);
    painter.setPen(QPen(QColor::fromRgb(kCorLinha), 2));
    // The line is drawn before the depot and stops so that their markers cover it.
    painter.drawPolyline(caminho);

    QFont fonte = painter.font();
    fonte.setPixelSize(10);
    fonte.setBold(true);
    painter.setFont(fonte);
    if (mapa.deposito) {
        const QPointF p = projecao.ponto(*mapa.deposito);
        const QRectF quadrado(p.x() - kLadoDeposito / 2, p.y() - kLadoDeposito / 2, kLadoDeposito, kLadoDeposito);
        painter.fillRect(quadrado, QColor::fromRgb(kCorDeposito));
        painter.setPen(Qt::white);
        painter.drawText(quadrado, Qt::AlignCenter, tr("D"));
    }
    for (const ParadaMapa &parada : mapa.paradas) {
        if (!parada.coordenada)
            continue;
        const QPointF p = projecao.ponto(*parada.coordenada);
        // The circle has no outline, and its number is then written in white, centred in the
        // circle's bounding square.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor::fromRgb(kCorParada));
        painter.drawEllipse(p, kRaioParada, kRaioParada);
        painter.setPen(Qt::white);
        painter.drawText(QRectF(p.x() - kRaioParada, p.y() - kRaioParada, 2 * kRaioParada, 2 * kRaioParada),
                         Qt::AlignCenter, QString::number(parada.ordem));
    }

    if (mapaArea.width() < area.width()) {
        QStringList linhas{tr("Sem coordenadas:")};
        for (const ParadaMapa &parada : mapa.paradas)
            if (!parada.coordenada)
                linhas << tr("%1. pedido %2 - %3").arg(parada.ordem).arg(parada.pedido).arg(parada.cliente);
        fonte.setBold(false);
        fonte.setPixelSize(11);
        painter.setFont(fonte);
        painter.setPen(Qt::black);
        // The list starts 8 pixels right of the map area and is made 16 pixels narrower than the
        // remaining part, which leaves 8 pixels on each side.
        painter.drawText(QRectF(mapaArea.right() + 8, mapaArea.top(), area.right() - mapaArea.right() - 16, mapaArea.height()),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, linhas.join(u'\n'));
    }
    painter.restore();
}

QImage imagemMapa(const MapaCarga &mapa, const QSize &tamanho) { return imagemMapas({mapa}, tamanho); }

namespace {

QSize tamanhoDasImagens(const QList<MapaCarga> &mapas, const QSize &tamanho)
{
    // The height is one `tamanho` per map and never less than one. Example: 3 maps at 800x600 give
    // 800x1800, and an empty list still gives 800x600.
    return {tamanho.width(), tamanho.height() * int(std::max<qsizetype>(1, mapas.size()))};
}

void desenhaMapas(QPainter &painter, const QList<MapaCarga> &mapas, const QSize &tamanho)
{
    // The whole picture is filled first because a new QImage's pixels are uninitialised. With no
    // maps, this background is all that is drawn. Map i starts at y = i × height.
    painter.fillRect(QRect(QPoint(0, 0), tamanhoDasImagens(mapas, tamanho)), QColor::fromRgb(kCorFundo));
    for (int i = 0; i < mapas.size(); ++i)
        desenhaMapa(painter, QRectF(QPointF(0, i * tamanho.height()), QSizeF(tamanho)), mapas.at(i));
}

} // namespace

QImage imagemMapas(const QList<MapaCarga> &mapas, const QSize &tamanho)
{
    QImage imagem(tamanhoDasImagens(mapas, tamanho), QImage::Format_ARGB32);
    QPainter painter(&imagem);
    desenhaMapas(painter, mapas, tamanho);
    return imagem;
}

QByteArray svgMapas(const QList<MapaCarga> &mapas, const QSize &tamanho)
{
    QByteArray svg;
    QBuffer buffer(&svg);
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator gerador;
    gerador.setOutputDevice(&buffer);
    // Size and view box are equal, so one SVG unit is one pixel of imagemMapas.
    gerador.setSize(tamanhoDasImagens(mapas, tamanho));
    gerador.setViewBox(QRect(QPoint(0, 0), tamanhoDasImagens(mapas, tamanho)));
    gerador.setTitle(tr("Mapa do romaneio"));
    {
        QPainter painter(&gerador);
        desenhaMapas(painter, mapas, tamanho);
    }
    return svg;
}

} // namespace norda::routing::import
