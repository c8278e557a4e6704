/*
 * Builds routing test data on a test database. The constructor loads base.sql, and then each
 * helper inserts rows through bound statements. addOrder writes only the order header, so an order
 * has items only after addItem. addPendingOrder and addExportOrders combine the two. registerSent
 * copies the situation of an order that already exists, so it must follow that order's insertion.
 */
#include "RoutingFixture.h"

#include "frame/db/Statement.h"

#include <QFile>

namespace norda::test {

RoutingFixture::RoutingFixture(const TestDatabase &database) : m_database(database)
{
    QFile base(QStringLiteral(ROUTING_TEST_DATA "/base.sql"));
    if (!base.open(QIODevice::ReadOnly))
        qFatal("missing fixture %s", qPrintable(base.fileName()));
    // The whole of base.sql goes in one exec call, so its schema and base rows exist before any
    // add call; a missing file aborts the run.
    m_database.exec(QString::fromUtf8(base.readAll()));
}

void RoutingFixture::addOrder(int order, int company, const QDate &issued) const
{
    db::Statement(QStringLiteral(
                      "INSERT INTO norda_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, codigo_representante,"
                      " codigo_categoria_pedido, situacao, fechado, data_emissao)"
                      " VALUES (:pedido, :empresa, 1, 1, 1, 'F', 1, :emissao)"))
        .bind(QStringLiteral("pedido"), order)
        .bind(QStringLiteral("empresa"), company)
        .bind(QStringLiteral("emissao"), issued)
        .exec();
}

void RoutingFixture::addItem(int order, const Item &item) const
{
    // Each item number is the table's current maximum plus one, which gives 1 on an empty table,
    // so items are numbered in insertion order.
    db::Statement(QStringLiteral(
                      "INSERT INTO norda_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,"
                      " expedido, quantidade, quantidade_expedido, quantidade_peso, peso_medio_estoque, modo_embarque,"
                      " valor_unitario, rotulo)"
                      " VALUES ((SELECT coalesce(max(sequencial_item_pedido), 0) + 1 FROM norda_ven.item_pedido), :pedido,"
                      " :produto, :expedido, :qtd, :qtd_exp, :qtd_peso, :peso_medio, :modo, :valor, :rotulo)"))
        .bind(QStringLiteral("pedido"), order)
        .bind(QStringLiteral("produto"), item.product)
        .bind(QStringLiteral("expedido"), item.expedido)
        .bind(QStringLiteral("qtd"), item.quantidade)
        .bind(QStringLiteral("qtd_exp"), item.quantidadeExpedido)
        .bind(QStringLiteral("qtd_peso"), item.quantidadePeso)
        .bind(QStringLiteral("peso_medio"), item.pesoMedioEstoque)
        .bind(QStringLiteral("modo"), item.modoEmbarque)
        .bind(QStringLiteral("valor"), item.valorUnitario)
        .bind(QStringLiteral("rotulo"), item.rotulo)
        .exec();
}

void RoutingFixture::addPendingOrder(int order, int company, const QDate &issued) const
{
    addOrder(order, company, issued);
    addItem(order, Item{});
}

void RoutingFixture::addExportOrders(int company) const
{
    // Orders are the company times 100 plus 1 to 4; for example, company 3 gives 301 to 304,
    // issued on addOrder's default date of 2026-03-10.
    const int base = company * 100;
    for (int n = 1; n <= 4; ++n)
        addOrder(base + n, company);
    // Omitted arguments give a null average weight and a unit price of 1; the other fields keep
    // Item's defaults.
    auto item = [](int produto, double quantidade, const QVariant &pesoMedio = {}, double valor = 1) {
        Item i;
        i.product = produto;
        i.quantidade = quantidade;
        i.pesoMedioEstoque = pesoMedio;
        i.valorUnitario = valor;
        return i;
    };
    addItem(base + 1, item(10, 1, 1234.5));
    addItem(base + 2, item(10, 3));
    addItem(base + 3, item(20, 25));
    addItem(base + 4, item(11, 2, {}, 9.9));
    // Both updates go in one exec text, joined by a semicolon: order 02 moves to client 4, and
    // order 04 to client 3 with a delivery date.
    exec(QStringLiteral("UPDATE norda_ven.pedido SET codigo_cliente = 4 WHERE sequencial_pedido = %1;"
                        "UPDATE norda_ven.pedido SET codigo_cliente = 3, data_entrega = '2026-03-12'"
                        " WHERE sequencial_pedido = %2")
             .arg(base + 2)
             .arg(base + 4));
}

void RoutingFixture::registerSent(int order, const QString &state, const QString &file) const
{
    // INSERT ... SELECT takes the order's current situacao, so an order number with no pedido row
    // inserts nothing and raises no error.
    db::Statement(QStringLiteral(
                      "INSERT INTO norda_ven.pedido_integracao (sequencial_pedido, situacao_pedido, situacao_integracao,"
                      " nome_arquivo) SELECT sequencial_pedido, situacao, :estado, :arquivo FROM norda_ven.pedido"
                      " WHERE sequencial_pedido = :pedido"))
        .bind(QStringLiteral("pedido"), order)
        .bind(QStringLiteral("estado"), state)
        .bind(QStringLiteral("arquivo"), file)
        .exec();
}

} // namespace norda::test
