#pragma once

#include "routing/Coordenadas.h"

#include <QImage>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>

class QPainter;

namespace norda::routing::import {

// The map of a load: its stops in delivery order drawn from their coordinates, numbered and joined
// by lines, the company's depot first when it is known. Drawn with QPainter on a plain projection
// of longitude and latitude (no tiles, no network). Stops without coordinates are listed beside.

struct ParadaMapa {
    int ordem = 0;              // position in the delivery order, from 1
    qint64 pedido = 0;
    QString cliente;
    std::optional<QPointF> coordenada;  // x longitude, y latitude
};

struct MapaCarga {
    qint64 romaneio = 0;
    std::optional<QPointF> deposito;
    QList<ParadaMapa> paradas;
};

using routing::coordenadaDe;

// The loads of a return, in load order, with the depot of the return's company.
QList<MapaCarga> mapasDoRetorno(qint64 idRetornoRoteirizador);

// Fits the map's points (depot and stops) into a rectangle: longitude scaled by the cosine of the
// middle latitude so distances keep their proportions, north up, a margin around.
class ProjecaoMapa {
public:
    ProjecaoMapa(const MapaCarga &mapa, const QRectF &area);
    QPointF ponto(const QPointF &coordenada) const;

private:
    QPointF m_centro;
    double m_escala = 1;
    double m_cosLat = 1;
    QPointF m_meio;
};

// Where the map itself is drawn inside the area (the list of stops without coordinates takes the
// right part when there are any).
QRectF areaDoMapa(const MapaCarga &mapa, const QRectF &area);

void desenhaMapa(QPainter &painter, const QRectF &area, const MapaCarga &mapa);
QImage imagemMapa(const MapaCarga &mapa, const QSize &tamanho);
// The maps of several loads one under the other, each `tamanho` high, in one picture.
QImage imagemMapas(const QList<MapaCarga> &mapas, const QSize &tamanho);
// The same picture as an SVG document (UTF-8), drawn by the same painter calls.
QByteArray svgMapas(const QList<MapaCarga> &mapas, const QSize &tamanho);

// The colours the map uses, for the tests that read its pixels.
inline constexpr QRgb kCorParada = 0xffc62828;
inline constexpr QRgb kCorDeposito = 0xff1565c0;
inline constexpr QRgb kCorLinha = 0xff455a64;
inline constexpr QRgb kCorFundo = 0xfff5f5f0;

} // namespace norda::routing::import
