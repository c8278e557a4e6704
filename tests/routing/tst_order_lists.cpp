/*
 * Checks the pending, blocked and sent order lists that routing::createOrderList builds, against
 * the real schema. Each test function gets a new TestDatabase and RoutingFixture in init, and
 * cleanup drops the fixture before the database it was built on. search builds a list, binds
 * company and period and opens it, and orders reduces that list to its order numbers. The data
 * tables drive the column layout, the per-item quantity arithmetic, the rules for which list an
 * order lands on, and the choice of date filter, while the plain functions check single rows.
 */
#include "RoutingFixture.h"
#include "TestDatabase.h"
#include "frame/db/Dataset.h"
#include "routing/OrderLists.h"

#include <QtTest>
#include <memory>

using namespace norda;
using routing::OrderList;
using Item = test::RoutingFixture::Item;

// Item must be a registered metatype so it can be a QTest column and be read back with QFETCH in
// quantities.
Q_DECLARE_METATYPE(Item)

// The three order lists on the real schema: which orders they hold and what they compute.
class OrderListsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabase> database;
    std::unique_ptr<test::RoutingFixture> fixture;

    // Defaults to company 1 and the fixture's period, so most tests only name the list. The list
    // is created without a Qt parent, which leaves the unique_ptr as its only owner.
    static std::unique_ptr<db::Dataset> search(OrderList kind, const QVariant &company = 1,
                                               const QDate &from = test::RoutingFixture::periodStart(),
                                               const QDate &to = test::RoutingFixture::periodEnd())
    {
        std::unique_ptr<db::Dataset> list(routing::createOrderList(kind, nullptr));
        // The binding has to happen before open, or the statement would run with no company or
        // dates.
        routing::bindSearch(*list, company, from, to);
        list->open();
        return list;
    }

    // Compares one row's fields with expected values (a null value of any type matches a null).
    static void compareRow(const db::Dataset &list, int row, const QVariantMap &expected)
    {
        // Only the keys in expected are checked, so a test can leave out the columns it does not
        // care about.
        for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
            const QVariant actual = list.value(row, it.key());
            // A null actual value passes whenever the expected value is null, whatever its type.
            // The failure message gives the column and the value it actually had.
            QVERIFY2(actual.isNull() ? it.value().isNull() : actual == it.value(),
                     qPrintable(it.key() + u'=' + actual.toString()));
        }
    }

    // Returns the order numbers in the order the list's rows come back, so comparisons also check
    // the row order.
    static QVariantList orders(OrderList kind, const QVariant &company = 1)
    {
        const auto list = search(kind, company);
        QVariantList out;
        for (int row = 0; row < list->rowCount(); ++row)
            out << list->value(row, QStringLiteral("SEQUENCIAL_PEDIDO"));
        return out;
    }

