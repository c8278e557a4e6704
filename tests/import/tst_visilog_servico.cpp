// The Visilog route service client and "&Processar Retorno" for a Visilog company: the SOAP
// request with its escaped credentials, the "T" mark and the "[]" warning, an answer that is not
// JSON, HTTPS, and credentials that never reach a message, a log line or a stored row.

#include "FakeServer.h"
#include "ImportFixture.h"
#include "TestAuthority.h"
#include "TestDatabase.h"
#include "VisilogFake.h"
#include "frame/Errors.h"
#include "frame/db/Dataset.h"
#include "frame/db/Statement.h"
#include "frame/ui/Dialogs.h"
#include "routing/TF_IntegracaoPedidosRoteirizacao.h"
#include "routing/import/AbaRoteirizados.h"
#include "routing/import/VisiLog_Rotas_PRO_WSSoap.h"

#include <QDateEdit>
#include <QTabWidget>
#include <QToolButton>
#include <QXmlStreamReader>
#include <QtTest>
#include <memory>

using namespace norda;
using namespace norda::routing::import;
using Kind = ui::Dialogs::Kind;

namespace {

// The non-ASCII user name must reach the service intact.
const QString kUsuario = QStringLiteral("usuário.demo");
// The quote and backslash make JSON escaping necessary; the escaped text below is a second form of
// the secret to search for.
const QString kSenha = QStringLiteral("s3\"nh\\a");
// The password's quote and backslash escaped as JSON: s3\"nh\\a.
const QString kSeacAut = QStringLiteral("[{\"AUT_CONTA\":212,\"AUT_LOCAL\":\"001\",\"AUT_SENHA\":\"s3\\\"nh\\\\a\","
                                        "\"AUT_USUARIO\":\"usuário.demo\"}]");
// The escaped form is searched for as well, since a message could show the JSON text rather than
// the raw password.
const QString kSenhaEscapada = QStringLiteral("s3\\\"nh\\\\a");

QStringList logged;
// It replaces the Qt message handler for one test, so every log line can be searched afterwards.
void collect(QtMsgType, const QMessageLogContext &, const QString &message) { logged << message; }

} // namespace

class VisilogServicoTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabase> database;
    std::unique_ptr<test::ImportFixture> fixture;
    std::unique_ptr<fakes::FakeServer> server;
    std::unique_ptr<fakes::VisilogFake> visilog;
    // The scripted dialogs record each shown text and title, and hand out queued answers to
    // questions.
    std::unique_ptr<ui::ScopedScriptedDialogs> dialogs;
    std::unique_ptr<TF_IntegracaoPedidosRoteirizacao> window;

    ui::ScriptedDialogs &dlg() { return **dialogs; }

    // Passing an authority makes the fake server speak TLS with that authority's server
    // certificate; without one it is plain HTTP.
    void startServer(const fakes::TestAuthority *authority = nullptr)
    {
        server = std::make_unique<fakes::FakeServer>();
        if (authority)
            server->useTls(authority->serverCertificateFile(), authority->serverKeyFile());
        visilog = std::make_unique<fakes::VisilogFake>(kUsuario, kSenha);
        visilog->install(*server);
        server->listenLocal();
        // It points the configuration at the fake server's URL and namespace, so the window's real
        // client calls it.
        fixture->exec(QStringLiteral("UPDATE norda.config_norda SET visilog_ws_endereco = '%1', visilog_ws_namespace = '%2'")
                          .arg(server->url(QString::fromLatin1(fakes::VisilogFake::path)).toString(),
                               QString::fromLatin1(fakes::VisilogFake::ns)));
    }

    // It reads the last request body and returns the text of the first element with this local
    // name in the service namespace. "<absent>" tells a missing element apart from an empty one.
    QString argument(const char *name) const
    {
        QXmlStreamReader xml(server->received().last().body);
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String(name)
                && xml.namespaceUri() == QLatin1String(fakes::VisilogFake::ns))
                return xml.readElementText();
        return QStringLiteral("<absent>");
    }

    // "&Processar Retorno" on the Visilog company's returns tab, confirmed.
    void process()
    {
        // The session is switched to company 2, which the orders and credentials in `init` belong
        // to.
        fixture->exec(QStringLiteral("SELECT norda.pkg_norda_set_empresa(2)"));
        window = std::make_unique<TF_IntegracaoPedidosRoteirizacao>();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->findChild<QTabWidget *>(QStringLiteral("pgPedidos"))
            ->setCurrentWidget(window->findChild<QWidget *>(QStringLiteral("tabPedidoRoteirizado")));
        // The confirmation answer is queued before the click that asks for it.
        dlg().questionAnswers << true;
        window->findChild<QToolButton *>(QStringLiteral("B_ProcessarRetorno"))->click();
    }

    QString route(const QString &plate, int first) const
    {
        // One route, code 70, with two orders, `first` and `first + 1`, at route positions 1 and
        // 2.
        return QStringLiteral(R"({"ROT_CODROTA":"70","ROT_PLACA":"%1","ROT_LISTPED":[{"PED_DOC":%2,"PED_ROTA_SEQ":1,"PED_ROTA":70},)"
                              R"({"PED_DOC":%3,"PED_ROTA_SEQ":2,"PED_ROTA":70}]})")
            .arg(plate).arg(first).arg(first + 1);
    }

    QString everythingStored() const
    {
        // Every row of the five tables is rendered as text, giving one string that can be searched
        // for secrets.
        return fixture->scalar(QStringLiteral(
            "SELECT concat_ws('|', (SELECT string_agg(t::text, ';') FROM norda_ven.retorno_roteirizador t),"
            " (SELECT string_agg(t::text, ';') FROM norda_ven.retorno_roteirizador_pedido t),"
            " (SELECT string_agg(t::text, ';') FROM norda_ven.retorno_roteirizador_inconsis t),"
            " (SELECT string_agg(t::text, ';') FROM norda_ven.romaneio t),"
            " (SELECT string_agg(t::text, ';') FROM norda_mat.integracao_log t))")).toString();
    }

