/*
 * Tests the SEFAZ registration check end to end. It covers CadastroSefaz asking the document
 * manager over HTTP about one client, and the reply helpers GetValueTag, decodificaHtml and
 * FindString. It covers the limits httpExchange puts on a transfer, EnvioSimultaneo's parallel
 * requests, the batch window TF_ConsultaClienteSefazMultiSelecao over a pending order list, and
 * the interactive TF_SEFAZ. init calls prepara, which rebuilds the database and a FakeServer
 * running EdocManagerFake and stores company 1's connection parameters, so every test starts with
 * no cached replies and no recorded requests. The client constants choose which reply the manager
 * gives. RawServer and HoldingServer are bare TCP servers for transfers FakeServer does not make,
 * and executa reduces a batch run to a Rastro so that runs with different numbers of simultaneous
 * queries compare as values.
 */
#include "CepServiceFake.h"
#include "EdocManagerFake.h"
#include "FakeServer.h"
#include "TestAuthority.h"
#include "TestDatabase.h"
#include "frame/Errors.h"
#include "frame/LanguageDispatcher.h"
#include "frame/db/Dataset.h"
#include "frame/db/Statement.h"
#include "frame/ui/Dialogs.h"
#include "registry/CadastroSefaz.h"
#include "registry/EnvioSimultaneo.h"
#include "registry/HttpExchange.h"
#include "registry/ReplyText.h"
#include "registry/TF_ConsultaClienteSefazMultiSelecao.h"
#include "registry/TF_SEFAZ.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <QStandardItemModel>
#include <QTableView>
#include <QToolButton>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QtTest>

using namespace norda;
using registry::CadastroSefaz;

namespace {

// Holds characters that need escaping in a header or query. The failure and batch tests check that
// it never shows in a motive, a progress text or a stored file.
const QString senha = QStringLiteral("s3nh@-secreta");
// The ampersand and the hash must be percent-encoded in the query for the manager to read the
// group back whole.
const QString grupo = QStringLiteral("G&1#x");
// Sent as stored, with its punctuation, in both the query and a header.
const QString cnpjEmpresa = QStringLiteral("01.234.567/0001-89");

// Clients by the document manager's fake replies.
const QString habilitado = QStringLiteral("11.222.333/0001-81");
const QString inativo = QStringLiteral("22333444000192");
const QString variosSegundoHabilitado = QStringLiteral("33444555000103");
const QString variosNenhumHabilitado = QStringLiteral("44555666000114");
const QString excecao = QStringLiteral("55666777000125");
// Its reply gives 4001 characters of XML.
const QString longo = QStringLiteral("66777888000136");
// Its reply waits for the delay passed to EdocManagerFake.
const QString lento = QStringLiteral("77888999000147");
const QString erroHttp = QStringLiteral("88999000000158");
const QString lixo = QStringLiteral("99000111000169");
const QString naoContribuinte = QStringLiteral("10101010000110");
const QString servicoParalisado = QStringLiteral("12121212000112");

// Answers every request with the given bytes and hangs up; with trickleMs, sends four bytes every
// trickleMs instead and never ends.
class RawServer : public QTcpServer {
public:
    // Listens on any free local port, which tests read back with serverPort.
    explicit RawServer(QByteArray answer, int trickleMs = 0) : m_answer(std::move(answer)), m_trickleMs(trickleMs)
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *socket = nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                // The request itself is thrown away; only its arrival counts.
                socket->readAll();
                if (m_trickleMs == 0) {
                    socket->write(m_answer);
                    socket->disconnectFromHost();
                    return;
                }
                // The timer is parented to the socket, so it stops when the connection goes.
                auto *timer = new QTimer(socket);
                // Each timer keeps its own offset. Once the offset passes the end, mid gives
                // nothing, so the connection is never closed. At 4 bytes every 100 ms, a
                // 100000-byte body would need over 40 minutes.
                connect(timer, &QTimer::timeout, socket, [this, socket, sent = qsizetype(0)]() mutable {
                    socket->write(m_answer.mid(sent, 4));
                    sent += 4;
                });
                timer->start(m_trickleMs);
            });
        });
    }

private:
    QByteArray m_answer;
    int m_trickleMs;
};

// Answers each request 100 ms after it arrives, and counts how many it holds at once.
class HoldingServer : public QTcpServer {
public:
    // holding counts requests received and not yet answered, most is the peak of holding, and
    // answered is the running total.
    int holding = 0;
    int most = 0;
    int answered = 0;

    HoldingServer()
    {
        listen(QHostAddress::LocalHost);
        connect(this, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *socket = nextPendingConnection();
            connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                // Waits for the blank line that ends the headers; the requests sent here carry no
                // body.
                if (!socket->readAll().contains("\r\n\r\n"))
                    return;
                // holding is counted before the peak is taken, so a lone request makes most equal
                // to 1.
                most = std::max(most, ++holding);
                QTimer::singleShot(100, socket, [this, socket] {
                    --holding;
                    ++answered;
                    // There is no hang-up after the reply, so the client may reuse the connection
                    // for its next request.
                    socket->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\nok");
                });
            });
        });
    }
};

// A "several registrations" reply cut right after a complete blocked registration.
const QByteArray corteAposBloqueado =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><retConsCad versao=\"2.00\"><infCons><cStat>112</cStat>"
    "<xMotivo>Consulta cadastro com mais de uma ocorrencia</xMotivo>"
    "<infCad><IE>111</IE><cSit>0</cSit><xNome>FILIAL BLOQUEADA</xNome></infCad>";

// What a run of the check leaves behind, as text to compare runs by.
struct Rastro {
    QStringList resultados;  // rows of the results window, in order
    QString banco;           // order statuses, occurrences, block histories, cache rows
    QString selecionados;    // SELECIONADO of each pending row
    QMap<QString, int> pedidosPorCliente;  // requests the document manager received, by client

    // Compares all four members, so a single == checks a whole run.
    bool operator==(const Rastro &) const = default;
};

// Every row of a list, in order: the rows an export takes when the grid has no filter.
QList<int> todas(const db::Dataset &lista)
{
    QList<int> rows;
    for (int r = 0; r < lista.rowCount(); ++r)
        rows << r;
    return rows;
}

} // namespace

class SefazTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabase> database;
    std::unique_ptr<fakes::FakeServer> server;

    // Returns the statement's scalar result as an integer.
    static qlonglong count(const QString &sql) { return db::Statement(sql).scalar().toLongLong(); }

    // Stores the host text as given, with or without a scheme, together with the current server's
    // port, so it must run after server is replaced.
    void configure(const QString &host) const
    {
        database->exec(QStringLiteral("UPDATE norda_nfe.parametros SET edoc_host = '%1', edoc_porta = %2")
                           .arg(host).arg(server->port()));
    }
    // slowDelayMs is how long the slow client's reply waits.
    void startServer(fakes::FakeServer &s, int slowDelayMs = 15000)
    {
        fakes::EdocManagerFake(QStringLiteral("edoc-user"), senha, slowDelayMs).install(s);
        s.listenLocal();
    }
    // Counts only requests on the manager's path, leaving out the CEP service when it shares the
    // server.
    qsizetype requests() const { return server->receivedOn(QString::fromLatin1(fakes::EdocManagerFake::path)).size(); }

    // Client 3, whose registration SEFAZ reports not enabled, with orders 1 and 2; returns a pending
    // list over them with the given SQL expressions for SELECIONADO, CONSULTA_SEFAZ and TIPO_PESSOA.
    QString pedidosDoInativo(const QString &selecionado, const QString &consultaSefaz, const QString &tipoPessoa) const
    {
        // Both orders belong to company 1 and are dated today.
        database->exec(QStringLiteral(
            "INSERT INTO norda_fin.cliente (codigo_cliente, razao_social, cgc, tipo_pessoa) VALUES (3, 'Inativo', '%1', 'J');"
            "INSERT INTO norda_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, situacao, data_emissao) "
            "VALUES (1, 1, 3, 'A', current_date), (2, 1, 3, 'A', current_date)").arg(inativo));
        // The cgc is the inativo text itself rather than a column, so a test can replace it in the
        // returned SQL to point the list at another client.
        return QStringLiteral("SELECT sequencial_pedido, %1 AS selecionado, %2 AS consulta_sefaz, codigo_empresa, "
                              "codigo_cliente, '%3' AS cgc, 'SP' AS uf, %4 AS tipo_pessoa, 'Inativo' AS razao_social "
                              "FROM norda_ven.pedido ORDER BY 1")
            .arg(selecionado, consultaSefaz, inativo, tipoPessoa);
    }

    // answerDelayMs holds back every reply, which lets simultaneous queries overlap and gives a
    // cancel time to land.
    void prepara(int answerDelayMs = 0)
    {
        // The server is released before the database, as in cleanup.
        server.reset();
        database.reset();
        database = std::make_unique<test::TestDatabase>();
        server = std::make_unique<fakes::FakeServer>();
        fakes::EdocManagerFake(QStringLiteral("edoc-user"), senha, 15000, answerDelayMs).install(*server);
        server->listenLocal();
        // The user and password written here are the ones the manager was given, so a changed
        // edoc_senha gets HTTP 401.
        database->exec(QStringLiteral(
            "INSERT INTO norda_fis.empresa (codigo_empresa, razao_social, cgc) VALUES (1, 'Empresa', '%1');"
            "SELECT norda.pkg_norda_set_empresa(1);"
            "INSERT INTO norda_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, edoc_senha) "
            "VALUES (1, '127.0.0.1', %2, '%3', 'edoc-user', '%4');")
                           .arg(cnpjEmpresa).arg(server->port()).arg(grupo, senha));
    }

    // Clients 1..clientes of the volume kinds (EdocManagerFake), each with pedidosPorCliente orders;
    // returns the pending list over them, in order number order, every order selected.
    QString clientesDeVolume(int clientes, int pedidosPorCliente) const
    {
        // The cgc is "90", then the client number padded to ten digits, then its last digit, then
        // "0": client 7 gives 90000000000770. Order 1000 + k belongs to client 1 + k mod clientes,
        // so with 15 clients of 3 orders each, client 1 owns orders 1000, 1015 and 1030, spread
        // across the list.
        database->exec(QStringLiteral(R"(
            INSERT INTO norda_fin.cliente (codigo_cliente, razao_social, cgc, tipo_pessoa, uf)
              SELECT c, 'Cliente ' || c, '90' || lpad(c::text, 10, '0') || (c % 10)::text || '0', 'J', 'SP'
                FROM generate_series(1, %1) c;
            INSERT INTO norda_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, situacao, data_emissao)
              SELECT 1000 + k, 1, 1 + (k % %1), 'A', current_date FROM generate_series(0, %1 * %2 - 1) k;
        )").arg(clientes).arg(pedidosPorCliente));
        // Every row is selected and marked for checking.
        return QStringLiteral(
            "SELECT p.sequencial_pedido, 1 AS selecionado, 1 AS consulta_sefaz, p.codigo_empresa, p.codigo_cliente, "
            "c.razao_social, c.cgc, c.uf, c.tipo_pessoa FROM norda_ven.pedido p JOIN norda_fin.cliente c USING (codigo_cliente) "
            "ORDER BY p.sequencial_pedido");
    }

    // Runs the check over a pending list with the given number of simultaneous queries; with
    // cancelAfterMs, clicks "Cancelar" that long after the window opened.
    Rastro executa(const QString &lista, int simultaneas, int cancelAfterMs = -1, bool *cancelada = nullptr)
    {
        // The window reads the number of simultaneous queries from the parameters, so it is
        // written before the window is made.
        database->exec(QStringLiteral("UPDATE norda_nfe.parametros SET edoc_consultas_simultaneas = %1").arg(simultaneas));
        db::Dataset pendentes(QStringLiteral("Q_Pedidos"), lista);
        pendentes.open();
        ui::ScopedScriptedDialogs dialogs;
        registry::TF_ConsultaClienteSefazMultiSelecao window;
        // Every modal dialog is shown non-modally and reported as rejected. With cancelAfterMs
        // set, the cancel click is timed from when the dialog shows, on a timer the dialog owns.
        dialogs->onModal = [cancelAfterMs](QDialog *w) {
            if (cancelAfterMs >= 0)
                QTimer::singleShot(cancelAfterMs, w, [w] { w->findChild<QToolButton *>(QStringLiteral("btnCancelar"))->click(); });
            w->show();
            return int(QDialog::Rejected);
        };
        bool abortada = false;
        // A cancel comes out of the check as SilentAbort.
        try {
            window.gerenciaConsultaClienteSefaz(pendentes, todas(pendentes));
        } catch (const SilentAbort &) {
            abortada = true;
        }
        if (cancelada)
            *cancelada = abortada;
        Rastro rastro;
        QStandardItemModel *mem = window.memPedidos();
        // The first five columns of each result row, joined by "|" as multiQuery compares them.
        for (int r = 0; r < mem->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < 5; ++c)
                cells << mem->index(r, c).data().toString();
            rastro.resultados << cells.join(u'|');
        }
        // Builds one text from four aggregates, each sorted by key so that the order in which
        // lanes finished does not show. File contents and cached XML appear as md5, so differing
        // bytes still differ, and concat_ws skips a part whose table is empty.
        rastro.banco = db::Statement(QStringLiteral(R"(
            SELECT concat_ws(E'\n',
              (SELECT string_agg(sequencial_pedido || '=' || coalesce(situacao_sintegra, '-'), ' ' ORDER BY sequencial_pedido)
                 FROM norda_ven.pedido),
              (SELECT string_agg(concat_ws('|', codigo_cliente, historico, tipo_consulta, nome_arquivo, md5(arquivo)), ' '
                                 ORDER BY codigo_cliente, historico, md5(arquivo)) FROM norda_fin.ocorrencia_cliente),
              (SELECT string_agg(codigo_cliente::text, ' ' ORDER BY codigo_cliente) FROM norda_fin.historico_bloqueio_cliente),
              (SELECT string_agg(cnpj || '|' || uf || '|' || md5(xml), ' ' ORDER BY cnpj, uf) FROM norda.cache_cadastro)))"))
                          .scalar()
                          .toString();
        // One digit per pending row, in row order.
        for (int r = 0; r < pendentes.rowCount(); ++r)
            rastro.selecionados += pendentes.value(r, QStringLiteral("SELECIONADO")).toString();
        // Requests are counted by the client asked about, so a client asked twice shows a 2.
        for (const fakes::ReceivedRequest &request : server->receivedOn(QString::fromLatin1(fakes::EdocManagerFake::path)))
            ++rastro.pedidosPorCliente[request.query.queryItemValue(QStringLiteral("CNPJConsCad"), QUrl::FullyDecoded)];
        return rastro;
    }

