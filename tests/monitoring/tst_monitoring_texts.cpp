// The monitoring window's text rules that need neither database nor network: reading a field of a
// JSON answer, the log outcome by HTTP status, and the masking of secrets.

#include "monitoring/ConsoleIntegracao.h"
#include "monitoring/JsonFields.h"
#include "monitoring/Mascara.h"
#include "monitoring/RavexRotas.h"

#include <QUrl>
#include <QtTest>

using namespace norda::monitoring;

class MonitoringTextsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void camposJson_data()
    {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("campo");
        QTest::addColumn<QString>("esperado");
        QTest::newRow("object before its sibling") << "{\"data\":{\"id\":\"7\"},\"id\":\"9\"}" << "id" << "7";
        QTest::newRow("first element of an array") << "{\"lista\":[{\"id\":\"3\"},{\"id\":\"4\"}]}" << "id" << "3";
        QTest::newRow("non-ASCII becomes ?") << QStringLiteral(u"{\"nome\":\"São\"}") << "nome" << "S?o";
        QTest::newRow("not JSON") << "<html>erro</html>" << "id" << "";
        QTest::newRow("a JSON array is not an object") << "[{\"id\":\"1\"}]" << "id" << "";
        QTest::newRow("document order, not name order") << "{\"z\":{\"id\":\"1\"},\"a\":{\"id\":\"2\"}}" << "id" << "1";
        QTest::newRow("number as written") << "{\"success\":true,\"data\":12500.5}" << "data" << "12500.5";
        QTest::newRow("large integer keeps its digits") << "{\"data\":9007199254740993}" << "data" << "9007199254740993";
        QTest::newRow("boolean") << "{\"success\":false}" << "success" << "false";
        QTest::newRow("name trimmed, case ignored") << "{\" Access_Token \":\"x\"}" << "access_token" << "x";
        QTest::newRow("a member holding an object never matches") << "{\"data\":{\"x\":1}}" << "data" << "";
        QTest::newRow("array of scalars is skipped") << "{\"data\":[1,2],\"id\":\"5\"}" << "id" << "5";
        QTest::newRow("only the first array element is searched") << "{\"l\":[{\"a\":1},{\"id\":\"8\"}]}" << "id" << "";
        QTest::newRow("escaped string") << "{\"m\":\"a\\\"b\\u0041\"}" << "m" << "a\"bA";
        QTest::newRow("absent") << "{\"a\":\"1\"}" << "b" << "";
        QTest::newRow("null") << "{\"data\":null}" << "data" << "";
    }
    void camposJson()
    {
        QFETCH(QString, json);
        QFETCH(QString, campo);
        QFETCH(QString, esperado);
        QCOMPARE(getCamposJsonString(json, campo), esperado);
    }

    void situacaoPorStatus_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("texto");
        QTest::addColumn<bool>("resolve");
        const QString cliente = QStringLiteral("Integração Pendente (Cliente)");
        const QString servidor = QStringLiteral("Integração Pendente (Servidor)");
        const QString desconhecido = QStringLiteral("ERRO DESCONHECIDO");
        QTest::newRow("200") << 200 << "Integração Concluida" << false;
        QTest::newRow("299") << 299 << "Integração Concluida" << false;
        QTest::newRow("300") << 300 << cliente << true;
        QTest::newRow("404") << 404 << cliente << true;
        QTest::newRow("414") << 414 << cliente << true;
        QTest::newRow("415") << 415 << desconhecido << true;
        QTest::newRow("499") << 499 << desconhecido << true;
        QTest::newRow("500") << 500 << servidor << true;
        QTest::newRow("511") << 511 << servidor << true;
        QTest::newRow("512") << 512 << desconhecido << true;
        QTest::newRow("998") << 998 << desconhecido << true;
        QTest::newRow("999") << 999 << "Integração Pendente (Falha)" << true;
        QTest::newRow("0") << 0 << desconhecido << true;
    }
    void situacaoPorStatus()
    {
        QFETCH(int, status);
        QFETCH(QString, texto);
        QFETCH(bool, resolve);
        const Situacao s = norda::monitoring::situacaoPorStatus(status);
        QCOMPARE(s.texto, texto);
        QCOMPARE(s.resolve, resolve);
    }

    void mascaraSegredos()
    {
        // Token answers, the Pathfind token request and any text quoting a known secret.
        QCOMPARE(norda::monitoring::mascaraSegredos("{\"access_token\":\"abc\",\"token_type\":\"bearer\"}", {}),
                 QStringLiteral("{\"access_token\":\"***\",\"token_type\":\"bearer\"}"));
        QCOMPARE(norda::monitoring::mascaraSegredos("{\"operationCode\":\"op\",\"userCode\":\"u\",\"uuid\":\"p4ss\"}", {}),
                 QStringLiteral("{\"operationCode\":\"op\",\"userCode\":\"u\",\"uuid\":\"***\"}"));
        QCOMPARE(norda::monitoring::mascaraSegredos("{\"data\":{\"token\":\"t1\"}}", {}), QStringLiteral("{\"data\":{\"token\":\"***\"}}"));
        QCOMPARE(norda::monitoring::mascaraSegredos("Erro: senha p4ss recusada (p4ss)", {"p4ss"}),
                 QStringLiteral("Erro: senha *** recusada (***)"));
        QCOMPARE(norda::monitoring::mascaraSegredos("{\"success\":true,\"data\":5}", {"p4ss"}),
                 QStringLiteral("{\"success\":true,\"data\":5}"));
    }

    // A secret is hidden however the text carries it: as written, percent-encoded (any hex case,
    // any choice of characters left alone, a blank as "%20" or "+"), JSON-escaped, or as the Base64
    // of a Basic credential passed as a secret too.
    void mascaraFormasCodificadas_data()
    {
        QTest::addColumn<QString>("texto");
        QTest::addColumn<QStringList>("segredos");
        QTest::addColumn<QString>("esperado");
        const QStringList ravex{QStringLiteral("S3nh@+Rav&x")};
        QTest::newRow("form, all encoded") << "password=S3nh%40%2BRav%26x&username=u" << ravex << "password=***&username=u";
        QTest::newRow("form, lower-case hex") << "p=S3nh%40%2bRav%26x;" << ravex << "p=***;";
        QTest::newRow("partly encoded") << "[S3nh@%2BRav%26x]" << ravex << "[***]";
        QTest::newRow("JSON \\u escapes") << "{\"m\":\"S3nh\\u0040+Rav\\u0026x\"}" << ravex << "{\"m\":\"***\"}";
        const QStringList espaco{QStringLiteral("minha senha/1")};
        QTest::newRow("blank as +") << "senha=minha+senha%2F1" << espaco << "senha=***";
        QTest::newRow("blank as %20") << "/x/minha%20senha%2F1/y" << espaco << "/x/***/y";
        QTest::newRow("JSON \\/") << "\"minha senha\\/1\"" << espaco << "\"***\"";
        const QStringList acento{QStringLiteral("pão1")};
        QTest::newRow("UTF-8 percent") << "s=p%C3%A3o1" << acento << "s=***";
        QTest::newRow("JSON \\u00e3") << "s=p\\u00e3o1" << acento << "s=***";
        const QString basic = QString::fromLatin1(QByteArray("tuser:tp+ss").toBase64());
        QTest::newRow("Basic Base64") << "Authorization: Basic " + basic << QStringList{basic} << "Authorization: Basic ***";
        QTest::newRow("Basic Base64 encoded") << "h=" + QString::fromLatin1(QUrl::toPercentEncoding(basic)) << QStringList{basic}
                                              << "h=***";
        const QStringList aspas{QStringLiteral("a\"b\\c\t1")};
        QTest::newRow("JSON \\\" \\\\ \\t") << "{\"m\":\"x a\\\"b\\\\c\\t1 y\"}" << aspas << "{\"m\":\"x *** y\"}";
        QTest::newRow("XML entities") << "<senha>S3nh&#64;+Rav&amp;x</senha><s>S3nh@&#x2B;Rav&#X26;x</s>" << ravex
                                      << "<senha>***</senha><s>***</s>";
        QTest::newRow("XML &quot;") << "<m v=\"a&quot;b\\c&#9;1\"/>" << aspas << "<m v=\"***\"/>";
        const QStringList emoji{QStringLiteral("p\U0001F600!")};
        QTest::newRow("beyond the first plane, as written") << QStringLiteral("s=p\U0001F600!") << emoji << "s=***";
        QTest::newRow("beyond the first plane, percent") << "s=p%F0%9F%98%80%21" << emoji << "s=***";
        QTest::newRow("beyond the first plane, \\u pair") << "s=p\\ud83d\\uDE00!" << emoji << "s=***";
        QTest::newRow("a secret holding another") << "t=xxabcyy; p=abc" << QStringList{QStringLiteral("abc"), QStringLiteral("xxabcyy")}
                                                  << "t=***; p=***";
        QTest::newRow("address with a password") << "GET https://ana:p4ss%40w@h.x:8080/v?q=1 ftp://u:x@y/ http://h/a:b@c"
                                                 << QStringList{} << "GET https://ana:***@h.x:8080/v?q=1 ftp://u:***@y/ http://h/a:b@c";
        QTest::newRow("address with a password, JSON-escaped") << "{\"u\":\"https:\\/\\/ana:s%21@h\\/v\"}" << QStringList{}
                                                               << "{\"u\":\"https:\\/\\/ana:***@h\\/v\"}";
        QTest::newRow("other text untouched") << "S3nh@ Rav&x; S3nh%40" << ravex << "S3nh@ Rav&x; S3nh%40";
    }
    void mascaraFormasCodificadas()
    {
        QFETCH(QString, texto);
        QFETCH(QStringList, segredos);
        QFETCH(QString, esperado);
        QCOMPARE(norda::monitoring::mascaraSegredos(texto, segredos), esperado);
    }

    void rotasRavex()
    {
        // Distances are JSON numbers: 12500.5 metres are 12.5005 km, never 125005.
        const auto rotas = leRotasRavex(
            "{\"success\":true,\"data\":[{\"id\":41,\"distanciaAjustadaemMetros\":12500.5,\"veiculo\":{\"Placa\":\"ABC-1D23\"}},"
            "{\"id\":\"R-2\",\"distanciaAjustadaemMetros\":12500,\"veiculo\":{\"Placa\":\"XYZ 9K87\"}}]}");
        QVERIFY(rotas.valida());
        QCOMPARE(rotas.itens.size(), 2);
        QCOMPARE(rotas.itens.at(0).id, QStringLiteral("41"));
        QCOMPARE(rotas.itens.at(0).distanciaKm, 12.5005);
        QCOMPARE(rotas.itens.at(0).placa, QStringLiteral("ABC-1D23"));
        QCOMPARE(rotas.itens.at(1).id, QStringLiteral("R-2"));
        QCOMPARE(rotas.itens.at(1).distanciaKm, 12.5);
        QVERIFY(leRotasRavex("{\"success\":true,\"data\":[]}").valida());
        // Refused whole: a failure, no data array, a route without id or plate, a distance as text.
        for (const QByteArray &refused :
             {QByteArray("{\"success\":false,\"data\":[]}"), QByteArray("{\"success\":true}"), QByteArray("<html>"),
              QByteArray("{\"success\":true,\"data\":[{\"veiculo\":{\"Placa\":\"A\"}}]}"),
              QByteArray("{\"success\":true,\"data\":[{\"id\":1,\"veiculo\":{}}]}"),
              QByteArray("{\"success\":true,\"data\":[{\"id\":1,\"distanciaAjustadaemMetros\":\"12.500,5\",\"veiculo\":{\"Placa\":\"A\"}}]}")}) {
            const auto r = leRotasRavex(refused);
            QVERIFY2(!r.valida() && r.itens.isEmpty(), refused.constData());
        }
    }

    void itensRotaRavex()
    {
        const auto itens = leItensRotaRavex("{\"success\":\"true\",\"data\":[{\"pedido\":{\"numero\":100,\"ordemCarregamento\":2}},"
                                            "{\"pedido\":{\"numero\":\"101\",\"ordemCarregamento\":null}}]}");
        QVERIFY(itens.valida());
        QCOMPARE(itens.itens.size(), 2);
        QCOMPARE(itens.itens.at(0).numero, 100);
        QCOMPARE(itens.itens.at(0).ordemCarregamento, std::optional<qint64>(2));
        QCOMPARE(itens.itens.at(1).numero, 101);
        QVERIFY(!itens.itens.at(1).ordemCarregamento);
        for (const QByteArray &refused : {QByteArray("{\"success\":true,\"data\":[{\"pedido\":{\"numero\":1.5}}]}"),
                                          QByteArray("{\"success\":true,\"data\":[{\"pedido\":{}}]}"),
                                          QByteArray("{\"success\":true,\"data\":[{\"pedido\":{\"numero\":1,\"ordemCarregamento\":\"x\"}}]}"),
                                          QByteArray("{\"success\":true,\"data\":[7]}")})
            QVERIFY2(!leItensRotaRavex(refused).valida(), refused.constData());
    }
};

QTEST_GUILESS_MAIN(MonitoringTextsTest)
#include "tst_monitoring_texts.moc"
