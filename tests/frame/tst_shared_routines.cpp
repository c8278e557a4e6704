/*
 * Tests shared database routines against a fresh test database for each test. proximoSequencial
 * reads the next value of a named sequence. gravaClausulaIn and limpaClausulaIn write and clear
 * typed values under a key in norda.clausula_in. The lookups turn a company code into a name and
 * fetch one column by key through generated SQL. parametrosSessao reads the "*BDE*" hand-over rows
 * of norda.norda_session once and consumes them.
 */
#include "TestDatabase.h"
#include "frame/Errors.h"
#include "frame/SharedRoutines.h"
#include "frame/db/Dataset.h"
#include "frame/db/Statement.h"

#include <QtTest>

using namespace norda;

class SharedRoutinesTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabase> database;

    // The rows for one key are read from one column and sorted by value, so the comparisons do not
    // depend on insertion order.
    static QVariantList clausula(int chave, const QString &column)
    {
        db::Dataset rows(QStringLiteral("rows"),
                         QStringLiteral("SELECT %1 FROM norda.clausula_in WHERE chave = :c ORDER BY 1").arg(column));
        rows.setParam(QStringLiteral("c"), chave);
        rows.open();
        QVariantList out;
        for (int r = 0; r < rows.rowCount(); ++r)
            out << rows.value(r, 0);
        return out;
    }

