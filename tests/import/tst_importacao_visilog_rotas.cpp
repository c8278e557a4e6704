// The Visilog importer on the real schema: the service's answer becomes loads with their orders
// in reverse delivery sequence; what passes is committed, the inconsistencies are stored.

#include "ImportFixture.h"
#include "TestDatabase.h"
#include "frame/db/Dataset.h"
#include "frame/ui/Dialogs.h"
#include "routing/import/TF_ImportacaoVisilogRotas.h"

#include <QtTest>
#include <memory>

using namespace norda;
using Kind = ui::Dialogs::Kind;

namespace {
const QString kErroImportacao = QStringLiteral("Não foi possível importar o arquivo. Ocorreu o seguinte erro: ");
const QString kInconsistente =
    QStringLiteral("Os pedidos listados não foram importados, existe(m) inconsistência(s) nos dados! Favor verique.");

// XYZ9876 (vehicle 14, owner 1) with orders 501, 502, 503 in delivery sequence 1, 2, 3.
const QByteArray kTresPedidos =
    R"([{"ROT_CODROTA":"9001","ROT_PLACA":"XYZ9876","ROT_DATA":"15/12/2026","ROT_LISTPED":[
        {"PED_DOC":502,"PED_ROTA_SEQ":2,"PED_ROTA":9001},
        {"PED_DOC":"501","PED_ROTA_SEQ":1,"PED_ROTA":9001},
        {"PED_DOC":503,"PED_ROTA_SEQ":"3","PED_ROTA":9001}]}])";
} // namespace

class ImportacaoVisilogRotasTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabase> database;
    std::unique_ptr<test::ImportFixture> fixture;
    std::unique_ptr<ui::ScopedScriptedDialogs> dialogs;
    std::unique_ptr<TF_ImportacaoVisilogRotas> importer;

    ui::ScriptedDialogs &dlg() { return **dialogs; }

    int import(const QByteArray &answer)
    {
        importer = std::make_unique<TF_ImportacaoVisilogRotas>(5);
        return importer->processaRetorno(QString::fromUtf8(answer));
    }

    // The window's list as "order|plate|message" lines.
    QStringList listed() const { return test::ImportFixture::listed(*importer); }

    QString rows(const QString &sql) const { return fixture->joined(sql); }

