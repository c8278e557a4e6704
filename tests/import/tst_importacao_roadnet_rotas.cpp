// The Roadnet importer on the real schema: a return file becomes loads with their orders in one
// transaction, or nothing is stored and the window lists why.

#include "ImportFixture.h"
#include "TestDatabase.h"
#include "frame/Errors.h"
#include "frame/db/Dataset.h"
#include "frame/ui/Dialogs.h"
#include "routing/import/TF_ImportacaoRoadnetRotas.h"

#include <QtTest>
#include <memory>

using namespace norda;
using Kind = ui::Dialogs::Kind;

namespace {
const QString kErroImportacao = QStringLiteral("Não foi possível importar o arquivo. Ocorreu o seguinte erro: ");
const QString kInconsistente =
    QStringLiteral("Os pedidos listados não foram importados, existe(m) inconsistência(s) nos dados! Favor verique.");
} // namespace

class ImportacaoRoadnetRotasTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabase> database;
    std::unique_ptr<test::ImportFixture> fixture;
    std::unique_ptr<ui::ScopedScriptedDialogs> dialogs;
    std::unique_ptr<TF_ImportacaoRoadnetRotas> importer;

    ui::ScriptedDialogs &dlg() { return **dialogs; }

    int import(const QByteArray &file)
    {
        importer = std::make_unique<TF_ImportacaoRoadnetRotas>();
        return importer->processaRetorno(fixture->writeFile(file), 5);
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
    }
    void cleanup()
    {
        importer.reset();
        dialogs.reset();
        fixture.reset();
        database.reset();
    }

    // Routes 7, 7, 8, 7 give three loads; the load's vehicle and distance come from its route's
    // first line, each link keeps its line's plate; a seventh field is ignored.
    void importsRoutesAsLoads()
    {
        const QByteArray file = "ABC-1234;152,75;2;2024-02-29;501;7\r\n"
                                "ABC-1234;152,75;1;2024-02-29;502;7\r\n"
                                "XYZ9876;80.5;1;2024-02-29;503;8;ignorado\r\n"
                                "ABC-1234;99;2;2024-02-29;504;8\r\n"
                                "ABC 1234;12;5;2024-02-29;505;7\r\n";
        dlg().actionAnswers = {false};
        const int id = import(file);
        QVERIFY2(id > 0, qPrintable(dlg().texts(Kind::Error).join(u'\n')));
        // One message ends the import: the return, the file, each load with its orders, the counts;
        // "Abrir pasta" offered beside OK.
        const QStringList loads = fixture->newLoads();
        QCOMPARE(loads.size(), 3);
        QCOMPARE(dlg().texts(Kind::Information),
                 QStringList{QStringLiteral("Arquivo importado com sucesso!\n\nRetorno: %1\nPasta: %2\nArquivo: RotasRoadnet.txt\n"
                                            "Romaneios criados: 3\n  Romaneio %3: 2 pedido(s)\n  Romaneio %4: 2 pedido(s)\n"
                                            "  Romaneio %5: 1 pedido(s)\nPedidos importados: 5\nInconsistências: 0")
                                 .arg(id)
                                 .arg(fixture->folder(), loads.at(0), loads.at(1), loads.at(2))});
        QVERIFY(dlg().actionAnswers.isEmpty());
        QVERIFY(listed().isEmpty());

        QCOMPARE(rows(QStringLiteral("SELECT concat_ws(';', id_retorno_roteirizador, codigo_empresa, nome_arquivo, situacao,"
                                     " data_importacao::date = localtimestamp::date, inconsistencias IS NULL)"
                                     " FROM norda_ven.retorno_roteirizador")),
                 QStringLiteral("%1;5;RotasRoadnet.txt;F;t;t").arg(id));
        QCOMPARE(fixture->scalar(QStringLiteral("SELECT arquivo FROM norda_ven.retorno_roteirizador")).toByteArray(), file);

        // Loads in route order: vehicle of the first line (ABC-1234 finds ABC1234, code 11).
        QCOMPARE(rows(QStringLiteral(
                     "SELECT concat_ws(';', codigo_empresa, codigo_veiculo, km_final, km_inicial, valor_pedagio,"
                     " tipo_transporte, frete, codigo_modalidade_frete, liberado, expedido, exportacao, valor_frete,"
                     " local_expedicao, usuario_visto = current_user, data::date = localtimestamp::date,"
                     " data_saida = data, placa_veiculo IS NULL)"
                     " FROM norda_ven.romaneio WHERE sequencial_romaneio <> 1234 ORDER BY sequencial_romaneio")),
                 QStringLiteral("5;11;152.75;0.00;0.00;PR;E;3;1;0;0;0.00;L;t;t;t;t / "
                                "5;14;80.50;0.00;0.00;PR;E;3;1;0;0;0.00;L;t;t;t;t / "
                                "5;11;12.00;0.00;0.00;PR;E;3;1;0;0;0.00;L;t;t;t;t"));

        // Links in file order with their line's plate and position; the orders renumbered 1..n
        // per load by that position.
        QCOMPARE(rows(QString::fromUtf8(
                     "SELECT concat_ws(';', rp.sequencial_pedido, rp.placa, rp.ordem_carregamento,"
                     " dense_rank() OVER (ORDER BY p.sequencial_romaneio), p.ordem_carregamento,"
                     " p.usuario_inclusao_romaneio = current_user, p.data_inclusao_romaneio IS NOT NULL)"
                     " FROM norda_ven.retorno_roteirizador_pedido rp"
                     " JOIN norda_ven.pedido p ON p.sequencial_pedido = rp.sequencial_pedido"
                     " WHERE rp.id_retorno_roteirizador = %1"
                     " ORDER BY rp.id_retorno_roteirizador_pedido").arg(id)),
                 QStringLiteral("501;ABC-1234;2;1;2;t;t / 502;ABC-1234;1;1;1;t;t / "
                                "503;XYZ9876;1;2;1;t;t / 504;ABC-1234;2;2;2;t;t / "
                                "505;ABC 1234;5;3;1;t;t"));
        // Scratch list 2: the new loads, for the renumbering.
        QCOMPARE(fixture->scalar(QStringLiteral("SELECT count(*) FROM norda_ven.romaneio r WHERE r.sequencial_romaneio"
                                                " <> 1234 AND r.sequencial_romaneio IN (SELECT numero FROM"
                                                " norda.clausula_in_conexao WHERE chave = 2)")).toInt(), 3);
    }

    // Any inconsistency stores nothing at all and lists every problem in file order.
    void inconsistenciesStoreNothing_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("foreign order") << QByteArray("ABC1234;1;1;2024-01-01;101;1")
                                       << QStringList{"101|ABC1234|O pedido não é da empresa selecionada."};
        QTest::newRow("no such order") << QByteArray("ABC1234;1;1;2024-01-01;999999;1")
                                       << QStringList{"999999|ABC1234|O pedido não é da empresa selecionada."};
        QTest::newRow("order on a load") << QByteArray("ABC1234;1;1;2024-01-01;531;1")
                                         << QStringList{"531|ABC1234|O pedido já está vinculado ao romaneio 1234."};
        QTest::newRow("cancelled order") << QByteArray("ABC1234;1;1;2024-01-01;530;1")
                                         << QStringList{"530|ABC1234|O pedido está cancelado ou reprovado."};
        QTest::newRow("unknown plate") << QByteArray("QQQ0000;1;1;2024-01-01;501;1\nQQQ0000;1;2;2024-01-01;502;1")
                                       << QStringList{"0|QQQ0000|Veículo não cadastrado."};
        QTest::newRow("inactive vehicle") << QByteArray("DEF-5678;1;1;2024-01-01;501;1")
                                          << QStringList{"0|DEF-5678|Veículo não cadastrado."};
        QByteArray many;
        for (int order = 501; order <= 520; ++order)
            many += QByteArray("XYZ9876;1;") + QByteArray::number(order) + ";2024-01-01;"
                + (order == 510 ? QByteArray("101") : QByteArray::number(order)) + ";" + QByteArray::number(order / 5) + "\r\n";
        QTest::newRow("one bad order among many") << many
                                                  << QStringList{"101|XYZ9876|O pedido não é da empresa selecionada."};
    }
    void inconsistenciesStoreNothing()
    {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, expected);
        QCOMPARE(import(file), 0);
        QCOMPARE(dlg().texts(Kind::Error), QStringList{kInconsistente});
        QCOMPARE(listed(), expected);
        QCOMPARE(fixture->storedSummary(), QStringLiteral("0 0 0 0 0"));
    }

    // The checks see the import's own writes: an order twice fails the second time naming the
    // load just created for it.
    void orderTwiceNamesTheNewLoad()
    {
        QCOMPARE(import("ABC1234;1;1;2024-01-01;501;1\nABC1234;1;2;2024-01-01;502;1\nXYZ9876;1;1;2024-01-01;501;2"), 0);
        QCOMPARE(importer->qryInconsistencias->rowCount(), 1);
        const qint64 secondLoad = importer->qryInconsistencias->value(0, "SEQUENCIAL_ROMANEIO").toLongLong();
        QCOMPARE(listed(), QStringList{QStringLiteral("501|XYZ9876|O pedido já está vinculado ao romaneio %1.")
                                           .arg(secondLoad - 1)});
        QCOMPARE(fixture->storedSummary(), QStringLiteral("0 0 0 0 0"));
    }

    // A line that cannot be read ends the import with the error; nothing stored, nothing listed.
    void unreadableLineEndsTheImport_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("error");
        QTest::newRow("blank line") << QByteArray("ABC1234;1;1;2024-01-01;501;1\r\n\r\n")
                                    << QStringLiteral("Linha 2, campo 2: \"\" não é um número válido.");
        QTest::newRow("1,0 as loading order") << QByteArray("ABC1234;1;1,0;2024-01-01;501;1")
                                              << QStringLiteral("Linha 1, campo 3: \"1,0\" não é um número válido.");
        QTest::newRow("30 February") << QByteArray("ABC1234;1;1;2024-02-30;501;1")
                                     << QStringLiteral("Linha 1, campo 4: \"2024-02-30\" não é uma data válida.");
        QTest::newRow("lines before the first route")
            << QByteArray("ABC1234;1;1;2024-01-01;501;0\nABC1234;1;2;2024-01-01;502;3")
            << QStringLiteral("Linha 1: a rota 0 no início do arquivo não pertence a nenhuma rota.");
        QTest::newRow("plate longer than its column")
            << QByteArray("ABC1234;1;1;2024-01-01;501;1\nABCDEFGHIJKL;1;1;2024-01-01;502;1")
            << QStringLiteral("value too long for type character varying(10)");
    }
    void unreadableLineEndsTheImport()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, error);
        QCOMPARE(import(file), -1);
        const QStringList errors = dlg().texts(Kind::Error);
        QCOMPARE(errors.size(), 1);
        QVERIFY2(errors.first().startsWith(kErroImportacao) && errors.first().contains(error), qPrintable(errors.first()));
        QCOMPARE(fixture->storedSummary(), QStringLiteral("0 0 0 0 0"));
    }

    // A file that cannot be opened raises before anything is written.
    void missingFileRaises()
    {
        importer = std::make_unique<TF_ImportacaoRoadnetRotas>();
        QVERIFY_THROWS_EXCEPTION(NordaError, importer->processaRetorno(QStringLiteral("/nonexistent/RotasRoadnet.txt"), 5));
        QVERIFY(dlg().calls.isEmpty());
        QCOMPARE(fixture->storedSummary(), QStringLiteral("0 0 0 0 0"));
    }

    // The backend terminated at any step of the import (a trigger ends its own session there):
    // nothing is stored, the user is told, and the order numbers stay free for the next import.
    void terminatedBackendStoresNothing_data()
    {
        QTest::addColumn<QString>("trap");
        QTest::newRow("loads") << QStringLiteral("norda_ven.romaneio");
        QTest::newRow("order links") << QStringLiteral("norda_ven.retorno_roteirizador_pedido");
        QTest::newRow("order assignment") << QStringLiteral("norda_ven.pedido");
        QTest::newRow("scratch lists") << QStringLiteral("norda.clausula_in_conexao");
    }
    void terminatedBackendStoresNothing()
    {
        QFETCH(QString, trap);
        fixture->exec(QStringLiteral(
            "CREATE FUNCTION pg_temp_trap() RETURNS trigger LANGUAGE plpgsql AS $$"
            " BEGIN PERFORM pg_terminate_backend(pg_backend_pid()); RETURN NEW; END $$;"
            "CREATE TRIGGER trap AFTER INSERT OR UPDATE ON %1 FOR EACH STATEMENT EXECUTE FUNCTION pg_temp_trap();")
                          .arg(trap));
        // The trap is armed only now, after the fixture's own writes.
        QCOMPARE(import("ABC1234;1;1;2024-01-01;501;1\nXYZ9876;1;1;2024-01-01;502;2"), -1);
        QCOMPARE(dlg().texts(Kind::Error).size(), 1);
        QVERIFY(dlg().texts(Kind::Error).first().startsWith(kErroImportacao));
        QCOMPARE(fixture->storedSummary(), QStringLiteral("0 0 0 0 0"));
    }

    // Storing the file and renumbering the loads belong to the import's transaction: when the
    // renumbering fails, the import is not reported as done and nothing stays.
    void failureAfterPlacingStoresNothing()
    {
        fixture->exec(QStringLiteral(
            "CREATE OR REPLACE FUNCTION norda_ven.pkg_romaneio_ajusta_sequencia_pedidos(p_sequencial_romaneio numeric)"
            " RETURNS void LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'renumeração falhou'; END $$;"));
        QCOMPARE(import("ABC1234;1;1;2024-01-01;501;1"), -1);
        QCOMPARE(dlg().texts(Kind::Information), QStringList{});
        QVERIFY(dlg().texts(Kind::Error).first().contains(QStringLiteral("renumeração falhou")));
        QCOMPARE(fixture->storedSummary(), QStringLiteral("0 0 0 0 0"));
    }
};

QTEST_MAIN(ImportacaoRoadnetRotasTest)
#include "tst_importacao_roadnet_rotas.moc"
