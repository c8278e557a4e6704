/*
 * Tests TF_CEP's postal code lookup and address search against a FakeServer running the CEP SOAP
 * service. Each test gets a fresh TestDatabase whose norda.config_norda points at the server's
 * local port and holds the matching access key. A test calls Consulta or Pesquisa, then checks the
 * returned code, the Dados fields, what the server recorded and the rows left in norda_fin.cep and
 * norda_fin.cidade. As the tests pair them, 0 means found, -1 not found, 9 a failure of the
 * service or its reply, and -2 a search the user closed.
 */
#include "CepServiceFake.h"
#include "FakeServer.h"
#include "TestDatabase.h"
#include "frame/db/Dataset.h"
#include "frame/db/Statement.h"
#include "frame/ui/Dialogs.h"
#include "registry/TF_CEP.h"

#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QtTest>

using namespace norda;
using registry::TF_CEP;

class CepTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabase> database;
    std::unique_ptr<fakes::FakeServer> server;

    // Returns the statement's scalar result as an integer, so besides counts it also reads a
    // single numeric column, as the known-town test does with codigo_cidade.
    static qlonglong count(const char *sql) { return db::Statement(QString::fromLatin1(sql)).scalar().toLongLong(); }
    // Streams the body of the newest received request and returns the text of the first element
    // whose local name matches, so a namespace prefix on a SOAP argument does not matter. It
    // returns empty when nothing matches, and the server must have received at least one request
    // before it is called.
    QString lastArgument(const char *name) const
    {
        QXmlStreamReader xml(server->received().last().body);
        while (!xml.atEnd())
            if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String(name))
                return xml.readElementText();
        return {};
    }

