// Two sessions writing what the same order's routing row reads, at once: real sql_child processes
// that meet at a barrier and write in the same moment (fault::runTogether), each holding its
// transaction open for a random few milliseconds after its write, round after round. After every
// round the stored rows equal the computed ones and both sessions committed, unless the pair lists
// the error a session may end with (a serialization failure or a deadlock the design accepts).

#include "FaultInjection.h"
#include "RoutingFixture.h"
#include "RoutingRowsDrift.h"
#include "TestDatabase.h"

#include <QtTest>
#include <memory>

using namespace norda;
using namespace norda::test;

namespace {

constexpr int kRounds = 10;
const QString kHold = QStringLiteral("SELECT pg_sleep(random() * 0.03)");

} // namespace

class PedidoLinhaRoteirizacaoConcurrencyTest : public QObject {
    Q_OBJECT
    std::unique_ptr<TestDatabase> database;
    std::unique_ptr<RoutingFixture> fixture;

    fault::ChildRun child(const QStringList &steps) const
    {
        return {QStringLiteral(SQL_CHILD), QStringList{database->databaseName()} + steps, {}};
    }

private Q_SLOTS:
    void init()
    {
        database = std::make_unique<TestDatabase>();
        fixture = std::make_unique<RoutingFixture>(*database);
        fixture->addPendingOrder(100);
        fixture->addPendingOrder(103);
        fixture->registerSent(103);
        fixture->addPendingOrder(104);
        fixture->exec(QStringLiteral("UPDATE norda_ven.pedido SET situacao_sintegra = 'B' WHERE sequencial_pedido = 104"));
        fixture->addOrder(105);
        RoutingFixture::Item labelled;
        labelled.rotulo = QStringLiteral("L-105");
        fixture->addItem(105, labelled);
    }
    void cleanup()
    {
        fixture.reset();
        database.reset();
    }

