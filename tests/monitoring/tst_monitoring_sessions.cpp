// Two sessions at once on one monitoring object, as real processes released together from a
// barrier (monitoring_child): the Ravex order send × send, "Envia" × "Envia" / "Cancela" of one
// load with Trafegus, the undo of a return against "Envia" (Pathfind API) of its load, and two
// "Processa Retorno" fetching the same new Ravex route. After every
// round the stand-in has created each object once, its id is stored once (one load per route), and
// the session that lost the race was refused by name or found the work done.
// Then a session killed in the middle of a send: its claim reads as outcome unknown.

#include "FaultInjection.h"
#include "PathfindApiFake.h"
#include "RavexFixture.h"
#include "TrafegusFake.h"
#include "frame/db/Statement.h"
#include "monitoring/IntegracaoMonitoramento.h"

#include <QThread>
#include <QtTest>
#include <memory>

using namespace norda;
using test::fault::ChildResult;
using test::fault::ChildRun;

namespace {

// Rounds per test. Each round launches a fresh pair of child processes, so a larger value gives
// more rounds in which the two can truly overlap at the barrier, at the cost of a longer run.
constexpr int rodadas = 15;

// The stand-ins answer from a thread of their own while the test waits for its children.
class ServidorEmThread {
public:
    explicit ServidorEmThread(fakes::FakeServer &server) : m_server(server)
    {
        // The thread is started before the server moves to it, so the running event loop can
        // deliver the queued calls made through le. moveToThread is called from the test thread,
        // which is where the server lives until then.
        m_thread.start();
        m_server.moveToThread(&m_thread);
    }
    ~ServidorEmThread()
    {
        QThread *principal = QThread::currentThread();
        // The move back has to run in the server's own thread, since only the owning thread can
        // push an object away. The blocking call waits until the move is done, so the server is
        // back in the test thread before its loop stops and before the fixture later destroys it.
        QMetaObject::invokeMethod(&m_server, [this, principal] { m_server.moveToThread(principal); },
                                  Qt::BlockingQueuedConnection);
        // quit asks the event loop to end, and wait returns only once it has, so m_thread is never
        // destroyed while it is still running.
        m_thread.quit();
        m_thread.wait();
    }
    // Runs `ler` in the server's thread and waits for it (a read of the stand-ins' records).
    template <class F> void le(F ler) { QMetaObject::invokeMethod(&m_server, ler, Qt::BlockingQueuedConnection); }

private:
    // A reference: the server belongs to the fixture, which must outlive this object.
    fakes::FakeServer &m_server;
    QThread m_thread;
};

} // namespace

class MonitoringSessionsTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RavexFixture> f;

    QVariant scalar(const QString &sql) const { return f->scalar(sql); }
    // The arguments follow monitoring_child's DATABASE OPERATION COMPANY KEY. The third ChildRun
    // field is left default, so no --send-again is passed unless a test appends it.
    ChildRun filho(const QString &operacao, int empresa, qint64 chave) const
    {
        return {QStringLiteral(MONITORING_CHILD),
                {f->database.databaseName(), operacao, QString::number(empresa), QString::number(chave)},
                {}};
    }
    // Stdout followed by stderr as one text, used both for the content checks and as the message
    // when a check fails.
    static QString saida(const ChildResult &r) { return QString::fromUtf8(r.out + r.err); }
    ChildRun desfaz(qint64 retorno) const
    {
        // Runs the IMPORT_CHILD program with its undo command for one return. The test reads the
        // outcome from "result 1" or "result 0" in its output.
        return {QStringLiteral(IMPORT_CHILD), {f->database.databaseName(), QStringLiteral("undo"), QString::number(retorno)}, {}};
    }

    // A token issued by the stand-in and stored, so that the children reuse it instead of
    // replacing each other's.
    void autentica() const
    {
        // abreParametros must run first, because Autenticacao is given m.vIdApi, which is read
        // right after it.
        monitoring::IntegracaoMonitoramento m(nullptr);
        m.abreParametros();
        QVERIFY(m.Autenticacao(QStringLiteral("Authenticate"), m.vIdApi));
    }

