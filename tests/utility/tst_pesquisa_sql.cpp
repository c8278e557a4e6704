// The search core without windows: conditions from operator, word and column type, the
// statement's split at its own WHERE and ORDER BY, and the ordering by a clicked column.

#include "utility/DivisaoConsulta.h"
#include "utility/PesquisaSql.h"

#include <QtTest>

using namespace norda;

Q_DECLARE_METATYPE(norda::TipoCampo)
Q_DECLARE_METATYPE(norda::ModoLetra)

class PesquisaSqlTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void predicado_data()
    {
        QTest::addColumn<QString>("operador");
        QTest::addColumn<QString>("palavra");
        QTest::addColumn<TipoCampo>("tipo");
        QTest::addColumn<ModoLetra>("modo");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QVariant>("valor");
        const auto T = TipoCampo::Texto;
        const auto N = TipoCampo::Numero;
        const auto D = TipoCampo::Data;
        const auto I = ModoLetra::Identico;
        QTest::newRow("Contendo") << "Contendo" << " carne " << T << ModoLetra::Maiusculas
                                  << "LIKE Upper(:PESQUISA_PALAVRA)" << QVariant("%carne%");
        QTest::newRow("Iniciado") << "Iniciado" << "Car" << T << ModoLetra::Minusculas
                                  << "LIKE Lower(:PESQUISA_PALAVRA)" << QVariant("Car%");
        QTest::newRow("Finalizado") << "Finalizado" << "Ltda" << N << I << "LIKE :PESQUISA_PALAVRA" << QVariant("%Ltda");
        QTest::newRow("= text") << "=" << "SP" << T << ModoLetra::Maiusculas << "= Upper(:PESQUISA_PALAVRA)" << QVariant("SP");
        QTest::newRow("< number comma") << "<" << "-2,5" << N << ModoLetra::Maiusculas
                                        << "< CAST(:PESQUISA_PALAVRA AS numeric)" << QVariant("-2.5");
        QTest::newRow(">= number point") << ">=" << "10." << N << I << ">= CAST(:PESQUISA_PALAVRA AS numeric)"
                                         << QVariant("10.");
        QTest::newRow("<> date") << "<>" << "15/03/2026" << D << I << "<> CAST(:PESQUISA_PALAVRA AS date)"
                                 << QVariant("2026-03-15");
        QTest::newRow("> date and time") << ">" << "15/03/2026 08:30" << TipoCampo::DataHora << I
                                         << "> CAST(:PESQUISA_PALAVRA AS timestamp)" << QVariant("2026-03-15 08:30:00");
        QTest::newRow("<= empty word is null") << "<=" << "  " << N << I << "<= CAST(:PESQUISA_PALAVRA AS numeric)"
                                               << QVariant(QMetaType::fromType<QString>());
    }
    void predicado()
    {
        QFETCH(QString, operador);
        QFETCH(QString, palavra);
        QFETCH(TipoCampo, tipo);
        QFETCH(ModoLetra, modo);
        QFETCH(QString, texto);
        QFETCH(QVariant, valor);
        const Condicao condicao = Predicado(operador, palavra, tipo, modo);
        QCOMPARE(condicao.texto, texto);
        QCOMPARE(condicao.valor, valor);
        QCOMPARE(condicao.valor.isNull(), valor.isNull());
    }

    // Nothing typed reaches the statement text: operators outside the lists and words that are not
    // of the column's type are refused.
    void refusals_data()
    {
        QTest::addColumn<QString>("operador");
        QTest::addColumn<QString>("palavra");
        QTest::addColumn<TipoCampo>("tipo");
        QTest::newRow("operator with SQL") << "= 1 OR 1 = 1 --" << "x" << TipoCampo::Texto;
        QTest::newRow("LIKE written out") << "LIKE" << "x" << TipoCampo::Texto;
        QTest::newRow("lower-case word") << "contendo" << "x" << TipoCampo::Texto;
        QTest::newRow("empty operator") << "" << "x" << TipoCampo::Texto;
        QTest::newRow("not a number") << "=" << "12a" << TipoCampo::Numero;
        QTest::newRow("number with SQL") << "<" << "1) OR (1=1" << TipoCampo::Numero;
        QTest::newRow("grouped thousands") << ">" << "1.234,5" << TipoCampo::Numero;
        QTest::newRow("no such date") << "=" << "31/02/2026" << TipoCampo::Data;
        QTest::newRow("ISO date") << ">" << "2026-03-15" << TipoCampo::Data;
        QTest::newRow("date and time") << ">" << "15/03/2026 25:00" << TipoCampo::DataHora;
    }
    void refusals()
    {
        QFETCH(QString, operador);
        QFETCH(QString, palavra);
        QFETCH(TipoCampo, tipo);
        try {
            Predicado(operador, palavra, tipo);
            QFAIL("accepted");
        } catch (const ErroFiltro &e) {
            QCOMPARE(e.message(), QStringLiteral("Erro no filtro!"));
        }
    }

    void whereAndActiveLines()
    {
        const QString hostil = QStringLiteral("nome\" OR 1=1 --");
        QCOMPARE(nomeQuoted(hostil), QStringLiteral("\"nome\"\" OR 1=1 --\""));
        QCOMPARE(clausulaWhere(hostil, TipoCampo::Texto, QStringLiteral("Contendo"), QStringLiteral("a"),
                               ModoLetra::Maiusculas).texto,
                 QStringLiteral("WHERE Upper(CAST(\"nome\"\" OR 1=1 --\" AS text)) LIKE Upper(:PESQUISA_PALAVRA)"));
        QCOMPARE(clausulaWhere(QStringLiteral("valor"), TipoCampo::Numero, QStringLiteral(">"), QStringLiteral("3"),
                               ModoLetra::Maiusculas).texto,
                 QStringLiteral("WHERE \"valor\" > CAST(:PESQUISA_PALAVRA AS numeric)"));
        QCOMPARE(clausulaWhere(QStringLiteral("data_emissao"), TipoCampo::Data, QStringLiteral("Contendo"),
                               QStringLiteral("/03/"), ModoLetra::Identico).texto,
                 QStringLiteral("WHERE to_char(\"data_emissao\", 'DD/MM/YYYY') LIKE :PESQUISA_PALAVRA"));
        QVERIFY_THROWS_EXCEPTION(ErroFiltro, clausulaWhere({}, TipoCampo::Texto, QStringLiteral("="),
                                                            QStringLiteral("a"), ModoLetra::Identico));

        QCOMPARE(clausulaAtivo(QStringLiteral("ativo"), TipoCampo::Numero, true, false), QStringLiteral(" AND \"ativo\" = 1 "));
        QCOMPARE(clausulaAtivo(QStringLiteral("ativo"), TipoCampo::Texto, false, true),
                 QStringLiteral(" AND CAST(\"ativo\" AS text) = '0' "));
        QCOMPARE(clausulaAtivo(QStringLiteral("ativo"), TipoCampo::Numero, true, true), QString());
    }

    void layoutLines()
    {
        ConsultaPesquisa consulta(QStringLiteral("SELECT 1 AS a /* Clausula WHERE */"));
        consulta.defineCondicao({QStringLiteral("WHERE a = 1"), QStringLiteral(" AND b = 1 ")});
        consulta.defineOrdem(QStringLiteral("ORDER BY \"a\""));
        consulta.defineCondicao({QStringLiteral("WHERE a = 2")});
        QCOMPARE(consulta.linhas(), (QStringList{"SELECT T.*  FROM (", "SELECT 1 AS a /* Clausula WHERE */", ") T ",
                                                 "/* Clausula WHERE */", "WHERE a = 2", "/* Clausula ORDER BY */",
                                                 "ORDER BY \"a\""}));
        consulta.defineOrdem(QStringLiteral("ORDER BY \"b\""));
        QCOMPARE(consulta.linhas().mid(5), (QStringList{"/* Clausula ORDER BY */", "ORDER BY \"b\""}));
    }

    void split_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<bool>("clean");
        QTest::addColumn<QString>("cabeca");
        QTest::addColumn<QString>("condicao");
        QTest::addColumn<QString>("ordem");
        QTest::newRow("plain") << "select * from t where a = 1 order by b" << true << "select * from t "
                               << " a = 1 " << " b";
        QTest::newRow("no where") << "SELECT * FROM t ORDER BY b" << true << "SELECT * FROM t " << "" << " b";
        QTest::newRow("neither") << "select * from t" << true << "select * from t" << "" << "";
        QTest::newRow("subquery ordered before the where")
            << "select * from (select a from t order by a) x where a > 1" << true
            << "select * from (select a from t order by a) x " << " a > 1" << "";
        QTest::newRow("window function")
            << "select a, row_number() over (order by a) from t where a > 1 order by 2" << true
            << "select a, row_number() over (order by a) from t " << " a > 1 " << " 2";
        QTest::newRow("keywords in quotes and comments")
            << "select 'where x' as \"order by\", $$ order by $$ /* where */ -- order by\nfrom t where b"
            << true << "select 'where x' as \"order by\", $$ order by $$ /* where */ -- order by\nfrom t " << " b" << "";
        QTest::newRow("escaped string") << "select E'it\\'s where' from t where a" << true
                                        << "select E'it\\'s where' from t " << " a" << "";
        QTest::newRow("nested comment") << "select 1 /* a /* where */ order by */ from t where a" << true
                                        << "select 1 /* a /* where */ order by */ from t " << " a" << "";
        QTest::newRow("identifier holding a keyword") << "select whereabouts from t_order where a" << true
                                                      << "select whereabouts from t_order " << " a" << "";
        QTest::newRow("limit") << "select * from t where a order by b limit 5" << false << "" << "" << "";
        QTest::newRow("for update") << "select * from t where a for update" << false << "" << "" << "";
        QTest::newRow("two orderings") << "select * from t order by a order by b" << false << "" << "" << "";
        QTest::newRow("unterminated quote") << "select 'x from t where a" << false << "" << "" << "";
        QTest::newRow("unterminated comment") << "select 1 /* where a" << false << "" << "" << "";
        QTest::newRow("unbalanced") << "select (1 from t where a" << false << "" << "" << "";
        QTest::newRow("semicolon") << "select 1 from t where a; delete from t" << false << "" << "" << "";
    }
    void split()
    {
        QFETCH(QString, sql);
        QFETCH(bool, clean);
        const std::optional<PartesConsulta> partes = divideConsulta(sql);
        QCOMPARE(partes.has_value(), clean);
        if (!clean)
            return;
        QTEST(partes->cabeca, "cabeca");
        QTEST(partes->condicao, "condicao");
        QTEST(partes->ordem, "ordem");
    }

    // Repeated clicks on one title alternate ascending and descending, the caller's condition stays.
    void orderingAlternates()
    {
        const QString base = QStringLiteral("select * from (select a from t order by a) x where a > 1\n");
        const QString q = nomeQuoted(QStringLiteral("a"));
        const QString asc = *ordenaConsultaPorCampo(base, q);
        QCOMPARE(asc, QStringLiteral("select * from (select a from t order by a) x  where a > 1 order by \"a\" ASC /* ORDER ASC */"));
        const QString desc = *ordenaConsultaPorCampo(asc, q);
        QVERIFY(desc.endsWith(QStringLiteral(" where a > 1 order by \"a\" DESC /* ORDER DESC */")));
        QVERIFY(ordenaConsultaPorCampo(desc, q)->endsWith(QStringLiteral(" where a > 1 order by \"a\" ASC /* ORDER ASC */")));
        QVERIFY(ordenaConsultaPorCampo(desc, nomeQuoted(QStringLiteral("b")))->endsWith(QStringLiteral("order by \"b\" ASC /* ORDER ASC */")));
        // Ordered by exactly the quoted field: the ordering goes.
        QCOMPARE(*ordenaConsultaPorCampo(QStringLiteral("select a from t where a > 1 order by \"a\""), q),
                 QStringLiteral("select a from t  where a > 1"));
        // A trailing line comment does not swallow the new ordering.
        QCOMPARE(*ordenaConsultaPorCampo(QStringLiteral("select a from t where a > 1 -- note\n"), q),
                 QStringLiteral("select a from t  where a > 1 -- note\n order by \"a\" ASC /* ORDER ASC */"));
        QVERIFY(!ordenaConsultaPorCampo(QStringLiteral("select a from t where a > 1 limit 3"), q));
    }
};

QTEST_APPLESS_MAIN(PesquisaSqlTest)
#include "tst_pesquisa_sql.moc"