private Q_SLOTS:
    void init()
    {
        database = std::make_unique<test::TestDatabase>();
        fixture = std::make_unique<test::RoutingFixture>(*database);
    }
    void cleanup()
    {
        fixture.reset();
        database.reset();
    }

    void columns_data()
    {
        QTest::addColumn<OrderList>("kind");
        QTest::addColumn<QString>("fields");
        // head holds the columns shared by all three lists, in their exact order, because columns
        // compares one joined string.
        const QString head = "SELECIONADO SEQUENCIAL_PEDIDO SITUACAO SITUACAO_SINTEGRA DATA_EMISSAO DATA_ENTREGA "
                             "SEQUENCIAL_ROMANEIO CODIGO_EMPRESA PEDIDO_INATIVO OBSERVACAO_PEDIDO TEMPO_SERVICO "
                             "TOTAL_QTDE TOTAL_PESO VALOR_TOTAL CODIGO_CLIENTE RAZAO_SOCIAL NOME_FANTAZIA CGC "
                             "TIPO_PESSOA INSCRICAO_ESTADUAL E_MAIL CONTATO ID_INTEGRACAO_RAVEX ENDERECO NUMERO BAIRRO "
                             "CIDADE UF ESTADO CEP TELEFONE FAX ID_ENTRADA SEQUENCIAL_REGIAO_VENDA NOME REPRESENTANTE";
        // Pending is head with three columns added at the end, and blocked is head unchanged.
        QTest::newRow("pending") << OrderList::Pending
                                 << head + " CODIGO_REPRESENTANTE CONSULTA_SEFAZ DESCRICAO_TIPO_CLIENTE";
        QTest::newRow("blocked") << OrderList::Blocked << head;
        // Each removed name keeps its leading space, so the string left behind still has single
        // spaces between fields.
        QTest::newRow("sent") << OrderList::Sent
                              << QString(head).remove(" SITUACAO_SINTEGRA").remove(" SEQUENCIAL_ROMANEIO")
                                     + " CODIGO_REPRESENTANTE NOME_ARQUIVO DATA_ENVIO";  // the code for a Roadnet re-send
    }
    void columns()
    {
        QFETCH(OrderList, kind);
        QFETCH(QString, fields);
        QCOMPARE(search(kind)->fields().join(u' '), fields);
    }

    // Volumes, weight and value of an order with one kind of item (copies of it).
    void quantities_data()
    {
        QTest::addColumn<Item>("item");
        QTest::addColumn<int>("copies");
        QTest::addColumn<double>("volumes");
        QTest::addColumn<double>("weight");
        QTest::addColumn<double>("value");
        // Puts the arguments into Item in member order and leaves the last member
        // default-initialized.
        auto item = [](int product, int shipped, QVariant qty, QVariant qtyShipped, QVariant qtyWeight,
                       QVariant averageWeight, QVariant mode, QVariant price) {
            return Item{product, shipped, qty, qtyShipped, qtyWeight, averageWeight, mode, price, {}};
        };
        const QVariant null;
        // product 10: box of 2.5 kg; 11: box priced per kg, 2 kg; 20: weighed, 10 kg pieces;
        // 21: weighed, piece weight 0; 22: weighed, piece weight unknown.
        QTest::newRow("unit, not shipped") << item(10, 0, 4, null, null, null, null, 3) << 1 << 4.0 << 10.0 << 12.0;
        // An average weight of 3 takes the place of the box weight: 4 × 3 = 12 kg.
        QTest::newRow("unit, not shipped, average weight") << item(10, 0, 4, null, null, 3, null, 3) << 1 << 4.0 << 12.0 << 12.0;
        QTest::newRow("unit, not shipped, null quantity") << item(10, 0, null, null, null, null, null, 3) << 1 << 1.0 << 0.0 << 0.0;
        QTest::newRow("unit, not shipped, null price") << item(10, 0, 4, null, null, null, null, null) << 1 << 4.0 << 10.0 << 0.0;
        QTest::newRow("unit KG, not shipped") << item(11, 0, 3, null, null, null, null, 10) << 1 << 3.0 << 6.0 << 60.0;
        // Priced per kg and shipped by weight: the shipped 6.4 kg gives 6.4 kg and 6.4 × 10 = 64.
        QTest::newRow("unit KG, shipped by weight") << item(11, 1, 3, 3, 6.4, null, "P", 10) << 1 << 3.0 << 6.4 << 64.0;
        QTest::newRow("unit KG, shipped, no weight, no mode") << item(11, 1, 3, 0, null, null, null, 10) << 1 << 3.0 << 6.0 << 60.0;
        // In mode B, volumes and value follow the shipped 5 (5 × 3 = 15) while the weight stays at
        // the ordered 4 × 2.5 = 10. In mode P, the weight comes from the shipped 11 kg instead.
        QTest::newRow("unit, shipped, mode B") << item(10, 1, 4, 5, 11, null, "B", 3) << 1 << 5.0 << 10.0 << 15.0;
        QTest::newRow("unit, shipped, mode P") << item(10, 1, 4, 5, 11, null, "P", 3) << 1 << 5.0 << 11.0 << 15.0;
        // 7 kg of 10 kg pieces counts as one volume, not 0.7, whereas 25 kg below gives 25 / 10 =
        // 2.5.
        QTest::newRow("weighed 7 kg of 10 kg pieces") << item(20, 0, 7, null, null, null, null, 20) << 1 << 1.0 << 7.0 << 140.0;
        QTest::newRow("weighed 25 kg of 10 kg pieces") << item(20, 0, 25, null, null, null, null, 20) << 1 << 2.5 << 25.0 << 500.0;
        // An average weight of 5 is used before the piece weight: 25 / 5 = 5 volumes.
        QTest::newRow("weighed, average weight first") << item(20, 0, 25, null, null, 5, null, 20) << 1 << 5.0 << 25.0 << 500.0;
        QTest::newRow("weighed, piece weight 0") << item(21, 0, 7, null, null, null, null, 20) << 1 << 1.0 << 7.0 << 140.0;
        QTest::newRow("weighed, piece weight unknown") << item(22, 0, 7, null, null, null, null, 20) << 1 << 1.0 << 7.0 << 140.0;
        QTest::newRow("weighed, null quantity") << item(20, 0, null, null, null, null, null, 20) << 1 << 1.0 << 0.0 << 0.0;
        QTest::newRow("weighed, shipped") << item(20, 1, 25, 2, 24.5, null, "P", 20) << 1 << 2.0 << 24.5 << 490.0;
        // With zero shipped quantity and weight, the row expects the ordered 25 for both volumes
        // and weight.
        QTest::newRow("weighed, shipped, zero shipped quantities") << item(20, 1, 25, 0, 0, null, "P", 20) << 1 << 25.0 << 25.0 << 500.0;
        // 1 × 0.005 rounds to 0.01 per item, so two copies give 0.02 rather than 2 × 0.005 = 0.01.
        QTest::newRow("value rounded per item") << item(10, 0, 1, null, null, null, null, 0.005) << 2 << 2.0 << 5.0 << 0.02;
    }
    void quantities()
    {
        QFETCH(Item, item);
        QFETCH(int, copies);
        QFETCH(double, volumes);
        QFETCH(double, weight);
        QFETCH(double, value);
        // Order 100 stays pending, 101 is registered as sent and 102 is blocked at SEFAZ. Each one
        // gets the same items, so every list should hold exactly one row with the same totals.
        fixture->addOrder(100);
        fixture->addOrder(101);
        fixture->registerSent(101);
        fixture->addOrder(102);
        fixture->exec("UPDATE norda_ven.pedido SET situacao_sintegra = 'B' WHERE sequencial_pedido = 102");
        for (int order : {100, 101, 102})
            for (int i = 0; i < copies; ++i)
                fixture->addItem(order, item);
        for (const OrderList kind : {OrderList::Pending, OrderList::Sent, OrderList::Blocked}) {
            const auto list = search(kind);
            QCOMPARE(list->rowCount(), 1);
            QCOMPARE(list->value(0, "TOTAL_QTDE").toDouble(), volumes);
            QCOMPARE(list->value(0, "TOTAL_PESO").toDouble(), weight);
            QCOMPARE(list->value(0, "VALOR_TOTAL").toDouble(), value);
        }
    }

    // Which list an order is on after a change to the default pending order 100.
    void membership_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("pending");
        QTest::addColumn<bool>("blocked");
        QTest::addColumn<bool>("sent");
        // sent registers order 100 in the integration table with the state given in %1. The rows
        // below show that only 'E' puts an order on the sent list.
        const QString order = " WHERE sequencial_pedido = 100";
        const QString set = "UPDATE norda_ven.pedido SET ";
        const QString sent = "INSERT INTO norda_ven.pedido_integracao (sequencial_pedido, situacao_integracao, nome_arquivo)"
                             " VALUES (100, '%1', 'x.txt');";
        QTest::newRow("plain") << QString() << true << false << false;
        QTest::newRow("registered, sent") << sent.arg("E") << false << false << true;
        QTest::newRow("registered, other state") << sent.arg("X") << false << false << false;
        QTest::newRow("blocked at SEFAZ") << set + "situacao_sintegra = 'B'" + order << false << true << false;
        QTest::newRow("may be served at SEFAZ") << set + "situacao_sintegra = 'H'" + order << true << false << false;
        QTest::newRow("not closed") << set + "fechado = 0" + order << false << false << false;
        QTest::newRow("other status") << set + "situacao = 'A'" + order << false << false << false;
        // Cancelled orders are routed when the parameter is 'C', yet the row still expects order
        // 100 on no list.
        QTest::newRow("cancelled, routed status C")
            << "UPDATE norda_ven.parametros SET roteirizar_pedidos = 'C';" + set + "situacao = 'C'" + order << false
            << false << false;
        QTest::newRow("other company") << set + "codigo_empresa = 2" + order << false << false << false;
        // Taken together with the next row, the period includes 2026-03-31 and excludes
        // 2026-04-01.
        QTest::newRow("issued after the period") << set + "data_emissao = DATE '2026-04-01'" + order << false << false << false;
        QTest::newRow("issued on the last day") << set + "data_emissao = DATE '2026-03-31'" + order << true << false << false;
        QTest::newRow("no representative") << set + "codigo_representante = NULL" + order << false << false << false;
        QTest::newRow("no category") << set + "codigo_categoria_pedido = NULL" + order << false << false << false;
        // A missing category keeps an order off the pending list but does not keep it off the
        // blocked list.
        QTest::newRow("blocked, no category")
            << set + "codigo_categoria_pedido = NULL, situacao_sintegra = 'B'" + order << false << true << false;
        QTest::newRow("client state not registered") << set + "codigo_cliente = 2" + order << false << false << false;
        QTest::newRow("delivery client's state not registered")
            << set + "codigo_cliente_remessa = 2" + order << false << false << false;
        // Unlike the client's and the delivery client's state, an unregistered state on the
        // delivery place does not take the order off the pending list.
        QTest::newRow("delivery place's state not registered")
            << set + "sequencial_local_entrega = 2" + order << true << false << false;
        QTest::newRow("all items labelled") << "UPDATE norda_ven.item_pedido SET rotulo = 'L1'" << false << false << false;
        // Once registered as sent, the order stays on the sent list even when it is cancelled and
        // not closed. If all its items are labelled, as in the next row, it is dropped from that
        // list too.
        QTest::newRow("sent, cancelled, not closed")
            << sent.arg("E") + set + "situacao = 'C', fechado = 0" + order << false << false << true;
        QTest::newRow("sent, all items labelled")
            << sent.arg("E") + "UPDATE norda_ven.item_pedido SET rotulo = 'L1'" << false << false << false;
    }
    void membership()
    {
        QFETCH(QString, change);
        QFETCH(bool, pending);
        QFETCH(bool, blocked);
        QFETCH(bool, sent);
        fixture->addPendingOrder(100);
        // An empty change leaves the default pending order as it is.
        if (!change.isEmpty())
            fixture->exec(change);
        QCOMPARE(orders(OrderList::Pending), pending ? QVariantList{100} : QVariantList());
        QCOMPARE(orders(OrderList::Blocked), blocked ? QVariantList{100} : QVariantList());
        QCOMPARE(orders(OrderList::Sent), sent ? QVariantList{100} : QVariantList());
    }

    void oneLabelledItemOfTwo()
    {
        fixture->addPendingOrder(100);
        // A single labelled item added next to the order's other item does not remove the order,
        // unlike the labelled-all case in membership.
        Item labelled;
        labelled.rotulo = "L-100";
        fixture->addItem(100, labelled);
        QCOMPARE(orders(OrderList::Pending), QVariantList{100});
        fixture->registerSent(100);
        QCOMPARE(orders(OrderList::Sent), QVariantList{100});
    }

    // The company's filter picks the date the period applies to; any other value lists nothing.
    void dateFilter_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("dateInPeriod");
        QTest::addColumn<bool>("listed");
        QTest::newRow("E by issue") << "E" << "data_emissao" << true;
        QTest::newRow("F by billing") << "F" << "data_faturamento" << true;
        QTest::newRow("T by delivery") << "T" << "data_entrega" << true;
        QTest::newRow("E ignores billing") << "E" << "data_faturamento" << false;
        QTest::newRow("F ignores issue") << "F" << "data_emissao" << false;
        QTest::newRow("T ignores billing") << "T" << "data_faturamento" << false;
        QTest::newRow("other value") << "X" << "all" << false;
        QTest::newRow("no value") << QString() << "all" << false;
    }
    void dateFilter()
    {
        QFETCH(QString, filter);
        QFETCH(QString, dateInPeriod);
        QFETCH(bool, listed);
        fixture->addPendingOrder(100);
        fixture->addPendingOrder(101);
        fixture->registerSent(101);
        // A null filter is written as SQL NULL and any other value as a quoted literal. All three
        // dates are first moved out of the period to 2026-02-01.
        fixture->exec(QStringLiteral("UPDATE norda_ven.parametros SET roteirizar_pedidos_filtro = %1;"
                                     "UPDATE norda_ven.pedido SET data_emissao = DATE '2026-02-01',"
                                     " data_faturamento = DATE '2026-02-01', data_entrega = DATE '2026-02-01';")
                          .arg(filter.isNull() ? QStringLiteral("NULL") : u'\'' + filter + u'\''));
        // Then only the named date moves into the period. With "all", every date is in the period,
        // so an unknown or missing filter is shown to list nothing even when every date would
        // match.
        fixture->exec(dateInPeriod == u"all"
                          ? QStringLiteral("UPDATE norda_ven.pedido SET data_emissao = DATE '2026-03-10',"
                                           " data_faturamento = DATE '2026-03-10', data_entrega = DATE '2026-03-10'")
                          : QStringLiteral("UPDATE norda_ven.pedido SET %1 = DATE '2026-03-10'").arg(dateInPeriod));
        QCOMPARE(orders(OrderList::Pending), listed ? QVariantList{100} : QVariantList());
        QCOMPARE(orders(OrderList::Sent), listed ? QVariantList{101} : QVariantList());
    }

    void emptyCompanyOrPeriodListsNothing()
    {
        fixture->addPendingOrder(100);
        // Every list returns no rows for a null company, for no dates at all, and for a start date
        // without an end date.
        for (const OrderList kind : {OrderList::Pending, OrderList::Blocked, OrderList::Sent}) {
            QCOMPARE(search(kind, QVariant())->rowCount(), 0);
            QCOMPARE(search(kind, 1, QDate(), QDate())->rowCount(), 0);
            QCOMPARE(search(kind, 1, test::RoutingFixture::periodStart(), QDate())->rowCount(), 0);
        }
    }

    void pendingRow()
    {
        fixture->addPendingOrder(100);
        fixture->addPendingOrder(101);
        fixture->addPendingOrder(99);
        fixture->exec("UPDATE norda_ven.pedido SET sequencial_local_entrega = 1, hora_inicial = 480, hora_final = 540,"
                      " observacao = 'Entregar pela manhã, portão 2', data_entrega = DATE '2026-03-12',"
                      " situacao_sintegra = 'H' WHERE sequencial_pedido = 100;"
                      "UPDATE norda_ven.pedido SET codigo_cliente = 3, codigo_categoria_pedido = 2"
                      " WHERE sequencial_pedido = 101");
        const auto list = search(OrderList::Pending);
        // Rows come back by ascending order number, so order 99, although added last, is row 0,
        // and orders 100 and 101 are rows 1 and 2.
        QCOMPARE(list->rowCount(), 3);
        QCOMPARE(list->value(0, "SEQUENCIAL_PEDIDO").toInt(), 99);
        // TEMPO_SERVICO is 60 from hora_final 540 − hora_inicial 480. The expected note is the
        // first 20 characters of the stored observation.
        const QVariantMap expected100{
            {"SELECIONADO", 0}, {"SITUACAO", "F"}, {"SITUACAO_SINTEGRA", "H"}, {"DATA_EMISSAO", QDate(2026, 3, 10)},
            {"DATA_ENTREGA", QDate(2026, 3, 12)}, {"CODIGO_EMPRESA", 1}, {"PEDIDO_INATIVO", QVariant()},
            {"OBSERVACAO_PEDIDO", "Entregar pela manhã,"}, {"TEMPO_SERVICO", 60},
            {"RAZAO_SOCIAL", "Açougue Bom Corte Ltda"}, {"ENDERECO", "Av. Leopoldino de Oliveira, 35"},
            {"NUMERO", "35"}, {"BAIRRO", " "}, {"CIDADE", "Uberaba"}, {"UF", "MG"}, {"ESTADO", "Minas Gerais"},
            {"CEP", "38010000"}, {"TELEFONE", "1133334444"}, {"FAX", "1133334444"}, {"ID_ENTRADA", "A"},
            {"SEQUENCIAL_REGIAO_VENDA", 1}, {"NOME", "Grande São Paulo"}, {"REPRESENTANTE", "João"},
            {"CODIGO_REPRESENTANTE", 1}, {"CONSULTA_SEFAZ", 1}, {"DESCRICAO_TIPO_CLIENTE", "Varejo"}};
        compareRow(*list, 1, expected100);
        // Order 101 has the other client and category. Its TEMPO_SERVICO of 20 and its other
        // values come from the fixture rather than from times set here.
        const QVariantMap expected101{
            {"OBSERVACAO_PEDIDO", "Zé Carnes"}, {"TEMPO_SERVICO", 20}, {"ENDERECO", "Av. Paulista"}, {"NUMERO", "0"},
            {"BAIRRO", " "}, {"ESTADO", "São Paulo"}, {"CEP", "01310100"}, {"TELEFONE", QVariant()},
            {"SEQUENCIAL_REGIAO_VENDA", QVariant()}, {"CONSULTA_SEFAZ", 0}, {"DESCRICAO_TIPO_CLIENTE", QVariant()}};
        compareRow(*list, 2, expected101);
    }

    void blockedReason()
    {
        fixture->addPendingOrder(100);
        fixture->exec("UPDATE norda_ven.pedido SET situacao_sintegra = 'B'");
        // The blocked list gives SITUACAO_SINTEGRA as a description instead of the stored code
        // 'B'.
        QCOMPARE(search(OrderList::Blocked)->value(0, "SITUACAO_SINTEGRA").toString(), QStringLiteral("Bloqueado na SEFAZ"));
    }

    void sentRowsCarryTheirFile()
    {
        fixture->addPendingOrder(100);
        fixture->addPendingOrder(101);
        // Only order 100 is registered, with its file name. The sent list keeps it after its
        // status changes to 'R' and leaves out the unregistered 101.
        fixture->registerSent(100, QStringLiteral("E"), QStringLiteral("Pedidos_15-03-2026.xlsx"));
        fixture->exec("UPDATE norda_ven.pedido SET situacao = 'R' WHERE sequencial_pedido = 100");
        const auto list = search(OrderList::Sent);
        QCOMPARE(list->rowCount(), 1);
        QCOMPARE(list->value(0, "NOME_ARQUIVO").toString(), QStringLiteral("Pedidos_15-03-2026.xlsx"));
        QCOMPARE(list->value(0, "SITUACAO").toString(), QStringLiteral("R"));
    }
};

// Runs without a widget application, because these tests use only datasets and the database.
QTEST_GUILESS_MAIN(OrderListsTest)
#include "tst_order_lists.moc"
