#pragma once

#include "TestDatabase.h"

#include <QDate>
#include <QVariant>

namespace norda::test {

// Orders for the routing lists, on a test database loaded with tests/data/routing/base.sql.
class RoutingFixture {
public:
    // An item of an order; the defaults are one unshipped box of product 10 at 1.00.
    struct Item {
        int product = 10;
        int expedido = 0;
        QVariant quantidade = 1;
        QVariant quantidadeExpedido;
        QVariant quantidadePeso;
        QVariant pesoMedioEstoque;
        QVariant modoEmbarque;
        QVariant valorUnitario = 1;
        QVariant rotulo;
    };

    static QDate periodStart() { return {2026, 3, 1}; }
    static QDate periodEnd() { return {2026, 3, 31}; }

    explicit RoutingFixture(const TestDatabase &database);

    // A closed, billed ('F') order of client 1 with representative 1 and category 1, issued on the
    // date (inside the period by default), without items.
    void addOrder(int order, int company = 1, const QDate &issued = {2026, 3, 10}) const;
    void addItem(int order, const Item &item) const;
    // An order with one default item: a pending order as the fixture's companies route them.
    void addPendingOrder(int order, int company = 1, const QDate &issued = {2026, 3, 10}) const;
    // The four orders of the export tests, of the company, numbered <company>01 to <company>04:
    // 01 and 03 of client 1 (01 weighing 1234.5 kg, 03 a weighed item of 25 kg), 02 of client 4,
    // 04 of client 3 (two boxes at 9.90, delivery on 2026-03-12).
    void addExportOrders(int company) const;
    // Registers the order as exported, in the given integration state.
    void registerSent(int order, const QString &state = QStringLiteral("E"),
                      const QString &file = QStringLiteral("REMESSA_PEDIDO-10-03-2026.txt")) const;
    void exec(const QString &sql) const { m_database.exec(sql); }

private:
    const TestDatabase &m_database;
};

} // namespace norda::test
