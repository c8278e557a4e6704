// The shared route import with each importer's profile: plate comparison, the load row, and the
// service import that keeps what passed together with its stored inconsistencies.

#include "ImportFixture.h"
#include "TestDatabase.h"
#include "frame/Errors.h"
#include "routing/import/RouteImport.h"

#include <QtTest>
#include <memory>

using namespace norda;
using namespace norda::routing::import;

class RouteImportTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabase> database;
    std::unique_ptr<test::ImportFixture> fixture;

    static ReturnImport oneRoute(const QString &plate, const QList<double> &orders)
    {
        ReturnImport input;
        input.company = 5;
        input.fileName = QStringLiteral("retorno.txt");
        input.file = "conteúdo";
        Route route;
        route.plate = plate;
        route.distance = 10;
        for (double order : orders)
            route.orders << RouteOrder{order, plate, int(route.orders.size()) + 1, {}};
        input.routes << route;
        return input;
    }

    QString text(const QString &sql) const { return fixture->joined(sql); }

private Q_SLOTS:
    void init()
    {
        database = std::make_unique<test::TestDatabase>();
        fixture = std::make_unique<test::ImportFixture>(*database);
    }
    void cleanup()
    {
        fixture.reset();
        database.reset();
    }

    // Roadnet and Visilog drop hyphens and blanks; Pathfind trims and reads a hyphen as a blank.
    void platesCompareAsEachImporterSays_data()
    {
        QTest::addColumn<int>("importer");
        QTest::addColumn<QString>("plate");
        QTest::addColumn<int>("vehicle");
        const int roadnet = 0, pathfind = 1, visilog = 2;
        QTest::newRow("Roadnet ABC-1234") << roadnet << "ABC-1234" << 11;
        QTest::newRow("Roadnet abc 1234 blanks") << roadnet << " ABC 12 34 " << 11;
        QTest::newRow("Pathfind ABC-1234") << pathfind << "ABC-1234" << 12;
        QTest::newRow("Pathfind ABC1234") << pathfind << "ABC1234" << 11;
        QTest::newRow("Pathfind outer blanks") << pathfind << "  ABC 1234 " << 12;
        QTest::newRow("Visilog ABC-1234") << visilog << "ABC-1234" << 11;
        QTest::newRow("inactive") << roadnet << "DEF5678" << 0;
    }
    void platesCompareAsEachImporterSays()
    {
        QFETCH(int, importer);
        QFETCH(QString, plate);
        QFETCH(int, vehicle);
        const ImportProfile *profiles[] = {&ImportProfile::roadnet(), &ImportProfile::pathfind(), &ImportProfile::visilog()};
        const ImportResult result = RouteImport(*profiles[importer]).run(oneRoute(plate, {501}));
        QCOMPARE(fixture->scalar(QStringLiteral("SELECT coalesce(max(codigo_veiculo), -1) FROM norda_ven.romaneio"
                                                " WHERE sequencial_romaneio <> 1234")).toInt(),
                 vehicle == 0 && profiles[importer]->fileImport ? -1 : vehicle);
        QCOMPARE(result.inconsistencies.isEmpty(), vehicle != 0);
    }

    // The load row of a service import (Visilog): "TE", no FRETE, the default freight or null,
    // vehicle 0 written as 0, the route's plate; no toll.
    void serviceLoadRow()
    {
        ReturnImport input = oneRoute(QStringLiteral("QQQ0000"), {501});
        input.routes[0].vehiclePlate = QStringLiteral("QQQ0000");
        input.routes[0].distance = 0;
        input.routes[0].orders[0].visilogRoute = 77;
        const ImportResult result = RouteImport(ImportProfile::visilog()).run(input);
        QVERIFY(result.returnId > 0);
        QCOMPARE(text(QStringLiteral("SELECT concat_ws(';', tipo_transporte, coalesce(frete, '-'),"
                                     " coalesce(codigo_modalidade_frete, '-'), codigo_veiculo, placa_veiculo,"
                                     " coalesce(valor_pedagio::text, '-'))"
                                     " FROM norda_ven.romaneio WHERE sequencial_romaneio <> 1234")),
                 QStringLiteral("TE;-;-;0;QQQ0000;-"));
        QCOMPARE(text(QStringLiteral("SELECT concat_ws(';', sequencial_pedido, codigo_rota_visilog)"
                                     " FROM norda_ven.retorno_roteirizador_pedido")),
                 QStringLiteral("501;77"));
        // A service return keeps no file.
        QCOMPARE(fixture->scalar(QStringLiteral("SELECT arquivo IS NULL FROM norda_ven.retorno_roteirizador")).toBool(),
                 true);
    }

    // A service import keeps the orders that passed and stores its inconsistencies (with the date
    // only, the plate null when empty), replacing the orders' earlier ones; its records are in
    // scratch list 1.
    void serviceImportKeepsWhatPassed()
    {
        fixture->exec(QStringLiteral(
            "INSERT INTO norda_ven.retorno_roteirizador_inconsis (id_inconsistencia, sequencial_pedido,"
            " descricao_inconsistencia) VALUES (900, 530, 'antiga'), (901, 777, 'outro pedido');"));
        ReturnImport input = oneRoute(QString(), {501, 530, 101});
        const ImportResult result = RouteImport(ImportProfile::visilog()).run(input);
        QVERIFY(result.returnId > 0);
        QCOMPARE(result.count, 2);
        QCOMPARE(text(QStringLiteral("SELECT sequencial_pedido::text FROM norda_ven.retorno_roteirizador_pedido")),
                 QStringLiteral("501"));
        QCOMPARE(text(QStringLiteral(
                     "SELECT concat_ws(';', sequencial_pedido, descricao_inconsistencia, coalesce(placa, '-'),"
                     " data_importacao = localtimestamp::date,"
                     " id_inconsistencia IN (SELECT numero FROM norda.clausula_in_conexao WHERE chave = 1))"
                     " FROM norda_ven.retorno_roteirizador_inconsis ORDER BY sequencial_pedido")),
                 QStringLiteral("0;Veículo não cadastrado.;-;t;t / 101;O pedido não é da empresa selecionada.;-;t;t / "
                                "530;O pedido está cancelado ou reprovado.;-;t;t / 777;outro pedido;-;f"));
    }

    // A COMMIT that fails (a deferred check raising) is the import's failure, also for a service
    // return that joins an existing header, which is there either way.
    void failedCommitOfAJoiningReturn()
    {
        const ImportResult earlier = RouteImport(ImportProfile::visilog()).run(oneRoute(QStringLiteral("ABC1234"), {501}));
        QVERIFY(earlier.returnId > 0);
        fixture->exec(QStringLiteral(
            "CREATE FUNCTION public.recusa() RETURNS trigger LANGUAGE plpgsql AS"
            " $$BEGIN RAISE EXCEPTION 'recusado no COMMIT'; END$$;"
            "CREATE CONSTRAINT TRIGGER recusa AFTER INSERT ON norda_ven.retorno_roteirizador_pedido"
            " DEFERRABLE INITIALLY DEFERRED FOR EACH ROW EXECUTE FUNCTION public.recusa()"));
        ReturnImport joining = oneRoute(QStringLiteral("ABC1234"), {501, 502});
        joining.existingReturn = earlier.returnId;
        joining.routes[0].existingLoad = earlier.loads.at(0);
        QVERIFY_THROWS_EXCEPTION(NordaError, RouteImport(ImportProfile::ravex()).run(joining));
        QCOMPARE(text(QStringLiteral("SELECT sequencial_pedido::text FROM norda_ven.retorno_roteirizador_pedido")),
                 QStringLiteral("501"));
    }
};

QTEST_GUILESS_MAIN(RouteImportTest)
#include "tst_route_import.moc"