private Q_SLOTS:
    void init()
    {
        database = std::make_unique<test::TestDatabase>();
        fixture = std::make_unique<test::ImportFixture>(*database);
        dialogs = std::make_unique<ui::ScopedScriptedDialogs>();
        // Vehicle 14's owner is registered as carriers 7 and 3 (the lowest is taken).
        fixture->exec(QStringLiteral(
            "UPDATE norda_fro.proprietario SET cnpj_cpf = '11222333000181' WHERE codigo_proprietario = 1;"
            "INSERT INTO norda_ven.entidade (id_entidade, nome, cpf_cnpj) VALUES (50, 'Rápido Sul', '11222333000181'),"
            " (51, 'Outra', '99888777000166');"
            "INSERT INTO norda_ven.transportadora (sequencial_transportadora, id_entidade) VALUES (7, 50), (3, 50), (1, 51);"));
    }
    void cleanup()
    {
        importer.reset();
        dialogs.reset();
        fixture.reset();
        database.reset();
    }

    // One route of three valid orders: one header without file, one load with the vehicle, its
    // plate and its owner's carrier, and links with loading orders 3, 2, 1 for sequences 1, 2, 3.
    void importsRouteWithReversedLoadingOrder()
    {
        dlg().actionAnswers = {false};
        const int id = import(kTresPedidos);
        QVERIFY2(id > 0, qPrintable(dlg().texts(Kind::Error).join(u'\n')));
        // A service import has no file, no folder to open.
        QCOMPARE(dlg().texts(Kind::Information),
                 QStringList{QStringLiteral("Arquivo importado com sucesso!\n\nRetorno: %1\nRomaneios criados: 1\n"
                                            "  Romaneio %2: 3 pedido(s)\nPedidos importados: 3\nInconsistências: 0")
                                 .arg(id)
                                 .arg(fixture->newLoads().join(u','))});
        QCOMPARE(dlg().actionAnswers, QList<bool>{false});
        QCOMPARE(rows(QStringLiteral("SELECT concat_ws(';', id_retorno_roteirizador = %1, codigo_empresa, nome_arquivo,"
                                     " arquivo IS NULL, situacao, data_importacao::date = current_date)"
                                     " FROM norda_ven.retorno_roteirizador").arg(id)),
                 QStringLiteral("t;5;WSVisilog.txt;t;F;t"));
        QCOMPARE(rows(QStringLiteral(
                     "SELECT concat_ws(';', tipo_transporte, coalesce(frete, '-'), codigo_modalidade_frete, codigo_veiculo,"
                     " placa_veiculo, sequencial_transportadora, km_final, km_inicial, coalesce(valor_pedagio::text, '-'),"
                     " liberado, local_expedicao, usuario_visto = current_user)"
                     " FROM norda_ven.romaneio WHERE sequencial_romaneio <> 1234")),
                 QStringLiteral("TE;-;3;14;XYZ9876;3;0.00;0.00;-;1;L;t"));
        QCOMPARE(rows(QStringLiteral(
                     "SELECT concat_ws(';', l.sequencial_pedido, l.ordem_carregamento, l.placa, l.codigo_rota_visilog,"
                     " p.ordem_carregamento, p.sequencial_romaneio = r.sequencial_romaneio,"
                     " p.usuario_inclusao_romaneio = current_user, p.data_inclusao_romaneio IS NOT NULL)"
                     " FROM norda_ven.retorno_roteirizador_pedido l"
                     " JOIN norda_ven.pedido p USING (sequencial_pedido)"
                     " CROSS JOIN norda_ven.romaneio r WHERE r.sequencial_romaneio <> 1234"
                     " ORDER BY l.sequencial_pedido")),
                 QStringLiteral("501;3;XYZ9876;9001;3;t;t;t / 502;2;XYZ9876;9001;2;t;t;t / 503;1;XYZ9876;9001;1;t;t;t"));
        QCOMPARE(fixture->scalar(QStringLiteral("SELECT count(*) FROM norda_ven.retorno_roteirizador_inconsis")).toInt(), 0);
    }

    // An import that placed every order names in its result message the records it kept that
    // left nothing out (an unknown plate gives a load with vehicle 0).
    void completeImportNamesItsRecords()
    {
        const int id = import(R"([{"ROT_CODROTA":2,"ROT_PLACA":"QQQ0000","ROT_LISTPED":[{"PED_DOC":505,"PED_ROTA_SEQ":1,"PED_ROTA":2}]}])");
        QVERIFY2(id > 0, qPrintable(dlg().texts(Kind::Error).join(u'\n')));
        QCOMPARE(dlg().texts(Kind::Information),
                 QStringList{QStringLiteral("Arquivo importado com sucesso!\n\nRetorno: %1\nRomaneios criados: 1\n"
                                            "  Romaneio %2: 1 pedido(s)\nPedidos importados: 1\nInconsistências: 1\n"
                                            "  QQQ0000: Veículo não cadastrado.")
                                 .arg(id)
                                 .arg(fixture->newLoads().join(u','))});
    }

    // What passes is committed; a route whose orders all fail keeps no load; an empty plate leaves
    // its route out with one record; an unknown plate gives a load with vehicle 0 and a record
    // that does not count. Every record is stored and listed, by order.
    void keepsWhatPassedAndStoresTheRest()
    {
        const QByteArray answer = R"([
            {"ROT_CODROTA":1,"ROT_PLACA":"ABC-1234","ROT_LISTPED":[
                {"PED_DOC":504,"PED_ROTA_SEQ":1,"PED_ROTA":1},{"PED_DOC":530,"PED_ROTA_SEQ":2,"PED_ROTA":1}]},
            {"ROT_CODROTA":2,"ROT_PLACA":"QQQ0000","ROT_LISTPED":[{"PED_DOC":505,"PED_ROTA_SEQ":1,"PED_ROTA":2}]},
            {"ROT_CODROTA":3,"ROT_PLACA":"ABC1234","ROT_LISTPED":[
                {"PED_DOC":531,"PED_ROTA_SEQ":1,"PED_ROTA":3},{"PED_DOC":101,"PED_ROTA_SEQ":2,"PED_ROTA":3},
                {"PED_DOC":99999,"PED_ROTA_SEQ":3}]},
            {"ROT_CODROTA":"R-77","ROT_PLACA":"","ROT_LISTPED":[{"PED_DOC":506,"PED_ROTA_SEQ":1,"PED_ROTA":4}]},
            {"ROT_PLACA":"XYZ9876"}])";
        QCOMPARE(import(answer), 0);
        QCOMPARE(dlg().texts(Kind::Error), QStringList{kInconsistente});
        QCOMPARE(listed(), (QStringList{QStringLiteral("0|QQQ0000|Veículo não cadastrado."),
                                        QStringLiteral("0||Placa não Cadastrada para a Rota: R-77"),
                                        QStringLiteral("101|ABC1234|O pedido não é da empresa selecionada."),
                                        QStringLiteral("530|ABC-1234|O pedido está cancelado ou reprovado."),
                                        QStringLiteral("531|ABC1234|O pedido já está vinculado ao romaneio 1234."),
                                        QStringLiteral("99999|ABC1234|O pedido não é da empresa selecionada.")}));
        // Committed: another connection sees one header, the loads of the first two routes and
        // their orders, and the six records with their route's load number.
        QCOMPARE(fixture->storedSummary(), QStringLiteral("1 2 2 6 2"));
        QCOMPARE(rows(QStringLiteral("SELECT concat_ws(';', r.placa_veiculo, r.codigo_veiculo, coalesce(r.sequencial_transportadora, 0),"
                                     " string_agg(p.sequencial_pedido || ':' || p.ordem_carregamento, ','))"
                                     " FROM norda_ven.romaneio r JOIN norda_ven.pedido p USING (sequencial_romaneio)"
                                     " WHERE r.sequencial_romaneio <> 1234"
                                     " GROUP BY r.sequencial_romaneio ORDER BY r.sequencial_romaneio")),
                 QStringLiteral("ABC-1234;11;0;504:2 / QQQ0000;0;0;505:1"));
        // The records carry their route's load (the routes' load numbers ascend in answer order),
        // the date only, and no plate for the empty one.
        QCOMPARE(rows(QStringLiteral(
                     "SELECT concat_ws(';', i.sequencial_pedido, dense_rank() OVER (ORDER BY i.sequencial_romaneio),"
                     " coalesce(i.placa, '-'), i.data_importacao = current_date, i.codigo_empresa)"
                     " FROM norda_ven.retorno_roteirizador_inconsis i ORDER BY i.sequencial_pedido, i.sequencial_romaneio")),
                 QStringLiteral("0;2;QQQ0000;t;5 / 0;4;-;t;5 / 101;3;ABC1234;t;5 / 530;1;ABC-1234;t;5 / "
                                "531;3;ABC1234;t;5 / 99999;3;ABC1234;t;5"));
    }

    // A second import of the same answer stores a header with no loads and reports every order
    // as already on the first import's load; the first import's rows stay as they were.
    void secondImportOfTheSamePeriod()
    {
        const int first = import(kTresPedidos);
        QVERIFY(first > 0);
        const QString load = fixture->scalar(QStringLiteral(
            "SELECT sequencial_romaneio FROM norda_ven.romaneio WHERE sequencial_romaneio <> 1234")).toString();
        QCOMPARE(import(kTresPedidos), 0);
        QCOMPARE(listed(), (QStringList{QStringLiteral("501|XYZ9876|O pedido já está vinculado ao romaneio %1.").arg(load),
                                        QStringLiteral("502|XYZ9876|O pedido já está vinculado ao romaneio %1.").arg(load),
                                        QStringLiteral("503|XYZ9876|O pedido já está vinculado ao romaneio %1.").arg(load)}));
        QCOMPARE(fixture->storedSummary(), QStringLiteral("2 1 3 3 3"));
        QCOMPARE(rows(QStringLiteral("SELECT (count(l.*) = 0)::text FROM norda_ven.retorno_roteirizador r"
                                     " LEFT JOIN norda_ven.retorno_roteirizador_pedido l USING (id_retorno_roteirizador)"
                                     " WHERE r.id_retorno_roteirizador <> %1").arg(first)),
                 QStringLiteral("true"));
    }

    // An answer that cannot be read, or an order placed without its route code, is an import
    // error: -1, the message, nothing stored. An order without a route code that fails a check
    // is only an inconsistency.
    void unreadableAnswerStoresNothing_data()
    {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("message");
        QTest::newRow("not JSON") << QByteArray("<html><body>Erro interno</body></html>")
                                  << "A resposta do serviço Visilog não é JSON";
        QTest::newRow("cut short") << kTresPedidos.left(60) << "A resposta do serviço Visilog não é JSON";
        QTest::newRow("object") << QByteArray(R"({"ROT_PLACA":"XYZ9876"})")
                                << "A resposta do serviço Visilog não é uma lista de rotas.";
        QTest::newRow("no plate") << QByteArray(R"([{"ROT_CODROTA":1}])") << "rota 1 sem o campo ROT_PLACA";
        QTest::newRow("empty plate, no code") << QByteArray(R"([{"ROT_PLACA":""}])") << "rota 1 sem o campo ROT_CODROTA";
        QTest::newRow("no order number")
            << QByteArray(R"([{"ROT_PLACA":"XYZ9876","ROT_LISTPED":[{"PED_ROTA_SEQ":1,"PED_ROTA":1}]}])")
            << "pedido 1 da rota 1 sem o campo PED_DOC";
        QTest::newRow("sequence not a number")
            << QByteArray(R"([{"ROT_PLACA":"XYZ9876","ROT_LISTPED":[{"PED_DOC":501,"PED_ROTA_SEQ":"um","PED_ROTA":1}]}])")
            << "valor inválido no campo PED_ROTA_SEQ (pedido 1 da rota 1)";
        QTest::newRow("NUL in a plate")
            << QByteArray(R"([{"ROT_PLACA":"XYZ\u00009876","ROT_LISTPED":[{"PED_DOC":501,"PED_ROTA_SEQ":1,"PED_ROTA":1}]}])")
            << "valor inválido no campo ROT_PLACA (rota 1)";
        QTest::newRow("NUL in the code of a route left out")
            << QByteArray(R"([{"ROT_PLACA":"","ROT_CODROTA":"90\u000001"}])") << "valor inválido no campo ROT_CODROTA (rota 1)";
        QTest::newRow("placed without route code")
            << QByteArray(R"([{"ROT_PLACA":"XYZ9876","ROT_LISTPED":[{"PED_DOC":501,"PED_ROTA_SEQ":1,"PED_ROTA":1},
                                                                     {"PED_DOC":502,"PED_ROTA_SEQ":2}]}])")
            << "O pedido 502 da rota não tem o campo PED_ROTA.";
    }
    void unreadableAnswerStoresNothing()
    {
        QFETCH(QByteArray, answer);
        QFETCH(QString, message);
        QCOMPARE(import(answer), -1);
        const QStringList errors = dlg().texts(Kind::Error);
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().startsWith(kErroImportacao) && errors.first().contains(message), qPrintable(errors.first()));
        QVERIFY(dlg().texts(Kind::Information).isEmpty());
        QCOMPARE(fixture->storedSummary(), QStringLiteral("0 0 0 0 0"));
    }
    void missingRouteCodeOnAFailedOrderIsAnInconsistency()
    {
        QCOMPARE(import(R"([{"ROT_PLACA":"XYZ9876","ROT_LISTPED":[{"PED_DOC":531,"PED_ROTA_SEQ":1}]}])"), 0);
        QCOMPARE(fixture->storedSummary(), QStringLiteral("1 0 0 1 0"));
    }
};

QTEST_MAIN(ImportacaoVisilogRotasTest)
#include "tst_importacao_visilog_rotas.moc"