private Q_SLOTS:
    // A new database and server for each test keep stored rows and recorded requests from one test
    // out of the next.
    void init()
    {
        database = std::make_unique<test::TestDatabase>();
        server = std::make_unique<fakes::FakeServer>();
        fakes::CepServiceFake(QStringLiteral("chave-de-teste")).install(*server);
        server->listenLocal();
        // The address is stored as host:port without a scheme, and the key must equal the one
        // given to CepServiceFake; the failure rows change one or the other to break the lookup.
        database->exec(QStringLiteral("UPDATE norda.config_norda SET cep_ws_endereco = '127.0.0.1:%1', "
                                      "cep_ws_chave = 'chave-de-teste'").arg(server->port()));
    }
    // The server is released first, the reverse of the order init made them in.
    void cleanup()
    {
        server.reset();
        database.reset();
    }

    // Both spellings of one code must reach the service as the same eight digits, so the hyphen is
    // dropped before sending.
    void foundCodeIsStoredOnce_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");
        QTest::newRow("hyphen") << "01310-100" << "01310100";
        QTest::newRow("digits") << "01310100" << "01310100";
    }
    void foundCodeIsStoredOnce()
    {
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        TF_CEP cep;
        // Whichever spelling was typed, the returned code keeps the hyphen.
        QCOMPARE(cep.Consulta(typed), 0);
        QCOMPARE(cep.Dados.CEP, QStringLiteral("01310-100"));
        QCOMPARE(cep.Dados.Endereco, QStringLiteral("AVENIDA PAULISTA"));
        QCOMPARE(cep.Dados.Municipio, QStringLiteral("SAO PAULO"));
        QCOMPARE(cep.Dados.UF, QStringLiteral("SP"));
        QCOMPARE(cep.Dados.Bairro, QStringLiteral("BELA VISTA"));
        QCOMPARE(cep.Dados.CodigoMunicipio, QStringLiteral("3550308"));

        const fakes::ReceivedRequest &request = server->received().last();
        QCOMPARE(request.path, QStringLiteral("/WS/ConsultaCepWS.dll/soap/IKTXCep"));
        // The path and the quoted SOAPAction name the ConsultaCep operation.
        QCOMPARE(request.header("SOAPAction"), QByteArray("\"urn:U_KTX-IKTXCep#ConsultaCep\""));
        QCOMPARE(lastArgument("cep"), sent);
        QCOMPARE(lastArgument("pHashAut"), QStringLiteral("chave-de-teste"));
        // pInfo holds five space-separated fields, and only DB is pinned to the test database's
        // name. The name is escaped because it goes into a pattern.
        const QString info = lastArgument("pInfo");
        QVERIFY2(QRegularExpression(QStringLiteral("^SR:\\S+ CL:\\S+ DB:%1 U:\\S+ UC:\\S+$")
                                        .arg(QRegularExpression::escape(database->databaseName())))
                     .match(info).hasMatch(),
                 qPrintable(info));

        // The join proves that the stored code points at a stored town; the last column checks
        // that the new town got a codigo equal to its id_cidade.
        db::Dataset rows(QStringLiteral("rows"), QStringLiteral(
            "SELECT c.cep, c.logradouro, c.bairro, d.descricao, d.uf, d.codigo_municipio_ibge, d.codigo = d.id_cidade "
            "FROM norda_fin.cep c JOIN norda_fin.cidade d ON d.id_cidade = c.codigo_cidade"));
        rows.open();
        QCOMPARE(rows.rowCount(), 1);
        QCOMPARE(rows.value(0, 0).toString(), QStringLiteral("01310-100"));
        QCOMPARE(rows.value(0, 5).toInt(), 3550308);
        QVERIFY(rows.value(0, 6).toBool());
        QCOMPARE(rows.value(0, 0).toString(), cep.Dados.CEP);

        // Looking the same code up again must not add a second code or town row.
        QCOMPARE(cep.Consulta(typed), 0);
        QCOMPARE(count("SELECT count(*) FROM norda_fin.cep"), 1);
        QCOMPARE(count("SELECT count(*) FROM norda_fin.cidade"), 1);
    }

    void knownTownGetsOnlyThePostalCode()
    {
        // The reply's town matches this stored town, so its id 900 is reused and no town is
        // inserted.
        database->exec(QStringLiteral("INSERT INTO norda_fin.cidade (id_cidade, codigo, descricao, uf) "
                                      "VALUES (900, 900, 'RIO DE JANEIRO', 'RJ')"));
        TF_CEP cep;
        QCOMPARE(cep.Consulta(QStringLiteral("20040-020")), 0);
        QCOMPARE(cep.Dados.IDCidade, 900.0);
        QCOMPARE(count("SELECT count(*) FROM norda_fin.cidade"), 1);
        QCOMPARE(count("SELECT codigo_cidade FROM norda_fin.cep WHERE cep = '20040-020'"), 900);
    }

    void notFoundWritesNothing()
    {
        TF_CEP cep;
        QCOMPARE(cep.Consulta(QStringLiteral("12345-678")), -1);
        QCOMPARE(count("SELECT count(*) FROM norda_fin.cep"), 0);
        QCOMPARE(count("SELECT count(*) FROM norda_fin.cidade"), 0);
    }

    void failuresGiveNine_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("setup");
        // The first two codes make the service answer with a fault, or with a town code that is
        // not a number. The other rows break the configuration before the lookup.
        QTest::newRow("soap fault") << "99999999" << "";
        QTest::newRow("town code not a number") << "13000-000" << "";
        QTest::newRow("wrong access key") << "01310100" << "UPDATE norda.config_norda SET cep_ws_chave = 'outra'";
        QTest::newRow("not configured") << "01310100" << "UPDATE norda.config_norda SET cep_ws_endereco = NULL";
        QTest::newRow("unreachable") << "01310100" << "UPDATE norda.config_norda SET cep_ws_endereco = 'http://127.0.0.1:1'";
        // Appending to the stored address sends the request to a path the server does not answer.
        QTest::newRow("wrong path") << "01310100" << "UPDATE norda.config_norda SET cep_ws_endereco = cep_ws_endereco || '/x'";
    }
    void failuresGiveNine()
    {
        QFETCH(QString, code);
        QFETCH(QString, setup);
        if (!setup.isEmpty())
            database->exec(setup);
        TF_CEP cep;
        // Every failure gives 9 and leaves both tables empty, so no part of a reply is stored.
        QCOMPARE(cep.Consulta(code), 9);
        QCOMPARE(count("SELECT count(*) FROM norda_fin.cep"), 0);
        QCOMPARE(count("SELECT count(*) FROM norda_fin.cidade"), 0);
    }

    // PostgreSQL text cannot hold NUL: a reply carrying one is malformed and stores nothing.
    void nulCharacterIsRefused_data()
    {
        QTest::addColumn<QByteArray>("endereco");
        QTest::addColumn<int>("result");
        QTest::newRow("plain") << QByteArray("AVENIDA PAULISTA") << 0;
        // A raw NUL byte inside the element text, and below it a character reference to code point
        // zero; XML 1.0 allows neither.
        QTest::newRow("NUL byte") << QByteArray("AVENIDA") + '\0' + "PAULISTA" << 9;
        QTest::newRow("NUL reference") << QByteArray("AVENIDA&#0;PAULISTA") << 9;
    }
    void nulCharacterIsRefused()
    {
        QFETCH(QByteArray, endereco);
        QFETCH(int, result);
        // Built by hand so that the chosen bytes land in endereco while every other field matches
        // the plain reply.
        const QByteArray envelope =
            "<?xml version=\"1.0\"?><SOAP-ENV:Envelope xmlns:SOAP-ENV=\"http://schemas.xmlsoap.org/soap/envelope/\">"
            "<SOAP-ENV:Body><NS1:ConsultaCepResponse xmlns:NS1=\"urn:U_KTX-IKTXCep\"><return><item>"
            "<cod_munic>3550308</cod_munic><cep>01310100</cep><endereco>" + endereco + "</endereco><uf>SP</uf>"
            "<nome_munic>SAO PAULO</nome_munic><bairro>BELA VISTA</bairro></item></return></NS1:ConsultaCepResponse>"
            "</SOAP-ENV:Body></SOAP-ENV:Envelope>";
        // Replaces the service's own answer on that path with this envelope.
        server->answer(QStringLiteral("/WS/ConsultaCepWS.dll/soap/IKTXCep"),
                       fakes::FakeReply{200, envelope, {{"Content-Type", "text/xml; charset=utf-8"}}, 0});
        TF_CEP cep;
        QCOMPARE(cep.Consulta(QStringLiteral("01310100")), result);
        QCOMPARE(count("SELECT count(*) FROM norda_fin.cep"), result == 0 ? 1 : 0);
    }

    void searchByAddressListsLastFirstAndLooksTheChosenRowUp()
    {
        ui::ScopedScriptedDialogs dialogs;
        TF_CEP cep;
        auto *grid = cep.findChild<QTableView *>(QStringLiteral("cxGrid1"));
        // When the search dialog goes modal, the script limits the list to three rows, runs the
        // search, picks the grid's second row and accepts.
        dialogs->onModal = [&](QDialog *) {
            cep.findChild<QSpinBox *>(QStringLiteral("spnLimite"))->setValue(3);
            cep.findChild<QToolButton *>(QStringLiteral("B_Localiza"))->click();
            grid->setCurrentIndex(grid->model()->index(1, 0));
            return int(QDialog::Accepted);
        };
        QCOMPARE(cep.Pesquisa(), 0);
        // The search goes out as ConsultaEndereco, not as a code lookup.
        QCOMPARE(server->received().first().header("SOAPAction"), QByteArray("\"urn:U_KTX-IKTXCep#ConsultaEndereco\""));
        QStringList listed;
        for (int r = 0; r < grid->model()->rowCount(); ++r)
            listed << grid->model()->index(r, 0).data().toString();
        // The rows come last first, and the picked second row, 01310-200, is the code that ends up
        // in Dados.
        QCOMPARE(listed, (QStringList{"01311-000", "01310-200", "01310-100"}));
        QCOMPARE(cep.Dados.CEP, QStringLiteral("01310-200"));

        // Closing the dialog without a choice returns -2.
        dialogs->onModal = [](QDialog *) { return int(QDialog::Rejected); };
        QCOMPARE(cep.Pesquisa(), -2);
    }
};

QTEST_MAIN(CepTest)
#include "tst_cep.moc"
