// The stored routing rows (norda_ven.pedido_linha_roteirizacao, one per order) against the rows
// computed from the suite tables: after every kind of write the suite or the module makes to a
// table the row reads, each stored row equals the computed one in its text form, both ways, and
// every order has its row. Each case also says what the write does to the computed rows (it
// changes them, leaves them as they were, or must not even rewrite a stored row), so that a case
// that misses its target shows. Then the pending list itself against the statement it replaced,
// on the fixture and on demo data, and the module's export and re-send run through its code.

#include "OrderListRows.h"
#include "RoutingFixture.h"
#include "RoutingRowsDrift.h"
#include "TestDatabase.h"
#include "frame/db/Dataset.h"
#include "frame/db/Statement.h"
#include "frame/ui/Dialogs.h"
#include "host/SchemaLoader.h"
#include "routing/OrderLists.h"
#include "routing/export/OrderExport.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

using namespace norda;
using routing::OrderList;
using Item = test::RoutingFixture::Item;

namespace {

// What a write does to the rows a full computation gives.
enum class Effect {
    Changes,    // some row differs (or an order came or went)
    Same,       // every row as before
    Untouched,  // every row as before and no stored row rewritten (the rows' versions unchanged)
};

// Orders of every fate, on base.sql: company 1 unless said otherwise.
//   100 pending, one box of product 10          101 pending: delivery place 1 (MG), window,
//   102 pending, client 3, category 2,              remark, SEFAZ 'H', representative 2, a shipped
//       weighed items of products 21 and 22         KG box, a weighed item and a labelled box
//   103 sent ('E')   104 blocked at SEFAZ       105 every item labelled
//   106 company 2, delivery client 4            107 not closed    108 no items    109 cancelled
//   110 client 2 (state not registered)         111 client 4 (entity 2, two non-main telephones)
//   112 delivery place 2 (state not registered) 113 registered in state 'P'
// Client 3 has entity 3 (no telephone); load 1 exists, holding no order.
const char *const kFixture = R"(
INSERT INTO norda_ven.entidade (id_entidade, nome) VALUES (2, 'Mercado Dois Irmãos'), (3, 'Zé Carnes');
INSERT INTO norda_ven.entidade_telefone (id_entidade_telefone, id_entidade, tipo, telefone, principal)
VALUES (2, 2, 'C', '(34) 3222-0001', 0), (3, 2, 'M', '(34) 99999-0002', 0);
UPDATE norda_fin.cliente SET id_entidade = 3 WHERE codigo_cliente = 3;
INSERT INTO norda_fin.regiao_venda (sequencial_regiao_venda, nome) VALUES (2, 'Triângulo Mineiro');
INSERT INTO norda_fin.representante (codigo_representante, nome, nome_fantasia) VALUES (2, 'Maria Souza', 'Maria');
INSERT INTO norda_fin.tipo_cliente (sequencial_tipo_cliente, descricao) VALUES (2, 'Atacado');
INSERT INTO norda_fin.cliente (codigo_cliente, razao_social, nome_fantazia, cgc, tipo_pessoa, inscricao_estadual,
                               e_mail, contato, id_entidade, id_integracao_ravex, endereco, numero, bairro, cidade, uf,
                               cep, latitude, longitude, sequencial_regiao_venda, sequencial_tipo_cliente)
VALUES (4, 'Mercado Dois Irmãos Ltda', 'Dois Irmãos', '98.765.432/0001-10', 'J', '0623079040081',
        'compras@doisirmaos.com.br', 'Carlos', 2, 77, 'Rua Goiás', '15', 'Centro', 'Uberlândia', 'MG', '38400-000',
        '-18.91', '-48.27', 2, 2);
INSERT INTO norda_fin.cidade (id_cidade, codigo, descricao, uf) VALUES (1, 1, 'Uberlândia', 'MG');
INSERT INTO norda_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (1, 1);
UPDATE norda_ven.pedido SET sequencial_local_entrega = 1, hora_inicial = 480, hora_final = 540,
       observacao = 'Entregar pela manhã, portão 2', data_entrega = DATE '2026-03-12',
       data_faturamento = DATE '2026-03-11', situacao_sintegra = 'H', codigo_representante = 2
 WHERE sequencial_pedido = 101;
UPDATE norda_ven.pedido SET codigo_cliente = 3, codigo_categoria_pedido = 2 WHERE sequencial_pedido = 102;
UPDATE norda_ven.pedido SET situacao_sintegra = 'B' WHERE sequencial_pedido = 104;
UPDATE norda_ven.pedido SET codigo_cliente_remessa = 4 WHERE sequencial_pedido = 106;
UPDATE norda_ven.pedido SET fechado = 0 WHERE sequencial_pedido = 107;
UPDATE norda_ven.pedido SET situacao = 'C' WHERE sequencial_pedido = 109;
UPDATE norda_ven.pedido SET codigo_cliente = 2 WHERE sequencial_pedido = 110;
UPDATE norda_ven.pedido SET codigo_cliente = 4 WHERE sequencial_pedido = 111;
UPDATE norda_ven.pedido SET sequencial_local_entrega = 2 WHERE sequencial_pedido = 112;
)";

// The SET text fills %1 and the WHERE text fills %2. Both go in one multi-argument arg() call,
// e.g. kItem.arg("quantidade = 7", of100).
const QString kItem = QStringLiteral("UPDATE norda_ven.item_pedido SET %1 WHERE %2");
// Used as kOrder.arg(set).arg(order). The first arg() fills %1 with the SET text, and the second
// fills the remaining %2 with the order number.
const QString kOrder = QStringLiteral("UPDATE norda_ven.pedido SET %1 WHERE sequencial_pedido = %2");
const QString kClient = QStringLiteral("UPDATE norda_fin.cliente SET %1 WHERE codigo_cliente = %2");
// Always targets delivery place 1, which in the fixture only order 101 uses.
const QString kPlace = QStringLiteral("UPDATE norda_fin.local_entrega SET %1 WHERE sequencial_local_entrega = 1");
const QString kProduct = QStringLiteral("UPDATE norda_ven.produto SET %1 WHERE sequencial_produto = %2");
// %1 is the whole values list, in this order: item id, order, product, quantity, unit price, label
// (NULL or a quoted text).
const QString kNewItem = QStringLiteral(
    "INSERT INTO norda_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,"
    " valor_unitario, rotulo) VALUES (%1)");
// Only the order number varies. Company, client, representative and category are all 1, and the
// order is closed in situation 'F' with a fixed issue date.
const QString kNewOrder = QStringLiteral(
    "INSERT INTO norda_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, codigo_representante,"
    " codigo_categoria_pedido, situacao, fechado, data_emissao) VALUES (%1, 1, 1, 1, 1, 'F', 1, DATE '2026-03-15')");
