/*
 * Checks db::BackgroundOpen against a plain Dataset open on a fresh TestDatabase, which init
 * creates and cleanup drops for each test function. Each test builds a Dataset from SQL and named
 * parameters and opens it through BackgroundOpen, whose open returns true on success and false
 * after a cancel, and throws on a server error. The cancel tests hook the started signal, so the
 * cancel or the application exit always comes after the statement is under way and while open's
 * own wait lets events run. Most tests end with a SELECT 7 through Statement, which proves the
 * connection still answers afterwards.
 */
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

private Q_SLOTS:
    void init() { database = std::make_unique<test::TestDatabase>(); }
    void cleanup() { database.reset(); }

    void sameRowsAsOpen()
    {
        // Three rows, g = 1 to 3, with every typed column null on g = 2, so each type is compared
        // both filled and null; :T is used twice to show that a repeated parameter binds the same
        // value.
        const QString sql = QStringLiteral(
            "SELECT g AS k, CAST(:I AS integer) + g AS i, CAST(:D AS date) + g AS d, CAST(:T AS text) || g AS t,"
            " CAST(:N AS integer) AS n, CAST(:X AS numeric(15,3)) * g AS x, g % 2 = 0 AS b, :T AS again,"
            // Every kind of value the driver types, each also null on the second row.
            " CASE WHEN g <> 2 THEN CAST(g - 2 AS smallint) END AS i2,"
            " CASE WHEN g <> 2 THEN (g - 2) * 4000000000 END AS i8,"
            " CASE WHEN g <> 2 THEN CAST(1 AS oid) END AS o,"
            " CASE WHEN g <> 2 THEN (ARRAY[0.1, 0, 1e300])[g] END AS f8,"
            " CASE WHEN g <> 2 THEN CAST((ARRAY['NaN', '1', '-Infinity'])[g] AS real) END AS f4,"
            " CASE WHEN g <> 2 THEN (ARRAY[12345678901234567890.123, 0, -0.5])[g] END AS big,"
            " CASE WHEN g <> 2 THEN CAST('Infinity' AS numeric) END AS inf,"
            " CASE WHEN g <> 2 THEN time '23:59:58.125' END AS tm,"
            " CASE WHEN g <> 2 THEN CAST('10:00:00+03' AS timetz) END AS tz,"
            " CASE WHEN g <> 2 THEN timestamp '2026-12-18 01:02:03.456' + g * interval '1 day' END AS ts,"
            " CASE WHEN g <> 2 THEN CAST('2026-06-30 23:30:00-03' AS timestamptz) END AS tstz,"
            " CASE WHEN g <> 2 THEN CAST(E'\\\\x00ff27' AS bytea) END AS by,"
            " CASE WHEN g <> 2 THEN interval '1 day 2 hours' END AS iv,"
            " CASE WHEN g <> 2 THEN CAST('{\"a\": [1, \"é\"]}' AS json) END AS js,"
            " CASE WHEN g <> 2 THEN ARRAY[1, 2] END AS arr, CAST(NULL AS text) AS nothing"
            " FROM generate_series(1, 3) g ORDER BY g");
        // One binder for both datasets, so any difference in rows comes from the open path alone;
        // N is bound to a null QVariant, which makes column n null on every row.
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
        // Each column's type, each cell's meta type and each cell's value must match the plain
        // open; a failure message names the column, the row and both types or values.
        for (int c = 0; c < plain.fields().size(); ++c) {
            QVERIFY2(background.fieldType(c) == plain.fieldType(c),
                     qPrintable(plain.fields().at(c) + u' ' + QString::fromLatin1(background.fieldType(c).name()) + u' '
                                + QString::fromLatin1(plain.fieldType(c).name())));
            for (int r = 0; r < plain.rowCount(); ++r) {
                const QString where = plain.fields().at(c) + u' ' + QString::number(r) + u' ';
                QVERIFY2(background.value(r, c).metaType() == plain.value(r, c).metaType(),
                         qPrintable(where + QString::fromLatin1(background.value(r, c).typeName()) + u' '
                                    + QString::fromLatin1(plain.value(r, c).typeName())));
                // NaN never equals itself, so the f4 cell on g = 1 ('NaN' cast to real) would fail
                // plain QVariant equality; it passes only when the plain cell is a double NaN and
                // the background cell is NaN too.
                const bool bothNaN = plain.value(r, c).typeId() == QMetaType::Double && qIsNaN(plain.value(r, c).toDouble())
                    && qIsNaN(background.value(r, c).toDouble());
                QVERIFY2(background.value(r, c) == plain.value(r, c) || bothNaN,
                         qPrintable(where + background.value(r, c).toString() + u" | " + plain.value(r, c).toString()));
            }
        }
        // Fields are looked up by upper-case name; row index 2 is g = 3, and 2026-03-31 plus 3
        // days gives 2026-04-03.
        QCOMPARE(background.value(2, QStringLiteral("D")), QVariant(QDate(2026, 4, 3)));
        QCOMPARE(background.value(0, QStringLiteral("AGAIN")), QVariant(QStringLiteral("ação 'x'")));
        // Row index 1 is g = 2, where ts is null; row 0 must be non-null, so the checks can't pass
        // with an all-null column.
        QCOMPARE(background.value(1, QStringLiteral("TS")), plain.value(1, QStringLiteral("TS")));
        QVERIFY(background.value(1, QStringLiteral("TS")).isNull());
        QVERIFY(!background.value(0, QStringLiteral("TS")).isNull());
    }

    // Numbers go out as the layer writes them everywhere (a double in its shortest exact form, a
    // decimal digit for digit); a text the protocol would cut at a NUL is refused, not shortened.
    void parametersAsTheLayerWritesThem()
    {
        db::Dataset numbers(QStringLiteral("numbers"),
                            QStringLiteral("SELECT CAST(:V AS numeric) = 0.1 AS tenth, CAST(:E AS numeric)::text AS exact"));
        // The comparison with numeric 0.1 is true only when the double is written as "0.1", not as
        // its longer binary expansion.
        numbers.setParam(QStringLiteral("V"), 0.1);
        // 23 integer digits are more than a double holds; the text cast back must return every
        // digit.
        numbers.setParam(QStringLiteral("E"), QVariant::fromValue(db::Decimal(QStringLiteral("12345678901234567890123.45"))));
        QVERIFY(db::BackgroundOpen().open(numbers));
        QCOMPARE(numbers.value(0, QStringLiteral("TENTH")), QVariant(true));
        QCOMPARE(numbers.value(0, QStringLiteral("EXACT")), QVariant(QStringLiteral("12345678901234567890123.45")));

        db::Dataset text(QStringLiteral("text"), QStringLiteral("SELECT CAST(:T AS text) AS t"));
        // The literal keeps the embedded NUL, so the string is three characters long; open must
        // throw rather than send "a" alone, and the dataset stays closed.
        text.setParam(QStringLiteral("T"), QStringLiteral("a\0b"));
        QVERIFY_THROWS_EXCEPTION(NordaError, db::BackgroundOpen().open(text));
        QVERIFY(!text.isOpen());
    }

    void eventsRunWhileTheServerWorks()
    {
        // With a 0.6 s sleep and a 50 ms timer, about 12 ticks fire if events run during the wait;
        // at least 5 are required, and a blocking open would give none.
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
        // The cancel comes 200 ms after the statement starts; against a 30 s sleep, finishing
        // under 10 s shows that the server statement stopped rather than ran out.
        connect(&open, &db::BackgroundOpen::started, &open, [&] { QTimer::singleShot(200, &open, &db::BackgroundOpen::cancel); });
        QElapsedTimer elapsed;
        elapsed.start();
        QVERIFY(!open.open(slow));
        QVERIFY2(elapsed.elapsed() < 10000, qPrintable(QString::number(elapsed.elapsed())));
        QVERIFY(!slow.isOpen());
        // After a cancelled open the object must no longer report itself running.
        QVERIFY(!open.isRunning());
        // The server gave up the 30 s statement at once, and the connection is free and clean.
        QCOMPARE(db::Statement(QStringLiteral("SELECT 7")).scalar().toInt(), 7);
    }

    // A cancel may reach the server just after the statement finished: the open still reports a
    // cancel, and the late cancel request does not stop the next statement.
    void cancelRacingTheEnd()
    {
        // The cancel fires the moment the statement starts, on a query that ends almost at once,
        // so the two may land in either order; 20 rounds repeat that timing, and each must report
        // a cancel and leave the next statement unharmed.
        for (int round = 0; round < 20; ++round) {
            db::Dataset quick(QStringLiteral("quick"), QStringLiteral("SELECT g AS x FROM generate_series(1, 100) g"));
            db::BackgroundOpen open;
            connect(&open, &db::BackgroundOpen::started, &open, &db::BackgroundOpen::cancel);
            QVERIFY(!open.open(quick));
            QVERIFY(!quick.isOpen());
            QCOMPARE(db::Statement(QStringLiteral("SELECT 7")).scalar().toInt(), 7);
        }
    }

    // The program told to stop (a stop signal ends every event loop) while the server works: the
    // statement is cancelled, not waited for.
    void stopOfTheProgramCancelsTheStatement()
    {
        db::Dataset slow(QStringLiteral("slow"), QStringLiteral("SELECT 1 AS x FROM pg_sleep(30)"));
        db::BackgroundOpen open;
        // exit(1) ends every running event loop, including the one open waits in; open must treat
        // that as a cancel.
        connect(&open, &db::BackgroundOpen::started, &open, [] { QTimer::singleShot(200, [] { QCoreApplication::exit(1); }); });
        bool opened = true;
        qint64 ms = 0;
        // open is called from inside QCoreApplication::exec, so the exit reaches the loop it runs
        // under; exec returning 1 shows the scheduled exit, not something else, ended it.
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
    }

    void failureThrowsAndLeavesTheConnectionUsable()
    {
        db::Dataset failing(QStringLiteral("failing"), QStringLiteral("SELECT 1 / CAST(:Z AS integer) AS x"));
        failing.setParam(QStringLiteral("Z"), 0);
        // Reaching QFAIL means open returned without throwing on division by zero.
        try {
            db::BackgroundOpen().open(failing);
            QFAIL("no error");
        } catch (const DatabaseError &error) {
            QVERIFY2(QString::fromUtf8(error.what()).contains(u"division by zero"), error.what());
            // The error text ends with the server's SQLSTATE in parentheses, 22012 being
            // division_by_zero.
            QVERIFY2(QString::fromUtf8(error.what()).endsWith(u"(22012)"), error.what());
        }
        QVERIFY(!failing.isOpen());
        QCOMPARE(db::Statement(QStringLiteral("SELECT 7")).scalar().toInt(), 7);
    }

    void insideATransactionOpensAsUsual()
    {
        // A temporary table exists only in its own session and, before commit, inside this
        // transaction; reading it shows that the background open runs on this connection within
        // the open transaction.
        QSqlDatabase connection = database->db();
        QVERIFY(connection.transaction());
        QVERIFY(QSqlQuery(connection).exec(QStringLiteral("CREATE TEMP TABLE t AS SELECT 5 AS v")));
        db::Dataset inside(QStringLiteral("inside"), QStringLiteral("SELECT v FROM t"));
        QVERIFY(db::BackgroundOpen().open(inside));
        QCOMPARE(inside.value(0, QStringLiteral("V")).toInt(), 5);
        // Rolling back drops the temporary table and ends the transaction before cleanup.
        QVERIFY(connection.rollback());
    }
};

QTEST_MAIN(BackgroundOpenTest)
#include "tst_background_open.moc"
