// The preview of a return file: the import runs whole and is rolled back, so the loads it shows
// are what the import then stores (vehicle, orders in loading order, weight, volumes, capacity,
// distance, toll), its inconsistencies are the import's, and nothing is stored by it.

#include "ImportFixture.h"
#include "PathfindLines.h"
#include "TestDatabase.h"
#include "routing/import/ConferenciaRetorno.h"
#include "routing/import/ImportadoresRetorno.h"

#include <QtTest>

using namespace norda;
using namespace norda::routing::import;
namespace pf = norda::test::pathfind;

// Each test starts from a new database and fixture created in init, and weighOrders runs there, so
// every test sees the same weights and capacities and begins with nothing stored.
class ConferenciaRetornoTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabase> database;
    std::unique_ptr<test::ImportFixture> fixture;

    // Orders 501 and 502 weigh 600 kg and 500 kg (one box each), 503 two boxes of 10 kg; vehicle
    // ABC1234 carries 1000 kg, XYZ9876 has no capacity on record.
    void weighOrders() const
    {
        // Each order gets one item of a quantity and an average stock weight, and an order's
        // weight is quantity times weight: order 503 is 2 × 10 = 20 kg, which the second load
        // checks.
        const auto item = [](double quantidade, double peso) {
            test::RoutingFixture::Item i;
            i.quantidade = quantidade;
            i.pesoMedioEstoque = peso;
            return i;
        };
        fixture->addItem(501, item(1, 600));
        fixture->addItem(502, item(1, 500));
        fixture->addItem(503, item(2, 10));
        // Both spellings of the plate get the capacity because the import may resolve ABC-1234 to
        // either, and the test accepts either.
        fixture->exec(QStringLiteral("UPDATE norda_fro.equipamento SET capacidade_carga = 1000"
                                     " WHERE numero_placa IN ('ABC1234', 'ABC 1234')"));
    }

    ReturnImport read(int layout, const QByteArray &file) const
    {
        const QString path = fixture->writeFile(file);
        // The file importer of company 5 and the given layout reads the written file, so the
        // parsing matches what a real import of that file would see.
        return importadorDeArquivo(5, layout)->le(path, leArquivoRetorno(path), 5);
    }

    qint64 count(const char *sql) const { return fixture->scalar(QString::fromLatin1(sql)).toLongLong(); }

