// The boleto field maps: entries, order, repeated empty keys and types; alive from load to LibExit.

#include "TestDatabase.h"
#include "frame/Module.h"
#include "frame/db/Dataset.h"
#include "utility/DeDadosParaJSON.h"

#include <QJsonDocument>

#include <QtTest>

using namespace norda;
using enum TJSONTipoCampo;

// Uses the maps behind the mapas namespace pointers. init builds them before each test function
// and cleanup frees them afterwards, so every function reads maps as criaMapas built them.
class DeDadosParaJSONTest : public QObject {
    Q_OBJECT

    static QStringList chaves(const MapaDeDados &mapa)
    {
        // Keeps the keys in entry order, so comparing the list also checks their order and counts
        // repeated keys.
        QStringList out;
        for (qsizetype i = 0; i < mapa.count(); ++i)
            out << mapa.chave(i);
        return out;
    }

private Q_SLOTS:
    void init() { mapas::criaMapas(); }
    void cleanup() { mapas::liberaMapas(); }

    void tituloMap()
    {
        const MapaDeDados &mapa = *mapas::mapaTitulo;
        QCOMPARE(mapa.count(), 58);
        // 26 of the 58 entries share an empty key. Keys are therefore not unique, and the checks
        // below read entries by index.
        QCOMPARE(chaves(mapa).count(QString()), 26);
        // Order around the fields without a column.
        QStringList campos;
        for (qsizetype i = 0; i < mapa.count(); ++i)
            campos << mapa.mapa(i).NomeColunaAPI();
        // mid(23, 6) takes entries 23 to 28 by API name; the other slices are 33 to 35 and 38 to
        // 39.
        QCOMPARE(campos.mid(23, 6), (QStringList{"TituloAceite", "TituloDocEspecie", "TituloCodDesconto",
                                                 "TituloDataDesconto", "TituloValorDescontoTaxa", "TituloCodDesconto2"}));
        QCOMPARE(campos.mid(33, 3), (QStringList{"TituloValorJuros", "TituloCodigoMulta", "TituloDataMulta"}));
        QCOMPARE(campos.mid(38, 2), (QStringList{"TituloPrazoProtesto", "TituloCodBaixaDevolucao"}));
        QCOMPARE(campos.first(), QStringLiteral("TituloLocalPagamento"));
        QCOMPARE(campos.last(), QStringLiteral("TituloTipoCobranca"));
        for (qsizetype i = 0; i < mapa.count(); ++i) {
            const TDeDadosParaJSON &entrada = mapa.mapa(i);
            // Each entry's dataset column equals the map's key at the same index. Only the
            // TituloValor entry is money; every other title field is a string.
            QCOMPARE(entrada.NomeColunaDataSet(), mapa.chave(i));
            QCOMPARE(entrada.TipoDoCampoJSON(), entrada.NomeColunaAPI() == QLatin1String("TituloValor") ? tpMoney : tpString);
        }
        QCOMPARE(mapa.chave(0), QStringLiteral("LOCAL_PAGAMENTO"));
        QCOMPARE(mapa.chave(13), QStringLiteral("SacadoEnderecoPais"));
        QCOMPARE(mapa.chave(22), QStringLiteral("VALOR"));
    }

