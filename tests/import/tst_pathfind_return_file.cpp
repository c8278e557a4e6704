// The Pathfind return reader without a database: fields cut at their columns in both versions, the
// path after the Windows-1252 "´", the first-line checks, and the idRoute rule.

#include "PathfindLines.h"
#include "routing/import/PathfindReturnFile.h"

#include <QtTest>

using namespace norda::routing::import;
namespace pf = norda::test::pathfind;

// Each case builds its input from the `pf::` line builders and reads it in memory, so no database
// or file is involved; the version argument decides which stop layout the lines are cut by.
class PathfindReturnFileTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Header, stops of both versions and path lines: every field where its column says, trimmed;
    // a path line after the stops and a header holding "POLY" belong to their route.
    void readsRoutesStopsAndPaths()
    {
        // This second header carries its own path: the six bytes written at offset 30 put "POLY",
        // the Windows-1252 byte 0xB4 and an "x" inside it. The check below only needs the path to
        // begin with "x ", because the header's later columns follow the marker.
        QByteArray pathInHeader = pf::header("XYZ9876", "1", "80", "0");
        pathInHeader.replace(30, 6, "POLY\xB4x");
        // The literal is split after "\xB4" so the hex escape cannot swallow the "b"; the byte
        // comes back as "´". The first stop's plate has a hyphen while its header's has a blank.
        // The second stop has no coordinates.
        const QByteArray standard = pf::header("ABC 1234", "2", "152.75", "12.5")
            + pf::stop("ABC-1234", 1, 7, 501, "-23.55", "-46.63") + pf::stop("ABC 1234", 2, 8, 502)
            + pf::path("a\xB4" "b~?") + pathInHeader + pf::stop("XYZ9876", 1, 9, 503);
        // A second header starts a new route, so the five lines give two routes: two stops with a
        // path, then one stop.
        PathfindReturn read = readPathfindReturn(standard, PathfindVersion::Standard);
        QCOMPARE(read.routes.size(), 2);
        const PathfindRoute &first = read.routes.at(0);
        QCOMPARE(first.plate, QStringLiteral("ABC 1234"));
        QCOMPARE(first.deliveries, 2.0);
        QCOMPARE(first.distance, 152.75);
        QCOMPARE(first.toll, 12.5);
        QCOMPARE(first.path, std::optional<QString>(QString::fromUtf8("a´b~?")));
        QCOMPARE(first.stops.size(), 2);
        const PathfindStop &stop = first.stops.at(0);
        QCOMPARE(stop.line, 2);
        // A stop keeps its plate exactly as written ("ABC-1234"), not the header's "ABC 1234".
        QCOMPARE(stop.plate, QStringLiteral("ABC-1234"));
        QCOMPARE(stop.loadingOrder, 1.0);
        QCOMPARE(stop.client, 7.0);
        QCOMPARE(stop.order, 501.0);
        QCOMPARE(stop.latitude, QStringLiteral("-23.55"));
        QCOMPARE(stop.longitude, QStringLiteral("-46.63"));
        // Missing coordinates read as empty strings, not as an error.
        QCOMPARE(first.stops.at(1).latitude, QString());
        QCOMPARE(read.routes.at(1).stops.size(), 1);
        QCOMPARE(read.routes.at(1).distance, 80.0);
        QVERIFY(read.routes.at(1).path && read.routes.at(1).path->startsWith(u"x "));

        // Monitoring stops also carry a route code, an idRoute and a point of interest; only the
        // first stop has coordinates.
        const QByteArray monitored = pf::header("ABC1234", "3", "10", "0")
            + pf::monitoredStop("R1", "", "ABC1234", 1, 7, 501, "POI-1", "-1.5", "2.5")
            + pf::monitoredStop("R1", "ID-77", "ABC1234", 2, 8, 502, "POI-2")
            + pf::monitoredStop("R2", "ID-78", "ABC1234", 3, 9, 503, "POI-3")
            + pf::monitoredStop("R1", "ID-77", "ABC1234", 4, 9, 504, "POI-4");
        read = readPathfindReturn(monitored, PathfindVersion::Monitoring);
        const QList<PathfindStop> &stops = read.routes.at(0).stops;
        QCOMPARE(stops.size(), 4);
        QCOMPARE(stops.at(0).routeCode, QStringLiteral("R1"));
        QCOMPARE(stops.at(0).pointOfInterest, QStringLiteral("POI-1"));
        QCOMPARE(stops.at(0).order, 501.0);
        QCOMPARE(stops.at(0).latitude, QStringLiteral("-1.5"));
        QCOMPARE(stops.at(0).longitude, QStringLiteral("2.5"));
        // A blank idRoute before the first one matches; the third stop's differs; the last matches.
        QList<bool> onRoute;
        QStringList known;
        for (const PathfindStop &s : stops) {
            onRoute << s.onFileRoute;
            known << s.fileRouteId;
        }
        // `fileRouteId` keeps the first non-blank idRoute ("ID-77") once it is seen, even on the
        // third stop whose own id is "ID-78". Only that stop is off the route.
        QCOMPARE(onRoute, (QList<bool>{true, true, false, true}));
        QCOMPARE(known, (QStringList{QString(), "ID-77", "ID-77", "ID-77"}));
        QVERIFY(!read.lastStopOffRoute);
        // A blank idRoute after "ID-77" is known no longer matches, so a last stop like that sets
        // `lastStopOffRoute`.
        QVERIFY(readPathfindReturn(monitored + pf::monitoredStop("R1", "", "ABC1234", 5, 9, 505, ""),
                                   PathfindVersion::Monitoring).lastStopOffRoute);
    }

    // The first line must be a 90-character header; a number that cannot be read names its line
    // and columns.
    void refusesWhatIsNoReturn_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("message");
        // `headerCheck` says which exception the row expects: `PathfindHeaderError` for the
        // first-line checks, `ReturnFileError` for the rest.
        QTest::addColumn<bool>("headerCheck");
        const QByteArray header = pf::header("ABC1234", "1", "10", "0");
        // The expected text holds a bare "\r" between its two sentences.
        const QString size = QStringLiteral("Não foi possível importar o arquivo!\rO arquivo selecionado não é válido. "
                                            "Cabeçalho com tamanho diferente de 90");
        QTest::newRow("89 characters") << QByteArray(header).remove(0, 1) << size << true;
        QTest::newRow("91 characters") << QByteArray(header).insert(0, ' ') << size << true;
        // An empty file fails the same size check as a short header.
        QTest::newRow("empty file") << QByteArray() << size << true;
        // The header has the right length but a wrong opening word, so it gets its own message.
        QTest::newRow("not HEADER") << QByteArray(header).replace(0, 6, "HEADEX")
                                    << QStringLiteral("Não foi possível importar o arquivo!\rO arquivo selecionado não é "
                                                      "um arquivo de retorno. Cabeçalho não inicia como HEADER")
                                    << true;
        QTest::newRow("blank distance") << pf::header("ABC1234", "1", "", "0")
                                        << QStringLiteral("Linha 1, colunas 76 a 83: \"\" não é um número válido.") << false;
        QTest::newRow("blank deliveries") << pf::header("ABC1234", "", "10", "0")
                                          << QStringLiteral("Linha 1, colunas 25 a 26: \"\" não é um número válido.") << false;
        // Header numbers take a dot only; "1,5" is refused and its 1-based columns, 84 to 90, are
        // named.
        QTest::newRow("comma in toll") << pf::header("ABC1234", "1", "10", "1,5")
                                       << QStringLiteral("Linha 1, colunas 84 a 90: \"1,5\" não é um número válido.") << false;
        // A blank line after the header is read as a stop and fails at its first number field
        // (columns 17 to 19), so the stop after it is never reached.
        QTest::newRow("blank line") << header + "\r\n" + pf::stop("ABC1234", 1, 1, 501)
                                    << QStringLiteral("Linha 2, colunas 17 a 19: \"\" não é um número válido.") << false;
        // Eight bytes at offset 50 fall inside the order field (columns 44 to 58). A fraction
        // there gets the order-number message, not the general number message.
        QTest::newRow("fraction of an order") << header + QByteArray(pf::stop("ABC1234", 1, 1, 501)).replace(50, 8, "200510.5")
                                             << QStringLiteral("Linha 2, colunas 44 a 58: \"200510.5\" não é um número de "
                                                               "pedido válido.")
                                             << false;
        // A NUL byte is reported by line only, without columns.
        QTest::newRow("NUL in a stop") << header + QByteArray(pf::stop("ABC1234", 1, 1, 501)).replace(8, 1, QByteArray(1, '\0'))
                                      << QStringLiteral("Linha 2: o arquivo tem um caractere nulo (NUL), que um arquivo de "
                                                        "retorno não pode ter.")
                                      << false;
        QTest::newRow("later header, blank toll") << header + pf::header("ABC1234", "1", "10", "")
                                                  << QStringLiteral("Linha 2, colunas 84 a 90: \"\" não é um número válido.")
                                                  << false;
    }
    void refusesWhatIsNoReturn()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        QFETCH(bool, headerCheck);
        try {
            readPathfindReturn(file, PathfindVersion::Standard);
            // Reaching this line means nothing was thrown, which fails the row.
            QFAIL("read");
        } catch (const PathfindHeaderError &e) {
            QVERIFY(headerCheck);
            QCOMPARE(e.message(), message);
        } catch (const ReturnFileError &e) {
            QVERIFY(!headerCheck);
            QCOMPARE(e.message(), message);
        }
    }
};

// The reader needs no application object, so the test runs without one.
QTEST_APPLESS_MAIN(PathfindReturnFileTest)
#include "tst_pathfind_return_file.moc"
