// Two sessions writing what the same order's routing row reads, at once: real sql_child processes
// that meet at a barrier and write in the same moment (fault::runTogether), each holding its
// transaction open for a random few milliseconds after its write, round after round. After every
// round the stored rows equal the computed ones and both sessions committed (no deadlock, no
// serialization failure); a session in REPEATABLE READ whose snapshot is too old may fail, never
// store a stale row.

#include "FaultInjection.h"
#include "RoutingFixture.h"
#include "RoutingRowsDrift.h"
#include "TestDatabase.h"

#include <QtTest>
#include <memory>

using namespace norda;
using namespace norda::test;

namespace {

constexpr int kRounds = 8;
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
        fixture->exec(QStringLiteral(
            "INSERT INTO norda_ven.entidade (id_entidade, nome) VALUES (2, 'Mercado Dois');"
            "INSERT INTO norda_fin.representante (codigo_representante, nome, nome_fantasia) VALUES (2, 'Maria Souza', 'Maria');"
            "INSERT INTO norda_fin.regiao_venda (sequencial_regiao_venda, nome) VALUES (2, 'Interior')"));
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
        const QString item = QStringLiteral(
            "INSERT INTO norda_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,"
            " valor_unitario) VALUES (%1, %2, 10, 2, 3)");
        const QString client = QStringLiteral("UPDATE norda_fin.cliente SET razao_social = 'Cliente {n}' WHERE codigo_cliente = 1");
        QTest::newRow("item insert x item insert")
            << QString() << item.arg("1000 + 2 * {n}").arg(100) << item.arg("1001 + 2 * {n}").arg(100);
        QTest::newRow("item update x client update")
            << QString() << "UPDATE norda_ven.item_pedido SET quantidade = {n} + 1 WHERE sequencial_pedido = 100"
            << client;
        QTest::newRow("item insert x export registration")
            << "DELETE FROM norda_ven.pedido_integracao WHERE sequencial_pedido = 100" << item.arg("1000 + {n}").arg(100)
            << "INSERT INTO norda_ven.pedido_integracao (sequencial_pedido, situacao_pedido, situacao_integracao,"
               " nome_arquivo) VALUES (100, 'F', 'E', 'PED{n}.txt') ON CONFLICT (sequencial_pedido) DO NOTHING";
        QTest::newRow("product weight x item update")
            << QString() << "UPDATE norda_ven.produto SET peso_liquido = 2.5 + {n} WHERE sequencial_produto = 10"
            << "UPDATE norda_ven.item_pedido SET quantidade = {n} + 1 WHERE sequencial_pedido = 100";
        QTest::newRow("order update x telephone insert")
            << "DELETE FROM norda_ven.entidade_telefone WHERE id_entidade_telefone > 1;"
               "UPDATE norda_ven.entidade_telefone SET principal = 0"
            << "UPDATE norda_ven.pedido SET observacao = 'Rodada {n}' WHERE sequencial_pedido = 100"
            << "INSERT INTO norda_ven.entidade_telefone (id_entidade_telefone, id_entidade, tipo, telefone, principal)"
               " VALUES (100 + {n}, 1, 'C', '(11) 4000-{n}', 1)";
        // Both make a non-pending order pending, through different tables: neither sees the other's
        // write, so each alone would compute the order as not pending.
        QTest::newRow("unlabel last item x client name")
            << "UPDATE norda_ven.item_pedido SET rotulo = 'L' WHERE sequencial_pedido = 105"
            << "UPDATE norda_ven.item_pedido SET rotulo = NULL WHERE sequencial_pedido = 105" << client;
        QTest::newRow("close x product weight")
            << "UPDATE norda_ven.pedido SET fechado = 0 WHERE sequencial_pedido = 100"
            << "UPDATE norda_ven.pedido SET fechado = 1 WHERE sequencial_pedido = 100"
            << "UPDATE norda_ven.produto SET peso_liquido = 2.5 + {n} WHERE sequencial_produto = 10";
        QTest::newRow("unblock x telephone insert")
            << "UPDATE norda_ven.pedido SET situacao_sintegra = 'B' WHERE sequencial_pedido = 104;"
               "DELETE FROM norda_ven.entidade_telefone WHERE id_entidade_telefone > 1;"
               "UPDATE norda_ven.entidade_telefone SET principal = 0"
            << "UPDATE norda_ven.pedido SET situacao_sintegra = NULL WHERE sequencial_pedido = 104"
            << "INSERT INTO norda_ven.entidade_telefone (id_entidade_telefone, id_entidade, tipo, telefone, principal)"
               " VALUES (100 + {n}, 1, 'C', '(11) 4000-{n}', 1)";
        // The write of one session makes the order show a register row (a product, a client, a
        // state...) that the other session changes at the same moment: the order is not among
        // those the register row's orders were when the other session looked them up.
        QTest::newRow("item of a new product x product weight")
            << "DELETE FROM norda_ven.item_pedido WHERE sequencial_produto = 11"
            << item.arg("3000 + {n}").arg(100).replace(QStringLiteral(", 10, 2, 3)"), QStringLiteral(", 11, 2, 3)"))
            << "UPDATE norda_ven.produto SET peso_liquido = 2 + {n} WHERE sequencial_produto = 11";
        QTest::newRow("order client x client name")
            << "UPDATE norda_ven.pedido SET codigo_cliente = 1 WHERE sequencial_pedido = 100"
            << "UPDATE norda_ven.pedido SET codigo_cliente = 3 WHERE sequencial_pedido = 100"
            << "UPDATE norda_fin.cliente SET razao_social = 'Cliente {n}' WHERE codigo_cliente = 3";
        QTest::newRow("client entity x telephone insert")
            << "UPDATE norda_fin.cliente SET id_entidade = 1 WHERE codigo_cliente = 1;"
               "DELETE FROM norda_ven.entidade_telefone WHERE id_entidade = 2"
            << "UPDATE norda_fin.cliente SET id_entidade = 2 WHERE codigo_cliente = 1"
            << "INSERT INTO norda_ven.entidade_telefone (id_entidade_telefone, id_entidade, tipo, telefone, principal)"
               " VALUES (200 + {n}, 2, 'C', '(11) 4000-{n}', 1)";
        QTest::newRow("client state x state name")
            << "UPDATE norda_fin.cliente SET uf = 'SP' WHERE codigo_cliente = 1"
            << "UPDATE norda_fin.cliente SET uf = 'MG' WHERE codigo_cliente = 1"
            << "UPDATE norda_mat.estado SET nome = 'Minas {n}' WHERE uf = 'MG'";
        QTest::newRow("client state x state registered")
            << "DELETE FROM norda_mat.estado WHERE uf = 'XX';"
               "UPDATE norda_fin.cliente SET uf = 'SP' WHERE codigo_cliente = 1"
            << "UPDATE norda_fin.cliente SET uf = 'XX' WHERE codigo_cliente = 1"
            << "INSERT INTO norda_mat.estado (uf, nome) VALUES ('XX', 'Estado {n}')";
        QTest::newRow("delivery place x place address")
            << "UPDATE norda_ven.pedido SET sequencial_local_entrega = NULL WHERE sequencial_pedido = 100"
            << "UPDATE norda_ven.pedido SET sequencial_local_entrega = 1 WHERE sequencial_pedido = 100"
            << "UPDATE norda_fin.local_entrega SET endereco = 'Rua {n}' WHERE sequencial_local_entrega = 1";
        QTest::newRow("representative x representative name")
            << "UPDATE norda_ven.pedido SET codigo_representante = 1 WHERE sequencial_pedido = 100"
            << "UPDATE norda_ven.pedido SET codigo_representante = 2 WHERE sequencial_pedido = 100"
            << "UPDATE norda_fin.representante SET nome_fantasia = 'Rep {n}' WHERE codigo_representante = 2";
        QTest::newRow("client region x region name")
            << "UPDATE norda_fin.cliente SET sequencial_regiao_venda = 1 WHERE codigo_cliente = 1"
            << "UPDATE norda_fin.cliente SET sequencial_regiao_venda = 2 WHERE codigo_cliente = 1"
            << "UPDATE norda_fin.regiao_venda SET nome = 'Região {n}' WHERE sequencial_regiao_venda = 2";
    }
    void sameOrder()
    {
        QFETCH(QString, setup);
        QFETCH(QString, first);
        QFETCH(QString, second);
        for (int round = 1; round <= kRounds; ++round) {
            const QString n = QString::number(round);
            if (!setup.isEmpty())
                fixture->exec(QString(setup).replace(QStringLiteral("{n}"), n));
            const QList<fault::ChildResult> results = fault::runTogether(
                {child({QStringLiteral("BARRIER"), QString(first).replace(QStringLiteral("{n}"), n), kHold}),
                 child({QStringLiteral("BARRIER"), QString(second).replace(QStringLiteral("{n}"), n), kHold})});
            for (const fault::ChildResult &r : results)
                QVERIFY2(!r.killed && r.out.trimmed() == "committed",
                         QByteArray("round " + n.toUtf8() + ": " + r.out + r.err).constData());
            const QStringList drift = routingRowsDrift();
            QVERIFY2(drift.isEmpty(), qPrintable(QStringLiteral("round %1:\n").arg(round) + drift.join(u'\n')));
        }
    }

    // Two sessions on unrelated orders and clients, each writing an item of its order and then its
    // client's name in one transaction: neither waits for the other.
    void unrelatedItemThenClient()
    {
        fixture->addPendingOrder(200);
        fixture->exec(QStringLiteral("UPDATE norda_ven.pedido SET codigo_cliente = 3 WHERE sequencial_pedido = 200"));
        for (int round = 1; round <= kRounds; ++round) {
            const QString n = QString::number(round);
            const auto steps = [&](int order, int client) {
                return QStringList{QStringLiteral("UPDATE norda_ven.item_pedido SET quantidade = %1 + 1 WHERE sequencial_pedido = %2").arg(n).arg(order),
                                   QStringLiteral("BARRIER"),
                                   QStringLiteral("UPDATE norda_fin.cliente SET razao_social = 'Cliente %1' WHERE codigo_cliente = %2").arg(n).arg(client)};
            };
            const QList<fault::ChildResult> results = fault::runTogether({child(steps(100, 1)), child(steps(200, 3))});
            for (const fault::ChildResult &r : results)
                QVERIFY2(r.out.trimmed() == "committed", QByteArray("round " + n.toUtf8() + ": " + r.out).constData());
            const QStringList drift = routingRowsDrift();
            QVERIFY2(drift.isEmpty(), qPrintable(drift.join(u'\n')));
        }
    }

    // A session in REPEATABLE READ whose snapshot misses the other's recompute of the row it
    // recomputes ends with a serialization failure instead of storing a stale row.
    void repeatableRead_data()
    {
        QTest::addColumn<QString>("write");
        QTest::addColumn<QString>("other");
        QTest::newRow("item update x client update")
            << "UPDATE norda_ven.item_pedido SET quantidade = {n} + 1 WHERE sequencial_pedido = 100"
            << "UPDATE norda_fin.cliente SET razao_social = 'Cliente {n}' WHERE codigo_cliente = 1";
        QTest::newRow("client update x item update")
            << "UPDATE norda_fin.cliente SET razao_social = 'Cliente {n}' WHERE codigo_cliente = 1"
            << "UPDATE norda_ven.item_pedido SET quantidade = {n} + 1 WHERE sequencial_pedido = 100";
    }
    void repeatableRead()
    {
        QFETCH(QString, write);
        QFETCH(QString, other);
        int failures = 0;
        for (int round = 1; round <= kRounds; ++round) {
            const QString n = QString::number(round);
            // The snapshot is taken before the barrier, so the other session's commit is missed.
            const QList<fault::ChildResult> results = fault::runTogether(
                {child({QStringLiteral("SET TRANSACTION ISOLATION LEVEL REPEATABLE READ"), QStringLiteral("SELECT 1"),
                        QStringLiteral("BARRIER"), QStringLiteral("SELECT pg_sleep(0.02)"), QString(write).replace(QStringLiteral("{n}"), n)}),
                 child({QStringLiteral("BARRIER"), QString(other).replace(QStringLiteral("{n}"), n)})});
            QVERIFY2(results[1].out.trimmed() == "committed", results[1].out.constData());
            const QByteArray out = results[0].out.trimmed();
            QVERIFY2(out == "committed" || out.startsWith("error 40001 "), out.constData());
            failures += out != "committed";
            const QStringList drift = routingRowsDrift();
            QVERIFY2(drift.isEmpty(), qPrintable(QStringLiteral("round %1:\n").arg(round) + drift.join(u'\n')));
        }
        QVERIFY2(failures > 0, "the stale snapshot never met the other's commit: the case missed its target");
    }
};

QTEST_GUILESS_MAIN(PedidoLinhaRoteirizacaoConcurrencyTest)
#include "tst_pedido_linha_roteirizacao_concurrency.moc"
