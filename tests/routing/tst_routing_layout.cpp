/*
 * Table-driven check that a RoutingLayout built from a layout code held in a QVariant maps it to a
 * window caption and four feature flags. Each row gives the expected caption and flags for one
 * code.
 */
#include "routing/RoutingLayout.h"

#include <QtTest>

using norda::routing::RoutingLayout;

class RoutingLayoutTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void codes_data()
    {
        // Rows null, 0 and 6 fix the fallback: an empty caption with only takesVehicleLoad true.
        // Row "4 as number text" gives the code as a string and row 5 as a double, so the
        // constructor must accept both as well as int.
        QTest::addColumn<QVariant>("code");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("returns");
        QTest::addColumn<bool>("initialLoads");
        QTest::addColumn<bool>("api");
        QTest::addColumn<bool>("vehicleLoad");
        QTest::newRow("null") << QVariant() << QString() << false << false << false << true;
        QTest::newRow("0") << QVariant(0) << QString() << false << false << false << true;
        QTest::newRow("1") << QVariant(1) << "Integração Pedidos Roteirizador" << false << false << false << true;
        QTest::newRow("2") << QVariant(2) << "Integração Pedidos - Visilog" << true << false << false << true;
        QTest::newRow("3") << QVariant(3) << "Integração Pedidos Pathfind" << true << true << false << true;
        QTest::newRow("4 as number text") << QVariant("4") << "Integração Pedidos Ravex 2.0" << true << true << true << true;
        QTest::newRow("5") << QVariant(5.0) << "Integração Pedidos Roadnet" << true << true << false << false;
        QTest::newRow("6") << QVariant(6) << QString() << false << false << false << true;
    }
    void codes()
    {
        QFETCH(QVariant, code);
        QFETCH(QString, caption);
        QFETCH(bool, returns);
        QFETCH(bool, initialLoads);
        QFETCH(bool, api);
        QFETCH(bool, vehicleLoad);
        // Each row builds its own layout, and all five accessors are compared, so one wrong flag
        // fails the row.
        const RoutingLayout layout(code);
        QCOMPARE(layout.caption(), caption);
        QCOMPARE(layout.showsRouteReturns(), returns);
        QCOMPARE(layout.showsInitialLoads(), initialLoads);
        QCOMPARE(layout.sendsThroughApi(), api);
        QCOMPARE(layout.takesVehicleLoad(), vehicleLoad);
    }
};

QTEST_GUILESS_MAIN(RoutingLayoutTest)
#include "tst_routing_layout.moc"
