// The command line's JSON carries the numbers the database holds digit for digit: an order code
// beyond a double's 53 bits read through a data set reaches the report unchanged.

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
};

QTEST_GUILESS_MAIN(RelatoJsonTest)
#include "tst_relato_json.moc"