// %1 is the order and %2 its integration state. The order situation 'F' and the file name are
// fixed.
const QString kRegister = QStringLiteral(
    "INSERT INTO norda_ven.pedido_integracao (sequencial_pedido, situacao_pedido, situacao_integracao, nome_arquivo)"
    " VALUES (%1, 'F', '%2', 'PED10032026_101010.txt')");
// %1 is the values list: telephone id, entity, kind, number, main flag (1 or 0).
const QString kTelephone = QStringLiteral(
    "INSERT INTO norda_ven.entidade_telefone (id_entidade_telefone, id_entidade, tipo, telefone, principal)"
    " VALUES (%1)");

// A return of company 1 that placed order 100 on load 2, for the undo.
const QString kRoutedOrder = QStringLiteral(
    "INSERT INTO norda_ven.retorno_roteirizador (id_retorno_roteirizador, codigo_empresa, data_importacao)"
    " VALUES (1, 1, TIMESTAMP '2026-03-11 08:00');"
    "INSERT INTO norda_ven.romaneio (sequencial_romaneio, codigo_empresa, id_retorno_roteirizador) VALUES (2, 1, 1);"
    "INSERT INTO norda_ven.retorno_roteirizador_pedido (id_retorno_roteirizador, codigo_empresa, placa,"
    " ordem_carregamento, sequencial_pedido) VALUES (1, 1, 'ABC1D23', 1, 100);"
    "UPDATE norda_ven.pedido SET sequencial_romaneio = 2, ordem_carregamento = 1 WHERE sequencial_pedido = 100");

// Runs the whole script, possibly several statements, in one exec on the given connection. It
// returns an empty string on success and the driver's error text otherwise, which is the
// convention checkWrite tests with isEmpty().
QString runScript(const QSqlDatabase &db, const QString &script)
{
    QSqlQuery query(db);
    return query.exec(script) ? QString() : query.lastError().text();
}

// Collects the first column of every result row as text, in the order the statement returns them.
QStringList column(const QString &sql)
{
    QSqlQuery query = db::Statement(sql).exec();
    QStringList values;
    while (query.next())
        values << query.value(0).toString();
    return values;
}

// Computes a row for every existing order by passing an array of all order ids to the computing
// function. Each row is cast to its composite text, and the rows are sorted by order so two calls
// compare position by position.
QStringList computedRows()
{
    return column(QStringLiteral(
        "SELECT c::text FROM norda_ven.pedido_linha_roteirizacao_calculada("
        "ARRAY(SELECT sequencial_pedido FROM norda_ven.pedido)) c ORDER BY c.sequencial_pedido"));
}

// Each stored row's order and row version: a rewritten row gets a new place (ctid), and a new
// transaction id (xmin) when another transaction rewrites it.
QStringList storedVersions()
{
    // Sorted by order so the before and after lists line up. A single changed xmin or ctid then
    // shows as a difference in that order's entry.
    return column(QStringLiteral("SELECT sequencial_pedido || ' ' || xmin || ' ' || ctid FROM norda_ven.pedido_linha_roteirizacao"
                                 " ORDER BY sequencial_pedido"));
}

} // namespace

// Lets Effect be a column type in the data-driven write and moduleStatement tests.
Q_DECLARE_METATYPE(Effect)

class PedidoLinhaRoteirizacaoTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabase> database;
    // Built on *database, so it must be destroyed before the database it refers to (see fresh and
    // cleanupTestCase).
    std::unique_ptr<test::RoutingFixture> fixture;

    // Static so it can be called from static helpers. QVERIFY2 only returns from this function,
    // which is why callers check QTest::currentTestFailed() afterwards.
    static void noDrift()
    {
        const QStringList drift = test::routingRowsDrift();
        // Each drift entry goes on its own line after a leading newline, so a failure lists every
        // differing order readably.
        QVERIFY2(drift.isEmpty(), qPrintable(u'\n' + drift.join(u'\n')));
    }

    // The pending list of the company and period equals the statement it replaced.
    static void pendingListAsReference(int company, const QDate &from, const QDate &to)
    {
        std::unique_ptr<db::Dataset> list(routing::createOrderList(OrderList::Pending, nullptr));
        const QStringList actual = test::orderListRowTexts(list->sql(), company, from, to);
        const QStringList expected = test::orderListRowTexts(test::referenceListSql(OrderList::Pending), company, from, to);
        // Compares the joined texts rather than the sizes and rows separately, so a failure shows
        // both whole lists in one message.
        QCOMPARE(actual.join(u'\n'), expected.join(u'\n'));
    }

    // Runs the write between two looks at the rows: no drift after it, and the effect it should have.
    static void checkWrite(const std::function<QString()> &run, Effect effect)
    {
        // Taken before the write runs, so the after lists show only this write's effect on the
        // computed rows and stored versions.
        const QStringList before = computedRows();
        const QStringList versions = storedVersions();
        const QString error = run();
        // A failing write ends the check here. The effect of a statement that raised an error is
        // not judged.
        QVERIFY2(error.isEmpty(), qPrintable(error));
        noDrift();
        // A failure inside noDrift only returned from noDrift. This stops the effect checks from
        // adding failures on top of a drift that was already reported.
        if (QTest::currentTestFailed())
            return;
        const QStringList after = computedRows();
        // Changes only demands that some row differs. Same and Untouched demand identical computed
        // text.
        if (effect == Effect::Changes)
            QVERIFY2(after != before, "the write changed no row: the case misses its target");
        else
            QCOMPARE(after.join(u'\n'), before.join(u'\n'));
        // Untouched also requires that no stored row got a new ctid or xmin, so a trigger that
        // rewrites a row with equal content still fails here.
        if (effect == Effect::Untouched)
            QCOMPARE(storedVersions().join(u' '), versions.join(u' '));
    }

    // A fresh database with the fixture's orders.
    void fresh()
    {
        // The fixture goes first because it holds a reference to the database being replaced.
        fixture.reset();
        database.reset();
        database = std::make_unique<test::TestDatabase>();
        fixture = std::make_unique<test::RoutingFixture>(*database);
        // These orders and those of the next loop are the 100 to 113 of the fixture list above, so
        // every order named in kFixture exists before that script updates them.
        for (int order : {100, 103, 104, 107, 109, 110, 111, 112, 113})
            fixture->addPendingOrder(order);
        for (int order : {101, 102, 105, 108})
            fixture->addOrder(order);
        fixture->addOrder(106, 2);
        fixture->addItem(101, Item{11, 1, 3, 3, 6.4, {}, "P", 10, {}});
        fixture->addItem(101, Item{20, 0, 25, {}, {}, {}, {}, 20, {}});
        fixture->addItem(101, Item{10, 0, 2, {}, {}, {}, {}, 3, "L-101"});
        fixture->addItem(102, Item{21, 0, 7, {}, {}, {}, {}, 20, {}});
        fixture->addItem(102, Item{22, 0, 3, {}, {}, 1.5, {}, 18, {}});
        fixture->addItem(105, Item{10, 0, 1, {}, {}, {}, {}, 1, "L-105"});
        fixture->addItem(106, Item{20, 0, 12, {}, {}, {}, {}, 22, {}});
        // Must run after the orders and items are added, because its UPDATEs of orders 101 to 112
        // would otherwise match nothing.
        fixture->exec(QString::fromUtf8(kFixture));
        // Moves every item of order 111 to product 11, after the fixture's items are in place.
        fixture->exec(QStringLiteral("UPDATE norda_ven.item_pedido SET sequencial_produto = 11"
                                     " WHERE sequencial_pedido = 111"));
        // Order 103 is registered with the default state, and 113 is registered in state 'P',
        // matching the fixture list.
        fixture->registerSent(103);
        fixture->registerSent(113, QStringLiteral("P"));
    }

    // Runs the case inside a transaction rolled back afterwards, so that every case starts from the
    // fixture: the checks run after the write's statements (deferred triggers included, SET
    // CONSTRAINTS ALL IMMEDIATE) as a COMMIT would find them.
    void inRolledBackTransaction(const QString &setup, const std::function<QString()> &run, Effect effect)
    {
        // The transaction is on the same connection the scripts run on, so the rollback below
        // undoes the setup and the write together.
        QVERIFY(database->db().transaction());
        // Setup runs before checkWrite takes its snapshot, so only the write itself is judged, not
        // the setup (kRoutedOrder, for example).
        if (!setup.isEmpty())
            fixture->exec(setup);
        // A failed QVERIFY inside checkWrite returns only from checkWrite, so the rollback below
        // still runs and the next row starts from the fixture.
        checkWrite(
            [&] {
                const QString error = run();
                // Makes deferred constraints and triggers fire now, inside the transaction, so
                // checkWrite sees the stored rows as a commit would leave them. It is skipped when
                // the write already failed, passing that error through.
                return error.isEmpty() ? runScript(database->db(), QStringLiteral("SET CONSTRAINTS ALL IMMEDIATE")) : error;
            },
            effect);
        QVERIFY(database->db().rollback());
    }

