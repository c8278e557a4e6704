// Route imports and undo against each other, in real processes released together from a barrier
// (import_child): of two imports sharing an order exactly one places it, the same file started
// twice is imported once, an undo and an import that uses or extends the return's orders never
// both act on them, and two service imports keep what passed. After every round an order sits on
// exactly one load of exactly one return that links it, and no load is left without orders.

#include "FaultInjection.h"
#include "ImportFixture.h"
#include "PathfindLines.h"
#include "TestDatabase.h"
#include "routing/import/RouteImport.h"

#include <QRegularExpression>
#include <QtTest>
#include <memory>

using namespace norda;
using namespace norda::test;
using namespace norda::routing::import;

namespace {

constexpr int kRounds = 12;
const QByteArray kOnLoad = "O pedido já está vinculado ao romaneio ";

// A Roadnet return of the orders, `perRoute` to a route, the routes' plates in turn.
QByteArray roadnet(int first, int last, int perRoute = 5)
{
    QByteArray file;
    for (int order = first; order <= last; ++order) {
        const int route = (order - first) / perRoute + 1;
        file += (route % 2 ? "ABC1234" : "XYZ9876") + QByteArray(";10;") + QByteArray::number((order - first) % perRoute + 1)
            + ";2026-12-17;" + QByteArray::number(order) + ';' + QByteArray::number(route) + '\n';
    }
    return file;
}

// A Visilog answer of one route of the vehicle with the orders.
QByteArray visilog(const QByteArray &plate, int first, int last)
{
    QByteArray orders;
    for (int order = first; order <= last; ++order)
        orders += (orders.isEmpty() ? "" : ",") + QByteArray(R"({"PED_DOC":)") + QByteArray::number(order)
            + R"(,"PED_ROTA_SEQ":)" + QByteArray::number(order - first + 1) + R"(,"PED_ROTA":9001})";
    return R"([{"ROT_CODROTA":"9001","ROT_PLACA":")" + plate + R"(","ROT_DATA":"17/12/2026","ROT_LISTPED":[)" + orders
        + "]}]";
}

// A Pathfind return of one route with the orders, their stops naming the clients in turn with
// coordinates.
QByteArray pathfindRoute(const QList<int> &orders, const QList<int> &clients)
{
    namespace pf = norda::test::pathfind;
    QByteArray file = pf::header("ABC1234", QByteArray::number(orders.size()), "10", "0");
    for (qsizetype i = 0; i < orders.size(); ++i)
        file += pf::stop("ABC1234", int(i) + 1, clients.at(i % clients.size()), orders.at(i), "-1." + QByteArray::number(i),
                         "-2." + QByteArray::number(i));
    return file;
}

int resultOf(const fault::ChildResult &r)
{
    static const QRegularExpression pattern(QStringLiteral("^result (-?\\d+)$"), QRegularExpression::MultilineOption);
    const QRegularExpressionMatch match = pattern.match(QString::fromUtf8(r.out));
    if (!match.hasMatch())
        qFatal("child without result: %s %s", r.out.constData(), r.err.constData());
    return match.captured(1).toInt();
}

} // namespace

class ImportConcurrencyTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> database;
    std::unique_ptr<ImportFixture> fixture;

    fault::ChildRun child(const QString &action, const QStringList &args) const
    {
        return {QStringLiteral(IMPORT_CHILD), QStringList{database->databaseName(), action} + args, {}};
    }

    int count(const QString &sql) const { return fixture->scalar(sql).toInt(); }
    int returns() const { return count(QStringLiteral("SELECT count(*) FROM norda_ven.retorno_roteirizador")); }

    // What breaks "an order sits on exactly one load of exactly one return that links it": an order
    // linked a number of times other than one while on a load (zero while on none), a link whose
    // order sits on a load that is not its return's, a load without orders. Empty when all hold.
    QString violations() const
    {
        return fixture->joined(QStringLiteral(
            "SELECT 'order ' || p.sequencial_pedido || ' on ' || coalesce(p.sequencial_romaneio::text, 'no load')"
            "       || ' linked ' || count(rp.sequencial_pedido) || ' times'"
            "  FROM norda_ven.pedido p"
            "  LEFT JOIN norda_ven.retorno_roteirizador_pedido rp ON rp.sequencial_pedido = p.sequencial_pedido"
            " WHERE p.sequencial_pedido <> 531"
            " GROUP BY p.sequencial_pedido, p.sequencial_romaneio"
            " HAVING count(rp.sequencial_pedido) <> CASE WHEN p.sequencial_romaneio IS NULL THEN 0 ELSE 1 END"
            " UNION ALL "
            "SELECT 'order ' || rp.sequencial_pedido || ' on ' || coalesce(p.sequencial_romaneio::text, 'no load')"
            "       || ', not a load of its return ' || rp.id_retorno_roteirizador"
            "  FROM norda_ven.retorno_roteirizador_pedido rp"
            "  JOIN norda_ven.pedido p ON p.sequencial_pedido = rp.sequencial_pedido"
            " WHERE NOT EXISTS (SELECT 1 FROM norda_ven.retorno_roteirizador_romaneio rr"
            "                    WHERE rr.id_retorno_roteirizador = rp.id_retorno_roteirizador"
            "                      AND rr.sequencial_romaneio = p.sequencial_romaneio)"
            " UNION ALL "
            "SELECT 'load ' || r.sequencial_romaneio || ' without orders' FROM norda_ven.romaneio r"
            " WHERE r.sequencial_romaneio <> 1234"
            "   AND NOT EXISTS (SELECT 1 FROM norda_ven.pedido p WHERE p.sequencial_romaneio = r.sequencial_romaneio)"));
    }

    // Back to no return between rounds.
    void reset() const
    {
        fixture->exec(QStringLiteral(
            "DELETE FROM norda_ven.retorno_roteirizador_pedido;"
            "UPDATE norda_ven.pedido SET sequencial_romaneio = NULL, usuario_inclusao_romaneio = NULL,"
            " data_inclusao_romaneio = NULL, ordem_carregamento = NULL WHERE sequencial_romaneio <> 1234;"
            "DELETE FROM norda_ven.romaneio WHERE sequencial_romaneio <> 1234;"
            "DELETE FROM norda_ven.retorno_roteirizador;"
            "DELETE FROM norda_ven.retorno_roteirizador_inconsis;"));
    }

    // The return a round starts from: one load of orders 501..505 (vehicle ABC1234).
    ImportResult earlierReturn() const
    {
        ReturnImport input;
        input.company = 5;
        input.fileName = QStringLiteral("anterior.txt");
        input.file = roadnet(501, 505);
        Route route;
        route.plate = QStringLiteral("ABC1234");
        for (int order = 501; order <= 505; ++order)
            route.orders << RouteOrder{double(order), route.plate, order - 500};
        input.routes << route;
        const ImportResult result = RouteImport(ImportProfile::roadnet()).run(input);
        if (result.returnId == 0)
            qFatal("the earlier return was not imported");
        return result;
    }

