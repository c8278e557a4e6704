// Ravex routes against the stand-in: the route import (loads, return rows, refused orders, routes
// already imported, an unknown vehicle, failed fetches and the fetch pointer), "&Processar
// Retorno" and the vehicles' "Enviar" of a Ravex company in the routing window, and the detail
// window's way to a load's monitoring operations.

#include "RavexFixture.h"
#include "frame/db/Dataset.h"
#include "frame/ui/Dialogs.h"
#include "monitoring/TF_IntegracaoMonitoramentoViagens.h"
#include "routing/TF_IntegracaoPedidosRoteirizacao.h"
#include "routing/import/AbaRoteirizados.h"
#include "routing/import/TF_RoteirizadosDetalhes.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QUrlQuery>
#include <QtTest>
#include <memory>

using namespace norda;
using fakes::FakeReply;
using fakes::jsonReply;
using fakes::RavexFake;

namespace {

const QString kFormato = QStringLiteral("yyyy-MM-dd HH:mm:ss");

} // namespace

class RavexRotasTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::RavexFixture> f;
    std::unique_ptr<ui::ScopedScriptedDialogs> dialogs;
    QDateTime inicio;  // the pointer the tests start from: two hours ago, to the second

    int count(const QString &sql) const { return f->scalar(sql).toInt(); }
    QDateTime ponteiro() const
    {
        return QDateTime::fromString(f->scalar("SELECT to_char(ponteiro_integracao, 'YYYY-MM-DD HH24:MI:SS') FROM"
                                               " norda_mat.integracao_recurso WHERE nome_recurso = 'obterRotas'")
                                         .toString(),
                                     kFormato);
    }
    void poePonteiro(const QDateTime &quando) const
    {
        f->exec(QStringLiteral("UPDATE norda_mat.integracao_recurso SET ponteiro_integracao = '%1'"
                               " WHERE nome_recurso = 'obterRotas'")
                    .arg(quando.toString(kFormato)));
    }
    void rota(int id, const QString &placa, const QJsonValue &metros, const QList<RavexFake::RouteOrder> &pedidos) const
    {
        f->ravex.addRoute({id, placa, metros, inicio.addSecs(600 + id), pedidos});
    }
    // "Processa Retorno" of company 4 in a window as the routing window runs it; the log.
    QString processa() const
    {
        TF_IntegracaoMonitoramentoViagens w;
        w.integracao().vCodigoEmpresa = 4;
        w.pnlRomaneio->hide();
        w.pnlOperacoes->hide();
        w.show();
        w.btnProcessaRetornoClick();
        return w.memoRetorno->toPlainText();
    }
    // Loads, return headers, return order rows and orders on a load.
    QString resumo() const
    {
        return f->scalar("SELECT concat_ws(' ', (SELECT count(*) FROM norda_ven.romaneio),"
                         " (SELECT count(*) FROM norda_ven.retorno_roteirizador),"
                         " (SELECT count(*) FROM norda_ven.retorno_roteirizador_pedido),"
                         " (SELECT count(*) FROM norda_ven.pedido WHERE sequencial_romaneio IS NOT NULL))")
            .toString();
    }

