// The trip-monitoring window against the Ravex stand-in: authentication and token reuse, the
// validation rules, the order and vehicle registrations with every failure kind, the integration
// log with its secrets masked, and the routing window's "Enviar" for layout 4.

#include "RavexFixture.h"
#include "frame/db/Statement.h"
#include "frame/db/Dataset.h"
#include "frame/ui/DataGrid.h"
#include "frame/ui/Dialogs.h"
#include "monitoring/EnvioRavex.h"
#include "monitoring/IntegracaoMonitoramento.h"
#include "monitoring/TF_IntegracaoMonitoramentoViagens.h"
#include "routing/TF_IntegracaoPedidosRoteirizacao.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFrame>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>
#include <memory>

using namespace norda;
using fakes::FakeReply;
using fakes::jsonReply;
using monitoring::CorLog;

namespace {

struct Linha {
    QString texto;
    CorLog cor;
};

} // namespace

class RavexTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RavexFixture> f;
    std::unique_ptr<ui::ScopedScriptedDialogs> dialogs;

    // Order 100 of company 4 for client 1 (type "Varejo"): product 10 twice and product 20.
    void pedido100() const
    {
        f->routing.addOrder(100, 4);
        f->routing.addItem(100, {10, 0, 4, {}, {}, {}, {}, 12.5, {}});
        f->routing.addItem(100, {20, 0, 7.5, {}, {}, {}, {}, 30, {}});
        f->routing.addItem(100, {10, 0, 1, {}, {}, {}, {}, 12.5, {}});
    }

    // Runs "Envia Pedido" (or "Envia Carga") in a fresh window as the routing window does; the log.
    QString enviaPedido(int pedido, int empresa = 4, int tempoLimiteMs = 30000) const
    {
        TF_IntegracaoMonitoramentoViagens w;
        w.integracao().tempoLimiteMs = tempoLimiteMs;
        w.integracao().vCodigoEmpresa = empresa;
        w.integracao().vSequencialPedido = pedido;
        w.pnlRomaneio->hide();
        w.pnlOperacoes->hide();
        w.show();
        w.btnEnviaPedidosClick();
        return w.memoRetorno->toPlainText();
    }
    QString enviaVeiculo(int veiculo) const
    {
        TF_IntegracaoMonitoramentoViagens w;
        w.integracao().vCodigoEmpresa = 4;
        w.vCodigoEquipamento = veiculo;
        w.show();
        w.btnEnviaCargaClick();
        return w.memoRetorno->toPlainText();
    }

    int count(const QString &sql) const { return f->scalar(sql).toInt(); }
    QString pointerAgo(int minutes) const
    {
        return QDateTime::currentDateTime().addSecs(-60 * minutes).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    }
    void storeToken(const QString &token, int minutesAgo) const
    {
        f->exec(QStringLiteral("UPDATE norda_mat.integracao_api SET token = '%1' WHERE id_integracao_api = 7;"
                               "UPDATE norda_mat.integracao_recurso SET ponteiro_integracao = '%2'"
                               " WHERE nome_recurso = 'Authenticate'")
                    .arg(token, pointerAgo(minutesAgo)));
    }
    // Every text of every integration-log row, for the secret checks.
    QString logText() const
    {
        QSqlQuery q = db::Statement(QStringLiteral(
                                        "SELECT coalesce(string_agg(concat_ws('|', identificador, chave, situacao, json_envio,"
                                        " json_retorno, mensagem_retorno), E'\\n'), '') FROM norda_mat.integracao_log"))
                          .exec();
        q.next();
        return q.value(0).toString();
    }

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<test::RavexFixture>();
        dialogs = std::make_unique<ui::ScopedScriptedDialogs>();
    }
    void cleanup()
    {
        dialogs.reset();
        f.reset();
    }

    void orderSendRegistersEverythingOnce()
    {
        pedido100();
        const QString log = enviaPedido(100);
        QVERIFY2(log.contains(QStringLiteral("Pedido integrado com sucesso...")), qPrintable(log));
        QVERIFY(log.contains(QStringLiteral("Produto: 10 enviado com sucesso!")));
        QCOMPARE(count("SELECT count(*) FROM norda_ven.pedido_integracao WHERE sequencial_pedido = 100 AND"
                       " situacao_pedido = 'F' AND situacao_integracao = 'E' AND nome_arquivo = 'API'"),
                 1);
        QCOMPARE(count("SELECT count(*) FROM norda_ven.item_pedido WHERE sequencial_pedido = 100"
                       " AND id_integracao_ravex IS NOT NULL"),
                 3);
        QVERIFY(!f->scalar("SELECT id_integracao_ravex FROM norda_fin.tipo_cliente WHERE sequencial_tipo_cliente = 1").isNull());
        QVERIFY(!f->scalar("SELECT id_integracao_ravex FROM norda_fin.cliente WHERE codigo_cliente = 1").isNull());
        QCOMPARE(count("SELECT count(*) FROM norda_ven.produto WHERE id_integracao_ravex IS NOT NULL"), 2);

        // The order carries the weight of all its items, numbers with a point, dates in ISO form.
        const QJsonObject order = QJsonDocument::fromJson(f->server.receivedOn("/ravex/api/pedidos").first().body).object();
        QCOMPARE(order.value("pesoBruto").toString(), QStringLiteral("20.00"));
        QCOMPARE(order.value("pesoLiquido").toString(), QStringLiteral("20.00"));
        QCOMPARE(order.value("dataPedido").toString(), QStringLiteral("2026-03-10T00:00:00.000Z"));
        QCOMPARE(order.value("unidadeId").toString(), QStringLiteral("55"));
        QCOMPARE(order.value("numero").toString(), QStringLiteral("100"));
        const QJsonObject item = QJsonDocument::fromJson(f->server.received().last().body).object();
        QCOMPARE(item.value("valorUnitario").toString(), QStringLiteral("12.5"));

        // Every request but the token's carries the token as a bearer token.
        const QString token = f->ravex.tokensIssued().value(0);
        QCOMPARE(f->ravex.tokensIssued().size(), 1);
        for (const fakes::ReceivedRequest &r : f->server.received())
            if (!r.path.endsWith("/token"))
                QCOMPARE(r.header("Authorization"), "Bearer " + token.toUtf8());

        // Run again: the token is fresh and everything has its id, so nothing is requested.
        const qsizetype requests = f->server.received().size();
        QVERIFY(enviaPedido(100).contains(QStringLiteral("Pedido integrado com sucesso...")));
        QCOMPARE(f->server.received().size(), requests);
        for (auto it = f->ravex.creationCounts().constBegin(); it != f->ravex.creationCounts().constEnd(); ++it)
            QVERIFY2(it.value() == 1, qPrintable(it.key()));
        QCOMPARE(f->ravex.creationCounts().size(), 8);  // group, point, 2 products, order, 3 items
        QCOMPARE(count("SELECT count(*) FROM norda_ven.pedido_integracao"), 1);

        // One success row per request, none with a secret.
        QCOMPARE(count("SELECT count(*) FROM norda_mat.integracao_log WHERE situacao = 'Integração Concluida'"
                       " AND resolve_integracao = 0"),
                 9);
        QCOMPARE(count("SELECT count(*) FROM norda_mat.integracao_log"), 9);
        QVERIFY(!logText().contains(token));
        QVERIFY(!logText().contains(QString::fromLatin1(test::RavexFixture::senha)));
        QVERIFY(logText().contains(QStringLiteral("Atualização Token INCLUSÃO")));
        QVERIFY(!log.contains(token));
    }

    void registeredOrderIsMarkedWithoutRequests()
    {
        // Everything already has its id: only the register row is written (and the token fetched).
        pedido100();
        f->exec("UPDATE norda_fin.tipo_cliente SET id_integracao_ravex = 1; UPDATE norda_fin.cliente SET id_integracao_ravex = 2;"
                "UPDATE norda_ven.produto SET id_integracao_ravex = 3; UPDATE norda_ven.pedido SET id_integracao_ravex = 4;"
                "UPDATE norda_ven.item_pedido SET id_integracao_ravex = 5;"
                "INSERT INTO norda_ven.pedido_integracao (sequencial_pedido, situacao_pedido, situacao_integracao)"
                " VALUES (100, 'F', 'P')");
        QVERIFY(enviaPedido(100).contains(QStringLiteral("Pedido integrado com sucesso...")));
        QCOMPARE(f->server.received().size(), 1);
        QCOMPARE(count("SELECT count(*) FROM norda_ven.pedido_integracao WHERE situacao_integracao = 'E'"), 1);
    }

    void parametersAlwaysComeFromCompanyOne()
    {
        pedido100();
        // Company 4's own parameters point elsewhere; company 1's are used.
        f->exec("UPDATE norda_ven.parametros SET layout_integracao = 'T', id_api_ravex = 99 WHERE codigo_empresa = 4");
        QVERIFY(enviaPedido(100).contains(QStringLiteral("Pedido integrado com sucesso...")));

        // And when company 1 has no service, company 4's Ravex settings do not stand in.
        f->exec("DELETE FROM norda_ven.pedido_integracao;"
                "UPDATE norda_ven.parametros SET layout_integracao = 'X', id_api_ravex = 7 WHERE codigo_empresa = 4;"
                "UPDATE norda_ven.parametros SET layout_integracao = NULL WHERE codigo_empresa = 1");
        const qsizetype requests = f->server.received().size();
        const QString log = enviaPedido(100);
        QVERIFY(log.contains(QStringLiteral("Atenção, recurso Authenticate não parametrizado na API 0")));
        QCOMPARE(f->server.received().size(), requests);
        QCOMPARE(count("SELECT count(*) FROM norda_ven.pedido_integracao"), 0);
    }

    void tokenReuse_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<bool>("requested");
        QTest::newRow("119 minutes: reused") << 119 << false;
        QTest::newRow("121 minutes: renewed") << 121 << true;
    }
    void tokenReuse()
    {
        QFETCH(int, minutes);
        QFETCH(bool, requested);
        storeToken(QStringLiteral("tok-velho"), minutes);
        monitoring::IntegracaoMonitoramento m(nullptr);
        m.abreParametros();
        QVERIFY(m.Autenticacao(QStringLiteral("Authenticate"), m.vIdApi));
        QCOMPARE(f->requestsOn("/token"), requested ? 1 : 0);
        const QString expected = requested ? f->ravex.tokensIssued().value(0) : QStringLiteral("tok-velho");
        QCOMPARE(m.accessToken, expected);
        QCOMPARE(f->scalar("SELECT token FROM norda_mat.integracao_api").toString(), expected);
        // The password grant, form-encoded: the fake accepts the password only if "+" and "&" survived.
        if (requested)
            QCOMPARE(f->server.receivedOn("/ravex/api/token").first().header("Content-Type"),
                     QByteArray("application/x-www-form-urlencoded"));
    }

    void failedTokenRequest_data()
    {
        QTest::addColumn<FakeReply>("reply");
        QTest::newRow("no access_token") << jsonReply(200, "{\"token_type\":\"bearer\"}");
        QTest::newRow("refused grant") << jsonReply(400, "{\"error\":\"invalid_grant\"}");
        QTest::newRow("not JSON") << FakeReply{200, "<html>manutenção</html>", {}, 0, false};
        QTest::newRow("dropped connection") << FakeReply{200, {}, {}, 0, true};
    }
    void failedTokenRequest()
    {
        QFETCH(FakeReply, reply);
        storeToken(QStringLiteral("tok-velho"), 200);
        const QString stored = f->scalar("SELECT to_char(ponteiro_integracao, 'YYYY-MM-DD HH24:MI:SS') FROM"
                                         " norda_mat.integracao_recurso WHERE nome_recurso = 'Authenticate'")
                                   .toString();
        if (reply.drop)
            f->ravex.dropNext("token");
        else
            f->ravex.script("token", reply);
        QList<Linha> linhas;
        monitoring::IntegracaoMonitoramento m([&](const QString &t, CorLog c) { linhas << Linha{t, c}; });
        m.abreParametros();
        QVERIFY(!m.Autenticacao(QStringLiteral("Authenticate"), m.vIdApi));
        QVERIFY(m.vErro);
        QCOMPARE(linhas.size(), 1);
        QVERIFY(linhas.first().texto.startsWith(QStringLiteral("Erro ao executar ")));
        QCOMPARE(linhas.first().cor, CorLog::Vermelho);
        f->ravex.clearScripts();
        QCOMPARE(count("SELECT count(*) FROM norda_mat.integracao_log WHERE identificador = 'Atualização Token Falha INCLUSÃO'"
                       " AND situacao = 'Integração Pendente (Falha)' AND resolve_integracao = 1 AND json_envio = '{}'"),
                 1);
        // The failure does not make the stale token fresh: the next operation asks again.
        QCOMPARE(f->scalar("SELECT to_char(ponteiro_integracao, 'YYYY-MM-DD HH24:MI:SS') FROM norda_mat.integracao_recurso"
                           " WHERE nome_recurso = 'Authenticate'")
                     .toString(),
                 stored);
        const qsizetype before = f->requestsOn("/token");
        QVERIFY(m.Autenticacao(QStringLiteral("Authenticate"), m.vIdApi));
        QCOMPARE(f->requestsOn("/token"), before + 1);
    }

    // A peer that echoes the password grant (form-encoded) or the JSON-escaped password: neither
    // the log rows nor the window's lines show it.
    void echoedPasswordIsMasked()
    {
        const QByteArray senha = QUrl::toPercentEncoding(QString::fromLatin1(test::RavexFixture::senha));
        f->ravex.script("token", jsonReply(400, "{\"error\":\"invalid_grant\",\"recebido\":\"password=" + senha +
                                                    "&grant_type=password\",\"texto\":\"S3nh\\u0040+Rav\\u0026x\"}"));
        QList<Linha> linhas;
        monitoring::IntegracaoMonitoramento m([&](const QString &t, CorLog c) { linhas << Linha{t, c}; });
        m.abreParametros();
        QVERIFY(!m.Autenticacao(QStringLiteral("Authenticate"), m.vIdApi));
        const QString log = logText();
        QVERIFY2(log.contains(QStringLiteral("password=***&grant_type")), qPrintable(log));
        for (const QString &forma : {QString::fromLatin1(test::RavexFixture::senha), QString::fromLatin1(senha),
                                     QStringLiteral("S3nh\\u0040")}) {
            QVERIFY2(!log.contains(forma), qPrintable(forma));
            for (const Linha &l : linhas)
                QVERIFY2(!l.texto.contains(forma), qPrintable(l.texto));
        }
    }

    void missingAuthenticateResourceStopsAfterTwoLines()
    {
        pedido100();
        f->exec("DELETE FROM norda_mat.integracao_recurso WHERE nome_recurso = 'Authenticate'");
        QList<Linha> linhas;
        monitoring::IntegracaoMonitoramento m([&](const QString &t, CorLog c) { linhas << Linha{t, c}; });
        m.abreParametros();
        QVERIFY(!m.Autenticacao(QStringLiteral("Authenticate"), m.vIdApi));
        QCOMPARE(linhas.size(), 2);
        QCOMPARE(linhas.at(0).texto, QStringLiteral("Atenção, recurso login não parametrizado no Console de Integração"));
        QCOMPARE(linhas.at(1).texto,
                 QStringLiteral("Atenção, recurso Authenticate não parametrizado na API 7, verifique no console de Integração."));
        QCOMPARE(f->server.received().size(), 0);
    }

    void hardStepFailure_data()
    {
        QTest::addColumn<FakeReply>("reply");  // drop: the connection closes without an answer
        QTest::addColumn<QString>("situacao");
        // The answer may hide a registration Ravex made (no lookup exists): outcome unknown.
        QTest::addColumn<bool>("desconhecido");
        QTest::newRow("HTTP 500") << FakeReply{500, "Internal Server Error", {}, 0, false} << "Integração Pendente (Servidor)"
                                  << false;
        QTest::newRow("HTTP 404") << jsonReply(404, "{\"success\":false}") << "Integração Pendente (Cliente)" << false;
        QTest::newRow("not JSON") << FakeReply{200, "<html>erro</html>", {}, 0, false} << "Integração Pendente (Falha)" << true;
        QTest::newRow("success false") << jsonReply(200, "{\"success\":false,\"message\":\"Nome duplicado\"}")
                                       << "Integração Pendente (Falha)" << false;
        QTest::newRow("success without id") << jsonReply(200, "{\"success\":true}") << "Integração Pendente (Falha)" << true;
        QTest::newRow("id not a scalar") << jsonReply(200, "{\"success\":true,\"data\":{\"x\":1}}")
                                         << "Integração Pendente (Falha)" << true;
        QTest::newRow("dropped connection") << FakeReply{200, {}, {}, 0, true} << "Integração Pendente (Falha)" << true;
    }
    void hardStepFailure()
    {
        // The client group fails: the send stops there, nothing is stored, a failure row is written;
        // the next send registers the group once and goes on, after asking when the outcome is unknown.
        QFETCH(FakeReply, reply);
        QFETCH(QString, situacao);
        QFETCH(bool, desconhecido);
        pedido100();
        f->ravex.script("grupoReferencia", reply);
        const QString log = enviaPedido(100);
        f->ravex.clearScripts();
        QVERIFY2(log.contains(QStringLiteral("Atenção! Falha no Envio do Grupo de Referência - ")), qPrintable(log));
        QVERIFY(log.contains(QStringLiteral("Operação abortada.")));
        QCOMPARE(log.contains(QStringLiteral("Resultado desconhecido: o envio pode ter chegado ao serviço")), desconhecido);
        QVERIFY(f->scalar("SELECT id_integracao_ravex FROM norda_fin.tipo_cliente WHERE sequencial_tipo_cliente = 1").isNull());
        QCOMPARE(f->requestsOn("/pontos-referencia"), 0);
        const QString identificador = QString::fromUtf8(desconhecido ? "Resultado Desconhecido - " : "") +
                                      QStringLiteral("Envio de Grupo de Referência Pendente INCLUSÃO");
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM norda_mat.integracao_log l JOIN norda_mat.integracao_recurso r"
                                      " USING (id_integracao_recurso) WHERE r.nome_recurso = 'enviarGrupoReferencia'"
                                      " AND l.identificador = '%2'"
                                      " AND l.situacao = '%1' AND l.resolve_integracao = 1 AND l.json_envio = '{\"nome\":\"Varejo\"}'")
                           .arg(situacao, identificador)),
                 1);
        QCOMPARE(count("SELECT count(*) FROM norda_mat.integracao_log"), 2);  // the token's and the failure's
        if (desconhecido) {
            // Not sent again unasked; the user declines, then agrees.
            const qsizetype antes = f->requestsOn("/grupos-referencia");
            QVERIFY(enviaPedido(100).contains(QStringLiteral("O pedido 100 não foi enviado novamente")));
            QCOMPARE(f->requestsOn("/grupos-referencia"), antes);
            QCOMPARE((*dialogs)->texts(ui::Dialogs::Kind::Question),
                     QStringList{QStringLiteral("O envio anterior pode ter chegado ao serviço. Enviar novamente?")});
            (*dialogs)->questionAnswers << true;
        }
        QVERIFY(enviaPedido(100).contains(QStringLiteral("Pedido integrado com sucesso...")));
        QCOMPARE(f->ravex.creations("grupoReferencia:Varejo"), 1);
        QCOMPARE(count("SELECT count(*) FROM norda_ven.envio_monitoramento"), 0);
    }

    // The order's own request (no lookup at Ravex) against a stand-in that serves it and loses or
    // spoils the answer, or refuses it first: the order reaches Ravex once, its id is stored once,
    // and an answer that may hide a registration makes the order "outcome unknown" until the user
    // says to send it again.
    void orderAnswerLostOrRefused_data()
    {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<bool>("served");  // the stand-in registered the order before answering
        QTest::newRow("served, connection dropped") << FakeReply{200, {}, {}, 0, true} << true;
        QTest::newRow("served, answer without id") << jsonReply(200, "{\"success\":true}") << true;
        QTest::newRow("served, answer too late") << FakeReply{200, "{\"success\":true,\"data\":9}", {}, 600, false} << true;
        QTest::newRow("served, gateway time-out") << FakeReply{504, "<html>504 Gateway Time-out</html>", {}, 0, false} << true;
        QTest::newRow("served, bad gateway") << FakeReply{502, "<html>502 Bad Gateway</html>", {}, 0, false} << true;
        QTest::newRow("500, then 200") << FakeReply{500, "Internal Server Error", {}, 0, false} << false;
    }
    void orderAnswerLostOrRefused()
    {
        QFETCH(FakeReply, reply);
        QFETCH(bool, served);
        pedido100();
        if (served)
            f->ravex.replaceNextAnswer("pedido", reply);
        else
            f->ravex.script("pedido", reply);
        const QString log = enviaPedido(100, 4, 250);
        QVERIFY2(log.contains(QStringLiteral("Atenção! Falha no Envio do Pedido - ")), qPrintable(log));
        QVERIFY(!log.contains(QStringLiteral("Pedido integrado com sucesso...")));
        QCOMPARE(f->requestsOn("/pedidos"), 1);
        QCOMPARE(f->ravex.creations("pedido:100"), served ? 1 : 0);
        QVERIFY(f->scalar("SELECT id_integracao_ravex FROM norda_ven.pedido WHERE sequencial_pedido = 100").isNull());
        QCOMPARE(log.contains(QStringLiteral("Resultado desconhecido")), served);
        QCOMPARE(count("SELECT count(*) FROM norda_mat.integracao_log WHERE chave = '100' AND resolve_integracao = 1"
                       " AND identificador LIKE '%Envio de Pedido Pendente%'"),
                 1);
        QCOMPARE(count("SELECT count(*) FROM norda_ven.envio_monitoramento WHERE objeto = 'PEDIDO' AND chave = 100 AND estado = 'I'"),
                 served ? 1 : 0);

        // The next send: a refused order is simply sent again; one that may have arrived is not,
        // unless the user agrees.
        f->ravex.clearScripts();
        QTest::qWait(served ? 400 : 0);  // the late answer is gone before the next request
        QString segundo = enviaPedido(100);
        if (served) {
            QVERIFY2(segundo.contains(QStringLiteral("O pedido 100 não foi enviado novamente")), qPrintable(segundo));
            QCOMPARE(f->requestsOn("/pedidos"), 1);
            QCOMPARE(f->ravex.creations("pedido:100"), 1);
            (*dialogs)->questionAnswers << true;
            segundo = enviaPedido(100);
        }
        QVERIFY2(segundo.contains(QStringLiteral("Pedido integrado com sucesso...")), qPrintable(segundo));
        QCOMPARE(f->ravex.creations("pedido:100"), served ? 2 : 1);  // sent again only as the user said
        QVERIFY(!f->scalar("SELECT id_integracao_ravex FROM norda_ven.pedido WHERE sequencial_pedido = 100").isNull());
        QCOMPARE(count("SELECT count(*) FROM norda_ven.pedido_integracao WHERE sequencial_pedido = 100"), 1);
        QCOMPARE(count("SELECT count(*) FROM norda_ven.envio_monitoramento"), 0);
        for (auto it = f->ravex.creationCounts().constBegin(); it != f->ravex.creationCounts().constEnd(); ++it)
            if (it.key() != u"pedido:100")
                QVERIFY2(it.value() == 1, qPrintable(it.key()));
    }

    // A send under way in a session of another role: the server hides that session's start from
    // this one, which must still read the claim as held, not as the leftover of a dead session;
    // once that session is gone, its claim reads as outcome unknown.
    void claimOfAnotherRolesSessionIsHeldUntilItEnds()
    {
        pedido100();
        const QString role = QStringLiteral("outra_sessao_") + f->database.databaseName();
        f->database.execAsSuperuser(QStringLiteral("CREATE ROLE :\"papel\" LOGIN PASSWORD 'outra';"), {{QStringLiteral("papel"), role}});
        const QString conexao = QStringLiteral("outra_sessao");
        {
            QSqlDatabase outra = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), conexao);
            outra.setHostName(test::TestDatabase::socketDir());
            outra.setDatabaseName(f->database.databaseName());
            outra.setUserName(role);
            outra.setPassword(QStringLiteral("outra"));
            QVERIFY2(outra.open(), qPrintable(outra.lastError().text()));
            QSqlQuery propria(outra);
            QVERIFY(propria.exec(QStringLiteral("SELECT pid, backend_start::text FROM pg_stat_activity WHERE pid = pg_backend_pid()")));
            QVERIFY(propria.next());
            QVERIFY(!propria.value(1).isNull());
            f->exec(QStringLiteral("INSERT INTO norda_ven.envio_monitoramento (objeto, chave, estado, operacao, pid, inicio_sessao)"
                                   " VALUES ('PEDIDO', 100, 'S', 'Envia Pedido', %1, '%2')")
                        .arg(propria.value(0).toInt())
                        .arg(propria.value(1).toString()));
            const QString log = enviaPedido(100);
            QVERIFY2(log.contains(QStringLiteral("O pedido 100 está em envio por outra sessão (Envia Pedido)")), qPrintable(log));
            QVERIFY((*dialogs)->texts(ui::Dialogs::Kind::Question).isEmpty());
            QCOMPARE(f->requestsOn("/pedidos"), 0);
            QCOMPARE(count("SELECT count(*) FROM norda_ven.envio_monitoramento WHERE estado = 'S'"), 1);
            outra.close();
        }
        QSqlDatabase::removeDatabase(conexao);
        QTRY_COMPARE(count(QStringLiteral("SELECT count(*) FROM pg_stat_activity WHERE usename = '%1'").arg(role)), 0);
        QVERIFY(enviaPedido(100).contains(QStringLiteral("O pedido 100 não foi enviado novamente")));
        QCOMPARE(f->requestsOn("/pedidos"), 0);
        f->database.execAsSuperuser(QStringLiteral("DROP ROLE :\"papel\";"), {{QStringLiteral("papel"), role}});
    }

    void clientWithoutTypeIsRefusedBeforeAnyRequest()
    {
        pedido100();
        f->exec("UPDATE norda_fin.cliente SET sequencial_tipo_cliente = NULL WHERE codigo_cliente = 1");
        const QString log = enviaPedido(100);
        QVERIFY2(log.contains(QStringLiteral("Pedido 100 não enviado: o cliente 1 não tem tipo de cliente")), qPrintable(log));
        QCOMPARE(f->server.received().size(), 0);
        QCOMPARE(count("SELECT count(*) FROM norda_ven.envio_monitoramento"), 0);
    }

    void productAndItemFailuresLeaveTheOrderPending()
    {
        pedido100();
        // A refused product ends the send quietly (no abort), before the order.
        f->ravex.script("produto", jsonReply(200, "{\"success\":false}"));
        QString log = enviaPedido(100);
        QVERIFY(log.contains(QStringLiteral("Atenção! Falha no Envio do Produto - ")));
        QVERIFY(!log.contains(QStringLiteral("Operação abortada.")));
        QCOMPARE(f->requestsOn("/pedidos"), 0);
        // Every failed step writes its row, so the console lists it as pending.
        QCOMPARE(count("SELECT count(*) FROM norda_mat.integracao_log WHERE identificador = 'Envio de Produto Pendente INCLUSÃO'"
                       " AND resolve_integracao = 1 AND chave = '10'"),
                 1);
        // A refused item ends the items without a message; the order stays pending.
        f->ravex.script("itensPedido", jsonReply(200, "{\"success\":false}"));
        log = enviaPedido(100);
        QVERIFY(!log.contains(QStringLiteral("Pedido integrado com sucesso...")));
        QVERIFY(!log.contains(QStringLiteral("Falha no Envio de Itens")));
        QCOMPARE(count("SELECT count(*) FROM norda_mat.integracao_log WHERE identificador = 'Envio de Itens do Pedido Pendente INCLUSÃO'"
                       " AND resolve_integracao = 1"),
                 1);
        QCOMPARE(count("SELECT count(*) FROM norda_ven.pedido_integracao"), 0);
        QVERIFY(!f->scalar("SELECT id_integracao_ravex FROM norda_ven.pedido WHERE sequencial_pedido = 100").isNull());
        // A dropped connection on an item shows the item's message; its outcome is unknown, so the
        // next send asks first.
        f->ravex.dropNext("itensPedido");
        QVERIFY(enviaPedido(100).contains(QStringLiteral("Atenção! Falha no Envio de Itens do Pedido - ")));
        QCOMPARE(count("SELECT count(*) FROM norda_ven.envio_monitoramento WHERE objeto = 'PEDIDO' AND chave = 100"
                       " AND estado = 'I'"),
                 1);
        (*dialogs)->questionAnswers << true;
        QVERIFY(enviaPedido(100).contains(QStringLiteral("Pedido integrado com sucesso...")));
        // Each record reached the peer exactly once, the same product of two items too.
        for (auto it = f->ravex.creationCounts().constBegin(); it != f->ravex.creationCounts().constEnd(); ++it)
            QVERIFY2(it.value() == 1, qPrintable(it.key()));
        QCOMPARE(f->ravex.creations("produto:10"), 1);
        QCOMPARE(count("SELECT count(*) FROM norda_ven.pedido_integracao"), 1);
    }

    void vehicleSend()
    {
        f->exec("INSERT INTO norda_fro.tipo_frota (codigo_tipo, descricao, capacidade_m3, capacidade_kg)"
                " VALUES (1, 'Truck', 30.5, 12000);"
                "INSERT INTO norda_fro.proprietario (codigo_proprietario, descricao, cnpj_cpf)"
                " VALUES (1, 'Transportes Rota Certa', '12.345.678/0001-90'), (2, 'Frota própria', NULL);"
                "INSERT INTO norda_fro.equipamento (codigo_equipamento, numero_placa, codigo_proprietario, codigo_tipo,"
                " tara_kg, tipo_rodado, numero_patrimonio) VALUES (1, 'ABC1D23', 1, 1, 4500.25, '02', 'FR-1'),"
                " (2, 'XYZ9K87', 2, 1, 4800, '01', 'FR-2'), (3, 'QWE1R23', 1, 1, 4700, '01', 'FR-3')");
        // Owner not a carrier at Ravex: the type and the vehicle are registered.
        QString log = enviaVeiculo(1);
        QVERIFY2(log.contains(QStringLiteral("Transportadora não localizada")), qPrintable(log));
        QVERIFY(log.contains(QStringLiteral("Veículo enviado com sucesso...")));
        QCOMPARE(f->server.receivedOn("/ravex/api/transportadoras/12.345.678%2F0001-90").size(), 1);
        const QJsonObject tipo = QJsonDocument::fromJson(f->server.receivedOn("/ravex/api/tipos-veiculo").first().body).object();
        QCOMPARE(tipo.value("peso").toString(), QStringLiteral("30.5"));
        QCOMPARE(tipo.value("tara").toString(), QStringLiteral("4800"));
        QCOMPARE(tipo.value("ehCavalo"), QJsonValue(false));
        const QJsonObject veiculo = QJsonDocument::fromJson(f->server.receivedOn("/ravex/api/veiculos").first().body).object();
        QCOMPARE(veiculo.value("tara").toString(), QStringLiteral("4500.25"));
        QCOMPARE(veiculo.value("eixos").toString(), QStringLiteral("2"));
        QCOMPARE(veiculo.value("placa").toString(), QStringLiteral("ABC1D23"));
        QVERIFY(!f->scalar("SELECT id_integracao_ravex FROM norda_fro.equipamento WHERE codigo_equipamento = 1").isNull());

        // Owner without CNPJ/CPF: no lookup, the vehicle is registered; the type is not sent again.
        const qsizetype lookups = f->requestsUnder("/transportadoras/");
        QVERIFY(enviaVeiculo(2).contains(QStringLiteral("Veículo enviado com sucesso...")));
        QCOMPARE(f->requestsUnder("/transportadoras/"), lookups);
        QCOMPARE(f->requestsOn("/tipos-veiculo"), 1);

        // Owner found as a carrier: its id is stored and the vehicle is not registered.
        f->ravex.addCarrier(QStringLiteral("12.345.678/0001-90"), 321);
        log = enviaVeiculo(3);
        QVERIFY(log.contains(QStringLiteral("Atualização Transportadora enviado com sucesso...")));
        QCOMPARE(f->scalar("SELECT id_integracao_ravex FROM norda_fro.proprietario WHERE codigo_proprietario = 1").toInt(), 321);
        QVERIFY(f->scalar("SELECT id_integracao_ravex FROM norda_fro.equipamento WHERE codigo_equipamento = 3").isNull());
        QCOMPARE(f->ravex.creations("veiculo:QWE1R23"), 0);
    }

    void vehiclesSendOneByOneInOneWindow()
    {
        // Two vehicles: "Envia Carga" runs twice in one window, whose log is then shown.
        f->exec("INSERT INTO norda_fro.tipo_frota (codigo_tipo, descricao) VALUES (1, 'Truck');"
                "INSERT INTO norda_fro.equipamento (codigo_equipamento, numero_placa, codigo_tipo)"
                " VALUES (1, 'ABC1D23', 1), (2, 'XYZ9K87', 1)");
        QString shownLog;
        (*dialogs)->onModal = [&](QDialog *w) {
            shownLog = w->findChild<QTextEdit *>("memoRetorno")->toPlainText();
            return 0;
        };
        monitoring::enviaVeiculosRavex(nullptr, 4, {1, 2});
        QCOMPARE(shownLog.count(QStringLiteral("Enviando Veículo")), 2);
        QCOMPARE(f->ravex.creations("veiculo:ABC1D23"), 1);
        QCOMPARE(f->ravex.creations("veiculo:XYZ9K87"), 1);
        QCOMPARE(f->ravex.creations("tipoVeiculo:"), 1);
        QCOMPARE(f->ravex.tokensIssued().size(), 1);
    }

    void refusedVehicleTypeStopsTheSend()
    {
        f->exec("INSERT INTO norda_fro.tipo_frota (codigo_tipo, descricao) VALUES (1, 'Truck');"
                "INSERT INTO norda_fro.equipamento (codigo_equipamento, numero_placa, codigo_tipo) VALUES (1, 'ABC1D23', 1)");
        f->ravex.script("tipoVeiculo", jsonReply(200, "{\"success\":false}"));
        const QString log = enviaVeiculo(1);
        QVERIFY(log.contains(QStringLiteral("Atenção! Falha no Envio do Tipo Veículo - {\"success\":false}, verifique no console de integração")));
        QCOMPARE(f->requestsOn("/veiculos"), 0);
    }

    void validation_data()
    {
        QTest::addColumn<QString>("letra");
        QTest::addColumn<QString>("parametros");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("pedidos");  // SQL for the load's orders
        QTest::addColumn<QStringList>("mensagens");
        const QString semApi = QStringLiteral("Atenção, API para comunicação com sistema de monitoramento não parametrizada. "
                                              "Verifique nos Parâmetros Comerciais, aba Sistema Monitoramento");
        const QString comRota = QStringLiteral("rota_monitoramento_id = 'R1', rota_monitoramento_poi = 'P1'");
        const QString pathfind = QStringLiteral("id_api_carga_pathfind = 3");
        const QString trafegus = QStringLiteral("id_api_carga_trafegus = 5, codigo_pgr_padrao = 9");
        QTest::newRow("X without API") << "X" << "id_api_ravex = NULL" << 0 << "Envia Pedido" << comRota << QStringList{semApi};
        QTest::newRow("X ready") << "X" << "id_api_ravex = 7" << 0 << "Envia Pedido" << comRota << QStringList{};
        QTest::newRow("P without API") << "P" << "id_api_carga_pathfind = NULL" << 0 << "Envia" << comRota << QStringList{semApi};
        QTest::newRow("P cancel of a trip not released") << "P" << pathfind << 1 << "Cancela" << comRota
                                                         << QStringList{"Atenção viagem não liberada!"};
        QTest::newRow("P send while releasing") << "P" << pathfind << 2 << "Envia" << comRota
                                                << QStringList{"Viagem em Liberação, utilize a opção Resolve"};
        QTest::newRow("P resolve released") << "P" << pathfind << 3 << "Resolve" << comRota << QStringList{"Viagem Liberada"};
        QTest::newRow("P resolve unsent") << "P" << pathfind << 0 << "Resolve" << comRota
                                          << QStringList{"Atenção, viagem não enviada, utilize o botão Envia"};
        QTest::newRow("P order without route id")
            << "P" << pathfind << 0 << "Envia" << "rota_monitoramento_poi = 'P1'"
            << QStringList{"Atenção, pedido 100 não possui id de monitoramento informado "};
        QTest::newRow("P no POI") << "P" << pathfind << 0 << "Envia" << "rota_monitoramento_id = 'R1'"
                                  << QStringList{"Atenção, pedido  não possui poi de monitoramento informado "};
        QTest::newRow("T without API") << "T" << "id_api_carga_trafegus = NULL" << 0 << "Envia" << comRota << QStringList{semApi};
        QTest::newRow("T without PGR")
            << "T" << "id_api_carga_trafegus = 5, codigo_pgr_padrao = NULL" << 0 << "Envia" << comRota
            << QStringList{"Atenção, Código PGR Padrão para comunicação com sistema de monitoramento não parametrizada. "
                           "Verifique nos Parâmetros Comerciais, aba Sistema Monitoramento"};
        QTest::newRow("T send scheduled") << "T" << trafegus << 1 << "Envia" << comRota
                                          << QStringList{"Atenção Viagem Agendada, utilize a opção resolve!"};
        QTest::newRow("T send sent") << "T" << trafegus << 2 << "Envia" << comRota << QStringList{"Atenção Viagem Enviada!"};
        QTest::newRow("T cancel cancelled") << "T" << trafegus << 3 << "Cancela" << comRota
                                            << QStringList{"Atenção, Viagem Cancelada"};
        QTest::newRow("T send cancelled") << "T" << trafegus << 3 << "Envia" << comRota
                                          << QStringList{"Atenção Viagem Cancelada"};
        QTest::newRow("T resolve unsent, no API: both")
            << "T" << "id_api_carga_trafegus = NULL" << 0 << "Resolve" << comRota
            << QStringList{semApi, "Atenção, viagem não enviada, utilize o botão Envia"};
    }
    void validation()
    {
        QFETCH(QString, letra);
        QFETCH(QString, parametros);
        QFETCH(int, status);
        QFETCH(QString, acao);
        QFETCH(QString, pedidos);
        QFETCH(QStringList, mensagens);
        f->routing.addOrder(100, 3);
        f->exec(QStringLiteral("UPDATE norda_ven.parametros SET layout_integracao = '%1', %2 WHERE codigo_empresa = 1;"
                               "INSERT INTO norda_ven.romaneio (sequencial_romaneio, codigo_empresa, status_monitoramento)"
                               " VALUES (50, 3, %3);"
                               "UPDATE norda_ven.pedido SET sequencial_romaneio = 50, %4 WHERE sequencial_pedido = 100")
                    .arg(letra, parametros)
                    .arg(status)
                    .arg(pedidos));
        QStringList linhas;
        monitoring::IntegracaoMonitoramento m([&](const QString &t, CorLog c) {
            QCOMPARE(c, CorLog::Vermelho);
            linhas << t;
        });
        m.vCodigoEmpresa = 3;
        m.vSequencialRomaneio = 50;
        m.actionButton = acao;
        m.abreParametros();
        QCOMPARE(m.ValidaParametrizacao(letra, m.vIdApi), mensagens.isEmpty());
        QCOMPARE(linhas, mensagens);
        QCOMPARE(m.vErro, !mensagens.isEmpty());
    }

    void pathfindTokenRequestIsMasked()
    {
        // The Pathfind token request sends the password as its uuid; neither it nor the token answered
        // reaches a log row.
        f->server.answer("/pathfind/token", jsonReply(200, "{\"token\":\"pf-tok-123\"}"));
        f->exec(QStringLiteral("INSERT INTO norda_mat.integracao_api (id_integracao_api, nome, url, usuario, senha, dominio)"
                               " VALUES (8, 'Pathfind', '%1', 'pf-user', 'pf-uuid-secreto', 'OP1');"
                               "INSERT INTO norda_mat.integracao_recurso (id_integracao_api, nome_recurso, stored_procedure)"
                               " VALUES (8, 'Authenticate', '/token');"
                               "UPDATE norda_ven.parametros SET layout_integracao = 'P', id_api_carga_pathfind = 8"
                               " WHERE codigo_empresa = 1")
                    .arg(f->server.url("/pathfind").toString()));
        monitoring::IntegracaoMonitoramento m(nullptr);
        m.abreParametros();
        QVERIFY(m.Autenticacao(QStringLiteral("Authenticate"), m.vIdApi));
        QCOMPARE(m.accessToken, QStringLiteral("pf-tok-123"));
        const QJsonObject sent = QJsonDocument::fromJson(f->server.receivedOn("/pathfind/token").first().body).object();
        QCOMPARE(sent.value("uuid").toString(), QStringLiteral("pf-uuid-secreto"));
        QCOMPARE(sent.value("operationCode").toString(), QStringLiteral("OP1"));
        const QString rows = logText();
        QVERIFY(rows.contains(QStringLiteral("\"uuid\":\"***\"")));
        QVERIFY(rows.contains(QStringLiteral("{\"token\":\"***\"}")));
        QVERIFY(!rows.contains(QStringLiteral("pf-uuid-secreto")));
        QVERIFY(!rows.contains(QStringLiteral("pf-tok-123")));
    }

    void routingWindowSendsMarkedOrders()
    {
        // Layout 4: "Enviar" sends each marked pending order through the monitoring window, shows
        // its log, and the sent orders leave the pending list.
        const QDate hoje = QDate::currentDate();
        f->routing.addPendingOrder(201, 4, hoje);
        f->routing.addPendingOrder(202, 4, hoje);
        f->routing.addPendingOrder(203, 4, hoje);
        f->exec("SELECT norda.pkg_norda_set_empresa(4)");
        QString shownLog;
        (*dialogs)->onModal = [&](QDialog *w) {
            shownLog = w->findChild<QTextEdit *>("memoRetorno")->toPlainText();
            return 0;
        };
        TF_IntegracaoPedidosRoteirizacao window;
        window.show();
        window.edtDataInicial->setDate(hoje.addDays(-1));
        window.B_Localizar->click();
        QCOMPARE(window.Q_Pedidos->rowCount(), 3);
        for (int order : {201, 203}) {
            QVERIFY(window.Q_Pedidos->locate("SEQUENCIAL_PEDIDO", order));
            window.Q_Pedidos->setValue(window.Q_Pedidos->recNo(), "SELECIONADO", 1);
        }
        QVERIFY(window.B_Gerar->isEnabled());
        (*dialogs)->questionAnswers = {true};
        window.B_Gerar->click();
        QCOMPARE((*dialogs)->texts(ui::Dialogs::Kind::Question),
                 QStringList{"Confirma o envio de 2 pedido(s) marcado(s) à Ravex?"});
        QCOMPARE(shownLog.count(QStringLiteral("Pedido integrado com sucesso...")), 2);
        QVERIFY(shownLog.indexOf(QStringLiteral("Pedido 201")) < shownLog.indexOf(QStringLiteral("Pedido 203")));
        QVERIFY(shownLog.contains(QStringLiteral("Pedido 201")));
        QCOMPARE(count("SELECT count(*) FROM norda_ven.pedido_integracao WHERE sequencial_pedido IN (201, 203)"), 2);
        QCOMPARE(window.Q_Pedidos->rowCount(), 1);
        QCOMPARE(f->ravex.creations("pedido:202"), 0);
    }
};

QTEST_MAIN(RavexTest)
#include "tst_ravex.moc"