private Q_SLOTS:
    // The fixture is built once. Each write row restores it by rolling back, and only later slots
    // that commit or load other data rebuild it.
    void initTestCase() { fresh(); }
    void cleanupTestCase()
    {
        fixture.reset();
        database.reset();
    }

    void fixtureHasNoDrift()
    {
        noDrift();
        // 14 is every order from 100 to 113, one stored row each, including the not closed,
        // itemless and cancelled ones.
        QCOMPARE(column(QStringLiteral("SELECT count(*) FROM norda_ven.pedido_linha_roteirizacao")), QStringList{"14"});
        // The pending flag must hold for these orders and no others.
        QCOMPARE(column(QStringLiteral("SELECT string_agg(sequencial_pedido::text, ' ' ORDER BY sequencial_pedido)"
                                       " FROM norda_ven.pedido_linha_roteirizacao WHERE pendente")),
                 QStringList{"100 101 102 103 106 111 112 113"});
    }

    // Each write is one script (several statements in one query) on the module's connection.
    void write_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("write");
        QTest::addColumn<Effect>("effect");
        const auto add = [](const char *name, const QString &write, Effect effect = Effect::Changes,
                            const QString &setup = {}) { QTest::newRow(name) << setup << write << effect; };
        // Shorthands for WHERE clauses. kgBoxOf101 and weighedOf101 pick the KG box and the
        // weighed item that the fixture gives order 101.
        const QString of100 = QStringLiteral("sequencial_pedido = 100");
        const QString kgBoxOf101 = QStringLiteral("sequencial_pedido = 101 AND sequencial_produto = 11");
        const QString weighedOf101 = QStringLiteral("sequencial_pedido = 101 AND sequencial_produto = 20");

        // Items
        add("item insert", kNewItem.arg("1001, 100, 11, 2, 5, NULL"));
        // Order 108 has no items, so its first item changes its computed row.
        add("item insert, order without items", kNewItem.arg("1001, 108, 10, 3, 2, NULL"));
        // The case expects that an itemless order given only a labelled item computes the same row
        // as before, like order 105, whose items are all labelled.
        add("item insert, labelled, order without items", kNewItem.arg("1001, 108, 10, 3, 2, 'L-108'"), Effect::Same);
        // One multi-row statement adds product 20 to every order, with item ids 2000 plus the
        // order number, which keeps the ids distinct.
        add("item insert, every order in one statement",
            "INSERT INTO norda_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade,"
            " valor_unitario) SELECT 2000 + sequencial_pedido, sequencial_pedido, 20, 4, 3 FROM norda_ven.pedido");
        add("item quantidade", kItem.arg("quantidade = 7", of100));
        add("item quantidade null", kItem.arg("quantidade = NULL", of100));
        add("item quantidade_expedido", kItem.arg("quantidade_expedido = 4", kgBoxOf101));
        add("item quantidade_peso", kItem.arg("quantidade_peso = 7.25", kgBoxOf101));
        add("item peso_medio_estoque", kItem.arg("peso_medio_estoque = 5", weighedOf101));
        add("item expedido 1 to 0", kItem.arg("expedido = 0", kgBoxOf101));
        add("item shipped", kItem.arg("expedido = 1, quantidade_expedido = 2, quantidade_peso = 24.5, modo_embarque = 'P'",
                                      weighedOf101));
        add("item modo_embarque", kItem.arg("modo_embarque = 'B'", kgBoxOf101));
        add("item valor_unitario", kItem.arg("valor_unitario = 2.5", of100));
        add("item labels the order's last unlabelled item", kItem.arg("rotulo = 'L-100'", of100));
        add("item unlabels the order's only item", kItem.arg("rotulo = NULL", "sequencial_pedido = 105"));
        // Expected Same, unlike labelling the last unlabelled item of an order, because order 101
        // keeps other unlabelled items.
        add("item labels one of several", kItem.arg("rotulo = 'L-101b'", weighedOf101), Effect::Same);
        add("item moved to another product", kItem.arg("sequencial_produto = 20", of100));
        add("item moved to another order", kItem.arg("sequencial_pedido = 105", of100));
        // Takes the items of sent order 103 to itemless order 108, touching two orders' rows in
        // one statement.
        add("item moved from a sent order to one without items", kItem.arg("sequencial_pedido = 108", "sequencial_pedido = 103"));
        add("item delete one of several", "DELETE FROM norda_ven.item_pedido WHERE " + weighedOf101);
        add("item delete all of an order", "DELETE FROM norda_ven.item_pedido WHERE sequencial_pedido = 101");
        add("item update of every item", "UPDATE norda_ven.item_pedido SET quantidade = quantidade + 1");
        add("item delete of many orders", "DELETE FROM norda_ven.item_pedido WHERE sequencial_produto = 10");
        // Expected Same: renumbering every item key by 1000 must leave all computed rows
        // unchanged.
        add("item key renumbered", "UPDATE norda_ven.item_pedido SET sequencial_item_pedido = sequencial_item_pedido + 1000",
            Effect::Same);
        // The WHERE text "true" hits every item. The monitoring id must not rewrite any stored
        // row.
        add("item monitoring id", kItem.arg("id_integracao_ravex = 5", "true"), Effect::Untouched);
        // If item 1 exists, the conflict path sets its quantity to 9; otherwise a new item of
        // order 100 is inserted.
        add("item upsert", kNewItem.arg("1, 100, 10, 2, 3, NULL") + " ON CONFLICT (sequencial_item_pedido) DO UPDATE"
                                                                   " SET quantidade = 9");
        // Order 100's items match and get quantity 6. Order 108 has no items, so it takes the
        // insert branch with item 1001 and quantity 2.
        add("item merge",
            "MERGE INTO norda_ven.item_pedido i USING (VALUES (100, 6), (108, 2)) AS v(pedido, qtd)"
            " ON i.sequencial_pedido = v.pedido WHEN MATCHED THEN UPDATE SET quantidade = v.qtd"
            " WHEN NOT MATCHED THEN INSERT (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade)"
            " VALUES (1001, v.pedido, 10, v.qtd)");

        // Products
        add("product peso_liquido of a box", kProduct.arg("peso_liquido = 3").arg(10));
        // Zero and NULL are separate cases for the weighed product 20, so each has its own row.
        add("product peso_liquido of a weighed product to 0", kProduct.arg("peso_liquido = 0").arg(20));
        add("product peso_liquido of a weighed product to null", kProduct.arg("peso_liquido = NULL").arg(20));
        add("product tipo_unidade_medida", kProduct.arg("tipo_unidade_medida = 'P'").arg(10));
        add("product codigo_unidade_medida", kProduct.arg("codigo_unidade_medida = 'KG'").arg(10));
        add("product codigo_unidade_peso", kProduct.arg("codigo_unidade_peso = NULL").arg(11));
        // coalesce makes products with a NULL weight start from 0, so every product's weight
        // changes by 1.
        add("product weight of every product", "UPDATE norda_ven.produto SET peso_liquido = coalesce(peso_liquido, 0) + 1");
        // The description is expected to be a column the routing row does not read.
        add("product descricao", kProduct.arg("descricao = 'Linguiça'").arg(10), Effect::Untouched);

        // Orders
        add("order insert with items", kNewOrder.arg(120) + u';' + kNewItem.arg("1001, 120, 10, 2, 3, NULL"));
        add("order insert without items", kNewOrder.arg(121));
        // A data-modifying WITH adds order 122 and its item in a single statement, with the item's
        // order taken from RETURNING.
        add("order and its items in one statement",
            "WITH p AS (" + kNewOrder.arg(122) + " RETURNING sequencial_pedido)"
            " INSERT INTO norda_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto, quantidade)"
            " SELECT 1001, sequencial_pedido, 20, 30 FROM p");
        add("order situacao A", kOrder.arg("situacao = 'A'").arg(100));
        add("order situacao C", kOrder.arg("situacao = 'C'").arg(100));
        add("order situacao R", kOrder.arg("situacao = 'R'").arg(100));
        // Order 109 is the cancelled one; reopening it to 'F' must change its row.
        add("order situacao C to F", kOrder.arg("situacao = 'F'").arg(109));
        add("order not closed", kOrder.arg("fechado = 0").arg(100));
        // Order 107 is the one not closed in the fixture.
        add("order closed", kOrder.arg("fechado = 1").arg(107));
        add("order blocked at SEFAZ", kOrder.arg("situacao_sintegra = 'B'").arg(100));
        add("order may be served at SEFAZ", kOrder.arg("situacao_sintegra = 'H'").arg(100));
        // Order 104 is the one blocked at SEFAZ.
        add("order unblocked", kOrder.arg("situacao_sintegra = NULL").arg(104));
        // Order 101 has SEFAZ state 'H' in the fixture, so 'N' is a change.
        add("order not consulted", kOrder.arg("situacao_sintegra = 'N'").arg(101));
        add("order data_emissao", kOrder.arg("data_emissao = DATE '2026-03-20'").arg(100));
        add("order data_entrega", kOrder.arg("data_entrega = DATE '2026-03-25'").arg(100));
        add("order data_faturamento", kOrder.arg("data_faturamento = DATE '2026-03-21'").arg(100));
        add("order codigo_empresa", kOrder.arg("codigo_empresa = 2").arg(100));
        add("order observacao", kOrder.arg("observacao = 'Portão azul'").arg(100));
        add("order observacao cleared", kOrder.arg("observacao = NULL").arg(101));
        add("order hora_inicial", kOrder.arg("hora_inicial = 600").arg(101));
        add("order hora_final cleared", kOrder.arg("hora_final = NULL").arg(101));
        add("order client", kOrder.arg("codigo_cliente = 3").arg(100));
        add("order client of an unregistered state", kOrder.arg("codigo_cliente = 2").arg(100));
        add("order delivery client", kOrder.arg("codigo_cliente_remessa = 4").arg(100));
        add("order delivery client cleared", kOrder.arg("codigo_cliente_remessa = NULL").arg(106));
        add("order delivery client of an unregistered state", kOrder.arg("codigo_cliente_remessa = 2").arg(100));
        add("order delivery place", kOrder.arg("sequencial_local_entrega = 1").arg(100));
        add("order delivery place cleared", kOrder.arg("sequencial_local_entrega = NULL").arg(101));
        add("order delivery place of an unregistered state", kOrder.arg("sequencial_local_entrega = 2").arg(100));
        add("order representative", kOrder.arg("codigo_representante = 2").arg(100));
        add("order representative cleared", kOrder.arg("codigo_representante = NULL").arg(100));
        add("order category", kOrder.arg("codigo_categoria_pedido = 2").arg(100));
        add("order category cleared", kOrder.arg("codigo_categoria_pedido = NULL").arg(100));
        // Load 1 exists in the fixture and holds no order, so putting order 100 on it is a change.
        add("order load", kOrder.arg("sequencial_romaneio = 1").arg(100));
        add("order update of every order", "UPDATE norda_ven.pedido SET observacao = 'Lote ' || sequencial_pedido");
        // The order value and the monitoring and load-position columns below are expected not to
        // feed the row, so no stored row may be rewritten.
        add("order valor", kOrder.arg("valor = 99.5").arg(100), Effect::Untouched);
        add("order monitoring ids and load position",
            kOrder.arg("id_integracao_ravex = 7, id_entrega_monitoramento = 8, ordem_carregamento = 3").arg(100), Effect::Untouched);
        add("order delete", "DELETE FROM norda_ven.pedido WHERE sequencial_pedido = 100");
        add("order delete with several items", "DELETE FROM norda_ven.pedido WHERE sequencial_pedido = 101");
        add("order delete of a sent order", "DELETE FROM norda_ven.pedido WHERE sequencial_pedido = 103");
        // Removing every order must also remove every stored row. Changes sees this as orders gone
        // from the computed list.
        add("order delete of every order", "DELETE FROM norda_ven.pedido");
        // Renumbering itemless order 108 must leave no row under its old number and one under the
        // new number.
        add("order key renumbered (no items)", kOrder.arg("sequencial_pedido = 1108").arg(108));

        // Register of sent orders: the list statement leaves registered orders out itself, so a
        // register write rewrites no row
        const Effect none = Effect::Untouched;
        add("register insert (export)", kRegister.arg(100).arg("E"), none);
        add("register insert in another state", kRegister.arg(100).arg("P"), none);
        // Registers, as sent, every order that has no register row yet, in one multi-row insert.
        add("register insert of every unregistered order",
            "INSERT INTO norda_ven.pedido_integracao (sequencial_pedido, situacao_pedido, situacao_integracao, nome_arquivo)"
            " SELECT sequencial_pedido, situacao, 'E', 'x.txt' FROM norda_ven.pedido p"
            " WHERE NOT EXISTS (SELECT 1 FROM norda_ven.pedido_integracao i WHERE i.sequencial_pedido = p.sequencial_pedido)",
            none);
        add("register state (re-send)", "UPDATE norda_ven.pedido_integracao SET situacao_integracao = 'P'"
                                        " WHERE sequencial_pedido = 103", none);
        add("register file name (rename)", "UPDATE norda_ven.pedido_integracao SET nome_arquivo = 'PED-2.txt'", none);
        // Moves 103's register row to order 100, so two orders change register state in one
        // statement.
        add("register moved to another order", "UPDATE norda_ven.pedido_integracao SET sequencial_pedido = 100"
                                               " WHERE sequencial_pedido = 103", none);
        add("register delete", "DELETE FROM norda_ven.pedido_integracao WHERE sequencial_pedido = 103", none);
        add("register delete of every row", "DELETE FROM norda_ven.pedido_integracao", none);
        // TRUNCATE fires no row-level triggers, so it is its own case apart from the DELETE of
        // every row.
        add("truncate register", "TRUNCATE norda_ven.pedido_integracao", none);

        // Clients: client 1 (orders 100, 101, 103...), client 4 (delivery client of 106, client of 111)
        add("client razao_social", kClient.arg("razao_social = 'Açougue Corte Nobre Ltda'").arg(1));
        // Client 1 has orders without a remark, so its trade name is expected to show in them.
        add("client nome_fantazia (the remark of orders without one)", kClient.arg("nome_fantazia = 'Corte Nobre'").arg(1));
        add("client cgc", kClient.arg("cgc = NULL").arg(1));
        add("client tipo_pessoa", kClient.arg("tipo_pessoa = 'F'").arg(1));
        add("client inscricao_estadual", kClient.arg("inscricao_estadual = 'ISENTO'").arg(1));
        add("client e_mail", kClient.arg("e_mail = 'a@b.com.br'").arg(1));
        add("client contato", kClient.arg("contato = 'Rosa'").arg(1));
        add("client monitoring id (shown)", kClient.arg("id_integracao_ravex = 12").arg(1));
        add("client endereco", kClient.arg("endereco = 'Rua das Rosas'").arg(1));
        add("client numero", kClient.arg("numero = NULL").arg(1));
        add("client bairro", kClient.arg("bairro = 'Sé'").arg(1));
        add("client cidade", kClient.arg("cidade = 'Osasco'").arg(1));
        add("client uf", kClient.arg("uf = 'MG'").arg(1));
        // 'EX' is a state with no row in the state register, like client 2's state in the fixture.
        add("client uf not registered", kClient.arg("uf = 'EX'").arg(1));
        add("client cep", kClient.arg("cep = '06010-000'").arg(1));
        add("client entity", kClient.arg("id_entidade = 2").arg(1));
        add("client entity cleared", kClient.arg("id_entidade = NULL").arg(1));
        add("client region", kClient.arg("sequencial_regiao_venda = 2").arg(1));
        add("client region cleared", kClient.arg("sequencial_regiao_venda = NULL").arg(1));
        add("client type", kClient.arg("sequencial_tipo_cliente = 2").arg(1));
        add("client type cleared", kClient.arg("sequencial_tipo_cliente = NULL").arg(1));
        // Client 4 is the delivery client of order 106 and the client of order 111, so two orders'
        // rows change.
        add("client of a delivery client", kClient.arg("razao_social = 'Dois Irmãos Atacado Ltda'").arg(4));
        // Client 3 has entity 3, which has no telephone.
        add("client without entity's remark source", kClient.arg("nome_fantazia = NULL").arg(3));
        add("client update of every client", "UPDATE norda_fin.cliente SET contato = 'Compras'");
        // Coordinates, the town register row and a new client that no order uses are all expected
        // to leave every stored row unrewritten.
        add("client coordinates only", kClient.arg("latitude = '-23.55', longitude = '-46.63'").arg(1), Effect::Untouched);
        add("client town register row", kClient.arg("id_cidade = 1").arg(4), Effect::Untouched);
        add("client insert",
            "INSERT INTO norda_fin.cliente (codigo_cliente, razao_social, uf) VALUES (5, 'Novo Ltda', 'SP')", Effect::Untouched);

        // Delivery place 1 (order 101)
        add("place endereco", kPlace.arg("endereco = 'Av. Santos Dumont'"));
        add("place numero", kPlace.arg("numero = NULL"));
        add("place bairro", kPlace.arg("bairro = 'Centro'"));
        add("place cidade", kPlace.arg("cidade = 'Uberlândia'"));
        add("place uf", kPlace.arg("uf = 'SP'"));
        // The delivery place's counterpart of 'client uf not registered'.
        add("place uf not registered", kPlace.arg("uf = 'EX'"));
        add("place cep", kPlace.arg("cep = '38400-100'"));
        // Like the client's coordinates, the place's coordinates and description must not rewrite
        // any row.
        add("place coordinates only", kPlace.arg("latitude = '-19.75', longitude = '-47.93'"), Effect::Untouched);
        add("place descricao", kPlace.arg("descricao = 'Filial'"), Effect::Untouched);

        // Registers the row shows
        add("state name of clients", "UPDATE norda_mat.estado SET nome = 'Estado de São Paulo' WHERE uf = 'SP'");
        add("state name of a delivery place", "UPDATE norda_mat.estado SET nome = 'Minas' WHERE uf = 'MG'");
        // Registering a state is expected to change the rows whose client or place uses it. 'XX'
        // and 'ZZ' are written as cases that expect Changes.
        add("state registered for a client", "INSERT INTO norda_mat.estado (uf, nome) VALUES ('XX', 'Nenhum')");
        add("state registered for a delivery place", "INSERT INTO norda_mat.estado (uf, nome) VALUES ('ZZ', 'Zona')");
        // Deleting MG affects both client 4 and delivery place 1, which are in MG.
        add("state deleted", "DELETE FROM norda_mat.estado WHERE uf = 'MG'");
        add("state code changed", "UPDATE norda_mat.estado SET uf = 'S1' WHERE uf = 'SP'");
        // Every state's IBGE code changes, yet no stored row may be rewritten.
        add("state IBGE code", "UPDATE norda_mat.estado SET codigo_ibge = 99", Effect::Untouched);
        add("region name", "UPDATE norda_fin.regiao_venda SET nome = 'Capital' WHERE sequencial_regiao_venda = 1");
        add("representative nome_fantasia", "UPDATE norda_fin.representante SET nome_fantasia = 'Jota'"
                                            " WHERE codigo_representante = 1");
        add("representative nome", "UPDATE norda_fin.representante SET nome = 'João A. Silva'", Effect::Untouched);
        // Category 1's SEFAZ check is turned off and category 2's is turned on, so each reaches a
        // different set of orders.
        add("category SEFAZ check off", "UPDATE norda_ven.categoria_pedido SET consulta_sit_cliente_sefaz = 0"
                                        " WHERE codigo_categoria_pedido = 1");
        add("category SEFAZ check on", "UPDATE norda_ven.categoria_pedido SET consulta_sit_cliente_sefaz = 1"
                                       " WHERE codigo_categoria_pedido = 2");
        add("category descricao", "UPDATE norda_ven.categoria_pedido SET descricao = 'Venda direta'", Effect::Untouched);
        add("client type descricao", "UPDATE norda_fin.tipo_cliente SET descricao = 'Varejo pequeno'"
                                     " WHERE sequencial_tipo_cliente = 1");
        add("client type monitoring id", "UPDATE norda_fin.tipo_cliente SET id_integracao_ravex = 3", Effect::Untouched);

        // Telephones: entity 1 (client 1) has main telephone 1, entity 2 (client 4) two others
        add("telephone insert, main", kTelephone.arg("10, 2, 'C', '(34) 3333-9999', 1"));
        // Entity 3 has no telephone, so even a non-main number, as its first, changes the row of
        // client 3's order.
        add("telephone insert, the entity's first", kTelephone.arg("10, 3, 'F', '(11) 5555-1212', 0"));
        // Entity 1 already has main telephone 1, so a second non-main number is expected to leave
        // every row as it was.
        add("telephone insert, not the first", kTelephone.arg("10, 1, 'C', '(11) 2222-0000', 0"), Effect::Same);
        // Telephone 3 is one of entity 2's two non-main numbers; making it main changes order
        // 111's row.
        add("telephone principal", "UPDATE norda_ven.entidade_telefone SET principal = 1 WHERE id_entidade_telefone = 3");
        add("telephone number", "UPDATE norda_ven.entidade_telefone SET telefone = '(11) 3333-5555'"
                                " WHERE id_entidade_telefone = 1");
        add("telephone moved to another entity", "UPDATE norda_ven.entidade_telefone SET id_entidade = 3"
                                                 " WHERE id_entidade_telefone = 1");
        add("telephone delete", "DELETE FROM norda_ven.entidade_telefone WHERE id_entidade_telefone = 1");
        // Changing the kind of every telephone is expected to leave every computed row as before.
        add("telephone kind", "UPDATE norda_ven.entidade_telefone SET tipo = 'R'", Effect::Same);

        // Whole tables, transactions
        add("truncate items", "TRUNCATE norda_ven.item_pedido");
        add("truncate telephones", "TRUNCATE norda_ven.entidade_telefone");
        // CASCADE also empties tables that reference orders, within the rolled-back transaction.
        add("truncate orders", "TRUNCATE norda_ven.pedido CASCADE");
        add("truncate products", "TRUNCATE norda_ven.produto CASCADE");
        // The client write is undone by ROLLBACK TO SAVEPOINT and only the item write remains, so
        // Changes must come from order 100's quantity alone.
        add("write rolled back to a savepoint, another kept",
            "SAVEPOINT s;" + kClient.arg("razao_social = 'X'").arg(1) + "; ROLLBACK TO SAVEPOINT s;"
                + kItem.arg("quantidade = 9", of100));
        // A data-modifying WITH writes client 1 and the items of order 100 in one statement.
        add("one statement writing a client and items",
            "WITH c AS (" + kClient.arg("nome_fantazia = 'Corte'").arg(1) + " RETURNING codigo_cliente)"
            " UPDATE norda_ven.item_pedido SET quantidade = 5 WHERE sequencial_pedido = 100");
        // Order 120 is made, registered and unregistered, and order 100 is labelled, all in one
        // transaction. The rows must still match after the deferred checks.
        add("order made, registered, unregistered and labelled in one transaction",
            kNewOrder.arg(120) + u';' + kNewItem.arg("1001, 120, 10, 2, 3, NULL") + u';' + kRegister.arg(120).arg("E")
                + ";DELETE FROM norda_ven.pedido_integracao WHERE sequencial_pedido = 120;"
                + kItem.arg("rotulo = 'L'", "sequencial_pedido = 100"));

        // The module's own writes, as its statements write them
        add("route import places an order on a load (its load columns)",
            kOrder.arg("sequencial_romaneio = 1, usuario_inclusao_romaneio = 'ana', data_inclusao_romaneio = "
                       "TIMESTAMP '2026-03-11 09:00', ordem_carregamento = 1").arg(100));
        // The setup kRoutedOrder puts order 100 on load 2 through return 1. The undo of return 1
        // must then change order 100's row.
        add("undo of a route return", "SELECT norda_ven.pkg_romaneio_desfazer_roteirizados(1)", Effect::Changes,
            kRoutedOrder);
    }
    void write()
    {
        QFETCH(QString, setup);
        QFETCH(QString, write);
        QFETCH(Effect, effect);
        inRolledBackTransaction(setup, [&] { return runScript(database->db(), write); }, effect);
    }

    // The module's statements that write those tables, each run as the module runs it.
    void moduleStatement_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("statement");
        QTest::addColumn<QVariantMap>("values");
        QTest::addColumn<Effect>("effect");
        // The re-send lists this file and the rename uses it as its old name.
        const QString file = QStringLiteral("REMESSA_PEDIDO-10-03-2026.txt");
        // Array values are bound as PostgreSQL array literal text, e.g. "{100,101,102}".
        QTest::newRow("export registers orders")
            << QString() << "routing/export/Q_RegistraPedidosPendentes"
            << QVariantMap{{"PEDIDOS", "{100,101,102}"}, {"SITUACOES_PEDIDO", "{F,F,F}"},
                           {"SITUACOES_INTEGRACAO", "{E,E,E}"}, {"NOME_ARQUIVO", "PED10032026_090000.txt"}}
            << Effect::Untouched;
        QTest::newRow("re-send registers orders again")
            << QString() << "routing/export/Q_RegistraReenvio"
            << QVariantMap{{"PEDIDOS", "{103}"}, {"SITUACOES_PEDIDO", "{F}"}, {"SITUACOES_INTEGRACAO", "{E}"},
                           {"ARQUIVOS_LISTADOS", QStringLiteral("{%1}").arg(file)}, {"NOME_ARQUIVO", "PED10032026_090000.txt"}}
            << Effect::Untouched;
        QTest::newRow("export renames a registered file")
            << QString() << "routing/export/Q_RenomeiaArquivoRegistrado"
            << QVariantMap{{"PEDIDOS", "{103}"}, {"CLIENTES", "{}"}, {"ANTIGO", file}, {"NOVO", "REMESSA_PEDIDO-10-03-2026_2.txt"}}
            << Effect::Untouched;
        // The setup creates return 1 for company 1, which ID_RETORNO_ROTEIRIZADOR refers to.
        QTest::newRow("route import places orders on a load")
            << QStringLiteral("INSERT INTO norda_ven.retorno_roteirizador (id_retorno_roteirizador, codigo_empresa,"
                              " data_importacao) VALUES (1, 1, TIMESTAMP '2026-03-11 08:00')")
            << "routing/import/qryVinculaPedidos"
            << QVariantMap{{"PEDIDOS", R"([{"ordem":1,"sequencial_pedido":100,"sequencial_romaneio":1,"placa":"ABC1D23",)"
                                       R"("ordem_carregamento":1,"codigo_rota_visilog":null,"monitoramento":false},)"
                                       R"({"ordem":2,"sequencial_pedido":103,"sequencial_romaneio":1,"placa":"ABC1D23",)"
                                       R"("ordem_carregamento":2,"codigo_rota_visilog":null,"monitoramento":false}])"},
                           {"ID_RETORNO_ROTEIRIZADOR", 1}, {"CODIGO_EMPRESA", 1}, {"USUARIO", "ana"},
                           {"DATA_INCLUSAO", QDateTime(QDate(2026, 3, 11), QTime(9, 0))}, {"DEFINE_ORDEM", true}}
            << Effect::Changes;
        // Writes coordinates only, so the case expects Untouched, like the manual coordinate
        // updates above.
        QTest::newRow("route import writes coordinates")
            << QString() << "routing/import/qryAtualizaCoordenadas"
            << QVariantMap{{"COORDENADAS", R"([{"ordem":1,"sequencial_pedido":100,"codigo_cliente":1,)"
                                           R"("latitude":"-23.5","longitude":"-46.6"},)"
                                           R"({"ordem":2,"sequencial_pedido":101,"codigo_cliente":1,)"
                                           R"("latitude":"-19.7","longitude":"-47.9"}])"}}
            << Effect::Untouched;
        QTest::newRow("SEFAZ step blocks an order")
            << QString() << "registry/AtualizaSituacaoSintegra"
            << QVariantMap{{"SITUACAO", "B"}, {"PEDIDO", 100}} << Effect::Changes;
        QTest::newRow("SEFAZ step clears an order")
            << QString() << "registry/AtualizaSituacaoSintegra"
            << QVariantMap{{"SITUACAO", "H"}, {"PEDIDO", 104}} << Effect::Changes;
        QTest::newRow("monitoring registers an order")
            << QString() << "monitoring/InserePedidoIntegracao"
            << QVariantMap{{"ID_PEDIDO_INTEGRACAO", 900}, {"SEQUENCIAL_PEDIDO", 100}} << Effect::Untouched;
        QTest::newRow("monitoring marks a register row sent")
            << QString() << "monitoring/AtualizaPedidoIntegracao"
            << QVariantMap{{"ID_PEDIDO_INTEGRACAO", 2}} << Effect::Untouched;
        // A client's monitoring id is expected to show in the row, as in "client monitoring id
        // (shown)", so this case expects Changes.
        QTest::newRow("monitoring id of a client")
            << QString() << "monitoring/GravaIdCliente" << QVariantMap{{"ID", 31}, {"CHAVE", 1}} << Effect::Changes;
        // Both statements take the same binds, with key 100 as the order. Each row is named after
        // its statement.
        for (const char *name : {"GravaIdPedido", "GravaIdEntrega"})
            QTest::newRow(name) << QString() << QStringLiteral("monitoring/%1").arg(QLatin1String(name))
                                << QVariantMap{{"ID", 31}, {"CHAVE", 100}} << Effect::Untouched;
        QTest::newRow("GravaIdItemPedido") << QString() << "monitoring/GravaIdItemPedido"
                                           << QVariantMap{{"ID", 31}, {"CHAVE", 1}} << Effect::Untouched;
        QTest::newRow("GravaIdProduto") << QString() << "monitoring/GravaIdProduto"
                                        << QVariantMap{{"ID", 31}, {"CHAVE", 10}} << Effect::Untouched;
        QTest::newRow("GravaIdTipoCliente") << QString() << "monitoring/GravaIdTipoCliente"
                                            << QVariantMap{{"ID", 31}, {"CHAVE", 1}} << Effect::Untouched;
    }
    void moduleStatement()
    {
        QFETCH(QString, setup);
        QFETCH(QString, statement);
        QFETCH(QVariantMap, values);
        QFETCH(Effect, effect);
        inRolledBackTransaction(
            setup,
            [&] {
                // The statement text comes from the named resource, and every map entry is bound
                // under its key.
                db::Statement s(db::sqlResource(statement));
                for (auto it = values.cbegin(); it != values.cend(); ++it)
                    s.bind(it.key(), it.value());
                try {
                    s.exec();
                } catch (const std::exception &e) {
                    return QString::fromUtf8(e.what());
                }
                return QString();
            },
            effect);
    }

    // Writes committed and rolled back at the top level, on the fixture's database.
    void committedAndRolledBack()
    {
        // BEGIN and ROLLBACK in the script itself, outside any transaction of this test, leave
        // nothing behind, so no stored row may be rewritten.
        checkWrite([&] { return runScript(database->db(), "BEGIN;" + kItem.arg("quantidade = 9", "sequencial_pedido = 100")
                                                              + u';' + kClient.arg("razao_social = 'X'").arg(1) + ";ROLLBACK"); },
                   Effect::Untouched);
        // This COMMIT really persists the item and client writes on the shared database. The later
        // slots therefore rebuild the fixture with fresh() before use.
        checkWrite([&] { return runScript(database->db(), "BEGIN;" + kItem.arg("quantidade = 9", "sequencial_pedido = 100")
                                                              + u';' + kClient.arg("razao_social = 'X'").arg(1) + ";COMMIT"); },
                   Effect::Changes);
    }

    // The export and the re-send through the module's code: the register rows they write leave
    // no drift, and the pending list no longer offers the exported orders.
    void exportAndResend()
    {
        // Rebuilt because committedAndRolledBack committed writes to the fixture.
        fresh();
        ui::ScopedScriptedDialogs dialogs;
        QTemporaryDir folder;
        // Pending orders are exported first, and then the sent list is exported again as a
        // re-send.
        for (const OrderList kind : {OrderList::Pending, OrderList::Sent}) {
            std::unique_ptr<db::Dataset> list(routing::createOrderList(kind, nullptr));
            routing::bindSearch(*list, 1, test::RoutingFixture::periodStart(), test::RoutingFixture::periodEnd());
            list->open();
            QList<int> rows;
            for (int row = 0; row < list->rowCount(); ++row) {
                // Every row of the list is marked selected, and its index is passed to the export.
                list->setValue(row, QStringLiteral("SELECIONADO"), 1);
                rows << row;
            }
            // Guards against a vacuous pass: each list must have rows in company 1's period.
            QVERIFY(!rows.isEmpty());
            routing::OrderExport exportacao(1, 1, folder.path(), *list, rows);
            // The sent list goes through the re-send path instead of a first export.
            if (kind == OrderList::Sent)
                exportacao.comoReenvio();
            // The export must report every selected row as an exported order.
            QCOMPARE(exportacao.executa().pedidos, int(rows.size()));
            noDrift();
        }
        std::unique_ptr<db::Dataset> pending(routing::createOrderList(OrderList::Pending, nullptr));
        routing::bindSearch(*pending, 1, test::RoutingFixture::periodStart(), test::RoutingFixture::periodEnd());
        pending->open();
        // After both runs, company 1's pending list in the fixture period must offer nothing.
        QCOMPARE(pending->rowCount(), 0);
    }

    // After writes of several kinds the pending list gives what the statement it replaced gives,
    // for each company's date filter and routed status.
    void pendingListAfterWrites()
    {
        fresh();
        // One script writes several tables: it unlabels 105, unblocks 104, renames client 1,
        // unregisters 103 and registers 111, reweighs product 10, moves order 102 to company 2 and
        // redates 112.
        fixture->exec(kItem.arg("rotulo = NULL", "sequencial_pedido = 105") + u';'
                      + kOrder.arg("situacao_sintegra = NULL").arg(104) + u';'
                      + kClient.arg("razao_social = 'Açougue Corte Nobre Ltda'").arg(1) + u';'
                      + "DELETE FROM norda_ven.pedido_integracao WHERE sequencial_pedido = 103;" + kRegister.arg(111).arg("P")
                      + u';'
                      + kProduct.arg("peso_liquido = 3").arg(10) + u';' + kOrder.arg("codigo_empresa = 2").arg(102)
                      + u';' + kOrder.arg("data_emissao = DATE '2026-04-02'").arg(112));
        noDrift();
        const QDate from = test::RoutingFixture::periodStart();
        const QDate to = test::RoutingFixture::periodEnd();
        // No WHERE, so every company gets the same filter before the comparisons.
        for (const char *filter : {"E", "F", "T"}) {
            fixture->exec(QStringLiteral("UPDATE norda_ven.parametros SET roteirizar_pedidos_filtro = '%1'")
                              .arg(QLatin1String(filter)));
            for (int company : {1, 2}) {
                pendingListAsReference(company, from, to);
                // Moving the start ten days later checks that the date filter cuts orders off at
                // the same point as the reference.
                pendingListAsReference(company, from.addDays(10), to);
            }
        }
        // Filter 'E' is set again, company 1's routing parameter is set to 'C' and order 100 is
        // cancelled, then only company 1 is compared.
        fixture->exec(QStringLiteral("UPDATE norda_ven.parametros SET roteirizar_pedidos_filtro = 'E';"
                                     "UPDATE norda_ven.parametros SET roteirizar_pedidos = 'C' WHERE codigo_empresa = 1;"
                                     "UPDATE norda_ven.pedido SET situacao = 'C' WHERE sequencial_pedido = 100"));
        noDrift();
        pendingListAsReference(1, from, to);
        // Company 2 must still have rows in the reference under filter 'E', so that its earlier
        // comparisons were not between empty lists.
        QVERIFY(!test::orderListRowTexts(test::referenceListSql(OrderList::Pending), 2, from, to).isEmpty());
    }

    // Demo data (every order fate) after multi-row writes of the kinds a day brings: no drift, and
    // the pending list as the statement it replaced.
    void demoDataAfterWrites()
    {
        // Replaces the fixture with demo data, leaving fixture null. This slot comes last, and
        // cleanupTestCase resets a null pointer without harm.
        fixture.reset();
        database.reset();
        database = std::make_unique<test::TestDatabase>();
        QTemporaryDir exportRoot;
        host::loadDemoData(database->db(), 600, exportRoot.path());
        noDrift();
        // The modulo conditions write a share of the rows in each table. The CASE has no ELSE, so
        // every seventh item that had a label loses it and every seventh without one gets 'L'.
        database->exec(QStringLiteral(
            "UPDATE norda_ven.item_pedido SET rotulo = CASE WHEN rotulo IS NULL THEN 'L' END"
            " WHERE sequencial_item_pedido % 7 = 0;"
            "UPDATE norda_ven.produto SET peso_liquido = peso_liquido * 1.1 WHERE sequencial_produto % 3 = 0;"
            "UPDATE norda_fin.cliente SET razao_social = razao_social || ' ME' WHERE codigo_cliente % 4 = 0;"
            "DELETE FROM norda_ven.pedido_integracao WHERE sequencial_pedido % 5 = 0 AND situacao_integracao = 'P';"
            "UPDATE norda_ven.pedido SET situacao_sintegra = NULL WHERE situacao_sintegra = 'B' AND sequencial_pedido % 2 = 0"));
        noDrift();
        // Read from the server, so the 30-day period matches what the statements see.
        const QDate today = db::Statement(QStringLiteral("SELECT current_date")).scalar().toDate();
        for (int company : {1, 3, 5})
            pendingListAsReference(company, today.addDays(-30), today);
        // More than ten rows for company 1 keeps the comparison above from passing on a near-empty
        // list.
        QVERIFY(test::orderListRowTexts(test::referenceListSql(OrderList::Pending), 1, today.addDays(-30), today).size() > 10);
    }
};

QTEST_MAIN(PedidoLinhaRoteirizacaoTest)
#include "tst_pedido_linha_roteirizacao.moc"
