// The load-level trip operations of the monitoring window against the stand-ins: the Trafegus trip
// (registrations, insert, confirmation, cancellation, its state machine) and the Ravex billed trip
// (trip, deliveries, invoices, items, re-runs after a lost answer, the all-or-nothing cancellation)
// and the Pathfind API release with its state machine.

#include "PathfindApiFake.h"
#include "RavexFixture.h"
#include "TrafegusFake.h"
#include "frame/FaultPoint.h"
#include "frame/ui/Dialogs.h"
#include "monitoring/TF_IntegracaoMonitoramentoViagens.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>
#include <memory>

using namespace norda;
using fakes::FakeReply;
using fakes::jsonReply;

namespace {

// Load 900 of company 1: vehicle ABC1D23 of owner 1, driver 50, carrier 1, orders 901 (client 1)
// and 902 (client 3), one authorised invoice per order (1234.56 and 10.00) with one item each.
const char *cargaSql = R"SQL(
INSERT INTO norda_fro.proprietario (codigo_proprietario, descricao, cnpj_cpf, id_integracao_ravex) VALUES (1, 'Frota Própria', '11.222.333/0001-44', 31);
INSERT INTO norda_fro.equipamento (codigo_equipamento, numero_placa, tipo_rodado, codigo_proprietario, id_integracao_ravex)
VALUES (1, 'ABC1D23', '01', 1, 41);
INSERT INTO norda_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES (50, 'José Motorista', '123.456.789-09'), (51, 'Ana Ajudante', '987.654.321-00');
INSERT INTO norda_rh.funcionario (codigo_funcionario, nome, id_entidade) VALUES (50, 'José Motorista', 50), (51, 'Ana Ajudante', 51);
INSERT INTO norda_ven.transportadora (sequencial_transportadora, razao_social, cgc) VALUES (1, 'Transportes Rápidos Ltda', '11.222.333/0001-44');
INSERT INTO norda_ven.romaneio (sequencial_romaneio, codigo_empresa, data_saida, codigo_veiculo, placa_veiculo, codigo_motorista,
                                sequencial_transportadora, km_final, polyline_roteirizador)
VALUES (900, 1, '2026-03-11 08:00', 1, 'ABC1D23', 50, 1, 120, 'abc~def');
UPDATE norda_ven.parametros SET codigo_pgr_padrao = 77, id_embarcador_ravex = 66 WHERE codigo_empresa = 1;
UPDATE norda_fin.cliente SET id_integracao_ravex = codigo_cliente + 200;
UPDATE norda_ven.produto SET id_integracao_ravex = sequencial_produto + 300, peso_bruto = 2.5;
INSERT INTO norda_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, codigo_representante, codigo_categoria_pedido,
                              situacao, fechado, data_emissao, sequencial_romaneio, ordem_carregamento)
VALUES (901, 1, 1, 1, 1, 'F', 1, '2026-03-10', 900, 2), (902, 1, 3, 1, 1, 'F', 1, '2026-03-10', 900, 1);
INSERT INTO norda_mat.nota_saida (id_nota_saida, codigo_empresa, sequencial_romaneio, sequencial_pedido, numero_documento, serie,
                                  uf, uf_dest, valor_total, peso_bruto, peso_liquido, quantidade_volumes)
VALUES (1, 1, 900, 901, 5001, '1', 'SP', 'SP', 1234.56, 1500.5, 1400, 12), (2, 1, 900, 902, 5002, '1', 'SP', 'SP', 10, 2.5, 2, 1);
INSERT INTO norda_nfe.nota_fiscal (id_nota_fiscal, id_nota_saida, situacao) VALUES (11, 1, 'A'), (12, 2, 'A');
INSERT INTO norda_nfe.item_nota (id_item_nota, id_nota_fiscal, sequencial_produto, unidade_medida, valor_unitario, quantidade_volumes)
VALUES (21, 11, 10, 'CX', 102.88, 12), (22, 12, 20, 'KG', 4, 2.5);
)SQL";

} // namespace