private Q_SLOTS:
    void init()
    {
        database = std::make_unique<TestDatabase>();
        fixture = std::make_unique<ImportFixture>(*database);
    }
    void cleanup()
    {
        fixture.reset();
        database.reset();
    }

    // Two file imports at once, sharing an order or the whole file: exactly one stores its return,
    // the other refuses the orders the first placed and stores nothing.
    void fileImportsSharingOrders_data()
    {
        QTest::addColumn<QByteArray>("first");
        QTest::addColumn<QByteArray>("second");
        QTest::addColumn<int>("shared");
        QTest::addColumn<int>("placed");
        QTest::newRow("order 510 in both") << roadnet(501, 510) << roadnet(510, 519) << 1 << 10;
        QTest::newRow("the same 2,001 lines") << roadnet(600000, 602000, 100) << roadnet(600000, 602000, 100) << 2001
                                              << 2001;
    }
    void fileImportsSharingOrders()
    {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, second);
        QFETCH(int, shared);
        QFETCH(int, placed);
        fixture->exec(QStringLiteral(
            "INSERT INTO norda_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, codigo_representante,"
            " codigo_categoria_pedido, situacao, fechado, data_emissao)"
            " SELECT g, 5, 1, 1, 1, 'F', 1, current_date FROM generate_series(600000, 602000) g"));
        const QString a = fixture->writeFile(first, QStringLiteral("a.txt"));
        const QString b = fixture->writeFile(second, QStringLiteral("b.txt"));
        for (int round = 0; round < kRounds; ++round) {
            const QList<fault::ChildResult> r = fault::runTogether({child(QStringLiteral("roadnet"), {a}),
                                                                    child(QStringLiteral("roadnet"), {b})});
            const QString seen = QString::fromUtf8(r[0].out + "\n---\n" + r[1].out);
            QCOMPARE(violations(), QString());
            QVERIFY2((resultOf(r[0]) > 0) != (resultOf(r[1]) > 0), qPrintable(seen));
            const fault::ChildResult &refused = resultOf(r[0]) > 0 ? r[1] : r[0];
            QVERIFY2(resultOf(refused) == 0 && refused.out.count(kOnLoad) == shared, qPrintable(seen));
            QCOMPARE(returns(), 1);
            QCOMPARE(count(QStringLiteral("SELECT count(*) FROM norda_ven.retorno_roteirizador_pedido")), placed);
            reset();
        }
    }

    // Two service imports at once sharing order 510: one places it, the other records it as on the
    // first one's load and keeps the orders that passed.
    void serviceImportsSharingAnOrder()
    {
        const QString a = fixture->writeFile(visilog("XYZ9876", 501, 510), QStringLiteral("a.json"));
        const QString b = fixture->writeFile(visilog("ABC1234", 510, 515), QStringLiteral("b.json"));
        for (int round = 0; round < kRounds; ++round) {
            const QList<fault::ChildResult> r = fault::runTogether({child(QStringLiteral("visilog"), {a}),
                                                                    child(QStringLiteral("visilog"), {b})});
            const QString seen = QString::fromUtf8(r[0].out + "\n---\n" + r[1].out);
            QCOMPARE(violations(), QString());
            QVERIFY2((resultOf(r[0]) > 0) != (resultOf(r[1]) > 0), qPrintable(seen));
            const QByteArray both = r[0].out + r[1].out;
            QVERIFY2(both.count("inconsistency 510|") == 1 && both.count(kOnLoad) == 1, qPrintable(seen));
            QCOMPARE(returns(), 2);
            QCOMPARE(count(QStringLiteral("SELECT count(*) FROM norda_ven.retorno_roteirizador_pedido")), 15);
            reset();
        }
    }

    // Two Pathfind imports of different orders whose stops write the same clients' coordinates, in
    // opposite orders: both store their return.
    void pathfindImportsSharingClients()
    {
        fixture->configureTolls();
        const QString a = fixture->writeFile(pathfindRoute({501, 502, 504, 505}, {1, 3}), QStringLiteral("a.txt"));
        const QString b = fixture->writeFile(pathfindRoute({511, 512, 514, 515}, {3, 1}), QStringLiteral("b.txt"));
        for (int round = 0; round < kRounds; ++round) {
            const QList<fault::ChildResult> r = fault::runTogether({child(QStringLiteral("pathfind"), {a}),
                                                                    child(QStringLiteral("pathfind"), {b})});
            const QString seen = QString::fromUtf8(r[0].out + "\n---\n" + r[1].out);
            QCOMPARE(violations(), QString());
            QVERIFY2(resultOf(r[0]) > 0 && resultOf(r[1]) > 0, qPrintable(seen));
            QCOMPARE(returns(), 2);
            reset();
        }
    }

    // Undo of a return at once with a file import that uses one of its orders: the undo always
    // completes; the import places the order only when the undo freed it first.
    void undoAgainstAnImportUsingItsOrder()
    {
        const QString file = fixture->writeFile(roadnet(505, 508), QStringLiteral("c.txt"));
        for (int round = 0; round < kRounds; ++round) {
            const qint64 earlier = earlierReturn().returnId;
            const QList<fault::ChildResult> r = fault::runTogether(
                {child(QStringLiteral("undo"), {QString::number(earlier)}), child(QStringLiteral("roadnet"), {file})});
            const QString seen = QString::fromUtf8(r[0].out + "\n---\n" + r[1].out);
            QCOMPARE(violations(), QString());
            QVERIFY2(resultOf(r[0]) == 1, qPrintable(seen));
            const bool imported = resultOf(r[1]) > 0;
            QVERIFY2(imported || (resultOf(r[1]) == 0 && r[1].out.count(kOnLoad) == 1), qPrintable(seen));
            QCOMPARE(returns(), imported ? 1 : 0);
            reset();
        }
    }

    // Two undos of one return at once, and three imports of the same file: one undo removes it all
    // and the other says it found nothing left to do; exactly one import stores the file.
    void undoAgainstUndo()
    {
        for (int round = 0; round < kRounds; ++round) {
            const QString id = QString::number(earlierReturn().returnId);
            const QList<fault::ChildResult> r = fault::runTogether(
                {child(QStringLiteral("undo"), {id}), child(QStringLiteral("undo"), {id})});
            const QString seen = QString::fromUtf8(r[0].out + "\n---\n" + r[1].out);
            QVERIFY2(QSet<int>({resultOf(r[0]), resultOf(r[1])}) == QSet<int>({1, 2}), qPrintable(seen));
            QCOMPARE(fixture->storedSummary(), QStringLiteral("0 0 0 0 0"));
            QCOMPARE(violations(), QString());
            reset();
        }
    }
    void threeImportsOfOneFile()
    {
        const QString file = fixture->writeFile(roadnet(501, 519), QStringLiteral("a.txt"));
        for (int round = 0; round < kRounds; ++round) {
            const QList<fault::ChildResult> r = fault::runTogether({child(QStringLiteral("roadnet"), {file}),
                                                                    child(QStringLiteral("roadnet"), {file}),
                                                                    child(QStringLiteral("roadnet"), {file})});
            const QString seen = QString::fromUtf8(r[0].out + "\n---\n" + r[1].out + "\n---\n" + r[2].out);
            QCOMPARE(violations(), QString());
            int stored = 0;
            for (const fault::ChildResult &c : r)
                stored += resultOf(c) > 0 ? 1 : 0;
            QVERIFY2(stored == 1, qPrintable(seen));
            QCOMPARE(returns(), 1);
            QCOMPARE(count(QStringLiteral("SELECT count(*) FROM norda_ven.retorno_roteirizador_pedido")), 19);
            reset();
        }
    }

    // Undo of a return at once with a service import that extends its load by order 509: the undo
    // always completes and takes everything with it; the import either extended the load before
    // (and the undo removed that too) or finds the load gone and stores nothing.
    void undoAgainstAnImportExtendingItsLoad()
    {
        for (int round = 0; round < kRounds; ++round) {
            const ImportResult earlier = earlierReturn();
            const QString id = QString::number(earlier.returnId);
            const QList<fault::ChildResult> r = fault::runTogether(
                {child(QStringLiteral("undo"), {id}),
                 child(QStringLiteral("extend"), {id, QString::number(earlier.loads.at(0)), QStringLiteral("505"),
                                                  QStringLiteral("509")})});
            const QString seen = QString::fromUtf8(r[0].out + "\n---\n" + r[1].out);
            QCOMPARE(violations(), QString());
            QVERIFY2(resultOf(r[0]) == 1, qPrintable(seen));
            QVERIFY2(resultOf(r[1]) == earlier.returnId || r[1].out.contains("não existe mais."), qPrintable(seen));
            QCOMPARE(fixture->storedSummary(), QStringLiteral("0 0 0 0 0"));
            reset();
        }
    }
};

QTEST_GUILESS_MAIN(ImportConcurrencyTest)
#include "tst_import_concurrency.moc"