private Q_SLOTS:
    void init() { database = std::make_unique<test::TestDatabase>(); }
    void cleanup() { database.reset(); }

    void proximoSequencial()
    {
        // Surrounding spaces are trimmed, so the padded and plain names reach the same sequence
        // and the second call returns first + 1.
        const double first = norda::proximoSequencial(QStringLiteral("  NORDA_VEN.SQ_ROMANEIO "));
        QCOMPARE(norda::proximoSequencial(QStringLiteral("NORDA_VEN.SQ_ROMANEIO")), first + 1);
        // An unknown sequence and text shaped like SQL both end in the same NordaError, which
        // names the trimmed input as a sequence.
        for (const QString &bad : {QStringLiteral(" NORDA_VEN.SQ_NAO_EXISTE "), QStringLiteral("x'); drop table t; --")}) {
            try {
                norda::proximoSequencial(bad);
                QFAIL("no error");
            } catch (const NordaError &e) {
                QCOMPARE(e.message(), QStringLiteral("Sequence ") + bad.trimmed() + QStringLiteral(" não existe!"));
            }
        }
    }

    void gravaClausulaIn()
    {
        limpaClausulaIn(1);
        // Integers and doubles go to numero and read back as doubles (42 becomes 42.0). Text, with
        // its quote, goes to caracter. A QDate and a QDateTime both go to data, and the date reads
        // back at midnight.
        norda::gravaClausulaIn(1, 42);
        norda::gravaClausulaIn(1, 1234.5);
        norda::gravaClausulaIn(2, QStringLiteral("O'Brien"));
        norda::gravaClausulaIn(3, QDate(2026, 2, 28));
        norda::gravaClausulaIn(3, QDateTime(QDate(2026, 3, 1), QTime(13, 45, 10)));
        QCOMPARE(clausula(1, "numero"), (QVariantList{42.0, 1234.5}));
        QCOMPARE(clausula(2, "caracter"), QVariantList{QStringLiteral("O'Brien")});
        QCOMPARE(clausula(3, "data"), (QVariantList{QDateTime(QDate(2026, 2, 28), QTime(0, 0)),
                                                    QDateTime(QDate(2026, 3, 1), QTime(13, 45, 10))}));
        // Null, bool and byte-array values are each rejected with one message, and nothing is
        // written under key 4.
        for (const QVariant &bad : {QVariant(), QVariant(true), QVariant(QByteArray("x"))}) {
            try {
                norda::gravaClausulaIn(4, bad);
                QFAIL("no error");
            } catch (const NordaError &e) {
                QCOMPARE(e.message(), QStringLiteral("Tipo de dado inválido!"));
            }
        }
        QVERIFY(clausula(4, "numero").isEmpty());
        // Clearing key 1 leaves the row under key 2 in place, as the last check shows.
        limpaClausulaIn(1);
        QVERIFY(clausula(1, "numero").isEmpty());
        QCOMPARE(clausula(2, "caracter").size(), 1);
    }

    void lookups()
    {
        database->exec(QStringLiteral(
            "INSERT INTO norda_fis.empresa (codigo_empresa, razao_social) VALUES (7, 'Frigorífico Sertão Ltda')"));
        // The name comes back upper-cased. An unknown code gives an empty string, and zero or a
        // negative code gives "<Todas>".
        QCOMPARE(nomeEmpresa(7), QStringLiteral("FRIGORÍFICO SERTÃO LTDA"));
        QCOMPARE(nomeEmpresa(8), QString());
        QCOMPARE(nomeEmpresa(0), QStringLiteral("<Todas>"));
        QCOMPARE(nomeEmpresa(-5), QStringLiteral("<Todas>"));

        QCOMPARE(buscaValorTabela("NORDA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", 7).toString(),
                 QStringLiteral("Frigorífico Sertão Ltda"));
        // The extra condition is ANDed to the key match, so "CODIGO_EMPRESA > 7" excludes company
        // 7 and the result is null.
        QVERIFY(buscaValorTabela("NORDA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", 7, "CODIGO_EMPRESA > 7").isNull());
        // A key given as text still finds a numeric key; a text key is compared as text.
        QCOMPARE(buscaValorTabela("NORDA_FIS.EMPRESA", "CODIGO_EMPRESA", "RAZAO_SOCIAL",
                                  QStringLiteral("Frigorífico Sertão Ltda")).toInt(), 7);
        QCOMPARE(buscaValorTabela("NORDA_FIS.EMPRESA", "RAZAO_SOCIAL", "CODIGO_EMPRESA", QStringLiteral("7")).toString(),
                 QStringLiteral("Frigorífico Sertão Ltda"));
        // The key is always placeholder :1, and an extra filter goes on its own line inside
        // parentheses after AND.
        QCOMPARE(buscaValorTabelaSql("T", "C", "K"), QStringLiteral("SELECT C FROM T WHERE K = :1"));
        QCOMPARE(buscaValorTabelaSql("T", "C", "K", "X = 1"), QStringLiteral("SELECT C FROM T WHERE K = :1\nAND (X = 1)"));

        QVERIFY(!usuarioBanco().isEmpty());
        QVERIFY(codigoUsuarioBanco() > 0);
        // The bound is loose because the server's session time zone may differ from the
        // workstation's.
        QVERIFY(qAbs(dataHoraServidor().secsTo(QDateTime::currentDateTime())) < 4 * 3600);
        // Setting the session company through the package function is what empresaAtual reads
        // back.
        db::Statement(QStringLiteral("SELECT norda.pkg_norda_set_empresa(:e)")).bind("e", 3).exec();
        QCOMPARE(empresaAtual().toInt(), 3);
    }

    void parametrosSessao()
    {
        database->exec(QStringLiteral(
            "INSERT INTO norda.norda_session (name, c_value, n_value) VALUES"
            " ('*BDE*B', '2', 2), ('*BDE*A*BDE*X', '1', 1), ('OTHER', 'keep', 3)"));
        // Markers are removed and the lines are ordered and joined with newlines. The rows are
        // consumed, so the second call is empty, and only the unmarked row remains.
        QCOMPARE(norda::parametrosSessao(), QStringLiteral("AX=1\nB=2"));
        QCOMPARE(norda::parametrosSessao(), QString());
        QCOMPARE(db::Statement(QStringLiteral("SELECT count(*) FROM norda.norda_session")).scalar().toInt(), 1);
    }
};

// No window is shown, so no GUI application object is needed.
QTEST_GUILESS_MAIN(SharedRoutinesTest)
#include "tst_shared_routines.moc"
