// Statements through the layer: the server receives the text as written but for the bound
// placeholders, and the rows come back as the server made them; numeric values are exact from the
// database to the grid's cell text.

#include "TestDatabase.h"
#include "frame/FormatSettings.h"
#include "frame/db/Dataset.h"
#include "frame/db/Decimal.h"
#include "frame/Errors.h"
#include "frame/db/Statement.h"
#include "frame/db/Transaction.h"
#include "frame/ui/CellText.h"
#include "frame/ui/DatasetTableModel.h"

#include <QRegularExpression>
#include <QUuid>
#include <QSqlQuery>
#include <QtTest>

#include <limits>

using namespace norda;

namespace {

// What the server received for the running statement: the text of the PREPARE behind an EXECUTE,
// or the statement itself.
const QString kRecebido = QStringLiteral(
    "(SELECT coalesce((SELECT statement FROM pg_prepared_statements"
    " WHERE current_query() LIKE 'EXECUTE ' || name || ' %'), current_query()))");

// Strips a leading "PREPARE name AS " so the stored text of a prepared statement compares with the
// written one. A statement sent directly comes back unchanged.
QString semPrepare(QString text)
{
    static const QRegularExpression prepare(QStringLiteral("^PREPARE \\S+ AS "));
    return text.remove(prepare);
}

} // namespace

class StatementTextTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void textReachesTheServerAsWritten_data()
    {
        // In each row, recebido is the written text with every ":name" turned into "$k". Quoted
        // strings, dollar-quoted bodies, comments, casts, array slices and the jsonb "?" operators
        // stay as written.
        QTest::addColumn<QString>("sql");       // @R stands for the received-text column
        QTest::addColumn<QString>("recebido");  // the text the server must see
        QTest::addColumn<QVariantMap>("params");
        QTest::addColumn<QStringList>("valores");
        QTest::newRow("dollar quotes") << "SELECT $$Sim?$$ AS a, $t$a:b$t$ AS b, :p AS c, @R AS r"
                                       << "SELECT $$Sim?$$ AS a, $t$a:b$t$ AS b, $1 AS c, @R AS r"
                                       << QVariantMap{{"p", "x"}} << QStringList{"Sim?", "a:b", "x"};
        // In "$1::int" only the placeholder changes. The "::" of the cast stays, and ":x" inside
        // the E string is text.
        QTest::newRow("E string with escaped quote") << "SELECT E'it\\'s :x ?' AS a, :p::int + 1 AS b, @R AS r"
                                                     << "SELECT E'it\\'s :x ?' AS a, $1::int + 1 AS b, @R AS r"
                                                     << QVariantMap{{"p", 41}} << QStringList{"it's :x ?", "42"};
        QTest::newRow("jsonb ? without parameters") << "SELECT '{\"k\":1}'::jsonb ? 'k' AS a, @R AS r"
                                                    << "SELECT '{\"k\":1}'::jsonb ? 'k' AS a, @R AS r"
                                                    << QVariantMap{} << QStringList{"true"};
        // The literal is split so that no two question marks stand together in the source, where
        // older C++ reads them as a trigraph.
        QTest::newRow("jsonb ? with a parameter") << "SELECT '{\"k\":1}'::jsonb ? :key AS a, '?" "?' AS b, @R AS r"
                                                  << "SELECT '{\"k\":1}'::jsonb ? $1 AS a, '?" "?' AS b, @R AS r"
                                                  << QVariantMap{{"key", "k"}} << QStringList{"true", "??"};
        // Each occurrence of :z gets its own number ($1, then $2), and both are bound from the one
        // "z" value.
        QTest::newRow("jsonb ?| and ?&")
            << "SELECT '{\"k\":1}'::jsonb ?| array['k', :z] AS a, '{\"k\":1}'::jsonb ?& array['k', :z] AS b, @R AS r"
            << "SELECT '{\"k\":1}'::jsonb ?| array['k', $1] AS a, '{\"k\":1}'::jsonb ?& array['k', $2] AS b, @R AS r"
            << QVariantMap{{"z", "z"}} << QStringList{"true", "false"};
        QTest::newRow("comments") << "SELECT /* :x ? ' /* :n */ */ :p AS a, -- :y ? '\n 2 AS b, @R AS r"
                                  << "SELECT /* :x ? ' /* :n */ */ $1 AS a, -- :y ? '\n 2 AS b, @R AS r"
                                  << QVariantMap{{"p", "v"}} << QStringList{"v", "2"};
        QTest::newRow("casts") << "SELECT '5'::numeric::text AS a, :p::text AS b, @R AS r"
                               << "SELECT '5'::numeric::text AS a, $1::text AS b, @R AS r" << QVariantMap{{"p", 7}}
                               << QStringList{"5", "7"};
        QTest::newRow("final ; with a parameter") << "SELECT :p AS a, @R AS r;" << "SELECT $1 AS a, @R AS r;"
                                                  << QVariantMap{{"p", "z"}} << QStringList{"z"};
        // Slice colons such as "[2:3]" and "[2:]" are not placeholders.
        QTest::newRow("array slices") << "SELECT (ARRAY[1,2,3])[2:3]::text AS a, (ARRAY[4,5])[2:]::text AS b, :p AS c, @R AS r"
                                      << "SELECT (ARRAY[1,2,3])[2:3]::text AS a, (ARRAY[4,5])[2:]::text AS b, $1 AS c, @R AS r"
                                      << QVariantMap{{"p", "x"}} << QStringList{"{2,3}", "{5}", "x"};
        QTest::newRow("array slice without parameters") << "SELECT (ARRAY[1,2,3])[2:3]::text AS a, @R AS r"
                                                        << "SELECT (ARRAY[1,2,3])[2:3]::text AS a, @R AS r" << QVariantMap{}
                                                        << QStringList{"{2,3}"};
        // $b$ inside the $a$ body does not close it, and "v$x" is a name, not a dollar tag.
        QTest::newRow("U& string, nested dollar tags, names with $")
            << "SELECT U&'d\\0061t:x ?' AS a, $a$ $b$ :x $b$ ? $a$ AS b, t.v$x AS c, @R AS r FROM (SELECT :p AS v$x) t"
            << "SELECT U&'d\\0061t:x ?' AS a, $a$ $b$ :x $b$ ? $a$ AS b, t.v$x AS c, @R AS r FROM (SELECT $1 AS v$x) t"
            << QVariantMap{{"p", "y"}} << QStringList{"dat:x ?", " $b$ :x $b$ ? ", "y"};
        // A line comment that runs to the end of the text, with no newline, still hides ":x".
        QTest::newRow("comment at the end without a newline") << "SELECT :p AS a, @R AS r -- fim :x ?"
                                                              << "SELECT $1 AS a, @R AS r -- fim :x ?"
                                                              << QVariantMap{{"p", "z"}} << QStringList{"z"};
        QTest::newRow("; inside quotes at the end") << "SELECT :p AS a, @R AS r WHERE ';' = ';'"
                                                    << "SELECT $1 AS a, @R AS r WHERE ';' = ';'"
                                                    << QVariantMap{{"p", "z"}} << QStringList{"z"};
        // A trailing ";" is kept as written when there are no parameters.
        QTest::newRow("final ; alone") << "SELECT 1 AS a, @R AS r ;" << "SELECT 1 AS a, @R AS r ;" << QVariantMap{}
                                       << QStringList{"1"};
    }
    void textReachesTheServerAsWritten()
    {
        QFETCH(QString, sql);
        QFETCH(QString, recebido);
        QFETCH(QVariantMap, params);
        QFETCH(QStringList, valores);
        test::TestDatabase database;
        // @R is replaced in both texts, so the expected received text contains the subquery
        // itself.
        db::Dataset query(QStringLiteral("Q"), QString(sql).replace(QLatin1String("@R"), kRecebido));
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            query.setParam(it.key(), it.value());
        query.open();
        QCOMPARE(query.rowCount(), 1);
        // Column R is the statement's own text as the server holds it. When the running query is
        // an EXECUTE, coalesce picks the prepared statement's text.
        QCOMPARE(semPrepare(query.value(0, QStringLiteral("R")).toString()),
                 QString(recebido).replace(QLatin1String("@R"), kRecebido));
        QStringList lidos;
        // "c + 1 < size" stops before the last column, R.
        for (int c = 0; c + 1 < query.fields().size(); ++c)
            lidos << query.value(0, c).toString();
        QCOMPARE(lidos, valores);
    }

    // From the database to the returned value, its plain text and the grid's cell text, digit for
    // digit; arithmetic callers still get a double and integer callers the exact integer.
    void numericValuesAreExact_data()
    {
        QTest::addColumn<QString>("numero");
        QTest::addColumn<QString>("texto");      // decimalText
        // cellText uses ',' as the decimal separator without grouping. The ",0.00" format groups
        // thousands with '.' and keeps two decimals.
        QTest::addColumn<QString>("celula");     // no display format
        QTest::addColumn<QString>("formatada");  // ",0.00"
        QTest::addColumn<double>("aproximado");
        QTest::newRow("23 digits and cents") << "12345678901234567890123.45" << "12345678901234567890123.45" << "12345678901234567890123,45"
                                             << "12.345.678.901.234.567.890.123,45" << 1.2345678901234568e22;
        // 2^53 + 1 has no double of its own, so the double expected is 2^53, while every text
        // keeps the last digit.
        QTest::newRow("2^53 + 1") << "9007199254740993" << "9007199254740993" << "9007199254740993" << "9.007.199.254.740.993,00"
                                  << 9007199254740992.0;
        // Rounded to two decimals, a tiny negative shows as "0,00", with no minus sign.
        QTest::newRow("a millionth below zero") << "-0.000001" << "-0.000001" << "-0,000001" << "0,00" << -0.000001;
        QTest::newRow("a ten-millionth below zero") << "-0.0000001" << "-0.0000001" << "-0,0000001" << "0,00" << -0.0000001;
        QTest::newRow("a quadrillion") << "1000000000000000" << "1000000000000000" << "1000000000000000"
                                       << "1.000.000.000.000.000,00" << 1e15;
        // The half rounds the magnitude up, so ...999.995 becomes -100.000.000.000.000.000,00.
        QTest::newRow("rounds half up") << "-99999999999999999.995" << "-99999999999999999.995" << "-99999999999999999,995"
                                        << "-100.000.000.000.000.000,00" << -1e17;
        QTest::newRow("ordinary") << "1500.50" << "1500.5" << "1500,5" << "1.500,50" << 1500.5;
        const QString minusculo = QStringLiteral("0.") + QString(330, u'0') + u'1';
        QTest::newRow("below a double's range") << minusculo << minusculo << QString(minusculo).replace(u'.', u',')
                                                << "0,00" << 0.0;
    }
    void numericValuesAreExact()
    {
        QFETCH(QString, numero);
        QFETCH(QString, texto);
        QFETCH(QString, celula);
        QFETCH(QString, formatada);
        QFETCH(double, aproximado);
        test::TestDatabase database;
        // The parameter is cast to numeric on the server, so the digits are parsed there and not
        // through a double.
        db::Dataset query(QStringLiteral("Q"), QStringLiteral("SELECT CAST(:n AS numeric) AS n"));
        query.setParam(QStringLiteral("n"), numero);
        query.open();
        const QVariant valor = query.fieldByName(QStringLiteral("N"));
        QCOMPARE(db::decimalText(valor), texto);
        QCOMPARE(ui::cellText(valor), celula);
        QCOMPARE(ui::cellText(valor, QStringLiteral(",0.00")), formatada);
        ui::DatasetTableModel grade;
        grade.setDataset(&query);
        // Both columns show the same field. The second has ",0.00" as its display format.
        grade.setColumns({{QStringLiteral("N"), QStringLiteral("N")},
                          {QStringLiteral("N"), QStringLiteral("N"), 0, QStringLiteral(",0.00")}});
        QCOMPARE(grade.data(grade.index(0, 0)).toString(), celula);
        QCOMPARE(grade.data(grade.index(0, 1)).toString(), formatada);
        QVERIFY(ui::isNumericValue(valor));
        QCOMPARE(valor.toDouble(), aproximado);
        // The Statement path gives the same decimal text as the Dataset path.
        QCOMPARE(db::decimalText(db::Statement(QStringLiteral("SELECT CAST(:n AS numeric)"))
                                     .bind(QStringLiteral("n"), numero)
                                     .scalar()),
                 db::decimalText(valor));
        // Bound back, the value reaches the server exactly.
        QCOMPARE(db::Statement(QStringLiteral("SELECT CAST(:v AS numeric) = CAST(:n AS numeric)"))
                     .bind(QStringLiteral("v"), valor)
                     .bind(QStringLiteral("n"), numero)
                     .scalar()
                     .toBool(),
                 true);
    }
    // Sums and order of decimal texts are exact whatever their lengths, signs and scales.
    void decimalTextArithmetic_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        // The sum's scale is the larger of the two scales: "1.50" + "1.5" gives "3.00", and
        // "-2.50" + "2.5" gives "0.00" with no minus.
        QTest::addColumn<QString>("soma");
        QTest::addColumn<int>("ordem");  // sign of a compared with b
        QTest::newRow("beyond 15 digits") << "9007199254740993.01" << "0.01" << "9007199254740993.02" << 1;
        QTest::newRow("a carry widens") << "999999999999999999.99" << "0.01" << "1000000000000000000.00" << 1;
        QTest::newRow("signs differ, the negative larger") << "0.10" << "-1" << "-0.90" << 1;
        QTest::newRow("signs differ, the positive larger") << "-12345678901234567890.5" << "12345678901234567891"
                                                            << "0.5" << -1;
        QTest::newRow("to zero, no minus") << "-2.50" << "2.5" << "0.00" << -1;
        QTest::newRow("equal at other scales") << "1.50" << "1.5" << "3.00" << 0;
        QTest::newRow("minus zero equals zero") << "-0.0" << "0" << "0.0" << 0;
        QTest::newRow("both negative") << "-9007199254740993.25" << "-9007199254740993.5" << "-18014398509481986.75" << 1;
        QTest::newRow("a one-digit whole") << "0.000001" << "-0.0000001" << "0.0000009" << 1;
    }
    void decimalTextArithmetic()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, soma);
        QFETCH(int, ordem);
        QCOMPARE(db::addDecimalTexts(a, b), soma);
        // Adding in both orders checks that the result does not depend on argument order.
        QCOMPARE(db::addDecimalTexts(b, a), soma);
        // compareDecimalTexts may return any negative or positive number, so qBound clamps it to
        // -1..1 before the sign is compared, in both orders.
        QCOMPARE(qBound(-1, db::compareDecimalTexts(a, b), 1), ordem);
        QCOMPARE(qBound(-1, db::compareDecimalTexts(b, a), 1), -ordem);
    }

    void integersBeyondDoublesStayExact()
    {
        test::TestDatabase database;
        db::Dataset query(QStringLiteral("Q"), QStringLiteral("SELECT 9007199254740993::numeric AS codigo"));
        query.open();
        // An integer caller gets the exact 64-bit value, and locate matches on it.
        QCOMPARE(query.fieldByName(QStringLiteral("CODIGO")).toLongLong(), Q_INT64_C(9007199254740993));
        QCOMPARE(query.fieldByName(QStringLiteral("CODIGO")).toString(), QStringLiteral("9007199254740993"));
        QVERIFY(query.locate(QStringLiteral("CODIGO"), Q_INT64_C(9007199254740993)));
        // Beyond 64 bits an integer caller gets the nearest it can hold, as a sign says.
        db::Dataset grandes(QStringLiteral("Q"), QStringLiteral("SELECT 123456789012345678901234::numeric AS a,"
                                                                " -123456789012345678901234.5::numeric AS b"));
        grandes.open();
        // Beyond 64 bits, the result saturates at the largest or smallest qlonglong, chosen by the
        // value's sign.
        QCOMPARE(grandes.fieldByName(QStringLiteral("A")).toLongLong(), std::numeric_limits<qlonglong>::max());
        QCOMPARE(grandes.fieldByName(QStringLiteral("B")).toLongLong(), std::numeric_limits<qlonglong>::min());
        QCOMPARE(grandes.fieldByName(QStringLiteral("A")).toString(), QStringLiteral("123456789012345678901234"));
    }

    // Every statement the layer prepares is dropped again: after its rows, after an error, and
    // after errors inside a transaction once that has ended, rolled back or committed after a
    // rollback to a savepoint; the statements after them run.
    void preparedStatementsAreDropped()
    {
        test::TestDatabase database;
        // Counts this session's prepared statements; the layer must leave none behind.
        const auto preparados = [] {
            return db::Statement(QStringLiteral("SELECT count(*) FROM pg_prepared_statements")).scalar().toInt();
        };
        db::Dataset query(QStringLiteral("Q"), QStringLiteral("SELECT g FROM generate_series(1, :n) g"));
        query.setParam(QStringLiteral("n"), 3);
        query.open();
        QCOMPARE(query.rowCount(), 3);
        QCOMPARE(preparados(), 0);
        // Division by zero makes the statement fail after it was prepared.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, db::Statement(QStringLiteral("SELECT 1 / :z")).bind(QStringLiteral("z"), 0).exec());
        QCOMPARE(preparados(), 0);
        {
            // The transaction ends without a commit after the error. The count is taken only after
            // the block, once it has ended.
            db::Transaction transaction;
            QVERIFY_THROWS_EXCEPTION(DatabaseError,
                                     db::Statement(QStringLiteral("SELECT 1 / :z")).bind(QStringLiteral("z"), 0).exec());
        }
        QCOMPARE(preparados(), 0);
        {
            db::Transaction transaction;
            // Three rounds of savepoint, failure and rollback to the savepoint, after which a
            // bound statement still runs and the commit goes through.
            for (int i = 0; i < 3; ++i) {
                db::Statement(QStringLiteral("SAVEPOINT s")).exec();
                QVERIFY_THROWS_EXCEPTION(DatabaseError,
                                         db::Statement(QStringLiteral("SELECT 1 / :z")).bind(QStringLiteral("z"), 0).exec());
                db::Statement(QStringLiteral("ROLLBACK TO SAVEPOINT s")).exec();
            }
            QCOMPARE(db::Statement(QStringLiteral("SELECT :v + 1")).bind(QStringLiteral("v"), 1).scalar().toInt(), 2);
            transaction.commit();
        }
        QCOMPARE(preparados(), 0);
        // Reopening the first dataset shows that earlier failures left the connection usable.
        query.open();
        QCOMPARE(query.rowCount(), 3);
    }

    // A value of a type the driver does not quote is bound as its text: it never becomes code.
    void valuesOfOtherTypesAreText_data()
    {
        QTest::addColumn<QVariant>("valor");
        QTest::addColumn<QString>("texto");
        // Text that looks like SQL comes back unchanged as text.
        QTest::newRow("text list") << QVariant(QStringList{QStringLiteral("1); DROP TABLE t; --")})
                                   << QStringLiteral("1); DROP TABLE t; --");
        QTest::newRow("character") << QVariant(QChar(u'\'')) << QStringLiteral("'");
        QTest::newRow("float") << QVariant(2.5f) << QStringLiteral("2.5");
        QTest::newRow("short") << QVariant(short(-7)) << QStringLiteral("-7");
        QTest::newRow("uuid") << QVariant(QUuid(QStringLiteral("{8d0d693b-c57a-4f8a-8713-b9fdaf04750b}")))
                              << QStringLiteral("{8d0d693b-c57a-4f8a-8713-b9fdaf04750b}");
    }
    void valuesOfOtherTypesAreText()
    {
        QFETCH(QVariant, valor);
        QFETCH(QString, texto);
        test::TestDatabase database;
        // The temporary table is the one the text-list value names.
        db::Statement(QStringLiteral("CREATE TEMP TABLE t (k integer)")).exec();
        QCOMPARE(db::Statement(QStringLiteral("SELECT CAST(:v AS text)")).bind(QStringLiteral("v"), valor).scalar().toString(),
                 texto);
        // The count succeeds and is 0, so the table still exists and is untouched.
        QCOMPARE(db::Statement(QStringLiteral("SELECT count(*) FROM t")).scalar().toInt(), 0);
        QCOMPARE(db::Statement(QStringLiteral("SELECT count(*) FROM pg_prepared_statements")).scalar().toInt(), 0);
    }

    // Commands report the rows they touched, with and without parameters.
    void commandsReportTheirRows()
    {
        test::TestDatabase database;
        db::Statement(QStringLiteral("CREATE TEMP TABLE t (k integer, v text)")).exec();
        // A command without parameters reports its 3 inserted rows.
        QCOMPARE(db::Statement(QStringLiteral("INSERT INTO t VALUES (1, 'a'), (2, 'b'), (3, 'c')")).exec().numRowsAffected(), 3);
        // With parameters, only k = 2 and k = 3 match, so 2 rows.
        QCOMPARE(db::Statement(QStringLiteral("UPDATE t SET v = :v WHERE k >= :k"))
                     .bind(QStringLiteral("v"), QStringLiteral("x"))
                     .bind(QStringLiteral("k"), 2)
                     .exec()
                     .numRowsAffected(),
                 2);
        // The rows from RETURNING are read from the returned query.
        QSqlQuery devolvidos = db::Statement(QStringLiteral("DELETE FROM t WHERE v = :v RETURNING k"))
                                   .bind(QStringLiteral("v"), QStringLiteral("x"))
                                   .exec();
        QStringList chaves;
        while (devolvidos.next())
            chaves << devolvidos.value(0).toString();
        QCOMPARE(chaves, (QStringList{"2", "3"}));
        // Only the row with k = 1 remains after the delete.
        QCOMPARE(db::Statement(QStringLiteral("SELECT count(*) FROM t")).scalar().toInt(), 1);
    }
};

QTEST_GUILESS_MAIN(StatementTextTest)
#include "tst_statement_text.moc"