private Q_SLOTS:
    void init()
    {
        database = std::make_unique<test::TestDatabase>();
        fixture = std::make_unique<test::ImportFixture>(*database);
        weighOrders();
    }
    void cleanup()
    {
        // The fixture is released before the database because it was built on a reference to it.
        fixture.reset();
        database.reset();
    }

    // A Roadnet return of two routes, and a Pathfind one whose toll becomes a fleet expense.
    void previewIsWhatTheImportStores_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<double>("toll");
        // The ABC-1234 lines list order 502 before 501, but their third field numbers 501 first,
        // so the expected {501, 502} comes from that field, not from line order; the distance uses
        // a decimal comma, 152,75.
        QTest::newRow("Roadnet") << 5
                                 << QByteArray("ABC-1234;152,75;2;2024-02-29;502;7\r\nABC-1234;152,75;1;2024-02-29;501;7\r\n"
                                               "XYZ-9876;20;1;2024-02-29;503;8\r\n")
                                 << 0.0;
        // The fourth header argument is the route's toll, 12.5 on the first route and 0 on the
        // second, which matches the toll column.
        QTest::newRow("Pathfind with toll") << 3
                                            << pf::header("ABC-1234", "2", "152.75", "12.5") + pf::stop("ABC-1234", 2, 1, 502)
                                                   + pf::stop("ABC-1234", 1, 1, 501) + pf::header("XYZ9876", "1", "20", "0")
                                                   + pf::stop("XYZ9876", 1, 1, 503)
                                            << 12.5;
    }
    void previewIsWhatTheImportStores()
    {
        QFETCH(int, layout);
        QFETCH(QByteArray, file);
        QFETCH(double, toll);
        // Only Pathfind needs tolls configured and expense type 40 in the parameters so its toll
        // can become a fleet expense.
        if (layout == 3) {
            fixture->configureTolls();
            fixture->exec(QStringLiteral("UPDATE norda_ven.parametros SET layout_exportacao_dados = 3,"
                                         " id_tipo_despesa_pedagio = 40, atualizar_coordenadas_cliente = 0"
                                         " WHERE codigo_empresa = 5"));
        }
        // The same parsed return feeds both the preview and the later import, so any difference
        // between them comes from the two steps, not from the input.
        const ReturnImport retorno = read(layout, file);
        const ConferenciaRetorno previa = confereRetorno(*importadorDeArquivo(5, layout)->perfil, retorno);
        QVERIFY(previa.gravaria);
        QVERIFY(previa.inconsistencias.isEmpty());
        QCOMPARE(previa.cargas.size(), 2);
        const CargaConferida &primeira = previa.cargas.first();
        QVERIFY2(primeira.placa == u"ABC1234" || primeira.placa == u"ABC 1234", qPrintable(primeira.placa));
        QCOMPARE(primeira.pedidos, (QList<qint64>{501, 502}));  // in loading order
        // The weights are 600 + 500 = 1100 kg against the 1000 kg capacity, so this load is over
        // capacity.
        QCOMPARE(primeira.peso, 1100.0);
        QCOMPARE(primeira.capacidade, QVariant(1000.0));
        QVERIFY(primeira.acimaDaCapacidade());
        QCOMPARE(primeira.volumes, 2.0);
        QCOMPARE(primeira.distancia, QVariant(152.75));
        QCOMPARE(primeira.pedagio.toDouble(), toll);
        const CargaConferida &segunda = previa.cargas.last();
        QCOMPARE(segunda.placa, QStringLiteral("XYZ9876"));
        QCOMPARE(segunda.pedidos, QList<qint64>{503});
        QCOMPARE(segunda.peso, 20.0);
        // XYZ9876 has no capacity on record, so the capacity is null and the load is never
        // reported as over it.
        QVERIFY(segunda.capacidade.isNull());
        QVERIFY(!segunda.acimaDaCapacidade());
        // Both checks run before the real import, so they show that the preview left nothing
        // stored and recorded no expense.
        QCOMPARE(fixture->storedSummary(), QStringLiteral("0 0 0 0 0"));
        QCOMPARE(count("SELECT count(*) FROM norda_fro.lancamento_despesa"), 0);

        const ImportResult importado = RouteImport(*importadorDeArquivo(5, layout)->perfil).run(retorno);
        QCOMPARE(importado.count, 0);
        QVERIFY(importado.returnId > 0);
        // The loads are reloaded from what was stored and compared by index, which relies on the
        // stored loads coming back in the preview's order.
        const QList<CargaConferida> gravadas = cargasDosRomaneios(importado.storedLoads);
        QCOMPARE(gravadas.size(), previa.cargas.size());
        for (qsizetype i = 0; i < gravadas.size(); ++i)
            QVERIFY2(gravadas.at(i).mesmaCarga(previa.cargas.at(i)), qPrintable(QString::number(i)));
        // Only the Pathfind row has a toll, so only it stores one expense record.
        QCOMPARE(count("SELECT count(*) FROM norda_fro.lancamento_despesa"), toll > 0 ? 1 : 0);
    }

    // A return the import refuses: the preview lists the same inconsistencies, shows no load and
    // stores none of the records a service import would keep.
    void previewOfAnInconsistentReturn()
    {
        const ReturnImport retorno = read(5, "ABC-1234;10;1;2024-02-29;501;7\r\nABC-1234;10;2;2024-02-29;530;7\r\n"
                                             "QQQ-0000;10;1;2024-02-29;502;8\r\n");
        const ConferenciaRetorno previa = confereRetorno(ImportProfile::roadnet(), retorno);
        QVERIFY(!previa.gravaria);
        QVERIFY(previa.cargas.isEmpty());
        QCOMPARE(fixture->storedSummary(), QStringLiteral("0 0 0 0 0"));
        // The import runs after the preview on the same input, and its inconsistencies are
        // compared by position, so the preview must report them in the same order and with the
        // same messages.
        const ImportResult importado = RouteImport(ImportProfile::roadnet()).run(retorno);
        QCOMPARE(previa.inconsistencias.size(), importado.inconsistencies.size());
        QVERIFY(!previa.inconsistencias.isEmpty());
        for (qsizetype i = 0; i < previa.inconsistencias.size(); ++i) {
            QCOMPARE(previa.inconsistencias.at(i).order, importado.inconsistencies.at(i).order);
            QCOMPARE(previa.inconsistencias.at(i).message, importado.inconsistencies.at(i).message);
        }
    }
};

QTEST_GUILESS_MAIN(ConferenciaRetornoTest)
#include "tst_conferencia_retorno.moc"