private Q_SLOTS:
    void init()
    {
        database = std::make_unique<test::TestDatabase>();
        fixture = std::make_unique<test::ImportFixture>(*database);
        dialogs = std::make_unique<ui::ScopedScriptedDialogs>();
        for (int order = 601; order <= 604; ++order)
            fixture->addOrder(order, 2);
        // The credentials are bound as parameters, so the quote and backslash reach the row
        // unchanged.
        db::Statement(QStringLiteral("UPDATE norda_ven.parametros SET usuario_ws_visilog = :usuario, senha_ws_visilog = :senha"
                                     " WHERE codigo_empresa = 2"))
            .bind(QStringLiteral("usuario"), kUsuario)
            .bind(QStringLiteral("senha"), kSenha)
            .exec();
    }
    void cleanup()
    {
        // The window goes first and the database last, after the fixture that was built on it.
        window.reset();
        server.reset();
        visilog.reset();
        dialogs.reset();
        fixture.reset();
        database.reset();
    }

    // The authentication text is JSON with the members in the service's order, no spaces, and the
    // password's quote and backslash escaped: the service reads back the very user and password.
    void credentialsAreEscapedJson()
    {
        QCOMPARE(textoSeacAut(kUsuario, kSenha), kSeacAut);
        // Empty credentials still produce all four members, with empty strings.
        QCOMPARE(textoSeacAut(QString(), QString()),
                 QStringLiteral(R"([{"AUT_CONTA":212,"AUT_LOCAL":"001","AUT_SENHA":"","AUT_USUARIO":""}])"));
    }

    // The window's period and credentials go out in a document/literal SOAP 1.1 request; the
    // answer's "T" mark is dropped and its routes become a return of the company, listed.
    void processesTheServiceAnswer()
    {
        startServer();
        // The answer starts with the "T|" mark, which the import drops before reading the JSON
        // list.
        visilog->script(QStringLiteral("T|[") + route(QStringLiteral("ABC-1234"), 601) + u']');
        process();
        // The return id and the new load number are read back from the database to build the
        // expected success text.
        QCOMPARE(dlg().texts(Kind::Information),
                 QStringList{QStringLiteral("Arquivo importado com sucesso!\n\nRetorno: %1\nRomaneios criados: 1\n"
                                            "  Romaneio %2: 2 pedido(s)\nPedidos importados: 2\nInconsistências: 0")
                                 .arg(fixture->scalar(QStringLiteral("SELECT id_retorno_roteirizador FROM norda_ven.retorno_roteirizador")).toInt())
                                 .arg(fixture->scalar(QStringLiteral("SELECT sequencial_romaneio FROM norda_ven.romaneio"
                                                                     " WHERE sequencial_romaneio <> 1234")).toInt())});
        QCOMPARE(server->received().size(), 1);
        const fakes::ReceivedRequest &request = server->received().first();
        QCOMPARE(request.path, QString::fromLatin1(fakes::VisilogFake::path));
        QCOMPARE(request.header("SOAPAction"), QByteArray("\"http://tempuri.org/getRotasPer\""));
        QVERIFY(request.header("Content-Type").startsWith("text/xml; charset=utf-8"));
        QCOMPARE(argument("SeacAut"), kSeacAut);
        // Unused arguments are sent as empty elements, not left out; "<absent>" would show if one
        // were missing.
        for (const char *empty : {"Lote", "status", "codRota"})
            QCOMPARE(argument(empty), QString());
        QCOMPARE(argument("dateI"), window->edtDataInicial->text());
        QCOMPARE(argument("dateF"), window->edtDataFinal->text());
        // The dates go out as the window's date edits show them, in dd/MM/yyyy.
        QCOMPARE(argument("dateF"), window->edtDataFinal->date().toString(QStringLiteral("dd/MM/yyyy")));
        // Loading order runs against the route sequence: 601 is at position 1 and gets loading
        // order 2, and 602 gets 1.
        QCOMPARE(fixture->scalar(QStringLiteral("SELECT string_agg(sequencial_pedido || ':' || ordem_carregamento, ',' ORDER BY 1)"
                                                " FROM norda_ven.pedido WHERE sequencial_romaneio IS NOT NULL AND codigo_empresa = 2"))
                     .toString(),
                 QStringLiteral("601:2,602:1"));
        QCOMPARE(window->abaRoteirizados->qryRetorno->rowCount(), 1);
        // With no inconsistencies, no inconsistency window opens.
        QVERIFY(dlg().texts(Kind::Modal).isEmpty());
    }

    // "[]" warns and imports nothing; an answer that is not JSON is an import error that stores
    // nothing and opens no inconsistency window.
    void emptyOrBrokenAnswer_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("[]") << "[]" << int(Kind::Warning) << "Não foi Encontrada rotas Ativas nesse Período!";
        QTest::newRow("T mark and []") << "T|[]" << int(Kind::Warning) << "Não foi Encontrada rotas Ativas nesse Período!";
        QTest::newRow("not JSON") << "Erro: sessão expirada" << int(Kind::Error)
                                  << "Não foi possível importar o arquivo. Ocorreu o seguinte erro: "
                                     "A resposta do serviço Visilog não é JSON";
    }
    void emptyOrBrokenAnswer()
    {
        QFETCH(QString, answer);
        QFETCH(int, kind);
        QFETCH(QString, message);
        startServer();
        visilog->script(answer);
        process();
        // The dialog kind travels through the data table as an int and is cast back here.
        const QStringList shown = dlg().texts(Kind(kind));
        QCOMPARE(shown.size(), 1);
        // Only the start is compared, as the error text may carry more after the expected part.
        QVERIFY2(shown.first().startsWith(message), qPrintable(shown.first()));
        QVERIFY(dlg().texts(Kind::Modal).isEmpty());
        // Nothing is stored in any of the five summarised tables.
        QCOMPARE(fixture->storedSummary(), QStringLiteral("0 0 0 0 0"));
    }

    // A fault that quotes the request, and an import with inconsistencies: the user, the log and
    // the stored rows never see the password or the authentication text.
    void credentialsStayOutOfMessagesLogsAndRows()
    {
        startServer();
        logged.clear();
        // The previous handler is kept so it can be restored once both presses are done.
        const QtMessageHandler previous = qInstallMessageHandler(collect);
        // The HTTP 500 fault quotes the authentication text, HTML-escaped as it would appear in
        // XML text.
        visilog->scriptReply(fakes::FakeReply{
            500,
            QByteArray("<?xml version=\"1.0\"?><soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\">"
                       "<soap:Body><soap:Fault><faultcode>soap:Server</faultcode><faultstring>SeacAut recusado: ")
                + kSeacAut.toHtmlEscaped().toUtf8() + "</faultstring></soap:Fault></soap:Body></soap:Envelope>",
            {{"Content-Type", "text/xml; charset=utf-8"}}});
        process();
        QCOMPARE(dlg().texts(Kind::Error).size(), 1);
        // The error shown to the user carries the fault text with the authentication part replaced
        // by "***".
        QVERIFY2(dlg().texts(Kind::Error).first().contains(QStringLiteral("SeacAut recusado: ***")),
                 qPrintable(dlg().texts(Kind::Error).first()));
        // The window is dropped so the second `process()` builds a fresh one.
        window.reset();
        // A second press imports an answer with an unknown order: its records are stored.
        visilog->script(u'[' + route(QStringLiteral("ABC1234"), 603) + QStringLiteral(R"(,{"ROT_CODROTA":9,"ROT_PLACA":""}])"));
        process();
        qInstallMessageHandler(previous);
        QCOMPARE(fixture->scalar(QStringLiteral("SELECT count(*) FROM norda_ven.retorno_roteirizador_inconsis")).toInt(), 1);

        QStringList seen;
        // Both the text and the title of every dialog are searched.
        for (const ui::ScriptedDialogs::Call &call : dlg().calls)
            seen << call.text << call.title;
        seen << logged << everythingStored();
        for (const QString &text : std::as_const(seen))
            for (const QString &secret : {kSenha, kSeacAut, kSenhaEscapada})
                QVERIFY2(!text.contains(secret), qPrintable(text));
    }

    // HTTPS verifies the service: an authority it trusts lets the call through, another refuses it.
    void tlsIsVerified()
    {
        const fakes::TestAuthority authority;
        startServer(&authority);
        VisilogServiceSettings settings = visilogServiceSettings();
        // With TLS on, the configured address is an https one.
        QVERIFY(settings.endereco.startsWith(QStringLiteral("https://")));
        visilog->script(QStringLiteral("[]"));
        settings.caArquivo = authority.caFile();
        QCOMPARE(VisiLog_Rotas_PRO_WSSoap(settings).getRotasPer(kSeacAut, {}, {}, {}, QStringLiteral("01/12/2026"),
                                                                QStringLiteral("15/12/2026")),
                 QStringLiteral("[]"));
        // An unrelated authority must make the call fail.
        settings.caArquivo = authority.unrelatedCaFile();
        QVERIFY_THROWS_EXCEPTION(NordaError, VisiLog_Rotas_PRO_WSSoap(settings).getRotasPer(
                                                 kSeacAut, {}, {}, {}, QStringLiteral("01/12/2026"), QStringLiteral("15/12/2026")));
        // Only the trusted call reached the server; the refused handshake never delivered a
        // request.
        QCOMPARE(server->received().size(), 1);
    }

    // Without an address or a namespace the service is not called.
    void unconfiguredServiceIsAnError()
    {
        // An address alone is not enough: with the namespace null, building the settings throws
        // before any call.
        fixture->exec(QStringLiteral("UPDATE norda.config_norda SET visilog_ws_endereco = 'http://127.0.0.1:1/x', visilog_ws_namespace = NULL"));
        QVERIFY_THROWS_EXCEPTION(NordaError, visilogServiceSettings());
    }
};

// The window test needs a full GUI application, so this main creates one.
QTEST_MAIN(VisilogServicoTest)
#include "tst_visilog_servico.moc"
