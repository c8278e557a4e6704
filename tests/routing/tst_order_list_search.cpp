#include "RoutingFixture.h"
#include "TestDatabase.h"
#include "frame/SharedRoutines.h"
#include "frame/db/Dataset.h"
#include "frame/ui/DataGrid.h"
#include "frame/ui/Dialogs.h"
#include "host/EmbeddedPostgres.h"
#include "routing/TF_IntegracaoPedidosRoteirizacao.h"

#include <QLabel>
#include <QSqlQuery>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <memory>

using namespace norda;

// The routing window's search while the server works on it, held up by a lock another session
// keeps on the register of sent orders: it says that it searches, takes no other input, and a
// cancel (the button, Esc, closing the window) stops the statement at the server.
class OrderListSearchTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabase> database;
    std::unique_ptr<test::RoutingFixture> fixture;
    std::unique_ptr<ui::ScopedScriptedDialogs> dialogs;
    std::unique_ptr<TF_IntegracaoPedidosRoteirizacao> window;
    QString blocker;
    mutable bool blocked = false;

    template <typename T>
    T *child(const char *name) const
    {
        T *found = window->findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no %s in the window", name);
        return found;
    }

    QSqlDatabase blockerDb() const { return QSqlDatabase::database(blocker, false); }
    void block() const
    {
        QSqlQuery query(blockerDb());
        QVERIFY(query.exec("BEGIN"));
        QVERIFY(query.exec("LOCK TABLE norda_ven.pedido_linha_roteirizacao IN ACCESS EXCLUSIVE MODE"));
        blocked = true;
    }
    void unblock() const
    {
        if (!blocked)
            return;
        QSqlQuery query(blockerDb());
        query.exec("ROLLBACK");
        blocked = false;
    }
    // The module's statements waiting at the server for the lock right now.
    int serverSearches() const
    {
        QSqlQuery query(blockerDb());
        query.exec("SELECT pg_stat_clear_snapshot()");  // the lock's transaction would keep its first view
        query.exec("SELECT count(*) FROM pg_stat_activity WHERE datname = current_database() AND state = 'active'"
                   " AND wait_event_type = 'Lock' AND pid <> pg_backend_pid()");
        return query.next() ? query.value(0).toInt() : -1;
    }

    // Clicks "&Localizar" with the lock held; `whileWaiting` runs once the statement waits at the
    // server. The lock goes after 10 s at the latest, so that a failure cannot hang the test.
    void searchBlocked(const std::function<void()> &whileWaiting)
    {
        block();
        QElapsedTimer elapsed;
        elapsed.start();
        QTimer poll;
        bool done = false;
        connect(&poll, &QTimer::timeout, this, [&] {
            if (done)
                return;
            if (serverSearches() == 1) {
                done = true;
                whileWaiting();
            } else if (elapsed.elapsed() > 10000) {
                done = true;
                unblock();
            }
        });
        poll.start(20);
        child<QToolButton>("B_Localizar")->click();
        QVERIFY2(done && elapsed.elapsed() < 10000, "the search never reached the server");
    }

private Q_SLOTS:
    void init()
    {
        database = std::make_unique<test::TestDatabase>();
        fixture = std::make_unique<test::RoutingFixture>(*database);
        dialogs = std::make_unique<ui::ScopedScriptedDialogs>();
        blocker = database->connectionName() + QStringLiteral("_blocker");
        test::TestDatabase::cluster().connect(blocker, database->databaseName());
        const QDate today = dataHoraServidor().date();
        fixture->addPendingOrder(100, 1, today);
        fixture->exec("SELECT norda.pkg_norda_set_empresa(1)");
        window = std::make_unique<TF_IntegracaoPedidosRoteirizacao>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void cleanup()
    {
        unblock();
        const qsizetype unexpectedDialogs = dialogs ? (*dialogs)->calls.size() : 0;
        window.reset();
        dialogs.reset();
        QSqlDatabase::database(blocker, false).close();
        QSqlDatabase::removeDatabase(blocker);
        fixture.reset();
        database.reset();
        QCOMPARE(unexpectedDialogs, 0);
    }

    void searchingIsShownAndOtherInputWaits()
    {
        // A search again: the previous rows are gone while the server works.
        child<QToolButton>("B_Localizar")->click();
        QCOMPARE(window->Q_Pedidos->rowCount(), 1);
        bool busy = false;
        QString status;
        bool cancelOffered = false;
        bool stillOpen = false;
        bool previousRowsGone = false;
        searchBlocked([&] {
            previousRowsGone = !window->Q_Pedidos->isOpen() && window->Q_Pedidos->rowCount() == 0;
            busy = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::BusyCursor;
            status = child<QLabel>("lblPesquisa")->text();
            cancelOffered = child<QToolButton>("btnCancelarPesquisa")->isVisible();
            // A second search and a change of tab are held back while the first one runs.
            QTest::mouseClick(child<QToolButton>("B_Localizar"), Qt::LeftButton);
            QTest::keyClick(window.get(), Qt::Key_Tab);
            stillOpen = window->isVisible();
            unblock();
        });
        QVERIFY(previousRowsGone);
        QVERIFY(busy);
        QCOMPARE(status, QStringLiteral("Pesquisando pedidos..."));
        QVERIFY(cancelOffered);
        QVERIFY(stillOpen);
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(child<QWidget>("pnlPesquisa")->isHidden());
        QCOMPARE(window->Q_Pedidos->rowCount(), 1);
        QCOMPARE(window->Q_Pedidos->value(0, "SEQUENCIAL_PEDIDO").toInt(), 100);
    }

    void cancelStopsTheServerStatement_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("button") << "button";
        QTest::newRow("Esc") << "Esc";
        QTest::newRow("closing the window") << "close";
    }
    void cancelStopsTheServerStatement()
    {
        QFETCH(QString, how);
        child<QToolButton>("B_Localizar")->click();
        QCOMPARE(window->Q_Pedidos->rowCount(), 1);

        bool closed = true;
        searchBlocked([&] {
            if (how == u"button")
                QTest::mouseClick(child<QToolButton>("btnCancelarPesquisa"), Qt::LeftButton);
            else if (how == u"Esc")
                QTest::keyClick(child<ui::DataGrid>("cxGridPendentes"), Qt::Key_Escape);
            else
                closed = window->close();
        });
        // Still held by the lock, yet the statement is no longer at the server.
        QCOMPARE(serverSearches(), 0);
        QVERIFY(window->isVisible());
        QVERIFY(how != u"close" || !closed);
        QVERIFY(!window->Q_Pedidos->isOpen());
        QVERIFY(!child<QWidget>("pnlPesquisa")->isHidden());
        QCOMPARE(child<QLabel>("lblPesquisa")->text(), QStringLiteral("Pesquisa cancelada."));
        QVERIFY(child<QToolButton>("btnCancelarPesquisa")->isHidden());
        QVERIFY(!QApplication::overrideCursor());

        unblock();
        child<QToolButton>("B_Localizar")->click();
        QCOMPARE(window->Q_Pedidos->rowCount(), 1);
        QVERIFY(child<QWidget>("pnlPesquisa")->isHidden());
    }
};

QTEST_MAIN(OrderListSearchTest)
#include "tst_order_list_search.moc"