// Each test function gets a fresh RavexFixture, with the trafegus and pathfind fakes installed on
// its server and load 900 inserted from cargaSql. Buttons are pressed through opera, which builds
// a new window each time. Whatever one step leaves for the next lives only in the database and in
// the fakes.
class ViagensTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RavexFixture> f;
    // Created in init on the fixture's server and released in cleanup. pathfind and dialogs follow
    // the same lifetime.
    std::unique_ptr<fakes::TrafegusFake> trafegus;
    std::unique_ptr<fakes::PathfindApiFake> pathfind;
    // Scripted answers to dialog questions. opera sets the answer to the next question before each
    // button press.
    std::unique_ptr<ui::ScopedScriptedDialogs> dialogs;

    // Runs one button of the operations panel in a fresh window on load 900; the log.
    int tempoLimiteMs = 30000;

    // Takes a pointer to one of the window's button slots. The window is set to company 1 and load
    // 900 before show(). The single scripted answer covers a confirmation the button may ask, and
    // confirma false answers no. The result is the memo's plain text, so formatting checks must
    // read its document instead.
    QString opera(void (TF_IntegracaoMonitoramentoViagens::*botao)(), bool confirma = true) const
    {
        TF_IntegracaoMonitoramentoViagens w;
        w.integracao().tempoLimiteMs = tempoLimiteMs;
        w.integracao().vCodigoEmpresa = 1;
        w.integracao().vSequencialRomaneio = 900;
        w.show();
        (**dialogs).questionAnswers = {confirma};
        (w.*botao)();
        // An empty string means the button wrote nothing, as when a declined confirmation stops
        // it.
        return w.memoRetorno->toPlainText();
    }
    QString envia() const { return opera(&TF_IntegracaoMonitoramentoViagens::btn_EnviaClick); }
    QString resolve() const { return opera(&TF_IntegracaoMonitoramentoViagens::btnCorrigeClick); }
    QString cancela(bool confirma = true) const { return opera(&TF_IntegracaoMonitoramentoViagens::btnCancelaClick, confirma); }
    QVariant scalar(const char *sql) const { return f->scalar(QString::fromUtf8(sql)); }
    // coalesce makes a load never touched by monitoring read as state 0, the value the refusal
    // rows use for not sent.
    int status() const { return scalar("SELECT coalesce(status_monitoramento, 0) FROM norda_ven.romaneio WHERE sequencial_romaneio = 900").toInt(); }
    // Counts every request under /trafegus/, whatever the resource. Tests compare counts before
    // and after a step to show nothing left.
    qsizetype trafegusRequests() const
    {
        qsizetype n = 0;
        for (const fakes::ReceivedRequest &r : f->server.received())
            n += r.path.startsWith(QStringLiteral("/trafegus/")) ? 1 : 0;
        return n;
    }
    // Returns the last body received on exactly this path, parsed as an object. With no request
    // there it returns an empty object, so comparisons fail instead of indexing an empty list.
    QJsonObject ultimoCorpo(const QString &tail) const
    {
        const auto recebidos = f->server.receivedOn(tail);
        return recebidos.isEmpty() ? QJsonObject() : QJsonDocument::fromJson(recebidos.last().body).object();
    }

    // Registers API 8 at the trafegus fake's base URL, with the user, password and application
    // code that init gave the fake. Each resource is mapped to its path, with :id_viagem filled
    // per trip. Company 1 is switched to layout 'T'.
    void usaTrafegus() const
    {
        f->exec(QStringLiteral(
            "INSERT INTO norda_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) VALUES (8, 'Trafegus', '%1', 'tuser', 'tpass');"
            "INSERT INTO norda_mat.integracao_recurso (id_integracao_api, nome_recurso, stored_procedure) VALUES"
            " (8, 'Authenticate', '/'), (8, 'BuscarVeiculo', '/veiculos/'), (8, 'EnviarVeiculo', '/veiculos'),"
            " (8, 'BuscarMotorista', '/motoristas/'), (8, 'EnviarMotorista', '/motoristas'),"
            " (8, 'BuscarAjudante', '/ajudantes/'), (8, 'EnviarAjudante', '/ajudantes'),"
            " (8, 'BuscarTransportador', '/transportadores/'), (8, 'EnviarTransportador', '/transportadores'),"
            " (8, 'InserirViagem', '/viagens'), (8, 'AtualizarViagem', '/viagens/:id_viagem/status'),"
            " (8, 'cancelarViagem', '/viagens/:id_viagem/status');"
            "UPDATE norda.config_norda SET codigo_aplicacao_trafegus = '4711';"
            "UPDATE norda_ven.parametros SET layout_integracao = 'T', id_api_carga_trafegus = 8 WHERE codigo_empresa = 1;")
                    .arg(f->server.url(QString::fromLatin1(fakes::TrafegusFake::base)).toString()));
    }

    // The Pathfind API as company 1's service; both orders on route "R-1/2" (a "/" the path must
    // carry encoded), points P1 and P2.
    void usaPathfind() const
    {
        // API 9 uses the user, UUID and domain that init gave the pathfind fake. The point is 'P'
        // followed by the order number minus 900, so order 901 gets P1 and order 902 gets P2. The
        // release check, release and second check resources share one path.
        f->exec(QStringLiteral(
            "INSERT INTO norda_mat.integracao_api (id_integracao_api, nome, url, usuario, senha, dominio) VALUES (9, 'Pathfind', '%1', 'puser', 'puuid', 'OP1');"
            "INSERT INTO norda_mat.integracao_recurso (id_integracao_api, nome_recurso, stored_procedure) VALUES"
            " (9, 'Authenticate', '/auth'), (9, 'confirmarCarregamento', '/routes/confirm-loading'),"
            " (9, 'consultarliberacaoViagem', '/routes/:idRoute/release'), (9, 'liberarViagem', '/routes/:idRoute/release'),"
            " (9, 'consultaliberacaoViagem', '/routes/:idRoute/release'), (9, 'reverterliberacaoViagem', '/routes/:idRoute/revert');"
            "UPDATE norda_ven.parametros SET layout_integracao = 'P', id_api_carga_pathfind = 9 WHERE codigo_empresa = 1;"
            "UPDATE norda_ven.pedido SET rota_monitoramento_id = 'R-1/2', rota_monitoramento_poi = 'P' || (sequencial_pedido - 900)"
            " WHERE sequencial_romaneio = 900;")
                    .arg(f->server.url(QString::fromLatin1(fakes::PathfindApiFake::base)).toString()));
    }
    // Counts only calls under /pathfind/api/routes, so authentication requests are not taken for a
    // leak.
    qsizetype pathfindRequests() const
    {
        qsizetype n = 0;
        for (const fakes::ReceivedRequest &r : f->server.received())
            n += r.path.startsWith(QStringLiteral("/pathfind/api/routes")) ? 1 : 0;
        return n;
    }

