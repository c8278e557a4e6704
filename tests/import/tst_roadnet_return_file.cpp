// The Roadnet return reader on its own: fields, separators, conversions and their errors, and the
// grouping of lines into routes.

#include "routing/import/RoadnetReturnFile.h"

#include <QtTest>

using namespace norda::routing::import;

// Each case feeds bytes straight to `readRoadnetReturn` or builds `RoadnetStop` lists by hand for
// `groupRoadnetRoutes`.
class RoadnetReturnFileTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsFields()
    {
        // The three lines end in CRLF, LF and nothing. The second line has padded fields, a
        // trailing separator and extra fields that are ignored. The third literal is split after
        // "\xc7" so the escape does not take the "A".
        const QList<RoadnetStop> stops =
            readRoadnetReturn(QByteArray("ABC-1234;152,75;1;2024-02-29;200001;7\r\n"
                                         "  ABC-1234 ; 152.75 ; 2.0 ; 2024-2-9 ; 200002 ; 7 ;ignored;x\n"
                                         "P\xc7" "A0001;10;3;2024-03-01;200003;8"));
        QCOMPARE(stops.size(), 3);
        QCOMPARE(stops[0].plate, QStringLiteral("ABC-1234"));
        // The distance field accepts a decimal comma: "152,75" reads as 152.75, unlike the
        // loading-order and order fields below.
        QCOMPARE(stops[0].distance, 152.75);
        QCOMPARE(stops[0].loadingOrder, 1.0);
        QCOMPARE(stops[0].date, QDate(2024, 2, 29));
        QCOMPARE(stops[0].order, 200001.0);
        QCOMPARE(stops[0].route, 7.0);
        QCOMPARE(stops[1].plate, QStringLiteral("ABC-1234"));
        QCOMPARE(stops[1].distance, 152.75);
        QCOMPARE(stops[1].loadingOrder, 2.0);
        // Month and day without leading zeros ("2024-2-9") are accepted.
        QCOMPARE(stops[1].date, QDate(2024, 2, 9));
        QCOMPARE(stops[1].line, 2);
        // The byte 0xC7 decodes as "Ç".
        QCOMPARE(stops[2].plate, QString::fromUtf8("PÇA0001"));  // Windows-1252
        // Empty input gives no stops rather than an error.
        QVERIFY(readRoadnetReturn(QByteArray()).isEmpty());
    }

    void rejectsLine_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message");
        // The blank second line is split into empty fields. The empty plate passes, and the first
        // failing conversion, field 2, is the one named.
        QTest::newRow("blank line at the end") << QByteArray("A;1;1;2024-01-01;1;1\r\n\r\n")
                                              << QStringLiteral("Linha 2, campo 2: \"\" não é um número válido.");
        QTest::newRow("comma in loading order") << QByteArray("A;1;1,0;2024-01-01;1;1")
                                               << QStringLiteral("Linha 1, campo 3: \"1,0\" não é um número válido.");
        QTest::newRow("comma in order") << QByteArray("A;1;1;2024-01-01;1,5;1")
                                       << QStringLiteral("Linha 1, campo 5: \"1,5\" não é um número de pedido válido.");
        // An order number is whole and fits an order key, else it is refused as written (never
        // taken for the order its whole part or a wrapped value names).
        QTest::newRow("fraction of an order") << QByteArray("A;1;1;2024-01-01;200510.5;1")
                                             << QStringLiteral("Linha 1, campo 5: \"200510.5\" não é um número de pedido válido.");
        QTest::newRow("order of 20 digits")
            << QByteArray("A;1;1;2024-01-01;1;1\nA;1;2;2024-01-01;99999999999999999999;1")
            << QStringLiteral("Linha 2, campo 5: \"99999999999999999999\" não é um número de pedido válido.");
        // The explicit size keeps the embedded NUL and the bytes after it, which a plain char
        // pointer would cut off.
        QTest::newRow("NUL in a field") << QByteArray("A;1;1;2024-01-01;1;1\r\nA\0B;1;1;2024-01-01;2;1\r\n", 46)
                                       << QStringLiteral("Linha 2: o arquivo tem um caractere nulo (NUL), que um arquivo "
                                                         "de retorno não pode ter.");
        QTest::newRow("text as route") << QByteArray("A;1;1;2024-01-01;1;sete")
                                      << QStringLiteral("Linha 1, campo 6: \"sete\" não é um número válido.");
        // "1e999" overflows to infinity and "nan" is not finite; both are refused, so only finite
        // numbers pass.
        QTest::newRow("infinite distance") << QByteArray("A;1e999;1;2024-01-01;1;1")
                                          << QStringLiteral("Linha 1, campo 2: \"1e999\" não é um número válido.");
        QTest::newRow("nan") << QByteArray("A;nan;1;2024-01-01;1;1")
                            << QStringLiteral("Linha 1, campo 2: \"nan\" não é um número válido.");
        QTest::newRow("30 February") << QByteArray("A;1;1;2024-02-30;1;1")
                                    << QStringLiteral("Linha 1, campo 4: \"2024-02-30\" não é uma data válida.");
        // Only year-month-day dates are read; day-first text and impossible days like 30 February
        // fail with the date message.
        QTest::newRow("day first") << QByteArray("A;1;1;30/01/2024;1;1")
                                  << QStringLiteral("Linha 1, campo 4: \"30/01/2024\" não é uma data válida.");
        // A missing sixth field is read as empty and fails as field 6.
        QTest::newRow("five fields") << QByteArray("A;1;1;2024-01-01;1")
                                    << QStringLiteral("Linha 1, campo 6: \"\" não é um número válido.");
    }
    void rejectsLine()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        try {
            readRoadnetReturn(file);
            QFAIL("no error");
        } catch (const ReturnFileError &e) {
            QCOMPARE(e.message(), message);
        }
    }

    void groupsByChangeOfRouteNumber()
    {
        QList<RoadnetStop> stops;
        // Line numbers run 1 to 4 from the list size; the routes are 7, 7, 8, 7.
        for (double route : {7.0, 7.0, 8.0, 7.0})
            stops << RoadnetStop{int(stops.size()) + 1, QStringLiteral("A"), 1, 1, QDate(2024, 1, 1), 1, route};
        const QList<QList<RoadnetStop>> routes = groupRoadnetRoutes(stops);
        // Groups break where the route number changes between neighbouring lines, so the later 7
        // starts a third group rather than rejoining the first.
        QCOMPARE(routes.size(), 3);
        QCOMPARE(routes[0].size(), 2);
        QCOMPARE(routes[1].size(), 1);
        QCOMPARE(routes[2].size(), 1);
        QCOMPARE(routes[2][0].line, 4);
    }

    void routeZeroAtTheStartBelongsToNoRoute()
    {
        QList<RoadnetStop> stops{{1, QStringLiteral("A"), 1, 1, QDate(2024, 1, 1), 1, 0},
                                 {2, QStringLiteral("A"), 1, 1, QDate(2024, 1, 1), 2, 5}};
        try {
            groupRoadnetRoutes(stops);
            QFAIL("no error");
        } catch (const ReturnFileError &e) {
            QCOMPARE(e.message(), QStringLiteral("Linha 1: a rota 0 no início do arquivo não pertence a nenhuma rota."));
        }
        // Later, 0 is just another route number.
        std::swap(stops[0].route, stops[1].route);
        QCOMPARE(groupRoadnetRoutes(stops).size(), 2);
    }
};

// The reader and grouping need no GUI, so only a core application is created.
QTEST_GUILESS_MAIN(RoadnetReturnFileTest)
#include "tst_roadnet_return_file.moc"