    // In the smaller maps the keys are the API names themselves, and NomeColunaAPI stays empty in
    // every entry. Only the print-type map's single entry names an API column.
    void otherMaps()
    {
        QCOMPARE(mapas::mapaTipoImpressao->count(), 1);
        QCOMPARE(mapas::mapaTipoImpressao->chave(0), QStringLiteral("TIPO_IMPRESSAO_PLUGBOLETO"));
        QCOMPARE(mapas::mapaTipoImpressao->mapa(0).NomeColunaAPI(), QStringLiteral("TipoImpressao"));
        QCOMPARE(mapas::mapaTipoImpressao->mapa(0).TipoDoCampoJSON(), tpInteger);

        struct Esperado {
            MapaDeDados *mapa;
            QStringList chaves;
            QList<TJSONTipoCampo> tipos;
        };
        // Types are checked per index, so each expected list has exactly one type per entry: the
        // account map ends with two booleans, and the agreement map mixes booleans and integers.
        const QList<Esperado> esperados{
            {mapas::mapaCedente,
             {"CedenteRazaoSocial", "CedenteNomeFantasia", "CedenteCPFCNPJ", "CedenteEnderecoLogradouro",
              "CedenteEnderecoNumero", "CedenteEnderecoComplemento", "CedenteEnderecoBairro", "CedenteEnderecoCEP",
              "CedenteEnderecoCidadeIBGE", "CedenteTelefone", "CedenteEmail"},
             QList<TJSONTipoCampo>(11, tpString)},
            {mapas::mapaConta,
             {"ContaCodigoBanco", "ContaAgencia", "ContaAgenciaDV", "ContaNumero", "ContaNumeroDV", "ContaTipo",
              "ContaCodigoBeneficiario", "ContaCodigoEmpresa", "ContaValidacaoAtiva", "ContaImpressaoAtualizada"},
             QList<TJSONTipoCampo>(8, tpString) << tpBoolean << tpBoolean},
            {mapas::mapaConvenio,
             {"ConvenioNumero", "ConvenioDescricao", "ConvenioCarteira", "ConvenioEspecie", "ConvenioPadraoCNAB",
              "ConvenioReiniciarDiariamente", "ConvenioNumeroRemessa", "ConvenioUtilizaVan", "Conta",
              "ConvenioDensidaDeRemessa", "ConvenioApiId", "ConvenioApiKey", "ConvenioApiSecret", "ConvenioEstacao",
              "ConvenioNossoNumeroBanco"},
             {tpString, tpString, tpString, tpString, tpString, tpBoolean, tpString, tpBoolean, tpInteger, tpInteger,
              tpString, tpString, tpString, tpString, tpBoolean}},
        };
        for (const Esperado &e : esperados) {
            QCOMPARE(chaves(*e.mapa), e.chaves);
            for (qsizetype i = 0; i < e.mapa->count(); ++i) {
                QCOMPARE(e.mapa->mapa(i).TipoDoCampoJSON(), e.tipos.at(i));
                QCOMPARE(e.mapa->mapa(i).NomeColunaAPI(), QString());
            }
        }
    }

    // The setters replace each of the three values given to the constructor.
    void setters()
    {
        TDeDadosParaJSON entrada(QStringLiteral("VALOR"), tpMoney, QStringLiteral("TituloValor"));
        entrada.setNomeColunaDataSet(QStringLiteral("VALOR_TITULO"));
        entrada.setNomeColunaAPI(QStringLiteral("Valor"));
        entrada.setTipoDoCampoJSON(tpNumeric);
        QCOMPARE(entrada.NomeColunaDataSet(), QStringLiteral("VALOR_TITULO"));
        QCOMPARE(entrada.NomeColunaAPI(), QStringLiteral("Valor"));
        QCOMPARE(entrada.TipoDoCampoJSON(), tpNumeric);
    }

    void aliveFromLoadToLibExit()
    {
        // Frees the maps that init built, so the test can see module::load create them and
        // module::libExit free all five.
        mapas::liberaMapas();
        QVERIFY(!mapas::mapaTitulo);
        module::load();
        QVERIFY(mapas::mapaTitulo && mapas::mapaConvenio);
        QCOMPARE(mapas::mapaTitulo->count(), 58);
        module::libExit();
        QVERIFY(!mapas::mapaTitulo && !mapas::mapaTipoImpressao && !mapas::mapaCedente && !mapas::mapaConta
                && !mapas::mapaConvenio);
    }

