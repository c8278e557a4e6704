// The map of a load drawn to a picture: each stop is a point of its colour where the projection
// puts it, the line runs depot → stop 1 → stop 2 → stop 3 and nowhere else, and a stop without
// coordinates is listed, not drawn.

#include "routing/import/MapaCarga.h"

#include <QImage>
#include <QtTest>

using namespace norda::routing::import;

namespace {

bool perto(QRgb pixel, QRgb cor)
{
    return std::abs(qRed(pixel) - qRed(cor)) + std::abs(qGreen(pixel) - qGreen(cor)) + std::abs(qBlue(pixel) - qBlue(cor)) < 60;
}

MapaCarga cargaConhecida()
{
    MapaCarga mapa;
    mapa.romaneio = 77;
    mapa.deposito = QPointF(-46.60, -23.50);
    mapa.paradas = {{1, 501, QStringLiteral("Bom Corte"), QPointF(-46.70, -23.55)},
                    {2, 502, QStringLiteral("Zé Carnes"), QPointF(-46.55, -23.62)},
                    {3, 503, QStringLiteral("Sem Lugar"), std::nullopt},
                    {4, 504, QStringLiteral("Mercearia"), QPointF(-46.50, -23.45)}};
    return mapa;
}

} // namespace

class MapaCargaTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void stopsAndOrderInThePicture()
    {
        const MapaCarga mapa = cargaConhecida();
        const QSize tamanho(900, 640);
        const QImage imagem = imagemMapa(mapa, tamanho);
        QVERIFY(imagem.save(QDir::temp().filePath(QStringLiteral("tst_mapa_carga.png"))));
        const ProjecaoMapa projecao(mapa, areaDoMapa(mapa, QRectF(QPointF(0, 0), QSizeF(tamanho))));
        const auto em = [&](const QPointF &p) { return imagem.pixel(p.toPoint()); };
        // The line is antialiased: some pixel next to the point has its colour (or none has).
        const auto linhaEm = [&](const QPointF &p) {
            for (int dx = -1; dx <= 1; ++dx)
                for (int dy = -1; dy <= 1; ++dy)
                    if (perto(imagem.pixel(p.toPoint() + QPoint(dx, dy)), kCorLinha))
                        return true;
            return false;
        };

        // Points: the depot and the three stops with coordinates, each in its colour (below the
        // number written in it).
        QVERIFY(perto(em(projecao.ponto(*mapa.deposito) + QPointF(0, 7)), kCorDeposito));
        QList<QPointF> paradas;
        for (const ParadaMapa &p : mapa.paradas)
            if (p.coordenada)
                paradas << projecao.ponto(*p.coordenada);
        QCOMPARE(paradas.size(), 3);
        for (const QPointF &p : paradas)
            QVERIFY(perto(em(p + QPointF(0, 7)), kCorParada));
        // The points fill the map's area (the projection fits them): they are far apart.
        QVERIFY(QLineF(paradas.at(0), paradas.at(2)).length() > 300);

        // Order: depot → 1 → 2 → 4 (the stop without coordinates is skipped); no line 1 → 4.
        const QPointF d = projecao.ponto(*mapa.deposito);
        QVERIFY(linhaEm((d + paradas.at(0)) / 2));
        QVERIFY(linhaEm((paradas.at(0) + paradas.at(1)) / 2));
        QVERIFY(linhaEm((paradas.at(1) + paradas.at(2)) / 2));
        QVERIFY(!linhaEm((paradas.at(0) + paradas.at(2)) / 2));
        QVERIFY(!linhaEm((d + paradas.at(2)) / 2));
    }

    // The list beside the map names the stop without coordinates, so its part of the picture holds
    // text; with every stop placed the map takes the whole width.
    void stopsWithoutCoordinatesAreListed()
    {
        MapaCarga mapa = cargaConhecida();
        const QRectF area(0, 0, 900, 640);
        QVERIFY(areaDoMapa(mapa, area).width() < area.width());
        const QImage imagem = imagemMapa(mapa, area.size().toSize());
        int escuros = 0;
        for (int y = 24; y < 60; ++y)
            for (int x = int(areaDoMapa(mapa, area).right()) + 8; x < 900; ++x)
                escuros += qGray(imagem.pixel(x, y)) < 100;
        QVERIFY(escuros > 20);

        mapa.paradas.removeAt(2);
        QCOMPARE(areaDoMapa(mapa, area).width(), area.width());
    }

    void coordinatesAsTheSuiteStoresThem()
    {
        QCOMPARE(coordenadaDe(QStringLiteral("-46,6333"), QStringLiteral("-23.5505")), QPointF(-46.6333, -23.5505));
        QVERIFY(!coordenadaDe(QVariant(), QStringLiteral("-23.5")));
        QVERIFY(!coordenadaDe(QStringLiteral("0"), QStringLiteral("0")));
        QVERIFY(!coordenadaDe(QStringLiteral("-46"), QStringLiteral("95")));
    }
};

QTEST_MAIN(MapaCargaTest)
#include "tst_mapa_carga.moc"
