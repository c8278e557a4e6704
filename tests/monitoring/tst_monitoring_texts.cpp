// The monitoring window's text rules that need neither database nor network: reading a field of a
// JSON answer, the log outcome by HTTP status, and the masking of secrets.

#include "monitoring/ConsoleIntegracao.h"
#include "monitoring/JsonFields.h"
#include "monitoring/Mascara.h"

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
};

QTEST_GUILESS_MAIN(MonitoringTextsTest)
#include "tst_monitoring_texts.moc"