private Q_SLOTS:
    void init() { f = std::make_unique<test::RavexFixture>(); }
    void cleanup() { f.reset(); }

    void ravexOrderSendTwiceCreatesOnce()
    {
        // The client, its type and the products are registered: each round creates an order and
        // its two items.
        f->exec("UPDATE norda_fin.tipo_cliente SET id_integracao_ravex = 1; UPDATE norda_fin.cliente SET id_integracao_ravex = 2;"
                "UPDATE norda_ven.produto SET id_integracao_ravex = sequencial_produto + 300");
        // With rodadas = 15 this creates orders 200 to 214, each with two items, all before any
        // child runs.
        for (int r = 0; r < rodadas; ++r) {
            f->routing.addOrder(200 + r, 4);
            f->routing.addItem(200 + r, {10, 0, 4, {}, {}, {}, {}, 12.5, {}});
            f->routing.addItem(200 + r, {20, 0, 7.5, {}, {}, {}, {}, 30, {}});
        }
        autentica();
        int recusas = 0;
        {
            ServidorEmThread servidor(f->server);
            for (int r = 0; r < rodadas; ++r) {
                const int pedido = 200 + r;
                const QList<ChildResult> res = test::fault::runTogether({filho("pedido", 4, pedido), filho("pedido", 4, pedido)});
                int pedidos = 0, itens = 0;
                servidor.le([&] {
                    pedidos = f->ravex.creations(QStringLiteral("pedido:%1").arg(pedido));
                    const auto contagens = f->ravex.creationCounts();
                    // Any item key created more than once fails the round. The second loop then
                    // counts the distinct item keys.
                    for (auto it = contagens.constBegin(); it != contagens.constEnd(); ++it)
                        if (it.key().startsWith(QStringLiteral("itensPedido:")))
                            QVERIFY2(it.value() == 1, qPrintable(it.key()));
                    for (auto it = contagens.constBegin(); it != contagens.constEnd(); ++it)
                        itens += it.key().startsWith(QStringLiteral("itensPedido:")) ? 1 : 0;
                });
                QCOMPARE(pedidos, 1);
                // Item keys are never cleared between rounds, so after round r (counting from 0)
                // there are 2*(r+1), e.g. 6 after round 2.
                QCOMPARE(itens, 2 * (r + 1));
                // Exactly one order-link row per order, whichever session won.
                QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM norda_ven.pedido_integracao WHERE sequencial_pedido = %1")
                                    .arg(pedido))
                             .toInt(),
                         1);
                // count(column) counts only non-null values, so both item rows must have received
                // their Ravex id.
                QCOMPARE(scalar(QStringLiteral("SELECT count(id_integracao_ravex) FROM norda_ven.item_pedido"
                                               " WHERE sequencial_pedido = %1")
                                    .arg(pedido))
                             .toInt(),
                         2);
                for (const ChildResult &c : res) {
                    // Only 0 (done) and 3 (another session holds the order) are accepted; 2 would
                    // mean a claim whose outcome was left unknown.
                    QVERIFY2(c.exitCode == 0 || c.exitCode == 3, qPrintable(saida(c)));
                    if (c.exitCode == 3) {
                        ++recusas;
                        QVERIFY2(saida(c).contains(QStringLiteral("O pedido %1 está em envio por outra sessão").arg(pedido)),
                                 qPrintable(saida(c)));
                    } else {
                        QVERIFY2(saida(c).contains(QStringLiteral("Pedido integrado com sucesso...")), qPrintable(saida(c)));
                    }
                }
                // At least one of the pair must have sent; two refusals would mean nobody did the
                // work.
                QVERIFY2(res.at(0).exitCode == 0 || res.at(1).exitCode == 0, qPrintable(saida(res.at(0)) + saida(res.at(1))));
            }
        }
        // No rows remain in envio_monitoramento once every child has ended, whether it won or was
        // refused.
        QCOMPARE(scalar("SELECT count(*) FROM norda_ven.envio_monitoramento").toInt(), 0);
        // Each round can have at most one refusal, because one child must succeed. recusas is
        // therefore the number of overlapping rounds; zero would mean the race never happened.
        qInfo("order send x send: %d of %d rounds overlapped (one session refused)", recusas, rodadas);
    }

    // Trafegus loads of company 1, sent by two children or sent against a cancel. Each round must
    // yield at most one trip, and the trip id is stored only when a trip was created. The vehicle
    // and driver shared by every load must be registered once in total.
    void trafegusLoadFromTwoSessionsIsOneTrip()
    {
        fakes::TrafegusFake trafegus(QStringLiteral("tuser"), QStringLiteral("tpass"), QStringLiteral("4711"));
        trafegus.install(f->server);
        f->exec(QStringLiteral(
                    "INSERT INTO norda_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) VALUES (8, 'Trafegus', '%1', 'tuser', 'tpass');"
                    "INSERT INTO norda_mat.integracao_recurso (id_integracao_api, nome_recurso, stored_procedure) VALUES"
                    " (8, 'Authenticate', '/'), (8, 'BuscarVeiculo', '/veiculos/'), (8, 'EnviarVeiculo', '/veiculos'),"
                    " (8, 'BuscarMotorista', '/motoristas/'), (8, 'EnviarMotorista', '/motoristas'),"
                    " (8, 'BuscarTransportador', '/transportadores/'), (8, 'EnviarTransportador', '/transportadores'),"
                    " (8, 'InserirViagem', '/viagens'), (8, 'AtualizarViagem', '/viagens/:id_viagem/status'),"
                    " (8, 'cancelarViagem', '/viagens/:id_viagem/status');"
                    "UPDATE norda.config_norda SET codigo_aplicacao_trafegus = '4711';"
                    "UPDATE norda_ven.parametros SET layout_integracao = 'T', id_api_carga_trafegus = 8, codigo_pgr_padrao = 77"
                    " WHERE codigo_empresa = 1;"
                    "INSERT INTO norda_fro.proprietario (codigo_proprietario, descricao, cnpj_cpf) VALUES (1, 'Frota Própria', '11.222.333/0001-44');"
                    "INSERT INTO norda_fro.equipamento (codigo_equipamento, numero_placa, tipo_rodado, codigo_proprietario)"
                    " VALUES (1, 'ABC1D23', '01', 1);"
                    "INSERT INTO norda_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES (50, 'José Motorista', '123.456.789-09');"
                    "INSERT INTO norda_rh.funcionario (codigo_funcionario, nome, id_entidade) VALUES (50, 'José Motorista', 50);"
                    "INSERT INTO norda_ven.transportadora (sequencial_transportadora, razao_social, cgc)"
                    " VALUES (1, 'Transportes Rápidos Ltda', '11.222.333/0001-44');")
                    .arg(f->server.url(QString::fromLatin1(fakes::TrafegusFake::base)).toString()));
        // Loads 1000 to 1014, each with one order and one outgoing note of the same number. All of
        // them use vehicle 1, driver 50 and carrier 1, so the shared registrations come up in
        // every round.
        for (int r = 0; r < rodadas; ++r)
            f->exec(QStringLiteral(
                        "INSERT INTO norda_ven.romaneio (sequencial_romaneio, codigo_empresa, data_saida, codigo_veiculo, placa_veiculo,"
                        " codigo_motorista, sequencial_transportadora, km_final)"
                        " VALUES (%1, 1, '2026-03-11 08:00', 1, 'ABC1D23', 50, 1, 120);"
                        "INSERT INTO norda_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, codigo_representante,"
                        " codigo_categoria_pedido, situacao, fechado, data_emissao, sequencial_romaneio, ordem_carregamento)"
                        " VALUES (%1, 1, 1, 1, 1, 'F', 1, '2026-03-10', %1, 1);"
                        "INSERT INTO norda_mat.nota_saida (id_nota_saida, codigo_empresa, sequencial_romaneio, sequencial_pedido,"
                        " numero_documento, serie, uf, uf_dest, valor_total, peso_bruto, peso_liquido, quantidade_volumes)"
                        " VALUES (%1, 1, %1, %1, %1, '1', 'SP', 'SP', 100, 10, 9, 1);")
                        .arg(1000 + r));
        int recusas = 0;
        {
            ServidorEmThread servidor(f->server);
            for (int r = 0; r < rodadas; ++r) {
                const int romaneio = 1000 + r;
                // Two "Envia", or an "Envia" against a "Cancela" of the same load.
                const QString outra = r % 2 == 0 ? QStringLiteral("envia") : QStringLiteral("cancela");
                // Child 0 always runs "envia". Child 1 runs "envia" in even rounds and "cancela"
                // in odd ones.
                const QList<ChildResult> res = test::fault::runTogether({filho("envia", 1, romaneio), filho(outra, 1, romaneio)});
                int viagens = 0;
                servidor.le([&] { viagens = trafegus.creations(QStringLiteral("viagem:%1").arg(romaneio)); });
                // One trip, unless the "Cancela" held the load and the "Envia" was refused.
                const bool enviou = res.at(0).exitCode != 3 || (outra == u"envia" && res.at(1).exitCode != 3);
                // For example, an odd round where child 0 got 3 makes enviou false, so no trip is
                // expected. An even round where both got 0 makes enviou true, so exactly one trip
                // is expected.
                QVERIFY2(viagens == (enviou ? 1 : 0), qPrintable(saida(res.at(0)) + saida(res.at(1))));
                // The stored trip id follows the same rule: it is null exactly when no trip was
                // expected.
                QCOMPARE(scalar(QStringLiteral("SELECT id_viagem_trafegus FROM norda_ven.romaneio WHERE sequencial_romaneio = %1")
                                    .arg(romaneio))
                             .isNull(),
                         !enviou);
                for (const ChildResult &c : res) {
                    // Outcomes 0, 1 and 3 are accepted; 2 (previous outcome unknown) or 4 (error)
                    // fails the round.
                    QVERIFY2(c.exitCode != 4 && c.exitCode != 2, qPrintable(saida(c)));
                    if (c.exitCode == 3) {
                        ++recusas;
                        QVERIFY2(saida(c).contains(QStringLiteral("O romaneio %1 está em envio por outra sessão (").arg(romaneio)),
                                 qPrintable(saida(c)));
                    }
                }
            }
            // Every vehicle, driver and carrier registered once over all the rounds.
            servidor.le([&] {
                QCOMPARE(trafegus.creations(QStringLiteral("veiculo:ABC1D23")), 1);
                // The driver key may hold the bare CPF digits or the stored punctuated form. The
                // sum accepts either key, but still only one creation.
                QCOMPARE(trafegus.creations(QStringLiteral("motorista:12345678909")) +
                             trafegus.creations(QStringLiteral("motorista:123.456.789-09")),
                         1);
            });
        }
        QCOMPARE(scalar("SELECT count(*) FROM norda_ven.envio_monitoramento").toInt(), 0);
        qInfo("load Envia x Envia/Cancela: %d of %d rounds overlapped (one session refused)", recusas, rodadas);
    }

    // Two "Processa Retorno" of company 4 fetching the same new Ravex route at once: one load of
    // the route, every order on it and linked once under its header; the second session finds the
    // first one's load and accepts those orders, and no database error reaches either.
    void ravexRouteFetchedByTwoSessionsIsOneLoad()
    {
        const QString formato = QStringLiteral("yyyy-MM-dd HH:mm:ss");
        const QDateTime inicio = QDateTime::fromString(QDateTime::currentDateTime().addSecs(-7200).toString(formato), formato);
        f->exec("INSERT INTO norda_fro.equipamento (codigo_equipamento, numero_placa, ativo_inativo) VALUES (61, 'ABC 1234', 'A');"
                "UPDATE norda_ven.parametros SET frete_padrao = 2 WHERE codigo_empresa = 4");
        // Two orders of company 4 per round, 600+2r and 601+2r, e.g. 600/601 in round 0 and
        // 628/629 in round 14.
        for (int r = 0; r < rodadas; ++r) {
            f->routing.addOrder(600 + 2 * r, 4);
            f->routing.addOrder(601 + 2 * r, 4);
        }
        autentica();
        int encontradas = 0;
        {
            ServidorEmThread servidor(f->server);
            for (int r = 0; r < rodadas; ++r) {
                const int rota = 7100 + r;
                // Route plans are ten minutes apart: round r plans at inicio + 600·r seconds.
                const QDateTime planejada = inicio.addSecs(600 * r);
                // Only this round's route falls in the window the fetch asks for.
                f->exec(QStringLiteral("UPDATE norda_mat.integracao_recurso SET ponteiro_integracao = '%1'"
                                       " WHERE nome_recurso = 'obterRotas'")
                            .arg(planejada.addSecs(-300).toString(formato)));
                servidor.le([&] {
                    f->ravex.addRoute({rota, QStringLiteral("ABC-1234"), 1000, planejada, {{600 + 2 * r, 1}, {601 + 2 * r, 2}}});
                });
                // Both children get key 0 and company 4, so they race to import the same new
                // route.
                const QList<ChildResult> res = test::fault::runTogether({filho("retorno", 4, 0), filho("retorno", 4, 0)});
                const QString saidas = saida(res.at(0)) + saida(res.at(1));
                for (const ChildResult &c : res) {
                    // Both must end with exit 0 and report the route finished, whether they
                    // imported it themselves or found it already imported.
                    QVERIFY2(c.exitCode == 0, qPrintable(saidas));
                    QVERIFY2(saida(c).contains(QStringLiteral("Roteirização id: %1 concluída...").arg(rota)), qPrintable(saidas));
                }
                // Counts rounds in which one session reported the route as already on a load.
                encontradas += saidas.contains(QStringLiteral("Rota %1 já importada no romaneio").arg(rota)) ? 1 : 0;
                // Exactly one load carries the route id.
                QCOMPARE(scalar(QStringLiteral("SELECT count(*) FROM norda_ven.romaneio WHERE id_integracao_ravex = %1").arg(rota))
                             .toInt(),
                         1);
                // Both orders on the route's load, each linked once, under the load's header.
                QCOMPARE(scalar(QStringLiteral(
                                    "SELECT concat_ws(' ', count(DISTINCT p.sequencial_pedido), count(rp.*),"
                                    " count(*) FILTER (WHERE rp.id_retorno_roteirizador = r.id_retorno_roteirizador))"
                                    " FROM norda_ven.romaneio r JOIN norda_ven.pedido p ON p.sequencial_romaneio = r.sequencial_romaneio"
                                    " LEFT JOIN norda_ven.retorno_roteirizador_pedido rp ON rp.sequencial_pedido = p.sequencial_pedido"
                                    " WHERE r.id_integracao_ravex = %1")
                                    .arg(rota))
                             .toString(),
                         QStringLiteral("2 2 2"));
            }
        }
        // Over all rounds there is one return header per route and two order links per header: 15
        // and 30 for rodadas = 15.
        QCOMPARE(scalar("SELECT count(*) FROM norda_ven.retorno_roteirizador").toInt(), rodadas);
        QCOMPARE(scalar("SELECT count(*) FROM norda_ven.retorno_roteirizador_pedido").toInt(), 2 * rodadas);
        qInfo("Ravex route fetched twice: %d of %d rounds the second session found the first one's load", encontradas,
              rodadas);
    }

    // The undo of a return against "Envia" (Pathfind API) of the return's load, at once: either the
    // undo removes the load and the "Envia" says by name that it is gone, having sent nothing, or
    // the "Envia" confirms the loading and asks the release (status 2) and the undo refuses,
    // naming the load (claimed by that session, or with a trip at the service).
    void undoAgainstEnviaOfTheLoad()
    {
        fakes::PathfindApiFake pathfind(QStringLiteral("OP1"), QStringLiteral("puser"), QStringLiteral("puuid"));
        pathfind.install(f->server);
        f->exec(QStringLiteral(
                    "INSERT INTO norda_mat.integracao_api (id_integracao_api, nome, url, usuario, senha, dominio)"
                    " VALUES (9, 'Pathfind', '%1', 'puser', 'puuid', 'OP1');"
                    "INSERT INTO norda_mat.integracao_recurso (id_integracao_api, nome_recurso, stored_procedure) VALUES"
                    " (9, 'Authenticate', '/auth'), (9, 'confirmarCarregamento', '/routes/confirm-loading'),"
                    " (9, 'consultarliberacaoViagem', '/routes/:idRoute/release'), (9, 'liberarViagem', '/routes/:idRoute/release'),"
                    " (9, 'consultaliberacaoViagem', '/routes/:idRoute/release'), (9, 'reverterliberacaoViagem', '/routes/:idRoute/revert');"
                    "UPDATE norda_ven.parametros SET layout_integracao = 'P', id_api_carga_pathfind = 9 WHERE codigo_empresa = 1;")
                    .arg(f->server.url(QString::fromLatin1(fakes::PathfindApiFake::base)).toString()));
        // Return 2000 + r placed order 2000 + r on load 2000 + r, on Pathfind route "R-<load>".
        for (int r = 0; r < rodadas; ++r)
            f->exec(QStringLiteral(
                        "INSERT INTO norda_ven.romaneio (sequencial_romaneio, codigo_empresa, data_saida) VALUES (%1, 1, '2026-03-11 08:00');"
                        "INSERT INTO norda_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, codigo_representante,"
                        " codigo_categoria_pedido, situacao, fechado, data_emissao, sequencial_romaneio, ordem_carregamento,"
                        " rota_monitoramento_id, rota_monitoramento_poi)"
                        " VALUES (%1, 1, 1, 1, 1, 'F', 1, '2026-03-10', %1, 1, 'R-%1', 'P1');"
                        "INSERT INTO norda_ven.retorno_roteirizador (id_retorno_roteirizador, codigo_empresa, data_importacao,"
                        " nome_arquivo, situacao) VALUES (%1, 1, now(), 'rotas.txt', 'F');"
                        "INSERT INTO norda_ven.retorno_roteirizador_pedido (id_retorno_roteirizador, codigo_empresa, placa,"
                        " ordem_carregamento, sequencial_pedido) VALUES (%1, 1, 'ABC1D23', 1, %1);"
                        "INSERT INTO norda_ven.retorno_roteirizador_romaneio VALUES (%1, %1);")
                        .arg(2000 + r));
        autentica();
        int desfeitos = 0, emOperacao = 0;
        {
            ServidorEmThread servidor(f->server);
            for (int r = 0; r < rodadas; ++r) {
                const int chave = 2000 + r;
                // Child 0 undoes return chave while child 1 runs "envia" on load chave, released
                // together.
                const QList<ChildResult> res = test::fault::runTogether({desfaz(chave), filho("envia", 1, chave)});
                const QString saidas = saida(res.at(0)) + saida(res.at(1));
                int confirmacoes = 0;
                servidor.le([&] { confirmacoes = pathfind.creations(QStringLiteral("confirma:R-%1").arg(chave)); });
                // Any "error" in the undo child's output fails the round, whatever its result.
                QVERIFY2(!saida(res.at(0)).contains(QStringLiteral("error")), qPrintable(saidas));
                const bool desfeito = saida(res.at(0)).contains(QStringLiteral("result 1"));
                QVERIFY2(desfeito || saida(res.at(0)).contains(QStringLiteral("result 0")), qPrintable(saidas));
                // Four values: load rows, return rows, the order still on the load, and the load's
                // status (0 when null). After an undo the last subselect finds no row and yields
                // null, which concat_ws skips, hence the three-value "0 0 0".
                const QString estado = scalar(QStringLiteral(
                                                  "SELECT concat_ws(' ', (SELECT count(*) FROM norda_ven.romaneio WHERE sequencial_romaneio = %1),"
                                                  " (SELECT count(*) FROM norda_ven.retorno_roteirizador WHERE id_retorno_roteirizador = %1),"
                                                  " (SELECT count(*) FROM norda_ven.pedido WHERE sequencial_pedido = %1 AND sequencial_romaneio = %1),"
                                                  " (SELECT coalesce(status_monitoramento, 0) FROM norda_ven.romaneio WHERE sequencial_romaneio = %1))")
                                                  .arg(chave))
                                           .toString();
                if (desfeito) {
                    ++desfeitos;
                    QVERIFY2(res.at(1).exitCode == 1, qPrintable(saidas));
                    QVERIFY2(saida(res.at(1)).contains(QStringLiteral("O romaneio %1 não existe mais: nada foi enviado.").arg(chave)),
                             qPrintable(saidas));
                    QCOMPARE(confirmacoes, 0);
                    QCOMPARE(estado, QStringLiteral("0 0 0"));
                } else {
                    // Not undone: the send completed, was confirmed once and left status 2, and
                    // the load, return and order link are all intact ("1 1 1 2").
                    QVERIFY2(res.at(1).exitCode == 0, qPrintable(saidas));
                    QCOMPARE(confirmacoes, 1);
                    QCOMPARE(estado, QStringLiteral("1 1 1 2"));
                    // The undo's refusal reason is read from the return header's inconsistencias
                    // column, not from the child's output.
                    const QString motivo = scalar(QStringLiteral("SELECT inconsistencias FROM norda_ven.retorno_roteirizador"
                                                                 " WHERE id_retorno_roteirizador = %1")
                                                      .arg(chave))
                                               .toString();
                    // Two reasons are accepted: the "Envia" still held the load when the undo
                    // looked, or it had already created a trip. emOperacao counts the first.
                    const bool ocupado =
                        motivo.contains(QStringLiteral("Romaneio %1 está em operação de monitoramento (Envia) em outra sessão.").arg(chave));
                    emOperacao += ocupado ? 1 : 0;
                    QVERIFY2(ocupado || motivo.contains(QStringLiteral("Romaneio %1 possui viagem no sistema de monitoramento").arg(chave)),
                             qPrintable(motivo + saidas));
                }
            }
        }
        QCOMPARE(scalar("SELECT count(*) FROM norda_ven.envio_monitoramento").toInt(), 0);
        // Rounds that were neither undone nor refused for an active "Envia" are reported as
        // refused for the trip.
        qInfo("undo x Envia: %d of %d rounds undone (Envia found the load gone), %d refused while Envia held the load, %d refused "
              "for its trip",
              desfeitos, rodadas, emOperacao, rodadas - desfeitos - emOperacao);
    }

    void sessionKilledMidSendLeavesOutcomeUnknown()
    {
        // The session dies while its order is sent (after the order, before its items): the claim
        // outlives it as unknown, so the next send is refused until told to send again.
        f->exec("UPDATE norda_fin.tipo_cliente SET id_integracao_ravex = 1; UPDATE norda_fin.cliente SET id_integracao_ravex = 2;"
                "UPDATE norda_ven.produto SET id_integracao_ravex = sequencial_produto + 300");
        f->routing.addOrder(300, 4);
        f->routing.addItem(300, {10, 0, 4, {}, {}, {}, {}, 12.5, {}});
        autentica();
        ServidorEmThread servidor(f->server);
        test::fault::ChildFaults morte;
        // Only the first run carries this fault and is killed at that point; the two later runs
        // pass empty faults.
        morte.killAt = QStringLiteral("monitoring.passo.respondeu");
        ChildRun c = filho("pedido", 4, 300);
        const ChildResult morto = test::fault::runChild(c.program, c.args, morte);
        QVERIFY2(morto.killed, qPrintable(saida(morto)));
        // The same arguments with no faults: the expected exit is 2, because the killed session's
        // send has an unknown outcome.
        const ChildResult recusado = test::fault::runChild(c.program, c.args, {});
        QCOMPARE(recusado.exitCode, 2);
        QVERIFY2(saida(recusado).contains(QStringLiteral("O pedido 300 não foi enviado novamente")), qPrintable(saida(recusado)));
        // This becomes the sixth argument, which monitoring_child turns into true for
        // executaSemJanela's send-again flag.
        c.args << QStringLiteral("--send-again");
        const ChildResult reenviado = test::fault::runChild(c.program, c.args, {});
        QVERIFY2(reenviado.exitCode == 0, qPrintable(saida(reenviado)));
        int pedidos = 0;
        servidor.le([&] { pedidos = f->ravex.creations(QStringLiteral("pedido:300")); });
        QCOMPARE(pedidos, 2);  // the user chose to send again what may have arrived
        // Empty after the re-send, so the row left by the killed session is gone too.
        QCOMPARE(scalar("SELECT count(*) FROM norda_ven.envio_monitoramento").toInt(), 0);
    }
};

// QTEST_MAIN creates the application object and runs each private slot as a test, with init before
// and cleanup after each one.
QTEST_MAIN(MonitoringSessionsTest)
#include "tst_monitoring_sessions.moc"