private Q_SLOTS:
    void init()
    {
        f = std::make_unique<test::RavexFixture>();
        dialogs = std::make_unique<ui::ScopedScriptedDialogs>();
        inicio = QDateTime::fromString(QDateTime::currentDateTime().addSecs(-7200).toString(kFormato), kFormato);
        poePonteiro(inicio);
        for (int pedido = 401; pedido <= 406; ++pedido)
            f->routing.addOrder(pedido, 4);
        f->routing.addOrder(499, 1);
        f->exec("INSERT INTO norda_fro.equipamento (codigo_equipamento, numero_placa, ativo_inativo)"
                " VALUES (61, 'ABC 1234', 'A'), (62, 'DEF5678', 'A');"
                "UPDATE norda_ven.parametros SET frete_padrao = 2 WHERE codigo_empresa = 4");
    }
    void cleanup()
    {
        dialogs.reset();
        f.reset();
    }

    // Two routes become two loads, each with its header and its orders in loading order; numbers
    // are read as JSON numbers; the pointer moves to the time of the fetch (the window reaches past it).
    void routesBecomeLoads()
    {
        rota(7001, QStringLiteral("ABC-1234"), 12500.5, {{401, 2}, {402, QJsonValue()}, {403, 1}});
        rota(7002, QStringLiteral("DEF5678"), QJsonValue(), {{404, QJsonValue()}});
        const QDateTime antes = QDateTime::currentDateTime().addSecs(-1);
        const QString log = processa();
        QVERIFY2(log.contains(QStringLiteral("Roteirização id: 7001 concluída...")), qPrintable(log));
        QVERIFY(log.contains(QStringLiteral("Roteirização id: 7002 concluída...")));

        const QUrlQuery consulta = f->server.receivedOn("/ravex/api/rotas").first().query;
        QCOMPARE(consulta.queryItemValue("pDataInicial"), inicio.toString("yyyy-MM-dd'T'HH:mm:ss.000'Z'"));
        QCOMPARE(consulta.queryItemValue("pDataFinal"), inicio.addDays(1).toString("yyyy-MM-dd'T'HH:mm:ss.000'Z'"));

        QCOMPARE(resumo(), QStringLiteral("2 2 4 4"));
        QCOMPARE(f->scalar("SELECT concat_ws('|', r.codigo_veiculo, r.km_final, r.liberado, r.expedido, r.tipo_transporte,"
                           " r.frete, r.codigo_modalidade_frete, r.valor_pedagio, r.local_expedicao,"
                           " h.nome_arquivo, h.situacao, h.codigo_empresa)"
                           " FROM norda_ven.romaneio r JOIN norda_ven.retorno_roteirizador h"
                           " ON h.id_retorno_roteirizador = r.id_retorno_roteirizador WHERE r.id_integracao_ravex = 7001")
                     .toString(),
                 QStringLiteral("61|12.50|1|0|PR|E|2|0.00|L|Retorno Integração RAVEX|F|4"));
        QCOMPARE(f->scalar("SELECT string_agg(concat(rp.sequencial_pedido, ':', rp.ordem_carregamento, ':', rp.placa), ' '"
                           " ORDER BY rp.id_retorno_roteirizador_pedido) FROM norda_ven.retorno_roteirizador_pedido rp"
                           " JOIN norda_ven.romaneio r ON r.id_retorno_roteirizador = rp.id_retorno_roteirizador"
                           " WHERE r.id_integracao_ravex = 7001")
                     .toString(),
                 QStringLiteral("401:2:ABC-1234 402:2:ABC-1234 403:1:ABC-1234"));
        QCOMPARE(count("SELECT count(*) FROM norda_ven.pedido p JOIN norda_ven.romaneio r"
                       " ON r.sequencial_romaneio = p.sequencial_romaneio AND r.id_integracao_ravex = 7001"
                       " WHERE p.usuario_inclusao_romaneio IS NOT NULL AND p.data_inclusao_romaneio IS NOT NULL"),
                 3);
        QVERIFY(f->scalar("SELECT km_final FROM norda_ven.romaneio WHERE id_integracao_ravex = 7002").toDouble() == 0);

        QVERIFY(ponteiro() >= antes && ponteiro() <= QDateTime::currentDateTime());
        QCOMPARE(count("SELECT count(*) FROM norda_mat.integracao_log WHERE identificador ="
                       " 'Rotas finalizada e Concluído INCLUSÃO' AND resolve_integracao = 0"),
                 1);
        QCOMPARE(count("SELECT count(*) FROM norda_mat.integracao_log WHERE identificador ="
                       " 'Atualização de Ítens Rotas Concluído INCLUSÃO'"),
                 4);
    }

    // A refused order undoes only itself: its route's other orders are on the load, the later
    // route waits, the pointer stays. Fetching the window again does not make the load twice: the
    // orders on it count as accepted, a mended order joins it, and the fetch completes.
    void refusedOrderAndRouteFetchedAgain()
    {
        f->exec("UPDATE norda_ven.pedido SET situacao = 'C' WHERE sequencial_pedido = 402");
        rota(7001, QStringLiteral("ABC-1234"), 1000, {{401, 1}, {402, 2}, {403, 3}});
        rota(7002, QStringLiteral("DEF5678"), 1000, {{404, 1}});
        QString log = processa();
        QVERIFY2(log.contains(QStringLiteral("Pedido cancelado")), qPrintable(log));
        QVERIFY(!log.contains(QStringLiteral("Roteirização id: 7001 concluída...")));
        QCOMPARE(resumo(), QStringLiteral("1 1 2 2"));
        QVERIFY(f->scalar("SELECT sequencial_romaneio FROM norda_ven.pedido WHERE sequencial_pedido = 402").isNull());
        QCOMPARE(f->requestsOn("/rotas/7002/itens"), 0);
        QCOMPARE(ponteiro(), inicio);
        QCOMPARE(count("SELECT count(*) FROM norda_mat.integracao_log WHERE identificador ="
                       " 'Atualização de Ítens Rotas Pendente INCLUSÃO' AND resolve_integracao = 1"),
                 1);

        f->exec("UPDATE norda_ven.pedido SET situacao = 'F' WHERE sequencial_pedido = 402");
        log = processa();
        QVERIFY2(log.contains(QStringLiteral("Rota 7001 já importada no romaneio")), qPrintable(log));
        QVERIFY(log.contains(QStringLiteral("Roteirização id: 7002 concluída...")));
        QCOMPARE(count("SELECT count(*) FROM norda_ven.romaneio WHERE id_integracao_ravex = 7001"), 1);
        QCOMPARE(resumo(), QStringLiteral("2 2 4 4"));
        QCOMPARE(count("SELECT count(DISTINCT p.sequencial_romaneio) FROM norda_ven.pedido p"
                       " WHERE p.sequencial_pedido IN (401, 402, 403)"),
                 1);
        QVERIFY(ponteiro() > inicio);
    }

    // The checks' refusals, each with its line.
    void refusals_data()
    {
        QTest::addColumn<QString>("preparo");
        QTest::addColumn<int>("pedido");
        QTest::addColumn<QString>("mensagem");
        QTest::newRow("other company") << "" << 499 << "Pedido não é da empresa corrente";
        QTest::newRow("no such order") << "" << 98765 << "Pedido não é da empresa corrente";
        QTest::newRow("on a load") << "INSERT INTO norda_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (77, 4);"
                                      "UPDATE norda_ven.pedido SET sequencial_romaneio = 77 WHERE sequencial_pedido = 405"
                                   << 405 << "Pedido já está vinculado a um romaneio";
        QTest::newRow("rejected") << "UPDATE norda_ven.pedido SET situacao = 'R' WHERE sequencial_pedido = 405" << 405
                                  << "Pedido cancelado";
    }
    void refusals()
    {
        QFETCH(QString, preparo);
        QFETCH(int, pedido);
        QFETCH(QString, mensagem);
        if (!preparo.isEmpty())
            f->exec(preparo);
        rota(7001, QStringLiteral("ABC-1234"), 1000, {{401, 1}, {pedido, 2}});
        const QString log = processa();
        QVERIFY2(log.contains(mensagem), qPrintable(log));
        QCOMPARE(count("SELECT count(*) FROM norda_ven.pedido p JOIN norda_ven.romaneio r"
                       " ON r.sequencial_romaneio = p.sequencial_romaneio WHERE r.id_integracao_ravex = 7001"),
                 1);
        QCOMPARE(ponteiro(), inicio);
    }

    // An unknown vehicle stops the import: only its inconsistency stays, routes before it are kept.
    void unknownVehicleStops()
    {
        rota(7001, QStringLiteral("ABC-1234"), 1000, {{401, 1}});
        rota(7002, QStringLiteral("ZZZ-9999"), 1000, {{402, 1}});
        const QString log = processa();
        QVERIFY2(log.contains(QStringLiteral("Atenção! Veículo não cadastrado, verifique no console de integração")),
                 qPrintable(log));
        QVERIFY(log.contains(QStringLiteral("Operação abortada.")));
        QCOMPARE(resumo(), QStringLiteral("1 1 1 1"));
        QCOMPARE(f->scalar("SELECT concat_ws('|', descricao_inconsistencia, sequencial_pedido, placa, codigo_empresa,"
                           " sequencial_romaneio > 0) FROM norda_ven.retorno_roteirizador_inconsis")
                     .toString(),
                 QStringLiteral("Veículo não cadastrado.|0|ZZZ-9999|4|t"));
        QCOMPARE(ponteiro(), inicio);
        QCOMPARE(count("SELECT count(*) FROM norda_mat.integracao_log WHERE resolve_integracao = 1"
                       " AND identificador = 'Atualização de Rotas Pendente INCLUSÃO'"),
                 1);
    }

    // A failed fetch (of the routes or of a route's orders) imports nothing and keeps the pointer.
    void failedFetch_data()
    {
        QTest::addColumn<QString>("familia");
        QTest::addColumn<FakeReply>("reply");
        QTest::addColumn<QString>("mensagem");
        const QString rotas = QStringLiteral("Atenção! Falha na Atualização de Rotas - ");
        const QString itens = QStringLiteral("Atenção! Falha na Atualização de Ítens Rotas - ");
        QTest::newRow("HTTP 500") << "rotas" << FakeReply{500, "erro", {}, 0, false} << rotas;
        QTest::newRow("not JSON") << "rotas" << FakeReply{200, "<html/>", {}, 0, false} << rotas;
        QTest::newRow("success false") << "rotas" << jsonReply(200, "{\"success\":false,\"data\":[]}") << rotas;
        QTest::newRow("no data array") << "rotas" << jsonReply(200, "{\"success\":true,\"data\":{}}") << rotas;
        QTest::newRow("route id not a number") << "rotas"
                                               << jsonReply(200, "{\"success\":true,\"data\":[{\"id\":\"R-1\","
                                                                 "\"veiculo\":{\"Placa\":\"ABC1234\"}}]}")
                                               << rotas;
        QTest::newRow("dropped") << "rotas" << FakeReply{200, {}, {}, 0, true} << rotas;
        QTest::newRow("items HTTP 404") << "itensRota" << jsonReply(404, "{\"success\":false}") << itens;
        QTest::newRow("items order not a number") << "itensRota"
                                                  << jsonReply(200, "{\"success\":true,\"data\":[{\"pedido\":"
                                                                    "{\"numero\":\"401a\"}}]}")
                                                  << itens;
    }
    void failedFetch()
    {
        QFETCH(QString, familia);
        QFETCH(FakeReply, reply);
        QFETCH(QString, mensagem);
        rota(7001, QStringLiteral("ABC-1234"), 1000, {{401, 1}});
        if (reply.drop)
            f->ravex.dropNext(familia, 3);  // a fetch is a GET: the client may send it again
        else
            f->ravex.script(familia, reply);
        const QString log = processa();
        QVERIFY2(log.contains(mensagem), qPrintable(log));
        QCOMPARE(resumo(), QStringLiteral("0 0 0 0"));
        QCOMPARE(ponteiro(), inicio);
        QVERIFY(count("SELECT count(*) FROM norda_mat.integracao_log WHERE resolve_integracao = 1") >= 1);
        QCOMPARE(count("SELECT count(*) FROM norda_mat.integracao_log WHERE resolve_integracao = 0"
                       " AND identificador LIKE 'Rotas%'"),
                 0);
    }

    // No route in the window: the notice, and the pointer moves to the window's end when that is
    // before the fetch, so routes planned after it are fetched next time.
    void emptyWindowMovesThePointerByOneDay()
    {
        const QDateTime velho = inicio.addDays(-3);
        poePonteiro(velho);
        f->ravex.addRoute({7009, QStringLiteral("ABC-1234"), 1000, velho.addDays(1).addSecs(60), {{401, 1}}});
        QVERIFY(processa().contains(QStringLiteral("Nenhuma Roteirização Disponível...")));
        QCOMPARE(ponteiro(), velho.addDays(1));
        QVERIFY(processa().contains(QStringLiteral("Roteirização id: 7009 concluída...")));
        QCOMPARE(ponteiro(), velho.addDays(2));
    }

    // The routing window of the Ravex company: "&Processar Retorno" imports the routes and lists the
    // return; its detail window opens the monitoring window on the selected load with its operations.
    void routingWindowProcessesAndDetailOpensTheLoad()
    {
        rota(7001, QStringLiteral("ABC-1234"), 1000, {{401, 1}, {402, 2}});
        f->exec("SELECT norda.pkg_norda_set_empresa(4)");
        QString shownLog;
        QString shownLoad;
        bool operacoes = false;
        (*dialogs)->onModal = [&](QDialog *w) {
            if (auto *m = qobject_cast<TF_IntegracaoMonitoramentoViagens *>(w)) {
                if (m->pnlOperacoes->isHidden()) {
                    shownLog = m->memoRetorno->toPlainText();
                } else {
                    operacoes = m->btn_Envia && m->btnCorrige && m->btnCancela;
                    shownLoad = m->lblRomaneio->text();
                }
            }
            return 0;
        };
        TF_IntegracaoPedidosRoteirizacao window;
        window.show();
        window.findChild<QTabWidget *>("pgPedidos")->setCurrentWidget(window.findChild<QWidget *>("tabPedidoRoteirizado"));
        (*dialogs)->questionAnswers << true;
        window.B_ProcessarRetorno->click();
        QVERIFY2(shownLog.contains(QStringLiteral("Roteirização id: 7001 concluída...")), qPrintable(shownLog));
        db::Dataset *retornos = window.abaRoteirizados->qryRetorno;
        QCOMPARE(retornos->rowCount(), 1);

        TF_RoteirizadosDetalhes *detalhes = window.abaRoteirizados->F_RoteirizadosDetalhes;
        window.findChild<QToolButton *>("btnDetalhesRota")->click();
        detalhes->FormShow();
        QVERIFY(detalhes->btnMonitoramento->isEnabled());
        const QString romaneio = f->scalar("SELECT sequencial_romaneio FROM norda_ven.romaneio").toString();
        QCOMPARE(detalhes->romaneioSelecionado(), romaneio.toLongLong());
        detalhes->btnMonitoramento->click();
        QVERIFY(operacoes);
        QCOMPARE(shownLoad, QStringLiteral("Romaneio: ") + romaneio);
    }

    // Layout 4: the vehicles' "Enviar" sends each marked vehicle through the monitoring window and
    // reads the list again, without marks.
    void routingWindowSendsMarkedVehicles()
    {
        f->exec("INSERT INTO norda_fro.tipo_frota (codigo_tipo, descricao) VALUES (1, 'Truck');"
                "UPDATE norda_fro.equipamento SET codigo_tipo = 1;"
                "SELECT norda.pkg_norda_set_empresa(4)");
        QString shownLog;
        (*dialogs)->onModal = [&](QDialog *w) {
            shownLog = w->findChild<QTextEdit *>("memoRetorno")->toPlainText();
            return 0;
        };
        TF_IntegracaoPedidosRoteirizacao window;
        window.show();
        window.findChild<QTabWidget *>("pgPrincipal")->setCurrentWidget(window.findChild<QWidget *>("tbCargaInicial"));
        window.findChild<QTabWidget *>("pgCargaInicial")->setCurrentWidget(window.findChild<QWidget *>("tbVeiculos"));
        db::Dataset *veiculos = window.qryVeiculos;
        for (int codigo : {61, 62}) {
            QVERIFY(veiculos->locate("CODIGO", codigo));
            veiculos->setValue(veiculos->recNo(), "SELECIONADO", 1);
        }
        (*dialogs)->questionAnswers << true;
        auto *enviar = window.findChild<QToolButton *>("btnCargaVeiculos");
        QVERIFY(enviar->isEnabled());
        enviar->click();
        QCOMPARE(shownLog.count(QStringLiteral("Enviando Veículo")), 2);
        QCOMPARE(f->ravex.creations("veiculo:ABC 1234"), 1);
        QCOMPARE(f->ravex.creations("veiculo:DEF5678"), 1);
        for (int row = 0; row < veiculos->rowCount(); ++row)
            QCOMPARE(veiculos->value(row, "SELECIONADO").toInt(), 0);
        QVERIFY(!veiculos->value(0, "ID_INTEGRACAO_RAVEX").isNull());
    }
};

QTEST_MAIN(RavexRotasTest)
#include "tst_ravex_rotas.moc"