private Q_SLOTS:
    void init() { prepara(); }
    void cleanup()
    {
        server.reset();
        database.reset();
    }

    // GetValueTag takes the text between the first plain opening tag and its closing tag.
    // Attributes, a namespace prefix, a missing closing tag or a closing tag before the opening
    // one all give an empty result.
    void replyText_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("value");
        QTest::newRow("element") << "cStat" << "<a><cStat>111</cStat></a>" << "111";
        QTest::newRow("first of several") << "IE" << "<IE>1</IE><IE>2</IE>" << "1";
        QTest::newRow("self-closing") << "IE" << "<infCad><IE/><CNPJ>1</CNPJ></infCad>" << "";
        QTest::newRow("with attributes") << "cStat" << "<cStat a=\"1\">111</cStat>" << "";
        QTest::newRow("namespace prefix") << "cStat" << "<n:cStat>111</n:cStat>" << "";
        QTest::newRow("no closing tag") << "cStat" << "<cStat>111" << "";
        QTest::newRow("closing before opening") << "x" << "</x><x>" << "";
    }
    void replyText()
    {
        QFETCH(QString, tag);
        QFETCH(QString, xml);
        QFETCH(QString, value);
        QCOMPARE(registry::GetValueTag(tag, xml), value);
    }

    // Decimal, hexadecimal and named entities are decoded, while an unknown name, a number beyond
    // Unicode or a bare ampersand is left as it was.
    void htmlDecoding()
    {
        QCOMPARE(registry::decodificaHtml(QStringLiteral("FRIGOR&#205;FICO &amp; CIA &Ccedil;&atilde;o &#xE9; &lt;x&gt;")),
                 QStringLiteral("FRIGORÍFICO & CIA Ção é <x>"));
        QCOMPARE(registry::decodificaHtml(QStringLiteral("A & B &nada; &#99999999; &")),
                 QStringLiteral("A & B &nada; &#99999999; &"));
        // FindString is case-sensitive.
        QVERIFY(registry::FindString(QStringLiteral("EXCEPTION"), QStringLiteral("an EXCEPTION")));
        QVERIFY(!registry::FindString(QStringLiteral("EXCEPTION"), QStringLiteral("an Exception")));
    }

    void enabledRegistrationAndTheRequest()
    {
        CadastroSefaz sefaz;
        // The enabled client returns Habilitado, with the entities in its names decoded.
        QCOMPARE(sefaz.ConsultaCNPJ(1, habilitado, QStringLiteral("SP")), int(CadastroSefaz::Habilitado));
        const registry::TXMLCadastro &x = sefaz.XMLCadastro;
        QCOMPARE(x.SituacaoRetorno, QStringLiteral("111"));
        QCOMPARE(x.Nome, QStringLiteral("FRIGORÍFICO BOI & CIA LTDA"));
        QCOMPARE(x.Fantasia, QStringLiteral("BOI & CIA"));
        QCOMPARE(x.Endereco, QStringLiteral("AVENIDA PAULISTA, SALA 5"));
        QCOMPARE(x.Cidade, QStringLiteral("SAO PAULO"));
        QCOMPARE(x.CEP, QStringLiteral("01310-100"));
        QCOMPARE(x.IE, QStringLiteral("110042490114"));

        registry::TXMLCadastro reply;
        // This gives the postal code unformatted where ConsultaCNPJ gave it with a hyphen, and it
        // sends no request.
        sefaz.ConsultaCadastro(habilitado, QStringLiteral("SP"), reply);  // now from the cache
        QCOMPARE(reply.CEP, QStringLiteral("01310100"));
        QCOMPARE(requests(), 1);

        const fakes::ReceivedRequest &r = server->received().first();
        QCOMPARE(r.method, QByteArray("GET"));
        QCOMPARE(r.query.queryItemValue(QStringLiteral("grupo"), QUrl::FullyDecoded), grupo);
        QCOMPARE(r.query.queryItemValue(QStringLiteral("cnpj"), QUrl::FullyDecoded), cnpjEmpresa);
        QCOMPARE(r.query.queryItemValue(QStringLiteral("CNPJConsCad"), QUrl::FullyDecoded), habilitado);
        QCOMPARE(r.query.queryItemValue(QStringLiteral("UF"), QUrl::FullyDecoded), QStringLiteral("SP"));
        // Exactly four query items: group, company CNPJ, client CNPJ and state.
        QCOMPARE(r.query.queryItems().size(), 4);
        // The group and the company CNPJ also go as headers, next to encode set to true.
        QCOMPARE(r.header("encode"), QByteArray("true"));
        QCOMPARE(r.header("cnpj"), cnpjEmpresa.toUtf8());
        QCOMPARE(r.header("grupo"), grupo.toUtf8());
        // Basic credentials from the stored user and password.
        QCOMPARE(r.header("Authorization"), "Basic " + ("edoc-user:" + senha).toUtf8().toBase64());
    }

    void notEnabledWithEmptyRegistrationAndTownByCode()
    {
        // The reply's town code matches this row's codigo_municipio_ibge, so the town name comes
        // from the database, accent included.
        database->exec(QStringLiteral("INSERT INTO norda_fin.cidade (id_cidade, codigo, descricao, uf, codigo_municipio_ibge) "
                                      "VALUES (1, 1, 'SÃO PAULO', 'SP', 3550308)"));
        CadastroSefaz sefaz;
        // A client whose registration is not enabled is Bloqueado, with an empty state
        // registration.
        QCOMPARE(sefaz.ConsultaCNPJ(1, inativo, QStringLiteral("SP")), int(CadastroSefaz::Bloqueado));
        QCOMPARE(sefaz.XMLCadastro.IE, QString());
        QCOMPARE(sefaz.XMLCadastro.Cidade, QStringLiteral("SÃO PAULO"));
        QCOMPARE(sefaz.XMLCadastro.Endereco, QStringLiteral("AVENIDA PAULISTA"));
    }

    void severalRegistrations_data()
    {
        QTest::addColumn<QString>("cnpj");
        QTest::addColumn<QString>("inscricaoCliente");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("nome");
        // Among several registrations the enabled one is taken, giving 0 and its name.
        QTest::newRow("second enabled") << variosSegundoHabilitado << "" << 0 << "SEGUNDA FILIAL";
        // With none enabled the result is 1, with the third registration's name.
        QTest::newRow("none enabled") << variosNenhumHabilitado << "" << 1 << "TERCEIRA FILIAL";
        // With the client's own state registration filled in, the result is 1 with the first
        // registration's name, although the second registration is enabled.
        QTest::newRow("client's own first") << variosSegundoHabilitado << "1.1.1" << 1 << "FRIGORÍFICO BOI & CIA LTDA";
    }
    void severalRegistrations()
    {
        QFETCH(QString, cnpj);
        QFETCH(QString, inscricaoCliente);
        QFETCH(int, result);
        QFETCH(QString, nome);
        database->exec(QStringLiteral("INSERT INTO norda_fin.cliente (codigo_cliente, razao_social, cgc, inscricao_estadual) "
                                      "VALUES (1, 'C', '%1', '%2')").arg(cnpj, inscricaoCliente));
        CadastroSefaz sefaz;
        QCOMPARE(sefaz.ConsultaCNPJ(1, cnpj, QStringLiteral("SP")), result);
        QCOMPARE(sefaz.XMLCadastro.Nome, nome);
    }

    void cacheIsUsedForOneDay()
    {
        CadastroSefaz sefaz;
        // Backdates the cache row by the given number of hours.
        const QString age = QStringLiteral("UPDATE norda.cache_cadastro SET data = localtimestamp(0) - interval '%1 hours'");
        QCOMPARE(sefaz.ConsultaCNPJ(1, habilitado, QStringLiteral("SP")), 0);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM norda.cache_cadastro")), 1);
        database->exec(age.arg(23));
        // A row 23 hours old is still used, and no new request goes out.
        QCOMPARE(sefaz.ConsultaCNPJ(1, habilitado, QStringLiteral("SP")), 0);
        QCOMPARE(requests(), 1);
        database->exec(age.arg(25));
        // A row 25 hours old is asked again, and the fresh reply replaces the old row instead of
        // adding one.
        QCOMPARE(sefaz.ConsultaCNPJ(1, habilitado, QStringLiteral("SP")), 0);
        QCOMPARE(requests(), 2);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM norda.cache_cadastro WHERE data >= localtimestamp(0) - interval '1 minute'")), 1);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM norda.cache_cadastro")), 1);
    }

    void cacheWritePurgesOldEntriesAtomically()
    {
        // Two rows, dated midnight two days ago and midnight one day ago.
        database->exec(QStringLiteral(
            "INSERT INTO norda.cache_cadastro (cnpj, uf, xml, data) VALUES "
            "('velho', 'SP', '<cStat>111</cStat>', localtimestamp(0)::date - 2),"
            "('recente', 'SP', '<cStat>111</cStat>', localtimestamp(0)::date - 1)"));
        CadastroSefaz sefaz;
        // Makes writing a cache row for the state XX fail.
        database->exec(QStringLiteral("ALTER TABLE norda.cache_cadastro ADD CONSTRAINT no_xx CHECK (uf <> 'XX')"));
        QCOMPARE(sefaz.ConsultaCNPJ(1, habilitado, QStringLiteral("XX")), int(CadastroSefaz::NaoConsultado));
        // The failed write takes the purge of old rows down with it, so both old rows survive, and
        // the answered query still counts as not consulted.
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM norda.cache_cadastro")), 2);  // rolled back whole

        // A successful write purges the older row and keeps yesterday's.
        QCOMPARE(sefaz.ConsultaCNPJ(1, habilitado, QStringLiteral("SP")), 0);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM norda.cache_cadastro WHERE cnpj = 'velho'")), 0);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM norda.cache_cadastro WHERE cnpj = 'recente'")), 1);
    }

    void longReplyIsUsedButNotCached()
    {
        CadastroSefaz sefaz;
        QCOMPARE(sefaz.ConsultaCNPJ(1, longo, QStringLiteral("SP")), 0);
        // The whole reply is used although it is not cached.
        QCOMPARE(sefaz.XMLCadastro.XML.size(), 4001);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM norda.cache_cadastro")), 0);
    }

    void failuresAreNotConsulted_data()
    {
        QTest::addColumn<QString>("cnpj");
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("motivo");
        // The motive carries the manager's exception text.
        QTest::newRow("exception reply") << excecao << "" << "br.com.edoc.Falha na comunicacao com a SEFAZ  ao consultar";
        QTest::newRow("http error") << erroHttp << "" << "HTTP 500";
        // An answer that is not a registration reply fails without a fixed motive.
        QTest::newRow("not a registration reply") << lixo << "" << "";
        QTest::newRow("no configuration") << habilitado << "DELETE FROM norda_nfe.parametros"
                                          << "Parametros NFE não configurado para a empresa";
        // Nothing listens on port 1.
        QTest::newRow("unreachable") << habilitado << "UPDATE norda_nfe.parametros SET edoc_porta = 1" << "";
        QTest::newRow("wrong password") << habilitado << "UPDATE norda_nfe.parametros SET edoc_senha = 'x'" << "HTTP 401";
        // The space makes the host invalid as a URL.
        QTest::newRow("bad address") << habilitado << "UPDATE norda_nfe.parametros SET edoc_host = 'http://exa mple'" << "";
    }
    void failuresAreNotConsulted()
    {
        QFETCH(QString, cnpj);
        QFETCH(QString, setup);
        QFETCH(QString, motivo);
        if (!setup.isEmpty())
            database->exec(setup);
        CadastroSefaz sefaz;
        QStringList progress;
        // Collects the progress texts the query reports, so they can be checked for the password.
        sefaz.onProgress = [&](const QString &text) { progress << text; };
        QCOMPARE(sefaz.ConsultaCNPJ(1, cnpj, QStringLiteral("SP")), int(CadastroSefaz::NaoConsultado));
        QCOMPARE(sefaz.XMLCadastro.SituacaoRetorno, QString());
        if (!motivo.isEmpty())
            QCOMPARE(sefaz.XMLCadastro.MotivoRetorno, motivo);
        // Neither the motive nor any progress text may show the password, whatever failed.
        QVERIFY(!sefaz.XMLCadastro.MotivoRetorno.contains(senha));
        QVERIFY(!progress.join(u'\n').contains(senha));
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM norda.cache_cadastro")), 0);
    }

    void malformedRepliesAreNotConsulted_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("result");
        // Each body comes with status 200; every one must give 9 and leave nothing in the cache.
        QTest::newRow("111 without a registration") << QByteArray("<cStat>111</cStat>") << 9;
        QTest::newRow("112 without a registration") << QByteArray("<cStat>112</cStat><x/>") << 9;
        QTest::newRow("112 block never closed") << QByteArray("<cStat>112</cStat><infCad><cSit>0</cSit>") << 9;
        QTest::newRow("112 closing before opening")
            << QByteArray("<cStat>112</cStat></infCad><infCad><cSit>1</cSit></infCad>") << 9;
        QTest::newRow("112 cut after a blocked registration") << corteAposBloqueado << 9;
        QTest::newRow("111 complete without a registration")
            << QByteArray("<retConsCad><infCons><cStat>111</cStat></infCons></retConsCad>") << 9;
        QTest::newRow("111 registration never closed")
            << QByteArray("<retConsCad><infCons><cStat>111</cStat><infCad><cSit>1</cSit></infCons></retConsCad>") << 9;
        // A status inside an exception reply is not taken as a verdict.
        QTest::newRow("exception holding a status")
            << QByteArray("EspdManNFeException|<retConsCad><infCons><cStat>259</cStat></infCons></retConsCad>") << 9;
        // A second document after the first makes the whole reply malformed.
        QTest::newRow("two documents")
            << QByteArray("<retConsCad><cStat>259</cStat></retConsCad><retConsCad></retConsCad>") << 9;
        QTest::newRow("NUL character")
            << QByteArray("<retConsCad><infCons><cStat>259</cStat><xMotivo>a") + '\0' + "b</xMotivo></infCons></retConsCad>" << 9;
        QTest::newRow("112 block without status") << QByteArray("<cStat>112</cStat><infCad><IE>1</IE></infCad>") << 9;
        // The length is given because the bytes hold a NUL, which would otherwise end the literal.
        QTest::newRow("binary") << QByteArray("\x00\xff<cStat>\xfe", 9) << 9;
        QTest::newRow("empty") << QByteArray() << 9;
    }
    void malformedRepliesAreNotConsulted()
    {
        QFETCH(QByteArray, body);
        QFETCH(int, result);
        server->answer(QString::fromLatin1(fakes::EdocManagerFake::path), fakes::FakeReply{200, body, {}, 0});
        CadastroSefaz sefaz;
        QCOMPARE(sefaz.ConsultaCNPJ(1, habilitado, QStringLiteral("SP")), result);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM norda.cache_cadastro")), 0);
        // The kept XML never holds a NUL, even when the reply had one.
        QVERIFY(!sefaz.XMLCadastro.XML.contains(QChar(u'\0')));
    }

    // The manager writes names with HTML entities, which XML does not declare: still a whole reply.
    void htmlEntitiesKeepAReplyWhole()
    {
        server->answer(QString::fromLatin1(fakes::EdocManagerFake::path),
                       fakes::FakeReply{200, "<retConsCad><infCons><cStat>111</cStat><infCad><cSit>1</cSit>"
                                             "<xNome>A&Ccedil;O &amp; CIA</xNome></infCad></infCons></retConsCad>", {}, 0});
        CadastroSefaz sefaz;
        QCOMPARE(sefaz.ConsultaCNPJ(1, habilitado, QStringLiteral("SP")), int(CadastroSefaz::Habilitado));
        QCOMPARE(sefaz.XMLCadastro.Nome, QStringLiteral("AÇO & CIA"));
        // A whole reply that uses entities is cached.
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM norda.cache_cadastro")), 1);
    }

    // However the transfer of a reply ends early, the order is not judged by what arrived: not
    // unmarked, not blocked, no blocking history, nothing cached.
    void cutRepliesAreNoVerdict_data()
    {
        QTest::addColumn<QByteArray>("answer");
        // The header block is left open so that each row adds its own framing.
        const QByteArray head = "HTTP/1.1 200 OK\r\nContent-Type: application/xml\r\n";
        // With no length given, the body ends when the server hangs up.
        QTest::newRow("close-delimited") << head + "Connection: close\r\n\r\n" + corteAposBloqueado;
        // Declares 200 bytes more than are sent.
        QTest::newRow("longer Content-Length")
            << head + "Content-Length: " + QByteArray::number(corteAposBloqueado.size() + 200) + "\r\n\r\n" + corteAposBloqueado;
        // The chunk size, in hex, promises 100 bytes more than follow, and no last chunk ever
        // comes.
        QTest::newRow("broken chunk") << head + "Transfer-Encoding: chunked\r\n\r\n" +
                                             QByteArray::number(corteAposBloqueado.size() + 100, 16) + "\r\n" + corteAposBloqueado;
    }
    void cutRepliesAreNoVerdict()
    {
        QFETCH(QByteArray, answer);
        RawServer raw(answer);
        // Points the batch window at the raw server instead of the manager.
        database->exec(QStringLiteral("UPDATE norda_nfe.parametros SET edoc_host = '127.0.0.1', edoc_porta = %1")
                           .arg(raw.serverPort()));
        db::Dataset pendentes(QStringLiteral("Q_Pedidos"),
                              pedidosDoInativo(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("'J'")));
        pendentes.open();
        ui::ScopedScriptedDialogs dialogs;
        registry::TF_ConsultaClienteSefazMultiSelecao window;
        dialogs->onModal = [](QDialog *w) {
            w->show();
            return int(QDialog::Rejected);
        };
        // Only row 0 is checked.
        window.gerenciaConsultaClienteSefaz(pendentes, {0});
        // The cut reply shows as not consulted, the order stays selected, and its status is
        // written as N.
        QCOMPARE(window.memPedidos()->index(0, 2).data().toString(), QStringLiteral("NAO CONSULTADO"));
        QCOMPARE(pendentes.value(0, QStringLiteral("SELECIONADO")).toInt(), 1);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM norda_ven.pedido WHERE sequencial_pedido = 1 AND situacao_sintegra = 'N'")), 1);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM norda_fin.historico_bloqueio_cliente")), 0);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM norda.cache_cadastro")), 0);
    }

    // A reply far larger than any registration is dropped as soon as it passes the limit.
    void oversizedReplyIsNotConsulted()
    {
        // 2 MiB inside an XML comment, so the reply would be valid but for its size.
        const QByteArray filler(2 * 1024 * 1024, 'x');
        server->answer(QString::fromLatin1(fakes::EdocManagerFake::path),
                       fakes::FakeReply{200, "<retConsCad><infCons><cStat>259</cStat></infCons><!--" + filler + "--></retConsCad>", {}, 0});
        CadastroSefaz sefaz;
        QCOMPARE(sefaz.ConsultaCNPJ(1, habilitado, QStringLiteral("SP")), int(CadastroSefaz::NaoConsultado));
        // Nothing of the reply is kept.
        QVERIFY(sefaz.XMLCadastro.XML.isEmpty());
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM norda.cache_cadastro")), 0);
    }

    // A server that keeps the connection alive with a few bytes now and then is cut off by the
    // overall deadline, not only by the time without data.
    void tricklingServerMeetsTheDeadline()
    {
        // With 4 bytes every 100 ms the 5 s read time-out never fires, since data keeps arriving.
        RawServer raw("HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\n" + QByteArray(100000, 'x'), 100);
        QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(raw.serverPort())));
        QElapsedTimer clock;
        clock.start();
        // The first bound, 1500 ms, is the overall deadline that the time check below brackets.
        const registry::HttpResponse response =
            registry::httpExchange(request, "GET", {}, 5000, {}, registry::HttpBounds{1500, 1024 * 1024});
        QVERIFY2(response.error.startsWith(QStringLiteral("Tempo total esgotado")), qPrintable(response.error));
        QVERIFY(response.body.isEmpty());
        // At least 1400 ms, which allows for a coarse timer.
        QVERIFY2(clock.elapsed() >= 1400 && clock.elapsed() < 6000, qPrintable(QString::number(clock.elapsed())));
    }

    void notATaxpayerIsExempt()
    {
        CadastroSefaz sefaz;
        QCOMPARE(sefaz.ConsultaCNPJ(1, naoContribuinte, QStringLiteral("SP")), int(CadastroSefaz::Isento));
        // Status 259 is taken as exempt.
        QCOMPARE(sefaz.XMLCadastro.SituacaoRetorno, QStringLiteral("259"));
    }

    // A status about the service, not the client, is no verdict: not consulted, and not cached.
    void serviceStatusIsNotConsulted()
    {
        CadastroSefaz sefaz;
        QCOMPARE(sefaz.ConsultaCNPJ(1, servicoParalisado, QStringLiteral("SP")), int(CadastroSefaz::NaoConsultado));
        // Status 108 is reported back, but it is neither judged nor cached.
        QCOMPARE(sefaz.XMLCadastro.SituacaoRetorno, QStringLiteral("108"));
        QCOMPARE(db::Statement(QStringLiteral("SELECT count(*) FROM norda.cache_cadastro")).scalar().toInt(), 0);
    }

    // A server that sends its status line and part of the body, then hangs up: no answer.
    void bodyCutShortIsNoAnswer()
    {
        QTcpServer raw;
        QVERIFY(raw.listen(QHostAddress::LocalHost));
        QObject::connect(&raw, &QTcpServer::newConnection, &raw, [&raw] {
            QTcpSocket *socket = raw.nextPendingConnection();
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket] {
                socket->readAll();
                // Declares 500 bytes and sends only a fraction before hanging up.
                socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/xml\r\nContent-Length: 500\r\n\r\n"
                              "<retConsCad><infCons><cStat>111</cStat>");
                socket->flush();
                socket->disconnectFromHost();
            });
        });
        QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/x").arg(raw.serverPort())));
        // The 12 s time-out is far longer than the hang-up takes, so the outcome comes from the
        // cut body.
        const registry::HttpResponse response = registry::httpExchange(request, "GET", {}, 12000);
        QVERIFY(!response.answered());
        // The status is 0 although a 200 status line arrived.
        QCOMPARE(response.status, 0);
    }

    // The lanes send as many requests at once as asked, beyond the toolkit's six connections per
    // host and manager too, and never more.
    void simultaneousRequestsKeepTheirNumber_data()
    {
        QTest::addColumn<int>("simultaneos");
        QTest::newRow("three") << 3;
        QTest::newRow("eight") << 8;
    }
    void simultaneousRequestsKeepTheirNumber()
    {
        QFETCH(int, simultaneos);
        HoldingServer holder;
        // As many lanes as the row asks for, with a 5 s time-out per request.
        registry::EnvioSimultaneo envio(simultaneos, 5000, {});
        QList<int> respostas;
        const QUrl url(QStringLiteral("http://127.0.0.1:%1/x").arg(holder.serverPort()));
        // Twenty requests, built by index. Each answer reaches the callback with its index, and
        // envia returns true once all of them are answered.
        QVERIFY(envio.envia(
            20, [&](int) { return QNetworkRequest(url); },
            [&](int i, const registry::HttpResponse &r) {
                QCOMPARE(r.body, QByteArray("ok"));
                respostas << i;
            }));
        QCOMPARE(respostas.size(), 20);
        QCOMPARE(holder.most, simultaneos);
        // Each held request is answered after 100 ms, so all twenty get through.
        QCOMPARE(holder.answered, 20);
    }

    // The program told to stop (a stop signal ends every event loop) while clients are asked:
    // the queries end unanswered and the step is not taken as done, nor a lone query as answered.
    void stopOfTheProgramEndsTheQueries()
    {
        HoldingServer holder;
        const QUrl url(QStringLiteral("http://127.0.0.1:%1/x").arg(holder.serverPort()));
        registry::EnvioSimultaneo envio(2, 5000, {});
        bool completo = true;
        int respostas = 0;
        registry::HttpResponse sozinha;
        // Preset to 200, so the check below proves the exchange overwrote it.
        sozinha.status = 200;
        // envia runs inside the event loop that exec starts below, so exit(1) at 250 ms can end
        // it. Two lanes at 100 ms per reply need about a second for twenty requests, so only some
        // are answered by then.
        QTimer::singleShot(0, &holder, [&] {
            QTimer::singleShot(250, [] { QCoreApplication::exit(1); });
            completo = envio.envia(
                20, [&](int) { return QNetworkRequest(url); }, [&](int, const registry::HttpResponse &) { ++respostas; });
        });
        // exec returns the code given to exit.
        QCOMPARE(QCoreApplication::exec(), 1);
        QVERIFY(!completo);
        QVERIFY2(respostas < 20, qPrintable(QString::number(respostas)));
        QTimer::singleShot(0, &holder, [&] {
            // The exit comes at 30 ms, before the 100 ms reply.
            QTimer::singleShot(30, [] { QCoreApplication::exit(1); });
            sozinha = registry::httpExchange(QNetworkRequest(url), "GET", {}, 5000);
        });
        QCOMPARE(QCoreApplication::exec(), 1);
        QVERIFY(!sozinha.answered());
        QCOMPARE(sozinha.status, 0);
    }

    void readTimeOutEndsTheQuery()
    {
        // A new server whose slow reply waits 14 s.
        server = std::make_unique<fakes::FakeServer>();
        startServer(*server, 14000);
        // configure must follow, because the new server listens on a new port.
        configure(QStringLiteral("127.0.0.1"));
        CadastroSefaz sefaz;
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(sefaz.ConsultaCNPJ(1, lento, QStringLiteral("SP")), int(CadastroSefaz::NaoConsultado));
        // Qt runs the transfer time-out on a coarse timer, which may fire up to 5% early.
        QVERIFY2(clock.elapsed() >= 11000 && clock.elapsed() < 20000, qPrintable(QString::number(clock.elapsed())));
    }

    void hostWithAndWithoutScheme_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<bool>("tls");
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<int>("result");
        // A bare host and an http scheme both reach the plain server.
        QTest::newRow("bare host") << "127.0.0.1" << false << false << 0;
        QTest::newRow("http scheme") << "http://127.0.0.1" << false << false << 0;
        QTest::newRow("https trusted") << "https://127.0.0.1" << true << true << 0;
        // A certificate not signed by the stored authority makes the query fail.
        QTest::newRow("https untrusted") << "https://127.0.0.1" << true << false << 9;
        // A bare host means plain HTTP, which the TLS server does not answer.
        QTest::newRow("http against https") << "127.0.0.1" << true << true << 9;
    }
    void hostWithAndWithoutScheme()
    {
        QFETCH(QString, host);
        QFETCH(bool, tls);
        QFETCH(bool, trusted);
        QFETCH(int, result);
        std::unique_ptr<fakes::TestAuthority> authority;
        if (tls) {
            authority = std::make_unique<fakes::TestAuthority>();
            server = std::make_unique<fakes::FakeServer>();
            server->useTls(authority->serverCertificateFile(), authority->serverKeyFile());
            startServer(*server);
            // edoc_ca_arquivo names the authority file the client checks the certificate against.
            database->exec(QStringLiteral("UPDATE norda_nfe.parametros SET edoc_ca_arquivo = '%1'")
                               .arg(trusted ? authority->caFile() : authority->unrelatedCaFile()));
        }
        configure(host);
        CadastroSefaz sefaz;
        QCOMPARE(sefaz.ConsultaCNPJ(1, habilitado, QStringLiteral("SP")), result);
        // A failed TLS handshake leaves no recorded request.
        QCOMPARE(requests(), result == 0 ? 1 : 0);
    }

    // The check over the pending list, through the results window.
    void multiQuery()
    {
        // Category 1 asks for a check, 2 does not, and 3 has NULL, which the list's coalesce turns
        // into no check; so orders 109 and 110 are not checked.
        database->exec(QStringLiteral(R"(
            INSERT INTO norda_ven.categoria_pedido VALUES (1, 'Consulta', 1), (2, 'Sem consulta', 0), (3, 'Vazia', NULL);
            INSERT INTO norda_fin.cliente (codigo_cliente, razao_social, cgc, tipo_pessoa, uf) VALUES
              (1, 'Pessoa', '12345678901', 'F', 'SP'), (2, 'Habilitado', '%1', 'J', 'SP'), (3, 'Inativo', '%2', 'J', 'SP'),
              (4, 'Excecao', '%3', 'J', 'SP'), (5, 'Isento', '%4', 'J', 'SP'), (6, 'Lixo', '%5', 'J', 'SP'),
              (7, 'Varios', '%6', 'J', 'SP');
            INSERT INTO norda_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, codigo_categoria_pedido,
                                          situacao, data_emissao) VALUES
              (101, 1, 1, 1, 'A', current_date), (102, 1, 2, 1, 'A', current_date), (103, 1, 3, 1, 'A', current_date),
              (104, 1, 4, 1, 'A', current_date), (105, 1, 5, 1, 'A', current_date), (106, 1, 6, 1, 'A', current_date),
              (107, 1, 7, 1, 'A', current_date), (108, 1, 3, 1, 'A', current_date), (109, 1, 3, 2, 'A', current_date),
              (110, 1, 3, 3, 'A', current_date), (111, 1, 3, 1, 'A', current_date);
        )").arg(habilitado, inativo, excecao, naoContribuinte, lixo, variosNenhumHabilitado));
        // The pending list joins each order with its client and category, in order number order.
        db::Dataset pendentes(QStringLiteral("Q_Pedidos"), QStringLiteral(R"(
            SELECT p.sequencial_pedido, 1 AS selecionado, coalesce(k.consulta_sit_cliente_sefaz, 0) AS consulta_sefaz,
                   p.codigo_empresa, p.codigo_cliente, c.razao_social, c.cgc, c.uf, c.tipo_pessoa
              FROM norda_ven.pedido p JOIN norda_fin.cliente c USING (codigo_cliente)
              LEFT JOIN norda_ven.categoria_pedido k USING (codigo_categoria_pedido)
             ORDER BY p.sequencial_pedido)"));
        pendentes.open();
        pendentes.setValue(7, QStringLiteral("SELECIONADO"), 0);          // 108: not selected
        pendentes.setValue(10, QStringLiteral("CODIGO_CLIENTE"), 999);    // 111: its statements fail

        ui::ScopedScriptedDialogs dialogs;
        registry::TF_ConsultaClienteSefazMultiSelecao window;
        dialogs->onModal = [](QDialog *w) {
            w->show();
            return int(QDialog::Rejected);
        };
        // All rows are given, so every selected order that is marked for checking is taken.
        window.gerenciaConsultaClienteSefaz(pendentes, todas(pendentes));
        // The only modal dialog is the results window itself.
        QCOMPARE(dialogs->calls.size(), 1);

        QStringList rows;
        QStandardItemModel *mem = window.memPedidos();
        for (int r = 0; r < mem->rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < 5; ++c)
                cells << mem->index(r, c).data().toString();
            rows << cells.join(u'|');
        }
        // Orders 108, 109 and 110 are absent: one is unselected, and two are in categories without
        // a check. The natural person's order 101 is enabled without a query, and 111 shows the
        // error row because its statements fail.
        const QStringList expected{
            "101|1 - Pessoa|HABILITADO|NÃO|Green",
            "102|2 - Habilitado|HABILITADO|NÃO|Green",
            "103|3 - Inativo|BLOQUEADO|SIM|Red",
            "104|4 - Excecao|NAO CONSULTADO|NÃO|clBlack",
            "105|5 - Isento|ISENTO|NÃO|Green",
            "106|6 - Lixo|NAO CONSULTADO|NÃO|clBlack",
            "107|7 - Varios|BLOQUEADO|SIM|Red",
            "111|999 - Inativo|***ERRO NA CONSULTA A SEFAZ***|NÃO|Red",
        };
        QCOMPARE(rows, expected);
        // At a glance: the outcome counts, and a close button that says the export goes on.
        // "Consultados" counts verdicts only: the natural person (no query) and the failures are not.
        QCOMPARE(window.findChild<QLabel *>(QStringLiteral("lblResumoConsulta"))->text(),
                 QStringLiteral("Consultados: 4  ·  Habilitados: 3  ·  Bloqueados: 2  ·  Não consultados: 3"));
        // Seven orders needed a query, 102 to 107 and 111, and three of them failed: 104, 106 and
        // 111. By the same rows, the summary counts 102, 103, 105 and 107 as consulted, 101, 102
        // and 105 as enabled, and 103 and 107 as blocked.
        QCOMPARE(window.findChild<QLabel *>(QStringLiteral("lblFalhasConsulta"))->text(),
                 QStringLiteral("3 de 7 consultas à Sefaz falharam."));
        // The close button says that the export goes on.
        QCOMPARE(window.findChild<QToolButton *>(QStringLiteral("B_Sair"))->text(), QStringLiteral("&Continuar exportação"));
        {
            // Shown in the user's language; kept as stored.
            LanguageDispatcher english;
            // Switching the language changes only what the grid shows, while the model keeps the
            // stored text.
            english.setActiveLanguage(3);
            const QAbstractItemModel *shown = window.findChild<QTableView *>(QStringLiteral("cxGridConsulta"))->model();
            QCOMPARE(shown->index(2, 2).data().toString(), QStringLiteral("BLOCKED"));
            QCOMPARE(shown->index(0, 3).data().toString(), QStringLiteral("NO"));
            QCOMPARE(mem->index(0, 3).data().toString(), QStringLiteral("NÃO"));
        }
        // Blocked rows are red, rows not consulted black.
        QCOMPARE(mem->index(2, 1).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::red));
        QCOMPARE(mem->index(3, 1).data(Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::black));

        QStringList selected;
        for (int r = 0; r < pendentes.rowCount(); ++r)
            selected << pendentes.value(r, QStringLiteral("SELECIONADO")).toString();
        // The blocked orders 103 and 107 are unselected, 108 stays as it was set, and every other
        // row keeps its 1.
        QCOMPARE(selected.join(QString()), QStringLiteral("11011100111"));
        // The list is left on its last row.
        QCOMPARE(pendentes.recNo(), pendentes.rowCount() - 1);

        db::Dataset status(QStringLiteral("s"), QStringLiteral(
            "SELECT string_agg(sequencial_pedido || '=' || coalesce(situacao_sintegra, '-'), ' ' ORDER BY sequencial_pedido) "
            "FROM norda_ven.pedido"));
        status.open();
        // H for enabled, exempt or natural person, B for blocked and N for not consulted. The
        // unchecked orders and 111, whose statements fail, are left untouched.
        QCOMPARE(status.value(0, 0).toString(),
                 QStringLiteral("101=H 102=H 103=B 104=N 105=H 106=N 107=B 108=- 109=- 110=- 111=-"));

        // One occurrence per checked legal-entity order; the reply kept as a file of the day.
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM norda_fin.ocorrencia_cliente")), 6);
        // The six occurrences are orders 102 to 107; the natural person has none, and 111 wrote
        // none.
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM norda_fin.ocorrencia_cliente WHERE codigo_cliente = 1")), 0);
        db::Dataset blocked(QStringLiteral("b"), QStringLiteral(
            "SELECT nome_arquivo, arquivo, historico, tipo_consulta, tipo_ocorrencia, usuario = current_user "
            "FROM norda_fin.ocorrencia_cliente WHERE codigo_cliente = 3"));
        blocked.open();
        QCOMPARE(blocked.rowCount(), 1);
        // The file is named by the client's CNPJ, the day as ddMMyyyy, and .xml.
        QCOMPARE(blocked.value(0, 0).toString(), inativo + QDate::currentDate().toString(QStringLiteral("ddMMyyyy")) + ".xml");
        QVERIFY(blocked.value(0, 1).toString().contains(QStringLiteral("<cSit>0</cSit>")));
        // The stored reply ends with CR LF.
        QVERIFY(blocked.value(0, 1).toString().endsWith(QStringLiteral("\r\n")));
        QCOMPARE(blocked.value(0, 2).toString(), QStringLiteral("Consulta Automática Sefaz"));
        QCOMPARE(blocked.value(0, 3).toString(), QStringLiteral("Z"));
        QCOMPARE(blocked.value(0, 4).toInt(), 0);
        QVERIFY(blocked.value(0, 5).toBool());
        // The junk reply still leaves an occurrence, with its file, saying that the query could
        // not be made.
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM norda_fin.ocorrencia_cliente WHERE codigo_cliente = 6 "
                                      "AND historico LIKE 'Não foi possível efetuar a consulta%' AND nome_arquivo IS NOT NULL")), 1);
        // No stored file holds the manager password.
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM norda_fin.ocorrencia_cliente WHERE arquivo LIKE '%%' || "
                                      "(SELECT edoc_senha FROM norda_nfe.parametros) || '%%'")), 0);
        // One blocking history for each blocked order, 103 and 107.
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM norda_fin.historico_bloqueio_cliente WHERE tipo = 'B' "
                                      "AND tipo_motivo = 7 AND motivo = 'NEGATIVADO - INATIVO NA SEFAZ'")), 2);
        QCOMPARE(window.bloqueado(), false);  // the last checked order was not blocked
    }

    // Several clients asked at once judge every order as one client at a time does: the same
    // results in the same order, statuses, occurrences, histories, cache rows and unselected
    // orders, and each client asked once however many orders it has.
    void simultaneousQueriesMatchOneAtATime_data()
    {
        QTest::addColumn<int>("clientes");
        QTest::addColumn<int>("pedidosPorCliente");
        QTest::newRow("one order each") << 40 << 1;
        QTest::newRow("three orders each") << 15 << 3;
    }
    void simultaneousQueriesMatchOneAtATime()
    {
        QFETCH(int, clientes);
        QFETCH(int, pedidosPorCliente);
        QList<Rastro> runs;
        // Each run starts from a fresh database and server, with every reply held back 20 ms so
        // that the six lanes overlap.
        for (int simultaneas : {1, 6}) {
            prepara(20);
            runs << executa(clientesDeVolume(clientes, pedidosPorCliente), simultaneas);
        }
        const Rastro &um = runs[0];
        const Rastro &seis = runs[1];
        QCOMPARE(seis.resultados.size(), clientes * pedidosPorCliente);
        QCOMPARE(seis.resultados, um.resultados);
        QCOMPARE(seis.banco, um.banco);
        QCOMPARE(seis.selecionados, um.selecionados);
        // Both outcomes appear, so the equal selections are a real check.
        QVERIFY(seis.selecionados.contains(u'0') && seis.selecionados.contains(u'1'));
        // Every client was asked, and the loop below checks, for both runs, that each was asked
        // only once.
        QCOMPARE(seis.pedidosPorCliente.size(), clientes);
        for (const Rastro &run : runs)
            for (auto it = run.pedidosPorCliente.cbegin(); it != run.pedidosPorCliente.cend(); ++it)
                QVERIFY2(it.value() == 1, qPrintable(it.key()));
    }

    // "Cancelar" while the clients are being asked: nothing more is sent, nothing is registered or
    // unselected, the export does not go on, and the verdicts that came are kept for the day.
    void cancelRegistersNothing()
    {
        // With 150 ms per reply and two lanes, 30 clients take over two seconds, so a cancel at
        // 400 ms falls in the middle of the run.
        prepara(150);
        const QString lista = clientesDeVolume(30, 1);
        bool cancelada = false;
        const Rastro rastro = executa(lista, 2, 400, &cancelada);
        QVERIFY(cancelada);
        const int pedidos = int(rastro.pedidosPorCliente.size());
        // Both lanes had started before the cancel, and not every client was reached.
        QVERIFY2(pedidos >= 2 && pedidos < 30, qPrintable(QString::number(pedidos)));
        // No results are shown after a cancel.
        QVERIFY(rastro.resultados.isEmpty());
        QCOMPARE(rastro.selecionados, QString(30, u'1'));
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM norda_ven.pedido WHERE situacao_sintegra IS NOT NULL")), 0);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM norda_fin.ocorrencia_cliente")), 0);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM norda_fin.historico_bloqueio_cliente")), 0);
        const qlonglong guardadas = count(QStringLiteral("SELECT count(*) FROM norda.cache_cadastro"));
        // The verdicts that arrived are cached, at most one per request sent.
        QVERIFY(guardadas >= 1 && guardadas < pedidos + 1);
        // Nothing is sent after the cancel.
        QTest::qWait(400);
        QCOMPARE(int(server->receivedOn(QString::fromLatin1(fakes::EdocManagerFake::path)).size()), pedidos);
        // A second run asks only about the clients without a verdict of the day.
        server->clearReceived();
        executa(lista, 6);
        // The clients cached by the cancelled run are not asked again.
        QCOMPARE(requests(), 30 - guardadas);
    }

    // When no query had a verdict, the window says why in words.
    void failedQueriesAreToldInWords_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("cgc");
        QTest::addColumn<QString>("falhas");
        // Port 1 cannot be reached, so neither of the two orders gets an answer.
        QTest::newRow("unreachable") << "UPDATE norda_nfe.parametros SET edoc_porta = 1" << habilitado
                                     << "O serviço de consulta da Sefaz (Manager eDoc) não pôde ser alcançado: "
                                        "nenhuma das 2 consultas foi respondida.";
        // The client behind both orders gets HTTP 500: one request, and both orders fail.
        QTest::newRow("every query failed") << "" << erroHttp << "Todas as 2 consultas à Sefaz falharam.";
        QTest::newRow("verdicts") << "" << habilitado << "";
    }
    void failedQueriesAreToldInWords()
    {
        QFETCH(QString, setup);
        QFETCH(QString, cgc);
        QFETCH(QString, falhas);
        if (!setup.isEmpty())
            database->exec(setup);
        // Swaps the client's CNPJ in the list SQL for the row's CNPJ.
        db::Dataset pendentes(QStringLiteral("Q_Pedidos"),
                              pedidosDoInativo(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("'J'"))
                                  .replace(inativo, cgc));
        pendentes.open();
        ui::ScopedScriptedDialogs dialogs;
        registry::TF_ConsultaClienteSefazMultiSelecao window;
        dialogs->onModal = [](QDialog *w) {
            w->show();
            return int(QDialog::Rejected);
        };
        window.gerenciaConsultaClienteSefaz(pendentes, todas(pendentes));
        const QString resumo = window.findChild<QLabel *>(QStringLiteral("lblResumoConsulta"))->text();
        // Two verdicts when the query succeeds, none otherwise.
        QVERIFY2(resumo.startsWith(falhas.isEmpty() ? QStringLiteral("Consultados: 2 ") : QStringLiteral("Consultados: 0 ")),
                 qPrintable(resumo));
        QCOMPARE(window.findChild<QLabel *>(QStringLiteral("lblFalhasConsulta"))->text(), falhas);
        // An unreachable server records no request.
        QCOMPARE(requests(), setup.isEmpty() ? 1 : 0);  // one client, asked once
    }

    void nothingToCheckShowsNothing()
    {
        // Order 1 is marked for checking but unselected, and order 2 is selected but unmarked, so
        // nothing qualifies: no window opens and no request goes out.
        db::Dataset pendentes(QStringLiteral("Q_Pedidos"), pedidosDoInativo(
            QStringLiteral("CASE WHEN sequencial_pedido = 1 THEN 0 ELSE 1 END"),
            QStringLiteral("CASE WHEN sequencial_pedido = 1 THEN 1 ELSE 0 END"), QStringLiteral("'J'")));
        pendentes.open();
        ui::ScopedScriptedDialogs dialogs;
        registry::TF_ConsultaClienteSefazMultiSelecao window;
        window.gerenciaConsultaClienteSefaz(pendentes, todas(pendentes));
        QVERIFY(dialogs->calls.isEmpty());
        QCOMPARE(requests(), 0);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM norda_ven.pedido WHERE situacao_sintegra IS NOT NULL")), 0);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM norda_fin.ocorrencia_cliente")), 0);
    }

    // Only the rows the export takes are checked: a selected order hidden by the grid's filter is not.
    void onlyTheGivenRowsAreChecked()
    {
        db::Dataset pendentes(QStringLiteral("Q_Pedidos"),
                              pedidosDoInativo(QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("'J'")));
        pendentes.open();
        ui::ScopedScriptedDialogs dialogs;
        registry::TF_ConsultaClienteSefazMultiSelecao window;
        dialogs->onModal = [](QDialog *w) {
            w->show();
            return int(QDialog::Rejected);
        };
        // Only row 1 is given; row 0 is selected but left alone.
        window.gerenciaConsultaClienteSefaz(pendentes, {1});
        QCOMPARE(requests(), 1);
        QCOMPARE(window.memPedidos()->rowCount(), 1);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM norda_ven.pedido WHERE situacao_sintegra IS NOT NULL")), 1);
        QCOMPARE(pendentes.value(0, QStringLiteral("SELECIONADO")).toInt(), 1);
        // Row 1, blocked, is unselected, while row 0 keeps its selection.
        QCOMPARE(pendentes.value(1, QStringLiteral("SELECIONADO")).toInt(), 0);
    }

    void failureOnANaturalPersonStopsTheChecks()
    {
        // A lower-case 'j' makes order 1 count as a natural person, checked without a query, while
        // order 2 still needs one.
        const QString sql = pedidosDoInativo(QStringLiteral("1"), QStringLiteral("1"),
                                             QStringLiteral("CASE WHEN sequencial_pedido = 1 THEN 'j' ELSE 'J' END"));
        // Makes writing any status for order 1 fail.
        database->exec(QStringLiteral(
            "ALTER TABLE norda_ven.pedido ADD CONSTRAINT recusa CHECK (sequencial_pedido <> 1 OR situacao_sintegra IS NULL)"));
        db::Dataset pendentes(QStringLiteral("Q_Pedidos"), sql);
        pendentes.open();
        ui::ScopedScriptedDialogs dialogs;
        registry::TF_ConsultaClienteSefazMultiSelecao window;
        dialogs->onModal = [](QDialog *w) {
            w->show();
            return int(QDialog::Rejected);
        };
        // The failure on order 1 comes out as DatabaseError and ends the whole check.
        QVERIFY_THROWS_EXCEPTION(DatabaseError, window.gerenciaConsultaClienteSefaz(pendentes, todas(pendentes)));
        // No result rows are left.
        QCOMPARE(window.memPedidos()->rowCount(), 0);
        // The client was asked about before the orders were judged; nothing of it was registered.
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM norda_fin.ocorrencia_cliente")), 0);
        QCOMPARE(count(QStringLiteral("SELECT count(*) FROM norda_ven.pedido WHERE situacao_sintegra IS NOT NULL")), 0);
    }

    void interactiveQueryOffersThePostalAddress()
    {
        // The CEP service is added to the same server, and its address is stored as the full URL,
        // scheme included.
        fakes::CepServiceFake(QStringLiteral("k")).install(*server);
        database->exec(QStringLiteral("UPDATE norda.config_norda SET cep_ws_endereco = '%1', cep_ws_chave = 'k'")
                           .arg(server->url().toString()));
        ui::ScopedScriptedDialogs dialogs;
        registry::TF_SEFAZ sefaz;
        // The script picks SP and clicks the button. If the address panel appears, it takes the
        // second, postal address and confirms, then reports the dialog's result.
        dialogs->onModal = [](QDialog *w) {
            w->show();
            w->findChild<QComboBox *>(QStringLiteral("cmbUF"))->setCurrentText(QStringLiteral("SP"));
            w->findChild<QPushButton *>(QStringLiteral("cxButton1"))->click();
            auto *postal = w->findChild<QRadioButton *>(QStringLiteral("R_endereco2"));
            if (w->findChild<QWidget *>(QStringLiteral("Panel1"))->isVisible()) {
                postal->setChecked(true);
                w->findChild<QPushButton *>(QStringLiteral("b_confirmar"))->click();
            }
            return w->result();
        };
        QCOMPARE(sefaz.ConsultaNovoCNPJ(1, habilitado), 0);
        // The postal code is shown with a hyphen.
        QCOMPARE(sefaz.findChild<QLabel *>(QStringLiteral("L_cep"))->text(), QStringLiteral("01310-100"));
        // The first choice is the reply's address with number and district; the second is the
        // postal service's, without a number.
        QCOMPARE(sefaz.findChild<QRadioButton *>(QStringLiteral("R_endereco1"))->text(),
                 QStringLiteral("AVENIDA PAULISTA, SALA 5 1000 BELA VISTA SAO PAULO-SP"));
        QCOMPARE(sefaz.findChild<QRadioButton *>(QStringLiteral("R_endereco2"))->text(),
                 QStringLiteral("AVENIDA PAULISTA BELA VISTA SAO PAULO-SP"));
        // Choosing the postal address takes its street and leaves the number empty.
        QCOMPARE(sefaz.XMLCadastro().Endereco, QStringLiteral("AVENIDA PAULISTA"));
        QCOMPARE(sefaz.XMLCadastro().Numero, QString());
        QCOMPARE(sefaz.result(), int(QDialog::Accepted));
        // The address found for a blocked taxpayer does not make it enabled.
        QCOMPARE(sefaz.ConsultaNovoCNPJ(1, inativo), 1);

        QCOMPARE(sefaz.ConsultaNovoCNPJ(1, erroHttp), 9);  // "Deseja efetuar nova consulta?" answered No
        QCOMPARE(dialogs->texts(ui::Dialogs::Kind::Question), QStringList{"Deseja efetuar nova consulta?"});
        QCOMPARE(sefaz.result(), int(QDialog::Rejected));
    }

    void releaseWithoutCheckNeedsTheRight()
    {
        ui::ScopedScriptedDialogs dialogs;
        registry::TF_ConsultaClienteSefazMultiSelecao window;
        // Without a matching employee row, the user gets a warning and the call aborts silently.
        QVERIFY_THROWS_EXCEPTION(SilentAbort, window.validarPedidosSemConsulta());
        QCOMPARE(dialogs->texts(ui::Dialogs::Kind::Warning), QStringList{"Usuário sem permissão para Liberar Romaneio"});

        // An employee row for the connected user gives the right, so the call goes on to ask for a
        // login.
        database->exec(QStringLiteral("INSERT INTO norda_rh.funcionario VALUES (1, 'Func', current_user, 1)"));
        dialogs->onModal = [](QDialog *) { return int(QDialog::Rejected); };  // the login is cancelled
        QCOMPARE(window.validarPedidosSemConsulta(), false);
        // The login it asks for is the dispatch login window.
        QCOMPARE(dialogs->calls.last().kind, ui::Dialogs::Kind::Modal);
        QCOMPARE(dialogs->calls.last().text, QStringLiteral("F_ExpedicaoLogin"));
    }
};

QTEST_MAIN(SefazTest)
#include "tst_sefaz.moc"