    // A row written with a map: numbers digit for digit from the database, texts escaped, entries
    // in the map's order, absent columns left out.
    void rowAsJson()
    {
        // Attaches the module's connection before the Dataset opens its statement.
        test::TestDatabase database;
        // Lower-case column names from the server match the map's upper-case keys: valor matches
        // key VALOR and so becomes TituloValor. tipo_impressao_plugboleto appears only in the
        // print-type map, so the title JSON leaves it out.
        db::Dataset dados(QStringLiteral("Q"), QStringLiteral(
            "SELECT 12345678901234567890123.45::numeric AS valor, -0.000001::numeric AS desconto,"
            " 'Ana \"A\" \\ B' AS nome_cliente, DATE '2026-03-01' AS data_emissao, NULL::numeric AS multa,"
            " 9007199254740993::numeric AS tipo_impressao_plugboleto"));
        dados.open();
        // Row 0 is written with the title map. valor is money and comes out as a bare number with
        // all 25 digits. desconto is a string field, so it keeps its text -0.000001 in quotes. The
        // NULL multa becomes null, and the quotes and backslash in the name are escaped.
        const QByteArray titulo = jsonDaLinha(*mapas::mapaTitulo, dados, 0);
        QCOMPARE(titulo, QByteArray("{\"SacadoNome\":\"Ana \\\"A\\\" \\\\ B\",\"TituloDataEmissao\":\"2026-03-01\","
                                    "\"TituloValor\":12345678901234567890123.45,\"TituloValorDescontoTaxa\":\"-0.000001\","
                                    "\"TituloValorMultaTaxa\":null}"));
        QJsonParseError erro;
        // Parses only to prove the bytes are valid JSON; the exact text was compared above.
        QJsonDocument::fromJson(titulo, &erro);
        QCOMPARE(erro.error, QJsonParseError::NoError);
        // 9007199254740993 is 2^53 + 1, which a double cannot hold, so getting the exact digits
        // back shows the value never passed through a double.
        QCOMPARE(jsonDaLinha(*mapas::mapaTipoImpressao, dados, 0), QByteArray("{\"TipoImpressao\":9007199254740993}"));
    }

    // An integer field of a numeric written with a scale: its whole digits when the fraction is
    // zeros, null for a real fraction (as for a double with one).
    void integerFieldOfAScaledNumeric_data()
    {
        // Each row casts the text in valor to the SQL type in tipo. json is what must follow
        // TipoImpressao: the whole digits of any size, or null when the fraction is not zero.
        QTest::addColumn<QString>("valor");
        QTest::addColumn<QString>("tipo");
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("cents of zero") << "12.00" << "numeric(15,2)" << QByteArray("12");
        QTest::newRow("2^53 + 1 with cents") << "9007199254740993.00" << "numeric(20,2)" << QByteArray("9007199254740993");
        QTest::newRow("beyond 64 bits with cents") << "-123456789012345678901234.000" << "numeric(30,3)"
                                                   << QByteArray("-123456789012345678901234");
        // -0.00 comes out as 0, with no sign.
        QTest::newRow("minus zero") << "-0.00" << "numeric(15,2)" << QByteArray("0");
        QTest::newRow("a real fraction") << "9007199254740993.50" << "numeric(20,2)" << QByteArray("null");
        QTest::newRow("a double's fraction") << "12.5" << "float8" << QByteArray("null");
        // A text column holding 7.0 is treated like a scaled numeric and gives 7.
        QTest::newRow("a text with cents") << "7.0" << "text" << QByteArray("7");
    }
    void integerFieldOfAScaledNumeric()
    {
        QFETCH(QString, valor);
        QFETCH(QString, tipo);
        QFETCH(QByteArray, json);
        test::TestDatabase database;
        // The parameter is bound as text and cast on the server, so the column arrives with the
        // type under test. For example, numeric(20,2) holding 9007199254740993.00 must come out as
        // 9007199254740993.
        db::Dataset dados(QStringLiteral("Q"),
                          QStringLiteral("SELECT CAST(CAST(:v AS text) AS %1) AS tipo_impressao_plugboleto").arg(tipo));
        dados.setParam(QStringLiteral("v"), valor);
        dados.open();
        QCOMPARE(jsonDaLinha(*mapas::mapaTipoImpressao, dados, 0), "{\"TipoImpressao\":" + json + '}');
    }
};

QTEST_MAIN(DeDadosParaJSONTest)
#include "tst_de_dados_para_json.moc"