    // {n} in a text is the round's number. Order 100 is pending, 103 sent, 104 blocked at SEFAZ and
    // 105 has only labelled items; all are client 1's, with product 10.
    void sameOrder_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("second");
        QTest::addColumn<QStringList>("acceptedErrors");
        const QString item = QStringLiteral(
            "INSERT INTO norda_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,"
            " valor_unitario) VALUES (%1, %2, 10, 2, 3)");
        const QString client = QStringLiteral("UPDATE norda_fin.cliente SET razao_social = 'Cliente {n}' WHERE codigo_cliente = 1");
        QTest::newRow("item insert x item insert")
            << QString() << item.arg("1000 + 2 * {n}").arg(100) << item.arg("1001 + 2 * {n}").arg(100) << QStringList();
        QTest::newRow("item update x client update")
            << QString() << "UPDATE norda_ven.item_pedido SET quantidade = {n} + 1 WHERE sequencial_pedido = 100" << client
            << QStringList();
        QTest::newRow("item insert x export registration")
            << "DELETE FROM norda_ven.pedido_integracao WHERE sequencial_pedido = 100" << item.arg("1000 + {n}").arg(100)
            << "INSERT INTO norda_ven.pedido_integracao (sequencial_pedido, situacao_pedido, situacao_integracao,"
               " nome_arquivo) VALUES (100, 'F', 'E', 'PED{n}.txt') ON CONFLICT (sequencial_pedido) DO NOTHING"
            << QStringList();
        QTest::newRow("product weight x item update")
            << QString() << "UPDATE norda_ven.produto SET peso_liquido = 2.5 + {n} WHERE sequencial_produto = 10"
            << "UPDATE norda_ven.item_pedido SET quantidade = {n} + 1 WHERE sequencial_pedido = 100" << QStringList();
        QTest::newRow("order update x telephone insert")
            << "DELETE FROM norda_ven.entidade_telefone WHERE id_entidade_telefone > 1;"
               "UPDATE norda_ven.entidade_telefone SET principal = 0"
            << "UPDATE norda_ven.pedido SET observacao = 'Rodada {n}' WHERE sequencial_pedido = 100"
            << "INSERT INTO norda_ven.entidade_telefone (id_entidade_telefone, id_entidade, tipo, telefone, principal)"
               " VALUES (100 + {n}, 1, 'C', '(11) 4000-{n}', 1)"
            << QStringList();
        // Both make a non-pending order pending, through different tables: neither sees the other's
        // write, so each alone would compute the order as not pending.
        QTest::newRow("unlabel last item x client name")
            << "UPDATE norda_ven.item_pedido SET rotulo = 'L' WHERE sequencial_pedido = 105"
            << "UPDATE norda_ven.item_pedido SET rotulo = NULL WHERE sequencial_pedido = 105" << client << QStringList();
        QTest::newRow("unregister x product weight")
            << "INSERT INTO norda_ven.pedido_integracao (sequencial_pedido, situacao_pedido, situacao_integracao, nome_arquivo)"
               " VALUES (103, 'F', 'E', 'PED.txt') ON CONFLICT DO NOTHING"
            << "DELETE FROM norda_ven.pedido_integracao WHERE sequencial_pedido = 103"
            << "UPDATE norda_ven.produto SET peso_liquido = 2.5 + {n} WHERE sequencial_produto = 10" << QStringList();
        QTest::newRow("unblock x telephone insert")
            << "UPDATE norda_ven.pedido SET situacao_sintegra = 'B' WHERE sequencial_pedido = 104;"
               "DELETE FROM norda_ven.entidade_telefone WHERE id_entidade_telefone > 1;"
               "UPDATE norda_ven.entidade_telefone SET principal = 0"
            << "UPDATE norda_ven.pedido SET situacao_sintegra = NULL WHERE sequencial_pedido = 104"
            << "INSERT INTO norda_ven.entidade_telefone (id_entidade_telefone, id_entidade, tipo, telefone, principal)"
               " VALUES (100 + {n}, 1, 'C', '(11) 4000-{n}', 1)"
            << QStringList();
    }
    void sameOrder()
    {
        QFETCH(QString, setup);
        QFETCH(QString, first);
        QFETCH(QString, second);
        QFETCH(QStringList, acceptedErrors);
        QMap<QString, int> errors;
        for (int round = 1; round <= kRounds; ++round) {
            const QString n = QString::number(round);
            if (!setup.isEmpty())
                fixture->exec(QString(setup).replace(QStringLiteral("{n}"), n));
            const QList<fault::ChildResult> results = fault::runTogether(
                {child({QStringLiteral("BARRIER"), QString(first).replace(QStringLiteral("{n}"), n), kHold}),
                 child({QStringLiteral("BARRIER"), QString(second).replace(QStringLiteral("{n}"), n), kHold})});
            for (const fault::ChildResult &r : results) {
                const QByteArray out = r.out.trimmed();
                if (out == "committed")
                    continue;
                const QString state = QString::fromUtf8(out.split(' ').value(1));
                QVERIFY2(!r.killed && out.startsWith("error ") && acceptedErrors.contains(state),
                         QByteArray("round " + n.toUtf8() + ": " + r.out + r.err).constData());
                ++errors[state];
            }
            const QStringList drift = routingRowsDrift();
            QVERIFY2(drift.isEmpty(), qPrintable(QStringLiteral("round %1:\n").arg(round) + drift.join(u'\n')));
        }
        for (auto it = errors.cbegin(); it != errors.cend(); ++it)
            qInfo("%s: %d of %d sessions ended with %s", QTest::currentDataTag(), it.value(), 2 * kRounds,
                  qPrintable(it.key()));
    }
};

QTEST_GUILESS_MAIN(PedidoLinhaRoteirizacaoConcurrencyTest)
#include "tst_pedido_linha_roteirizacao_concurrency.moc"
