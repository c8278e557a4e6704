// The command line's JSON carries the numbers the database holds digit for digit: an order code
// beyond a double's 53 bits read through a data set reaches the report unchanged; the summary
// lines show figures whole.

#include "TestDatabase.h"
#include "cli/Relato.h"
#include "frame/db/Dataset.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QtTest>

using namespace norda;

class RelatoJsonTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void numbersFromTheDatabaseDigitForDigit()
    {
        test::TestDatabase database;
        db::Dataset pedidos(QStringLiteral("Q"), QStringLiteral(
            "SELECT 9007199254740993::numeric AS sequencial_pedido, -9007199254740993::numeric AS romaneio"));
        pedidos.open();
        cli::Relato relato;
        relato.pedidosRegistrados << pedidos.fieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).toLongLong();
        relato.inconsistencias << cli::Relato::Inconsistencia{
            200510, QStringLiteral("ABC1D23"), pedidos.fieldByName(QStringLiteral("ROMANEIO")).toLongLong(), QStringLiteral("x")};
        const QByteArray json = relato.json();
        QVERIFY2(json.contains("\"orders_registered\": [\n        9007199254740993\n    ]"), json.constData());
        const QJsonObject lido = QJsonDocument::fromJson(json).object();
        QCOMPARE(lido[QStringLiteral("inconsistencies")].toArray().first()[QStringLiteral("load")].toInteger(),
                 Q_INT64_C(-9007199254740993));
    }

    // import --check's summary names each load it would create once, its figures in plain digits.
    void previewSummaryListsEachLoadOnce()
    {
        cli::Relato relato;
        routing::import::CargaConferida carga;
        carga.placa = QStringLiteral("ABC1D23");
        carga.pedidos = {501, 502};
        carga.peso = 1234567.891;
        carga.volumes = 12;
        carga.capacidade = 1500000.0;
        carga.distancia = 152.75;
        relato.cargasConferidas << carga;
        QCOMPARE(relato.resumo(), QStringLiteral("Romaneio previsto: placa ABC1D23, pedidos 501, 502, 1234567.891 kg "
                                                 "(capacidade 1500000 kg), 12 volumes, 152.75 km, pedágio "));
    }
};

QTEST_GUILESS_MAIN(RelatoJsonTest)
#include "tst_relato_json.moc"
