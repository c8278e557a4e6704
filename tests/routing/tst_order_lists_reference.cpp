/*
 * Checks the module's order lists against reference statements on a database filled once with demo
 * data. initTestCase builds the database and reads today's date from the server, and
 * sameRowsAsReference_data lists the cases: each list kind with each filter letter, company and
 * day range, plus a future period and a case with no company. For each case, sameRowsAsReference
 * first writes the filter into that company's parameters. It then renders the module's statement
 * and the reference statement to row texts, with the same company and dates bound to both, and
 * compares the two lists row by row.
 */
#include "OrderListRows.h"
#include "TestDatabase.h"
#include "frame/db/Dataset.h"
#include "frame/db/Statement.h"
#include "host/SchemaLoader.h"
#include "routing/OrderLists.h"

#include <QtTest>
#include <memory>

using namespace norda;
using routing::OrderList;

// Registers OrderList with Qt's meta-type system, which addColumn<OrderList> and QFETCH need to
// store it in a data row.
Q_DECLARE_METATYPE(OrderList)

// The three order lists against the statements they replaced (kept in
// tests/data/routing/order_lists_reference): on the demo data, with every order fate, each date
// filter and several companies and periods, both give the same rows in the same order, every
// column compared in its text form (so a changed scale of a figure counts as a change too).
class OrderListsReferenceTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabase> database;
    // Read from the database's current_date rather than the client clock, so the day offsets in
    // each row count from the same day the statements see.
    QDate today;

private Q_SLOTS:
    void initTestCase()
    {
        database = std::make_unique<test::TestDatabase>();
        QTemporaryDir exportRoot;
        // The export folder lives only until the end of initTestCase, when the QTemporaryDir is
        // removed; the demo rows stay in the database for every test row.
        host::loadDemoData(database->db(), 3000, exportRoot.path());
        today = db::Statement(QStringLiteral("SELECT current_date")).scalar().toDate();
    }
    void cleanupTestCase() { database.reset(); }

    void sameRowsAsReference_data()
    {
        QTest::addColumn<OrderList>("kind");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QVariant>("company");
        QTest::addColumn<int>("fromDaysAgo");
        QTest::addColumn<int>("toDaysAgo");
        QTest::addColumn<bool>("someRows");
        const QList<std::pair<OrderList, const char *>> kinds{
            {OrderList::Pending, "pending"}, {OrderList::Blocked, "blocked"}, {OrderList::Sent, "sent"}};
        for (const auto &[kind, kindName] : kinds) {
            // Each of the three filter letters is written into a company's parameters before the
            // comparison.
            for (const char *filter : {"E", "F", "T"}) {
                for (int company : {1, 3, 5}) {
                    const QByteArray name = QByteArray(kindName) + ", filter " + filter + ", company "
                        + QByteArray::number(company);
                    // Worked case: with fromDaysAgo 30 and toDaysAgo 0, the period runs from today
                    // minus 30 days to today.
                    QTest::newRow(QByteArray(name + ", 30 days").constData()) << kind << filter << QVariant(company) << 30 << 0 << true;
                    // Worked case: with 12 and 5, from is today minus 12 days and to is today
                    // minus 5 days.
                    QTest::newRow(QByteArray(name + ", days 12 to 5 ago").constData()) << kind << filter << QVariant(company) << 12 << 5 << true;
                }
            }
            // Negative offsets put both ends in the future: from is today plus 5 days and to is
            // today plus 10 days, so no rows are expected.
            QTest::newRow(QByteArray(QByteArray(kindName) + ", future period").constData()) << kind << "E" << QVariant(1) << -5 << -10 << false;
            // A null company skips the parameters update and is bound as null, so both statements
            // must give no rows.
            QTest::newRow(QByteArray(QByteArray(kindName) + ", no company").constData()) << kind << "E" << QVariant() << 30 << 0 << false;
        }
    }
    void sameRowsAsReference()
    {
        QFETCH(OrderList, kind);
        QFETCH(QString, filter);
        QFETCH(QVariant, company);
        QFETCH(int, fromDaysAgo);
        QFETCH(int, toDaysAgo);
        QFETCH(bool, someRows);
        // Only a real company has a parameters row to update; the null case keeps whatever filter
        // an earlier row left.
        if (!company.isNull())
            database->exec(QStringLiteral("UPDATE norda_ven.parametros SET roteirizar_pedidos_filtro = '%1'"
                                          " WHERE codigo_empresa = %2")
                               .arg(filter)
                               .arg(company.toInt()));
        const QDate from = today.addDays(-fromDaysAgo);
        const QDate to = today.addDays(-toDaysAgo);
        std::unique_ptr<db::Dataset> list(routing::createOrderList(kind, nullptr));
        const QStringList actual = test::orderListRowTexts(list->sql(), company, from, to);
        const QStringList expected = test::orderListRowTexts(test::referenceListSql(kind), company, from, to);
        // The sizes are compared first, so the loop below only indexes rows that exist in both
        // lists, and a count mismatch reports as one clear failure.
        QCOMPARE(actual.size(), expected.size());
        for (int row = 0; row < actual.size(); ++row)
            QCOMPARE(actual.at(row), expected.at(row));
        // Fails a case that was meant to have rows but where both sides came back empty, since
        // that comparison would prove nothing.
        QCOMPARE(!expected.isEmpty(), someRows);
    }
};

QTEST_GUILESS_MAIN(OrderListsReferenceTest)
#include "tst_order_lists_reference.moc"
