#include "TestDatabase.h"
#include "frame/Errors.h"
#include "frame/db/BackgroundOpen.h"
#include "frame/db/Dataset.h"
#include "frame/db/Decimal.h"
#include "frame/db/Statement.h"

#include <QElapsedTimer>
#include <QtTest>

#include <memory>

using namespace norda;

// A dataset opened in the background: the same rows as a plain open, the event loop running while
// the server works, a cancel that stops the server's statement, and errors as a plain open's.
class BackgroundOpenTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabase> database;

    static int openCursors() { return db::Statement(QStringLiteral("SELECT count(*) FROM pg_cursors")).scalar().toInt(); }

private Q_SLOTS:
    void init() { database = std::make_unique<test::TestDatabase>(); }
    void cleanup() { database.reset(); }

    void sameRowsAsOpen()
    {
        const QString sql = QStringLiteral(
            "SELECT g AS k, CAST(:I AS integer) + g AS i, CAST(:D AS date) + g AS d, CAST(:T AS text) || g AS t,"
            " CAST(:N AS integer) AS n, CAST(:X AS numeric(15,3)) * g AS x, g % 2 = 0 AS b, :T AS again"
            " FROM generate_series(1, 3) g ORDER BY g");
        auto bind = [](db::Dataset &dataset) {
            dataset.setParam(QStringLiteral("I"), 41);
            dataset.setParam(QStringLiteral("D"), QDate(2026, 3, 31));
            dataset.setParam(QStringLiteral("T"), QStringLiteral("ação 'x'"));
            dataset.setParam(QStringLiteral("N"), QVariant());
            dataset.setParam(QStringLiteral("X"), 1234.5);
        };
        db::Dataset plain(QStringLiteral("plain"), sql);
        bind(plain);
        plain.open();
        db::Dataset background(QStringLiteral("background"), sql);
        bind(background);
        QVERIFY(db::BackgroundOpen().open(background));

        QVERIFY(background.isOpen());
        QCOMPARE(background.fields(), plain.fields());
        QCOMPARE(background.rowCount(), 3);
        for (int c = 0; c < plain.fields().size(); ++c) {
            QCOMPARE(background.fieldType(c), plain.fieldType(c));
            for (int r = 0; r < plain.rowCount(); ++r) {
                QCOMPARE(background.value(r, c).metaType(), plain.value(r, c).metaType());
                QCOMPARE(background.value(r, c), plain.value(r, c));
            }
        }
        QCOMPARE(background.value(2, QStringLiteral("D")), QVariant(QDate(2026, 4, 3)));
        QCOMPARE(background.value(0, QStringLiteral("AGAIN")), QVariant(QStringLiteral("ação 'x'")));
        QCOMPARE(openCursors(), 0);
        // The cursor is planned for all its rows; the session's own setting is back.
        QCOMPARE(db::Statement(QStringLiteral("SELECT current_setting('cursor_tuple_fraction')")).scalar().toString(),
                 QStringLiteral("0.1"));
    }

    // Numbers go out as the layer writes them everywhere (a double in its shortest exact form, a
    // decimal digit for digit); a text the protocol would cut at a NUL is refused, not shortened.
    void parametersAsTheLayerWritesThem()
    {
        db::Dataset numbers(QStringLiteral("numbers"),
                            QStringLiteral("SELECT CAST(:V AS numeric) = 0.1 AS tenth, CAST(:E AS numeric)::text AS exact"));
        numbers.setParam(QStringLiteral("V"), 0.1);
        numbers.setParam(QStringLiteral("E"), QVariant::fromValue(db::Decimal(QStringLiteral("12345678901234567890123.45"))));
        QVERIFY(db::BackgroundOpen().open(numbers));
        QCOMPARE(numbers.value(0, QStringLiteral("TENTH")), QVariant(true));
        QCOMPARE(numbers.value(0, QStringLiteral("EXACT")), QVariant(QStringLiteral("12345678901234567890123.45")));

        db::Dataset text(QStringLiteral("text"), QStringLiteral("SELECT CAST(:T AS text) AS t"));
        text.setParam(QStringLiteral("T"), QStringLiteral("a\0b"));
        QVERIFY_THROWS_EXCEPTION(NordaError, db::BackgroundOpen().open(text));
        QVERIFY(!text.isOpen());
        QCOMPARE(openCursors(), 0);
    }

    void eventsRunWhileTheServerWorks()
    {
        db::Dataset slow(QStringLiteral("slow"), QStringLiteral("SELECT 1 AS x FROM pg_sleep(0.6)"));
        int ticks = 0;
        QTimer timer;
        connect(&timer, &QTimer::timeout, this, [&] { ++ticks; });
        timer.start(50);
        QVERIFY(db::BackgroundOpen().open(slow));
        QCOMPARE(slow.rowCount(), 1);
        QVERIFY2(ticks >= 5, qPrintable(QString::number(ticks)));
    }

    void cancelStopsTheServerStatement()
    {
        db::Dataset slow(QStringLiteral("slow"), QStringLiteral("SELECT 1 AS x FROM pg_sleep(30)"));
        db::BackgroundOpen open;
        connect(&open, &db::BackgroundOpen::started, &open, [&] { QTimer::singleShot(200, &open, &db::BackgroundOpen::cancel); });
        QElapsedTimer elapsed;
        elapsed.start();
        QVERIFY(!open.open(slow));
        QVERIFY2(elapsed.elapsed() < 10000, qPrintable(QString::number(elapsed.elapsed())));
        QVERIFY(!slow.isOpen());
        QVERIFY(!open.isRunning());
        // The server gave up the 30 s statement at once, and the connection is free and clean.
        QCOMPARE(db::Statement(QStringLiteral("SELECT 7")).scalar().toInt(), 7);
        QCOMPARE(openCursors(), 0);
    }

    // A cancel may reach the server just after the statement finished: the open still reports a
    // cancel, and neither the cursor nor the late cancel request is left behind.
    void cancelRacingTheEnd()
    {
        for (int round = 0; round < 20; ++round) {
            db::Dataset quick(QStringLiteral("quick"), QStringLiteral("SELECT g AS x FROM generate_series(1, 100) g"));
            db::BackgroundOpen open;
            connect(&open, &db::BackgroundOpen::started, &open, &db::BackgroundOpen::cancel);
            QVERIFY(!open.open(quick));
            QVERIFY(!quick.isOpen());
            QCOMPARE(openCursors(), 0);
            QCOMPARE(db::Statement(QStringLiteral("SELECT current_setting('cursor_tuple_fraction')")).scalar().toString(),
                     QStringLiteral("0.1"));
        }
    }

    // The program told to stop (a stop signal ends every event loop) while the server works: the
    // statement is cancelled, not waited for.
    void stopOfTheProgramCancelsTheStatement()
    {
        db::Dataset slow(QStringLiteral("slow"), QStringLiteral("SELECT 1 AS x FROM pg_sleep(30)"));
        db::BackgroundOpen open;
        connect(&open, &db::BackgroundOpen::started, &open, [] { QTimer::singleShot(200, [] { QCoreApplication::exit(1); }); });
        bool opened = true;
        qint64 ms = 0;
        QTimer::singleShot(0, &open, [&] {
            QElapsedTimer elapsed;
            elapsed.start();
            opened = open.open(slow);
            ms = elapsed.elapsed();
        });
        QCOMPARE(QCoreApplication::exec(), 1);
        QVERIFY(!opened);
        QVERIFY2(ms < 10000, qPrintable(QString::number(ms)));
        QVERIFY(!slow.isOpen());
        QCOMPARE(db::Statement(QStringLiteral("SELECT 7")).scalar().toInt(), 7);
        QCOMPARE(openCursors(), 0);
    }

    void failureThrowsAndLeavesTheConnectionUsable()
    {
        db::Dataset failing(QStringLiteral("failing"), QStringLiteral("SELECT 1 / CAST(:Z AS integer) AS x"));
        failing.setParam(QStringLiteral("Z"), 0);
        try {
            db::BackgroundOpen().open(failing);
            QFAIL("no error");
        } catch (const DatabaseError &error) {
            QVERIFY2(QString::fromUtf8(error.what()).contains(u"division by zero"), error.what());
            QVERIFY2(QString::fromUtf8(error.what()).endsWith(u"(22012)"), error.what());
        }
        QVERIFY(!failing.isOpen());
        QCOMPARE(db::Statement(QStringLiteral("SELECT 7")).scalar().toInt(), 7);
        QCOMPARE(openCursors(), 0);
    }

    void insideATransactionOpensAsUsual()
    {
        QSqlDatabase connection = database->db();
        QVERIFY(connection.transaction());
        QVERIFY(QSqlQuery(connection).exec(QStringLiteral("CREATE TEMP TABLE t AS SELECT 5 AS v")));
        db::Dataset inside(QStringLiteral("inside"), QStringLiteral("SELECT v FROM t"));
        QVERIFY(db::BackgroundOpen().open(inside));
        QCOMPARE(inside.value(0, QStringLiteral("V")).toInt(), 5);
        QVERIFY(connection.rollback());
        QCOMPARE(openCursors(), 0);
    }
};

QTEST_MAIN(BackgroundOpenTest)
#include "tst_background_open.moc"