private Q_SLOTS:
    void init()
    {
        // The fakes must be installed on the fixture's server before any test configures URLs that
        // point at it.
        f = std::make_unique<test::RavexFixture>();
        trafegus = std::make_unique<fakes::TrafegusFake>(QStringLiteral("tuser"), QStringLiteral("tpass"), QStringLiteral("4711"));
        trafegus->install(f->server);
        pathfind = std::make_unique<fakes::PathfindApiFake>(QStringLiteral("OP1"), QStringLiteral("puser"), QStringLiteral("puuid"));
        pathfind->install(f->server);
        f->exec(QString::fromUtf8(cargaSql));
        // Adds the billed-trip resources under API id 7. The :id_* placeholders are filled from
        // ids the run stores, such as the trip id for delivery paths.
        f->exec(QStringLiteral(
            "INSERT INTO norda_mat.integracao_recurso (id_integracao_api, nome_recurso, stored_procedure) VALUES"
            " (7, 'localizarViagemFaturadaIdentificador', '/viagens-faturadas/identificador/'),"
            " (7, 'enviarViagemFaturada', '/viagens-faturadas'),"
            " (7, 'localizarEntrega', '/viagens-faturadas/:id_viagem_monitoramento/entregas/:id_integracao_ravex_pedido'),"
            " (7, 'enviarEntregas', '/viagens-faturadas/:id_viagem_monitoramento/entregas'),"
            " (7, 'enviarNotasFiscais', '/viagens-faturadas/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas'),"
            " (7, 'enviarItensNotasFiscais',"
            "  '/viagens-faturadas/:id_viagem_monitoramento/entregas/:id_entrega_monitoramento/notas/:id_integracao_monitoramento_nota/itens'),"
            " (7, 'cancelarViagemFaturada', '/viagens-faturadas/:id_viagem_monitoramento/cancelar');"));
        dialogs = std::make_unique<ui::ScopedScriptedDialogs>();
    }
    void cleanup()
    {
        // Restores the default time limit and removes any fault handler, then releases objects in
        // reverse order of creation, fixture last.
        tempoLimiteMs = 30000;
        setFaultHandler({});
        dialogs.reset();
        trafegus.reset();
        pathfind.reset();
        f.reset();
    }

    // ---------------------------------------------------------------------------------------------
    // Trafegus

    void trafegusWalksTheStateMachine()
    {
        usaTrafegus();
        // Helper 51 becomes the load's second person. Transport document 777 is tied to invoice 1,
        // which belongs to order 901, so exactly one place of the trip carries it.
        f->exec("UPDATE norda_ven.romaneio SET codigo_entregador = 51 WHERE sequencial_romaneio = 900;"
                "INSERT INTO norda_fis.cte VALUES (1, 900, 777, '2026-03-11', 150.5, 1244.56, 'A');"
                "INSERT INTO norda_fis.cte_nota VALUES (1, 1)");
        QString log = envia();
        QVERIFY2(log.contains(QStringLiteral("Viagem Efetivada com sucesso!")), qPrintable(log));
        // State 2 follows a send whose trip was inserted and confirmed.
        QCOMPARE(status(), 2);
        // Each registration key was created exactly once at the fake: vehicle, driver, helper,
        // carrier and the trip of load 900.
        for (const char *chave : {"veiculo:ABC1D23", "motorista:123.456.789-09", "ajudante:987.654.321-00",
                                  "transportador:11.222.333/0001-44", "viagem:900"})
            QVERIFY2(trafegus->creations(QString::fromLatin1(chave)) == 1, chave);
        QVERIFY(!scalar("SELECT id_integracao_trafegus FROM norda_fro.equipamento WHERE codigo_equipamento = 1").isNull());
        // 2 means both the driver (50) and the helper (51) got an id stored.
        QCOMPARE(scalar("SELECT count(id_motorista_trafegus) FROM norda_rh.funcionario").toInt(), 2);
        const QString viagem = scalar("SELECT id_viagem_trafegus FROM norda_ven.romaneio WHERE sequencial_romaneio = 900").toString();
        // The trip's status at the peer is 1 after the send and becomes 2 after the cancellation
        // below.
        QCOMPARE(trafegus->tripStatus(viagem), 1);
        // Every request carries the application code and basic authentication; path values encoded.
        for (const fakes::ReceivedRequest &r : f->server.received())
            if (r.path.startsWith(QStringLiteral("/trafegus/")))
                QCOMPARE(r.header("X-App-Trafegus"), QByteArray("4711"));
        // The slash in the carrier's document is sent as %2F inside the path segment, and that
        // lookup happens once.
        QCOMPARE(f->server.receivedOn(QStringLiteral("/trafegus/api/transportadores/11.222.333%2F0001-44")).size(), 1);

        // The trip document: members, value without grouping, places by loading order, offsets.
        const QJsonObject doc = ultimoCorpo(QStringLiteral("/trafegus/api/viagens")).value("viagem").toArray().first().toObject();
        QStringList membros = doc.keys();
        QStringList esperados{"viag_codigo_externo", "viag_ttra_codigo", "viag_pgpg_codigo", "documento_transportador",
                              "viag_valor_carga", "veiculos", "motoristas", "viag_previsao_inicio", "viag_previsao_fim",
                              "coordenadas", "origem", "locais", "destino"};
        membros.sort();
        esperados.sort();
        QCOMPARE(membros, esperados);
        // Money is sent as text with a dot and no thousands grouping.
        QCOMPARE(doc.value("viag_valor_carga").toString(), QStringLiteral("1244.56"));
        QCOMPARE(doc.value("viag_ttra_codigo").toString(), QStringLiteral("1"));
        QCOMPARE(doc.value("viag_pgpg_codigo").toString(), QStringLiteral("77"));
        // There is one place per order, ordered by ordem_carregamento. Order 902 (loading order 1)
        // comes first and order 901 (loading order 2) is at index 1, so that is the place with the
        // transport document.
        QCOMPARE(doc.value("locais").toArray().size(), 2);
        // Only client 1's place has a transport document, with its invoice.
        const QJsonObject bomCorte = doc.value("locais").toArray().at(1).toObject();
        QCOMPARE(bomCorte.value("vloc_descricao").toString(), QStringLiteral("Bom Corte"));
        const QJsonObject cte = bomCorte.value("conhecimentos").toArray().first().toObject();
        QCOMPARE(cte.value("vlco_numero").toString(), QStringLiteral("777"));
        QCOMPARE(cte.value("vlco_valor").toString(), QStringLiteral("150.5"));
        QCOMPARE(cte.value("notas_fiscais").toArray().first().toObject().value("vnfi_numero").toString(), QStringLiteral("5001"));
        QVERIFY(!doc.value("locais").toArray().at(0).toObject().contains("conhecimentos"));

        // The registration and status bodies.
        QCOMPARE(ultimoCorpo(QStringLiteral("/trafegus/api/veiculos")),
                 (QJsonObject{{"veiculo", QJsonArray{QJsonObject{{"placa", "ABC1D23"}, {"tipo_veiculo", "3"}}}}}));
        QCOMPARE(ultimoCorpo(QStringLiteral("/trafegus/api/motoristas")),
                 (QJsonObject{{"motorista", QJsonArray{QJsonObject{{"cpf_motorista", "123.456.789-09"}, {"nome", "José Motorista"}}}}}));
        QCOMPARE(ultimoCorpo(QStringLiteral("/trafegus/api/transportadores")),
                 (QJsonObject{{"transportador", QJsonArray{QJsonObject{{"documento_transportador", "11.222.333/0001-44"},
                                                                       {"tipo_pessoa", "pjur"},
                                                                       {"nome", "Transportes Rápidos Ltda"},
                                                                       {"razao_social", "Transportes Rápidos Ltda"}}}}}));
        QCOMPARE(doc.value("destino").toObject().value("vloc_descricao").toString(), QStringLiteral("Zé Carnes"));
        // Accepts an ISO 8601 timestamp with milliseconds and either Z or a numeric offset.
        QVERIFY(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}(Z|[+-]\\d\\d:\\d\\d)$"))
                    .match(doc.value("viag_previsao_inicio").toString())
                    .hasMatch());

        // The refusals of each state, then the cancellation.
        QVERIFY(envia().contains(QStringLiteral("Atenção Viagem Enviada!")));
        QVERIFY(resolve().contains(QStringLiteral("Viagem Efetivada com sucesso!")) == false);
        const qsizetype antes = trafegusRequests();
        // Declining the cancellation question ends the button with an empty log and no request.
        QVERIFY(cancela(false).isEmpty());
        QCOMPARE(trafegusRequests(), antes);
        // A confirmed cancellation moves the load to state 3. Every button then answers with a
        // refusal.
        QVERIFY(cancela().contains(QStringLiteral("Viagem Cancelada com sucesso!")));
        QCOMPARE(status(), 3);
        QCOMPARE(trafegus->tripStatus(viagem), 2);
        QVERIFY(cancela().contains(QStringLiteral("Atenção, Viagem Cancelada")));
        QVERIFY(envia().contains(QStringLiteral("Atenção Viagem Cancelada")));
        QVERIFY(resolve().contains(QStringLiteral("Atenção Viagem Cancelada")));
    }

    // The trip insert (no lookup at Trafegus) against a stand-in that serves it and loses or spoils
    // the answer, or refuses it first: one trip at the peer, its id stored once, and a load whose
    // trip may exist is not sent again unless the user says so.
    void trafegusTripAnswerLostOrRefused_data()
    {
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<bool>("served");
        // The three served rows use replaceNextAnswer, so the fake creates the trip but the client
        // gets a dropped connection, an answer without cod_viagem, or one held 600 ms. The last
        // row scripts a 500 before creation, so no trip exists.
        QTest::newRow("served, connection dropped") << FakeReply{201, {}, {}, 0, true} << true;
        QTest::newRow("served, answer without id") << jsonReply(201, R"({"status":"ok"})") << true;
        QTest::newRow("served, answer too late") << FakeReply{201, R"({"cod_viagem":77})", {}, 600, false} << true;
        QTest::newRow("500, then 201") << FakeReply{500, "Internal Server Error", {}, 0, false} << false;
    }
    void trafegusTripAnswerLostOrRefused()
    {
        QFETCH(FakeReply, reply);
        QFETCH(bool, served);
        usaTrafegus();
        if (served)
            trafegus->replaceNextAnswer(QStringLiteral("viagem"), reply);
        else
            trafegus->script(QStringLiteral("viagem"), reply);
        // 250 ms is below the 600 ms hold of the late row. It is restored right after so that the
        // later sends use the default.
        tempoLimiteMs = 250;
        const QString log = envia();
        tempoLimiteMs = 30000;
        QVERIFY2(log.contains(QStringLiteral("Atenção! Falha no Envio de Viagem - ")), qPrintable(log));
        QVERIFY(!log.contains(QStringLiteral("Viagem enviado com sucesso!")));
        // Every row sends exactly one insert request, so there is no retry within the run.
        QCOMPARE(f->server.receivedOn(QStringLiteral("/trafegus/api/viagens")).size(), 1);
        QCOMPARE(trafegus->creations(QStringLiteral("viagem:900")), served ? 1 : 0);
        QCOMPARE(status(), 0);
        QVERIFY(scalar("SELECT id_viagem_trafegus FROM norda_ven.romaneio WHERE sequencial_romaneio = 900").isNull());
        // Only served rows are reported as unknown outcome and leave a ROMANEIO row in state 'I'.
        // Every row leaves exactly one pending log line.
        QCOMPARE(log.contains(QStringLiteral("Resultado desconhecido")), served);
        QCOMPARE(scalar("SELECT count(*) FROM norda_mat.integracao_log WHERE resolve_integracao = 1"
                        " AND identificador LIKE '%Envio de Viagem Pendente%'").toInt(),
                 1);
        QCOMPARE(scalar("SELECT count(*) FROM norda_ven.envio_monitoramento WHERE objeto = 'ROMANEIO' AND chave = 900"
                        " AND estado = 'I'").toInt(),
                 served ? 1 : 0);

        // 400 ms covers the 350 ms left of the 600 ms hold past the 250 ms limit, so the late
        // answer is gone before the next window sends.
        QTest::qWait(served ? 400 : 0);
        QString segundo;
        if (served) {
            // Answering no to the resend question keeps one insert request and logs that load 900
            // was not sent again.
            segundo = opera(&TF_IntegracaoMonitoramentoViagens::btn_EnviaClick, false);
            QVERIFY2(segundo.contains(QStringLiteral("O romaneio 900 não foi enviado novamente")), qPrintable(segundo));
            QCOMPARE(f->server.receivedOn(QStringLiteral("/trafegus/api/viagens")).size(), 1);
            QCOMPARE((**dialogs).texts(ui::Dialogs::Kind::Question).last(),
                     QStringLiteral("O envio anterior pode ter chegado ao serviço. Enviar novamente?"));
        }
        // Agreeing sends the trip again. A served row ends with two trips at the fake, the 500 row
        // with one; both end in state 2 with the unknown-outcome row removed.
        segundo = envia();  // agreed
        QVERIFY2(segundo.contains(QStringLiteral("Viagem Efetivada com sucesso!")), qPrintable(segundo));
        QCOMPARE(trafegus->creations(QStringLiteral("viagem:900")), served ? 2 : 1);
        QCOMPARE(status(), 2);
        QCOMPARE(scalar("SELECT count(*) FROM norda_ven.envio_monitoramento").toInt(), 0);
    }

    // A lookup whose success status comes with an answer that cannot be read is a failure.
    void trafegusUnreadableLookupIsNoSuccess()
    {
        usaTrafegus();
        // A 200 whose body is HTML must not count as the vehicle lookup succeeding.
        trafegus->script(QStringLiteral("buscaVeiculo"), FakeReply{200, "<html>manutenção</html>", {}, 0, false});
        const QString log = envia();
        QVERIFY2(log.contains(QStringLiteral("Atenção! Falha na Busca de Veículo - ")), qPrintable(log));
        // No concluded row for the lookup, and at least one row left for Resolve.
        QCOMPARE(scalar("SELECT count(*) FROM norda_mat.integracao_log WHERE identificador LIKE 'BuscarVeiculo%'"
                        " AND situacao = 'Integração Concluida'").toInt(),
                 0);
        QVERIFY(scalar("SELECT count(*) FROM norda_mat.integracao_log WHERE identificador LIKE 'BuscarVeiculo%'"
                       " AND resolve_integracao = 1").toInt() >= 1);
    }

    // The service's text is shown as text: markup in a failure's answer paints nothing.
    void logShowsTheAnswerAsText()
    {
        const QByteArray html = R"(<span style="color:#00aa00">Tudo certo</span><b>ok</b>)";
        // The billed-trip lookup fails with a 502 whose body is colored markup, which the log
        // would paint if it were inserted as rich text.
        f->ravex.script(QStringLiteral("localizarViagemFaturada"), FakeReply{502, html, {{"Content-Type", "text/html"}}, 0, false});
        TF_IntegracaoMonitoramentoViagens w;
        w.integracao().vCodigoEmpresa = 1;
        w.integracao().vSequencialRomaneio = 900;
        w.show();
        w.btn_EnviaClick();
        const QString texto = w.memoRetorno->toPlainText();
        // The raw tags appear in the plain text, so the answer was inserted as text, not parsed.
        QVERIFY2(texto.contains(QString::fromUtf8(html)), qPrintable(texto));
        // Every fragment holding the answer is in the failure's red.
        int fragmentos = 0;
        // Walks every fragment of every block. Exactly one holds the answer's words, and its
        // foreground is red.
        for (QTextBlock b = w.memoRetorno->document()->begin(); b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().text().contains(QStringLiteral("Tudo certo"))) {
                    ++fragmentos;
                    QCOMPARE(it.fragment().charFormat().foreground().color(), QColor(Qt::red));
                }
        QCOMPARE(fragmentos, 1);
    }

    void trafegusRefusals_data()
    {
        // Each row gives the load's starting state, the button and the refusal text expected.
        QTest::addColumn<int>("estado");
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("envia agendada") << 1 << "Envia" << "Atenção Viagem Agendada, utilize a opção resolve!";
        QTest::newRow("resolve nao enviada") << 0 << "Resolve" << "Atenção, viagem não enviada, utilize o botão Envia";
        QTest::newRow("resolve cancelada") << 3 << "Resolve" << "Atenção Viagem Cancelada";
        QTest::newRow("cancela cancelada") << 3 << "Cancela" << "Atenção, Viagem Cancelada";
        QTest::newRow("envia enviada") << 2 << "Envia" << "Atenção Viagem Enviada!";
    }
    void trafegusRefusals()
    {
        QFETCH(int, estado);
        QFETCH(QString, acao);
        QFETCH(QString, mensagem);
        usaTrafegus();
        // A trip id is set together with the state, so each refusal depends only on
        // status_monitoramento.
        f->exec(QStringLiteral("UPDATE norda_ven.romaneio SET status_monitoramento = %1, id_viagem_trafegus = 5 WHERE sequencial_romaneio = 900").arg(estado));
        const QString log = acao == u"Envia" ? envia() : acao == u"Resolve" ? resolve() : cancela();
        QVERIFY2(log.contains(mensagem), qPrintable(log));
        // No request leaves and the state is unchanged.
        QCOMPARE(trafegusRequests(), 0);
        QCOMPARE(status(), estado);
    }

    void trafegusConfirmationRetriedByResolve()
    {
        usaTrafegus();
        // The status update is answered with a body that does not confirm it. The send stops at
        // state 1: trip inserted, confirmation pending.
        trafegus->script(QStringLiteral("statusViagem"), jsonReply(200, R"({"status":"ok"})"));
        const QString log = envia();
        QVERIFY2(!log.contains(QStringLiteral("Viagem Efetivada com sucesso!")), qPrintable(log));
        QCOMPARE(status(), 1);
        QVERIFY(resolve().contains(QStringLiteral("Viagem Efetivada com sucesso!")));
        QCOMPARE(status(), 2);
        // Resolve confirms the trip already inserted and does not insert another.
        QCOMPARE(trafegus->creations(QStringLiteral("viagem:900")), 1);
        // The trip complete, a further Resolve has nothing to do and says so.
        QCOMPARE(resolve().trimmed(), QStringLiteral("Resolve: nada a fazer neste passo."));
    }

    void trafegusErrorBodyIsNoId()
    {
        // A refusal carrying "codigo" (the error's code) is no vehicle id: nothing is stored, no trip.
        usaTrafegus();
        // A 400 whose body has a numeric codigo beside the error list.
        trafegus->script(QStringLiteral("veiculo"), jsonReply(400, R"({"codigo":77,"error":[{"mensagem":"placa inválida"}]})"));
        const QString log = envia();
        // The log shows the error list from the answer.
        QVERIFY2(log.contains(QStringLiteral("Falha! [{\"mensagem\":\"placa inválida\"}]")), qPrintable(log));
        QVERIFY(scalar("SELECT id_integracao_trafegus FROM norda_fro.equipamento WHERE codigo_equipamento = 1").isNull());
        QCOMPARE(trafegus->creations(QStringLiteral("viagem:900")), 0);
        // One pending row for the vehicle, marked as pending on the client side.
        QCOMPARE(scalar("SELECT count(*) FROM norda_mat.integracao_log WHERE resolve_integracao = 1"
                        " AND identificador LIKE 'Envio de Veículo Pendente%' AND situacao = 'Integração Pendente (Cliente)'").toInt(), 1);
    }

    void trafegusRequestsThatShouldNotLeave_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("mensagem");
        // A lowercase 'c' is still taken as a cancelled load.
        QTest::newRow("cancelada minuscula") << "UPDATE norda_ven.romaneio SET situacao = 'c'"
                                             << "Atenção, romaneio cancelado ou sem notas fiscais: nada foi enviado.";
        QTest::newRow("sem codigo de aplicacao") << "UPDATE norda.config_norda SET codigo_aplicacao_trafegus = NULL"
                                                 << "Atenção, código de aplicação Trafegus não parametrizado";
    }
    void trafegusRequestsThatShouldNotLeave()
    {
        QFETCH(QString, sql);
        QFETCH(QString, mensagem);
        usaTrafegus();
        // Each row's SQL alone must stop the send before any request.
        f->exec(sql);
        QVERIFY(envia().contains(mensagem));
        QCOMPARE(trafegusRequests(), 0);
        QCOMPARE(status(), 0);
    }

    void trafegusDriverWithoutCpfGoesWithoutHim()
    {
        usaTrafegus();
        // Without a CPF the driver is not registered at all.
        f->exec("UPDATE norda_ven.entidade SET cpf_cnpj = NULL WHERE id_entidade = 50");
        QVERIFY(envia().contains(QStringLiteral("Viagem Efetivada com sucesso!")));
        for (const fakes::ReceivedRequest &r : f->server.received())
            QVERIFY2(!r.path.contains(QStringLiteral("/motoristas")), qPrintable(r.path));
        const QJsonObject doc = ultimoCorpo(QStringLiteral("/trafegus/api/viagens")).value("viagem").toArray().first().toObject();
        // The trip is still sent, with an empty motoristas list.
        QCOMPARE(doc.value("motoristas").toArray().size(), 0);
    }

    void trafegusTripIdThatCannotBeStoredIsLogged()
    {
        usaTrafegus();
        // The load disappears from under the write-back: the failure row keeps Trafegus' trip id.
        f->exec("CREATE FUNCTION norda_ven.recusa_teste() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'bloqueado'; END $$;"
                "CREATE TRIGGER recusa BEFORE UPDATE OF id_viagem_trafegus ON norda_ven.romaneio FOR EACH ROW"
                " EXECUTE FUNCTION norda_ven.recusa_teste()");
        envia();
        QCOMPARE(status(), 0);
        // The failure log row keeps, in json_retorno, the trip id the fake returned, and the load
        // stays at state 0.
        QVERIFY(scalar("SELECT count(*) FROM norda_mat.integracao_log WHERE resolve_integracao = 1"
                       " AND json_retorno LIKE '%cod_viagem: 5%'").toInt() >= 1);
    }

    // ---------------------------------------------------------------------------------------------
    // Pathfind API

    void pathfindWalksTheStateMachine()
    {
        usaPathfind();
        QString log = envia();
        // Envia confirms loading and sends the release, leaving state 2.
        QVERIFY2(log.contains(QStringLiteral("Liberação de Viagem enviada, utilize o botão Resolve")), qPrintable(log));
        QCOMPARE(status(), 2);
        // Both points of the route are confirmed, in the order P1, P2.
        QCOMPARE(pathfind->confirmedPois(QStringLiteral("R-1/2")), (QStringList{"P1", "P2"}));
        // The route id's slash is encoded in the release path, and the release is sent once.
        QCOMPARE(f->server.receivedOn(QStringLiteral("/pathfind/api/routes/R-1%2F2/release")).size(), 1);
        // In state 2, Envia and Cancela refuse. Resolve checks the release and moves the load to
        // 3.
        QVERIFY(envia().contains(QStringLiteral("Viagem em Liberação, utilize a opção Resolve")));
        QVERIFY(cancela().contains(QStringLiteral("Atenção viagem não liberada!")));
        QVERIFY(resolve().contains(QStringLiteral("Processo de Liberação de Viagem Concluído")));
        QCOMPARE(status(), 3);
        QVERIFY(envia().contains(QStringLiteral("Viagem Liberada")));
        QVERIFY(resolve().contains(QStringLiteral("Viagem Liberada")));
        // From state 3 Cancela reverts the release and returns to 0, where Resolve refuses.
        QVERIFY(cancela().contains(QStringLiteral("Liberação de Viagem Cancelada")));
        QCOMPARE(status(), 0);
        QVERIFY(resolve().contains(QStringLiteral("Atenção, viagem não enviada, utilize o botão Envia")));
        // Loading was confirmed only once in the whole walk, and no step left a pending row.
        QCOMPARE(pathfind->creations(QStringLiteral("confirma:R-1/2")), 1);
        QCOMPARE(scalar("SELECT count(*) FROM norda_mat.integracao_log WHERE resolve_integracao = 1").toInt(), 0);
    }

    void pathfindStepFailures_data()
    {
        // Each row gives the starting state, the button and the fake family to script (empty means
        // none), with that family's status and body. It also gives the final state, the message
        // and the number of pending log rows.
        QTest::addColumn<int>("estado");
        QTest::addColumn<QString>("acao");
        QTest::addColumn<QString>("familia");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QByteArray>("corpo");
        QTest::addColumn<int>("estadoFinal");
        QTest::addColumn<QString>("mensagem");
        QTest::addColumn<int>("linhasFalha");
        QTest::newRow("confirmacao 500") << 0 << "Envia" << "confirma" << 500 << QByteArray("{}") << 0
                                         << "Atenção! Falha na Confirmação do Carregamento de Pedidos" << 1;
        // A 200 with an empty body is still a failed release. State 1 records that loading was
        // confirmed but the release is not.
        QTest::newRow("liberacao 200") << 0 << "Envia" << "libera" << 200 << QByteArray("{}") << 1
                                       << "Atenção! Falha na Liberação da Viagem" << 1;
        // From state 1 Resolve sends the release again with the fake's default answers, reaching
        // state 2.
        QTest::newRow("nova liberacao") << 1 << "Resolve" << "" << 0 << QByteArray() << 2 << "Liberação de Viagem enviada" << 0;
        // RUNNING keeps state 2 without a failure row. A body without status counts as a failure.
        QTest::newRow("consulta pendente") << 2 << "Resolve" << "consulta" << 200 << QByteArray(R"({"status":"RUNNING"})") << 2
                                           << "Processo de Liberação Viagem pendente no Pathfind" << 0;
        QTest::newRow("consulta sem status") << 2 << "Resolve" << "consulta" << 200 << QByteArray(R"({"x":1})") << 2
                                             << "Atenção! Falha na Liberação da Viagem" << 1;
        // A 409 on the revert is shown with its status code and body, and state 3 is kept.
        QTest::newRow("reversao recusada") << 3 << "Cancela" << "reverte" << 409 << QByteArray(R"({"status":"LOCKED"})") << 3
                                           << "statuscode: 409 error: {\"status\":\"LOCKED\"}" << 1;
        QTest::newRow("reversao sem status") << 3 << "Cancela" << "reverte" << 400 << QByteArray(R"({"x":1})") << 3
                                             << "Atenção! Falha no Cancelamento da Liberação da Viagem" << 1;
    }
    void pathfindStepFailures()
    {
        QFETCH(int, estado);
        QFETCH(QString, acao);
        QFETCH(QString, familia);
        QFETCH(int, httpStatus);
        QFETCH(QByteArray, corpo);
        QFETCH(int, estadoFinal);
        QFETCH(QString, mensagem);
        QFETCH(int, linhasFalha);
        usaPathfind();
        f->exec(QStringLiteral("UPDATE norda_ven.romaneio SET status_monitoramento = %1").arg(estado));
        if (!familia.isEmpty())
            pathfind->script(familia, jsonReply(httpStatus, corpo));
        const QString log = acao == u"Envia" ? envia() : acao == u"Resolve" ? resolve() : cancela();
        QVERIFY2(log.contains(mensagem), qPrintable(log));
        QCOMPARE(status(), estadoFinal);
        QCOMPARE(scalar("SELECT count(*) FROM norda_mat.integracao_log WHERE resolve_integracao = 1").toInt(), linhasFalha);
    }

    void pathfindSendsOnlyTheFirstRoute()
    {
        usaPathfind();
        // Order 902 moves to another route, R-9.
        f->exec("UPDATE norda_ven.pedido SET rota_monitoramento_id = 'R-9' WHERE sequencial_pedido = 902");
        const QString log = envia();
        QVERIFY2(log.contains(QStringLiteral("Atenção, ponto P2 da rota R-9 não enviado")), qPrintable(log));
        // Only the first route's point is confirmed. R-9 gets no confirmation and is reported as
        // not sent.
        QCOMPARE(pathfind->confirmedPois(QStringLiteral("R-1/2")), QStringList{"P1"});
        QCOMPARE(pathfind->creations(QStringLiteral("confirma:R-9")), 0);
    }

    void pathfindValidation_data()
    {
        QTest::addColumn<QString>("sql");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("pedido sem rota") << "UPDATE norda_ven.pedido SET rota_monitoramento_id = NULL WHERE sequencial_pedido = 902"
                                         << "Atenção, pedido 902 não possui id de monitoramento informado";
        QTest::newRow("sem poi") << "UPDATE norda_ven.pedido SET rota_monitoramento_poi = NULL"
                                 << "Atenção, pedido  não possui poi de monitoramento informado";
        QTest::newRow("sem api") << "UPDATE norda_ven.parametros SET id_api_carga_pathfind = NULL"
                                 << "Atenção, API para comunicação com sistema de monitoramento não parametrizada";
    }
    void pathfindValidation()
    {
        QFETCH(QString, sql);
        QFETCH(QString, mensagem);
        usaPathfind();
        f->exec(sql);
        QVERIFY(envia().contains(mensagem));
        // Every validation stops before any route request and leaves state 0.
        QCOMPARE(pathfindRequests(), 0);
        QCOMPARE(status(), 0);
    }

    // ---------------------------------------------------------------------------------------------
    // Ravex billed trip

    void billedTripRegistersEverythingOnce()
    {
        const QString log = envia();
        QVERIFY2(log.contains(QStringLiteral("Notas Fiscal Concluída")), qPrintable(log));
        // 1001 is the trip id used in the paths below. 201 and 203 are the clients' integration
        // ids from cargaSql, codigo_cliente + 200 for clients 1 and 3.
        for (const char *chave : {"viagemFaturada:900", "entrega:1001/201/1", "entrega:1001/203/2"})
            QVERIFY2(f->ravex.creations(QString::fromLatin1(chave)) == 1, chave);
        // Ids are stored for 2 deliveries, 2 invoices and 2 items.
        QCOMPARE(scalar("SELECT count(id_entrega_monitoramento) FROM norda_ven.pedido WHERE sequencial_romaneio = 900").toInt(), 2);
        QCOMPARE(scalar("SELECT count(id_integracao_monitoramento) FROM norda_nfe.nota_fiscal").toInt(), 2);
        QCOMPARE(scalar("SELECT count(id_integracao_monitoramento) FROM norda_nfe.item_nota").toInt(), 2);
        // Each invoice under its own order's delivery, each item under its own invoice.
        QCOMPARE(scalar("SELECT count(*) FROM norda_ven.pedido p JOIN norda_mat.nota_saida n ON n.sequencial_pedido = p.sequencial_pedido"
                        " JOIN norda_nfe.nota_fiscal nf ON nf.id_nota_saida = n.id_nota_saida").toInt(), 2);
        // Collects the path of every request the server received.
        const QStringList caminhos = [this] {
            QStringList out;
            for (const fakes::ReceivedRequest &r : f->server.received())
                out << r.path;
            return out;
        }();
        const QString e901 = scalar("SELECT id_entrega_monitoramento FROM norda_ven.pedido WHERE sequencial_pedido = 901").toString();
        const QString n11 = scalar("SELECT id_integracao_monitoramento FROM norda_nfe.nota_fiscal WHERE id_nota_fiscal = 11").toString();
        // Order 901's invoice is posted under its own delivery, and its item under that invoice's
        // id.
        QVERIFY(caminhos.contains(QStringLiteral("/ravex/api/viagens-faturadas/1001/entregas/%1/notas").arg(e901)));
        QVERIFY(caminhos.contains(QStringLiteral("/ravex/api/viagens-faturadas/1001/entregas/%1/notas/%2/itens").arg(e901, n11)));

        // Bodies: the Parts' members, money with "." and no grouping.
        const QJsonObject trip = ultimoCorpo(QStringLiteral("/ravex/api/viagens-faturadas"));
        // The trip, invoice, delivery and item bodies have exactly 28, 20, 14 and 12 members.
        QCOMPARE(trip.size(), 28);
        // 1244.56 is 1234.56 + 10.00, the two invoices' totals. 1503 is 1500.5 + 2.5, their gross
        // weights from nota_saida.
        QCOMPARE(trip.value("valor").toString(), QStringLiteral("1244.56"));
        QCOMPARE(trip.value("pesoBrutoTotal").toString(), QStringLiteral("1503"));
        // The shipper id comes from parametros.id_embarcador_ravex (66), and the start estimate is
        // in UTC.
        QCOMPARE(trip.value("embarcadorId").toString(), QStringLiteral("66"));
        QVERIFY(trip.value("estimativaInicio").toString().endsWith(u'Z'));
        const QJsonObject nota = ultimoCorpo(QStringLiteral("/ravex/api/viagens-faturadas/1001/entregas/%1/notas").arg(e901));
        QCOMPARE(nota.value("valor").toString(), QStringLiteral("1234.56"));
        // This load has no transport document, so the invoice body leaves numeroCte out.
        QVERIFY(!nota.contains("numeroCte"));
        QCOMPARE(nota.size(), 20);
        const QJsonObject entrega = ultimoCorpo(QStringLiteral("/ravex/api/viagens-faturadas/1001/entregas"));
        QCOMPARE(entrega.size(), 14);
        // cubagem is a JSON number, not text, and with no scheduling the date is null.
        QVERIFY(entrega.value("cubagem").isDouble());
        QVERIFY(entrega.value("agendamentoDataHora").isNull());
        const QJsonObject item = ultimoCorpo(QStringLiteral("/ravex/api/viagens-faturadas/1001/entregas/%1/notas/%2/itens").arg(e901, n11));
        QCOMPARE(item.size(), 12);
        QCOMPARE(item.value("pesoBruto").toString(), QStringLiteral("30"));  // 12 boxes of 2.5 kg
        QCOMPARE(item.value("valorUnitario").toString(), QStringLiteral("102.88"));
        // 310 is product 10 + 300, from the UPDATE of produto in cargaSql.
        QCOMPARE(item.value("produtoId").toString(), QStringLiteral("310"));

        // A second run sends nothing new.
        QVERIFY(envia().contains(QStringLiteral("Notas Fiscal Concluída")));
        // A second run creates nothing: every count the fake keeps is still 1.
        for (auto it = f->ravex.creationCounts().constBegin(); it != f->ravex.creationCounts().constEnd(); ++it)
            QVERIFY2(it.value() == 1, qPrintable(it.key()));
    }

    // Two orders of one client on the load: each gets its own delivery (the client's lookup finds
    // the first order's, which is not adopted), and each invoice goes under its own order's.
    void ordersOfOneClientGetTheirOwnDeliveries()
    {
        // Both orders now belong to client 1, so both delivery keys carry 201 and differ only in
        // their last segment.
        f->exec("UPDATE norda_ven.pedido SET codigo_cliente = 1 WHERE sequencial_pedido = 902");
        const QString log = envia();
        QVERIFY2(log.contains(QStringLiteral("Notas Fiscal Concluída")), qPrintable(log));
        // The client's lookup result for order 901 is not adopted for 902.
        QVERIFY(!log.contains(QStringLiteral("já está integrado com Ravex")));
        QCOMPARE(f->ravex.creations(QStringLiteral("entrega:1001/201/1")), 1);
        QCOMPARE(f->ravex.creations(QStringLiteral("entrega:1001/201/2")), 1);
        const QString e901 = scalar("SELECT id_entrega_monitoramento FROM norda_ven.pedido WHERE sequencial_pedido = 901").toString();
        const QString e902 = scalar("SELECT id_entrega_monitoramento FROM norda_ven.pedido WHERE sequencial_pedido = 902").toString();
        QVERIFY(!e901.isEmpty() && !e902.isEmpty() && e901 != e902);
        // Invoice 5001 goes under order 901's delivery and 5002 under order 902's.
        QCOMPARE(ultimoCorpo(QStringLiteral("/ravex/api/viagens-faturadas/1001/entregas/%1/notas").arg(e901)).value("numero").toString(),
                 QStringLiteral("5001"));
        QCOMPARE(ultimoCorpo(QStringLiteral("/ravex/api/viagens-faturadas/1001/entregas/%1/notas").arg(e902)).value("numero").toString(),
                 QStringLiteral("5002"));
        // Each delivery carries its own order's sequence and weights.
        const auto entregas = f->server.receivedOn(QStringLiteral("/ravex/api/viagens-faturadas/1001/entregas"));
        QCOMPARE(entregas.size(), 2);
        // The deliveries' gross weights, 1500.5 and 2.5, are the nota_saida weights of invoices 1
        // and 2.
        QCOMPARE(QJsonDocument::fromJson(entregas.at(0).body).object().value("pesoBruto").toString(), QStringLiteral("1500.5"));
        QCOMPARE(QJsonDocument::fromJson(entregas.at(1).body).object().value("pesoBruto").toString(), QStringLiteral("2.5"));
        // A second run adopts nothing wrong and sends nothing.
        QVERIFY(envia().contains(QStringLiteral("Notas Fiscal Concluída")));
        for (auto it = f->ravex.creationCounts().constBegin(); it != f->ravex.creationCounts().constEnd(); ++it)
            QVERIFY2(it.value() == 1, qPrintable(it.key()));
        // The second run keeps the delivery id order 902 got the first time.
        QCOMPARE(scalar("SELECT id_entrega_monitoramento FROM norda_ven.pedido WHERE sequencial_pedido = 902").toString(), e902);
    }

    // The second order's delivery answer is lost: the client's lookup cannot tell it apart, so the
    // load is "outcome unknown" rather than sent a third delivery.
    void lostDeliveryOfASecondOrderOfTheClientIsUnknown()
    {
        f->exec("UPDATE norda_ven.pedido SET codigo_cliente = 1 WHERE sequencial_pedido = 902");
        // Order 901 already has a delivery id, so only order 902's delivery is sent. The fake
        // registers it and loses the answer.
        f->exec("UPDATE norda_ven.pedido SET id_entrega_monitoramento = 5555 WHERE sequencial_pedido = 901");
        f->ravex.loseNextAnswer(QStringLiteral("entrega"));
        // Answers no to any question, so nothing is resent.
        const QString log = opera(&TF_IntegracaoMonitoramentoViagens::btn_EnviaClick, false);
        QVERIFY2(log.contains(QStringLiteral("Resultado desconhecido")), qPrintable(log));
        // One unknown-outcome row for the load instead of a third delivery.
        QCOMPARE(scalar("SELECT count(*) FROM norda_ven.envio_monitoramento WHERE objeto = 'ROMANEIO' AND estado = 'I'").toInt(), 1);
        QVERIFY(opera(&TF_IntegracaoMonitoramentoViagens::btn_EnviaClick, false).contains(QStringLiteral("não foi enviado novamente")));
        // A second declined run still leaves a single creation for that delivery.
        QCOMPARE(f->ravex.creations(QStringLiteral("entrega:1001/201/2")), 1);
    }

    void billedTripRerunAfterLostAnswer_data()
    {
        QTest::addColumn<QString>("familia");
        QTest::newRow("viagem") << "viagemFaturada";
        QTest::newRow("entrega") << "entrega";
    }
    void billedTripRerunAfterLostAnswer()
    {
        QFETCH(QString, familia);
        // Ravex registers, but its answer is lost: the next run finds the record, stores its id and
        // does not register it again.
        f->ravex.loseNextAnswer(familia);
        const QString primeira = envia();
        // The first run stops short of the success line after the lost answer.
        QVERIFY(!primeira.contains(QStringLiteral("Notas Fiscal Concluída")));
        const QString segunda = envia();
        QVERIFY2(segunda.contains(QStringLiteral("Notas Fiscal Concluída")), qPrintable(segunda));
        // After the second run, no record at the fake was created twice.
        for (auto it = f->ravex.creationCounts().constBegin(); it != f->ravex.creationCounts().constEnd(); ++it)
            QVERIFY2(it.value() == 1, qPrintable(it.key()));
    }

    void failedDeliveryStopsTheRun()
    {
        // A 200 whose body says success false counts as a failed delivery.
        f->ravex.script(QStringLiteral("entrega"), jsonReply(200, R"({"success":false,"message":"ponto inválido"})"));
        const QString log = envia();
        QVERIFY2(log.contains(QStringLiteral("ponto inválido")), qPrintable(log));
        QVERIFY(!log.contains(QStringLiteral("já está integrado com Ravex")));
        QVERIFY(!log.contains(QStringLiteral("Notas Fiscal Concluída")));
        // The run stops at the failed delivery: one pending row and no invoice or item requests,
        // which would also fall under this prefix.
        QCOMPARE(f->requestsUnder(QStringLiteral("/viagens-faturadas/1001/entregas/")), 1);  // the one lookup
        QCOMPARE(scalar("SELECT count(*) FROM norda_mat.integracao_log WHERE resolve_integracao = 1").toInt(), 1);
    }

    void failedItemEndsWithoutSuccessLine()
    {
        // A failed item leaves no success line and exactly one pending row.
        f->ravex.script(QStringLiteral("itemNota"), jsonReply(200, R"({"success":false})"));
        const QString log = envia();
        QVERIFY(!log.contains(QStringLiteral("Notas Fiscal Concluída")));
        QCOMPARE(scalar("SELECT count(*) FROM norda_mat.integracao_log WHERE resolve_integracao = 1").toInt(), 1);
    }

    void billedTripNotSent_data()
    {
        QTest::addColumn<QString>("sql");
        // Each row alone makes the load ineligible: cancelled with a lowercase 'c', marked as
        // transshipment, or with a return note.
        QTest::newRow("cancelada minuscula") << "UPDATE norda_ven.romaneio SET situacao = 'c'";
        QTest::newRow("transbordo") << "UPDATE norda_ven.romaneio SET transbordo_carga = 1";
        QTest::newRow("devolucao") << "INSERT INTO norda_mat.nota_devolucao VALUES (1, 2)";
    }
    void billedTripNotSent()
    {
        QFETCH(QString, sql);
        f->exec(sql);
        QVERIFY(envia().contains(QStringLiteral("nada foi enviado")));
        // No billed-trip request leaves, not even the lookup.
        QCOMPARE(f->requestsUnder(QStringLiteral("/viagens-faturadas")), 0);
    }

    void cancellationClearsAllOrNothing()
    {
        QVERIFY(envia().contains(QStringLiteral("Notas Fiscal Concluída")));
        const char *ids = "SELECT (SELECT count(id_viagem_monitoramento) FROM norda_ven.romaneio)"
                          " + (SELECT count(id_entrega_monitoramento) FROM norda_ven.pedido)"
                          " + (SELECT count(id_integracao_monitoramento) FROM norda_nfe.nota_fiscal)"
                          " + (SELECT count(id_integracao_monitoramento) FROM norda_nfe.item_nota)";
        // 7 is 1 trip + 2 deliveries + 2 invoices + 2 items.
        QCOMPARE(scalar(ids).toInt(), 7);

        // A failure after the first cleared table leaves every id in place.
        int passos = 0;
        // A fault point hook that throws the second time the clearing step is reached, after one
        // table has already been cleared.
        setFaultHandler([&passos](const char *step) {
            if (QByteArray(step) == "viagemFaturada.limpando" && ++passos == 2)
                throw std::runtime_error("falha no meio da limpeza");
        });
        const QString log = cancela();
        QVERIFY2(log.contains(QStringLiteral("falha no meio da limpeza")), qPrintable(log));
        QVERIFY(!log.contains(QStringLiteral("Viagem Faturada cancelada com sucesso")));
        // All 7 ids remain, so the partial clearing was undone as a whole.
        QCOMPARE(scalar(ids).toInt(), 7);
        // Removes the handler so the later cancellations run normally.
        setFaultHandler({});

        // A refusal leaves them too, and says so.
        f->ravex.script(QStringLiteral("cancelarViagemFaturada"), jsonReply(409, R"({"success":false,"message":"em trânsito"})"));
        QVERIFY(cancela().contains(QStringLiteral("em trânsito")));
        QCOMPARE(scalar(ids).toInt(), 7);

        // Confirmed: everything cleared, also on an order whose load was since cancelled, and an
        // unknown outcome left on the trip is settled with it.
        f->exec("UPDATE norda_ven.romaneio SET situacao = 'C';"
                "INSERT INTO norda_ven.envio_monitoramento (objeto, chave, estado, operacao) VALUES ('ROMANEIO', 900, 'I', 'Envia')");
        QVERIFY(cancela().contains(QStringLiteral("Viagem Faturada cancelada com sucesso")));
        // Every id is cleared and the unknown-outcome row is removed.
        QCOMPARE(scalar(ids).toInt(), 0);
        QCOMPARE(scalar("SELECT count(*) FROM norda_ven.envio_monitoramento").toInt(), 0);

        // Without a trip id nothing leaves.
        const qsizetype antes = f->server.received().size();
        // With the trip id gone, Cancela sends no request.
        QVERIFY(cancela().contains(QStringLiteral("nada foi enviado")));
        QCOMPARE(f->server.received().size(), antes);
    }
};

QTEST_MAIN(ViagensTest)
#include "tst_viagens.moc"
