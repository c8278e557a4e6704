/*
 * Tests the module's lifecycle as a host drives it, against a fresh test database for each test.
 * init runs module::dbSync on that database's connection before every test body, and cleanup calls
 * module::libExit before dropping the database. Hand-over rows inserted into norda.norda_session
 * are read by the next dbSync. Rows whose names carry the "*BDE*" marker become Database1Params
 * entries with the marker removed, one of them sets the active language, and those rows are
 * deleted while other rows remain. openRoutingWindow(true) runs the routing window modally only
 * while the server clock is within three hours of the workstation's; beyond that it shows a
 * warning instead.
 */
#include "TestDatabase.h"
#include "frame/LanguageDispatcher.h"
#include "frame/Module.h"
#include "frame/TDataModule_Library.h"
#include "frame/db/Statement.h"
#include "frame/ui/Dialogs.h"

#include <QDialog>
#include <QtTest>
#include <memory>

using namespace norda;
using Kind = ui::Dialogs::Kind;

// The module's life as the host drives it: DBSync on the host's connection, then the window's
// entry point with its clock check.
class ModuleTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabase> database;

    // values is the text of one or more tuples that follow VALUES, for example "('*BDE*LANGUAGE',
    // '3', 1)".
    void handOver(const QString &values) const
    {
        database->exec(QStringLiteral("INSERT INTO norda.norda_session (name, c_value, n_value) VALUES ") + values);
    }

    // Moves the server's clock (its session time zone) the given minutes behind the workstation's.
    void serverBehind(int minutes) const
    {
        // The result is the server's UTC offset in minutes. With the workstation at UTC-3 (-180)
        // and minutes 179, offset is -359, which formats as "-05:59": 179 minutes behind the
        // workstation.
        const int offset = QDateTime::currentDateTime().offsetFromUtc() / 60 - minutes;
        database->exec(QStringLiteral("SET TIME ZONE INTERVAL '%1%2:%3' HOUR TO MINUTE")
                           .arg(offset < 0 ? QStringLiteral("-") : QStringLiteral("+"))
                           .arg(qAbs(offset) / 60, 2, 10, QChar(u'0'))
                           .arg(qAbs(offset) % 60, 2, 10, QChar(u'0')));
    }

private Q_SLOTS:
    void init()
    {
        database = std::make_unique<test::TestDatabase>();
        // Each test starts from a synced module, so a test's own dbSync sees only the rows it
        // inserted.
        module::dbSync(database->connectionName());
    }
    void cleanup()
    {
        // The module is shut down while the connection it was synced against still exists.
        module::libExit();
        database.reset();
    }

    void dbSyncAppliesAndConsumesHandOverRows()
    {
        // The expected parameter order follows n_value (1, 2, 10), not the insertion order. Every
        // "*BDE*" marker is removed, including one inside a name, so "LANG*BDE*UAGE" becomes
        // "LANGUAGE".
        handOver("('*BDE*USER NAME', 'norda', 2), ('*BDE*LANG*BDE*UAGE', '3', 1), ('*BDE*DEFAULT COMPANY', '4', 10),"
                 " ('HOST ONLY', 'x', 0)");
        module::dbSync(database->connectionName());
        QCOMPARE(module::DataModule_Library->Database1Params,
                 (QStringList{"LANGUAGE=3", "USER NAME=norda", "DEFAULT COMPANY=4"}));
        QCOMPARE(module::DataModule_Library->siLangDispatcher_Main->activeLanguage(), 3);
        // Only the row without the marker survives, so dbSync consumes exactly the hand-over rows.
        QCOMPARE(db::Statement("SELECT string_agg(name, ',') FROM norda.norda_session").scalar().toString(),
                 QStringLiteral("HOST ONLY"));

        // A sync with no hand-over rows left clears the parameters and falls back to language 1.
        module::dbSync(database->connectionName());
        QCOMPARE(module::DataModule_Library->Database1Params, QStringList());
        QCOMPARE(module::DataModule_Library->siLangDispatcher_Main->activeLanguage(), 1);
    }

    // A value that is not a number, or is empty, leaves the language at 1.
    void language_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("language");
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("3") << "3" << 3;
        QTest::newRow("x") << "x" << 1;
        QTest::newRow("empty") << "" << 1;
    }
    void language()
    {
        QFETCH(QString, value);
        QFETCH(int, language);
        handOver(QStringLiteral("('*BDE*LANGUAGE', '%1', 1)").arg(value));
        module::dbSync(database->connectionName());
        QCOMPARE(module::DataModule_Library->siLangDispatcher_Main->activeLanguage(), language);
    }

    // The cases sit one minute on either side of three hours, in both directions, so the limit is
    // checked on the absolute difference.
    void modalClockCheck_data()
    {
        QTest::addColumn<int>("minutesBehind");
        QTest::addColumn<bool>("shown");
        QTest::newRow("2:59 behind") << 179 << true;
        QTest::newRow("3:01 behind") << 181 << false;
        QTest::newRow("2:59 ahead") << -179 << true;
        QTest::newRow("3:01 ahead") << -181 << false;
    }
    void modalClockCheck()
    {
        QFETCH(int, minutesBehind);
        QFETCH(bool, shown);
        serverBehind(minutesBehind);
        ui::ScopedScriptedDialogs dialogs;
        QPointer<QDialog> window;
        // The scripted dialog records the modal window and accepts it at once, so the modal run
        // returns without a user.
        dialogs->onModal = [&](QDialog *modal) {
            window = modal;
            return int(QDialog::Accepted);
        };
        module::openRoutingWindow(true);
        QCOMPARE(dialogs->texts(Kind::Modal),
                 shown ? QStringList{"F_IntegracaoPedidosRoteirizacao"} : QStringList());
        QCOMPARE(dialogs->texts(Kind::Warning),
                 shown ? QStringList() : QStringList{"Data/hora do servidor é muito diferente do computador local."});
        // Whether the window was never created (warning case) or ran modally, neither the module's
        // pointer nor the window survives the call.
        QVERIFY(module::F_IntegracaoPedidosRoteirizacao.isNull());
        QVERIFY(window.isNull());
    }

    void nonModalOpenSkipsTheClockCheck()
    {
        // Five hours of skew would produce the warning in a modal open.
        serverBehind(5 * 60);
        ui::ScopedScriptedDialogs dialogs;
        module::openRoutingWindow(false);
        QPointer<QDialog> window = module::F_IntegracaoPedidosRoteirizacao;
        QVERIFY(window);
        QVERIFY(window->isVisible());
        // No dialog of any kind is recorded, so no clock warning is raised.
        QCOMPARE(dialogs->calls.size(), 0);
        window->close();
        // The window is gone only some time after it closes, so the check polls the event loop.
        QTRY_VERIFY(window.isNull());
    }
};

QTEST_MAIN(ModuleTest)
#include "tst_module.moc"
