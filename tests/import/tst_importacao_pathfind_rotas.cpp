// The Pathfind importer on the real schema: routes become loads with their path, toll expense and
// orders, the stops' coordinates go where the company asks, and the monitoring version carries the
// route identifiers; any inconsistency or error stores nothing at all.

#include "ImportFixture.h"
#include "PathfindLines.h"
#include "TestDatabase.h"
#include "frame/Cp1252.h"
#include "frame/db/Dataset.h"
#include "frame/ui/Dialogs.h"
#include "routing/import/RetornoRoteirizador.h"
#include "routing/import/TF_ImportacaoPathFindRotas.h"

#include <QtTest>
#include <memory>

using namespace norda;
namespace pf = norda::test::pathfind;
using Kind = ui::Dialogs::Kind;

namespace {
// Prefix of the Error dialog for a field that cannot be converted; each row appends the line, the
// columns and the text read, so the whole dialog is compared exactly.
const QString kErroImportacao = QStringLiteral("Não foi possível importar o arquivo. Ocorreu o seguinte erro: ");
// The single Error dialog shown for any inconsistency; the reasons for each record are not in it
// but in the importer's list, which is read through listed().
const QString kInconsistente =
    QStringLiteral("Os pedidos listados não foram importados, existe(m) inconsistência(s) nos dados! Favor verique.");
// Error text, ending the import with -1, for a monitoring file whose last stop names another
// idRoute; a differing idRoute on a middle stop is listed as an inconsistency instead.
const QString kIdRoute = QStringLiteral("Atenção, todos os pedidos devem ter o mesmo idRoute.");
// Shown as an Information dialog, not an Error, when the first line is not 90 characters long; the
// \r inside is part of the text compared.
const QString kTamanho = QStringLiteral(
    "Não foi possível importar o arquivo!\rO arquivo selecionado não é válido. Cabeçalho com tamanho diferente de 90");
// coordinates() before any import: clients 1 and 3 and delivery place 1 all have null latitude and
// longitude, printed as "-". Every case that must store nothing compares against it through
// nothingStored().
const QString kCoordenadasIniciais = QStringLiteral("1:-:- / 3:-:- / L1:-:-");
} // namespace

// init builds a new database, fixture and scripted dialogs for each test function and data row, so
// no row sees rows written by another; the importer is rebuilt by every import call.
class ImportacaoPathfindRotasTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabase> database;
    std::unique_ptr<test::ImportFixture> fixture;
    std::unique_ptr<ui::ScopedScriptedDialogs> dialogs;
    // Kept after import returns so listed() can read the records that import listed; cleanup
    // releases it before the other members.
    std::unique_ptr<TF_ImportacaoPathFindRotas> importer;

    // Dereferences the unique_ptr and then the scoped holder to reach the dialogs that record
    // every message; valid only between init and cleanup.
    ui::ScriptedDialogs &dlg() { return **dialogs; }

    // Returns what processaRetorno gives, which these tests check as the new return's id when
    // positive, 0 after inconsistencies and -1 after an error. Most rows keep the expense type 40;
    // writesWhatTheCompanyAsks passes 0 and 41 to get no expense or an expense with no group.
    int import(const QByteArray &file, bool monitoring = false, int tollType = 40)
    {
        // A new importer for each call, so nothing one import sets or lists carries into the next.
        importer = std::make_unique<TF_ImportacaoPathFindRotas>();
        importer->idTipoDespesaPedagio = tollType;
        // The fixed file name is what the success message and the nome_arquivo column are compared
        // against.
        const QString path = fixture->writeFile(file, QStringLiteral("RetornoPathfind.txt"));
        // The monitoring version also reads each stop's route code, idRoute and point of interest;
        // both versions are run for company 5, the company whose parametros rows the tests update.
        return monitoring ? importer->processaRetorno14_6(path, 5) : importer->processaRetorno(path, 5);
    }

    // Each record the importer listed as not imported, compared as "order|plate|reason" strings.
    QStringList listed() const { return test::ImportFixture::listed(*importer); }

    // One string for all rows of the query; the expected values show rows joined by " / ".
    QString rows(const QString &sql) const { return fixture->joined(sql); }

    // The coordinates of clients 1 and 3 and of delivery place 1 ("-" for null).
    QString coordinates() const
    {
        // UNION ALL keeps the two clients first, ordered by code, then delivery place 1; the "L"
        // prefix tells delivery place 1 apart from client 1.
        return rows(QStringLiteral(
            "SELECT * FROM (SELECT concat_ws(':', codigo_cliente, coalesce(latitude, '-'), coalesce(longitude, '-'))"
            " FROM norda_fin.cliente WHERE codigo_cliente IN (1, 3) ORDER BY codigo_cliente) c"
            " UNION ALL SELECT concat_ws(':', 'L' || sequencial_local_entrega, coalesce(latitude, '-'),"
            " coalesce(longitude, '-')) FROM norda_fin.local_entrega WHERE sequencial_local_entrega = 1"));
    }

    // Every table an import writes: the shared summary, the fleet expenses and the coordinates.
    QString everything() const
    {
        // Five counts from storedSummary, then the counts of expenses and expense items, then the
        // coordinates; "0 0 0 0 0 0 0 " followed by kCoordenadasIniciais therefore means no table
        // was touched.
        return fixture->storedSummary() + u' '
            + fixture->scalar(QStringLiteral("SELECT (SELECT count(*) FROM norda_fro.lancamento_despesa) || ' ' ||"
                                             " (SELECT count(*) FROM norda_fro.item_lancamento_despesa)"))
                  .toString()
            + u' ' + coordinates();
    }

    // What everything() gives when an import or undo has left the fixture's data exactly as it
    // was.
    QString nothingStored() const { return QStringLiteral("0 0 0 0 0 0 0 ") + kCoordenadasIniciais; }

private Q_SLOTS:
    // configureTolls runs before every test so an expense can be written; rows of
    // inconsistenciesStoreNothing then remove parts of that setup to provoke each inconsistency.
    void init()
    {
        database = std::make_unique<test::TestDatabase>();
        fixture = std::make_unique<test::ImportFixture>(*database);
        dialogs = std::make_unique<ui::ScopedScriptedDialogs>();
        fixture->configureTolls();
    }
    // Released in reverse order of creation, so the database goes last, after everything that uses
    // it.
    void cleanup()
    {
        importer.reset();
        dialogs.reset();
        fixture.reset();
        database.reset();
    }

    // Two routes: the header's plate finds the load's vehicle (a hyphen compared as a blank), each
    // link keeps its stop's plate, the path line after the stops goes to its route's load, the
    // first route's toll becomes a fleet expense, and each stop's coordinates go to the order's
    // delivery place when it has one, else to the client the line names.
    void importsRoutesWithPathTollAndCoordinates()
    {
        // The first route's header and first stop carry "ABC-1234" and its second stop "ABC 1234";
        // the path line follows the second stop and so belongs to the first route; the second
        // route's latitude " 1.0" carries a leading blank.
        const QByteArray file = pf::header("ABC-1234", "2", "152.75", "12.5")
            + pf::stop("ABC-1234", 1, 1, 501, "-23.5", "-46.6") + pf::stop("ABC 1234", 2, 3, 503, "-19.7", "-47.9")
            + pf::path("_p~iF~ps|U\xB4x") + pf::header("XYZ9876", "1", "80", "0")
            + pf::stop("XYZ9876", 1, 3, 502, " 1.0", "2.0");
        // The error dialogs are printed if the import fails, to show why.
        const int id = import(file);
        QVERIFY2(id > 0, qPrintable(dlg().texts(Kind::Error).join(u'\n')));
        // The new loads in creation order, which is the order the success message and the queries
        // below expect.
        const QStringList loads = fixture->newLoads();
        QCOMPARE(loads.size(), 2);
        // Each load is listed with its order count: 2 for the first route (501 and 503) and 1 for
        // the second (502), 3 in all.
        QCOMPARE(dlg().texts(Kind::Information),
                 QStringList{QStringLiteral("Arquivo importado com sucesso!\n\nRetorno: %1\nPasta: %2\nArquivo: RetornoPathfind.txt\n"
                                            "Romaneios criados: 2\n  Romaneio %3: 2 pedido(s)\n  Romaneio %4: 1 pedido(s)\n"
                                            "Pedidos importados: 3\nInconsistências: 0")
                                 .arg(id)
                                 .arg(fixture->folder(), loads.at(0), loads.at(1))});
        // A successful import lists no record.
        QVERIFY(listed().isEmpty());

        // The return is stored with situation F for company 5 under the file's name.
        QCOMPARE(rows(QStringLiteral("SELECT concat_ws(';', nome_arquivo, situacao, codigo_empresa)"
                                     " FROM norda_ven.retorno_roteirizador")),
                 QStringLiteral("RetornoPathfind.txt;F;5"));
        // The arquivo column holds the file byte for byte, the path's \xB4 byte included.
        QCOMPARE(fixture->scalar(QStringLiteral("SELECT arquivo FROM norda_ven.retorno_roteirizador")).toByteArray(), file);
        // Load 1234 is left out so only new loads appear. First load: vehicle 12, km_final 152.75
        // from the header's distance, toll 12.50 and the path, with \xB4 read as Windows-1252;
        // second load: vehicle 14, 80.00, toll 0.00 and no path.
        QCOMPARE(rows(QStringLiteral(
                     "SELECT concat_ws(';', codigo_veiculo, km_final, km_inicial, valor_pedagio, tipo_transporte, frete,"
                     " codigo_modalidade_frete, coalesce(polyline_roteirizador, '-'))"
                     " FROM norda_ven.romaneio WHERE sequencial_romaneio <> 1234 ORDER BY sequencial_romaneio")),
                 QString::fromUtf8("12;152.75;0.00;12.50;PR;E;3;_p~iF~ps|U´x / 14;80.00;0.00;0.00;PR;E;3;-"));
        // Order 503's link keeps "ABC 1234" from its own line although the load's vehicle came
        // from the header; dense_rank turns the loads into 1 and 2, the orders get their stop
        // sequence, and this version leaves rota_monitoramento_id null.
        QCOMPARE(rows(QStringLiteral(
                     "SELECT concat_ws(';', rp.sequencial_pedido, rp.placa, rp.ordem_carregamento,"
                     " dense_rank() OVER (ORDER BY p.sequencial_romaneio), p.ordem_carregamento,"
                     " coalesce(p.rota_monitoramento_id, '-'))"
                     " FROM norda_ven.retorno_roteirizador_pedido rp"
                     " JOIN norda_ven.pedido p ON p.sequencial_pedido = rp.sequencial_pedido"
                     " ORDER BY rp.id_retorno_roteirizador_pedido")),
                 QStringLiteral("501;ABC-1234;1;1;1;- / 503;ABC 1234;2;1;2;- / 502;XYZ9876;1;2;1;-"));
        // One expense only, tied to the lower new load: the second route's toll of 0 writes none.
        // Its values come from the header (2 deliveries, km_final 152.75, toll 12.50) and the type
        // 40 passed to import.
        QCOMPARE(rows(QStringLiteral(
                     "SELECT concat_ws(';', d.codigo_equipamento, coalesce(d.codigo_proprietario::text, '-'),"
                     " d.data_viagem = current_date, d.data_final_viagem = current_date, d.quantidade_entrega,"
                     " d.km_inicial, d.km_final, d.sequencial_romaneio = (SELECT min(sequencial_romaneio)"
                     " FROM norda_ven.romaneio WHERE sequencial_romaneio <> 1234), d.id_categoria_viagem,"
                     " i.sequencial_tipo_despesa, i.data_ocorrencia = current_date, i.valor_despesa, i.id_grupo_despesa,"
                     " i.origem, i.codigo_fornecedor, i.situacao_aprovacao, i.data_criacao IS NOT NULL,"
                     " i.usuario_criacao = current_user)"
                     " FROM norda_fro.lancamento_despesa d"
                     " JOIN norda_fro.item_lancamento_despesa i ON i.sequencial_controle = d.sequencial_controle")),
                 QStringLiteral("12;-;t;t;2;0.00;152.75;t;1;40;t;12.50;7;A;60;P;t;t"));
        // Order 501's coordinates go to client 1. Order 503 has delivery place 1, so -19.7/-47.9
        // go there and not to client 3; order 502 has none, so client 3 gets 1.0/2.0 with the
        // blank dropped.
        QCOMPARE(coordinates(), QStringLiteral("1:-23.5:-46.6 / 3:1.0:2.0 / L1:-19.7:-47.9"));

        // Undoing the return takes its loads' toll expenses with them.
        QCOMPARE(routing::import::desfazRetorno(id), routing::import::ResultadoDesfazer::Desfeito);
        // All seven counts return to 0, but the coordinates stay as the import wrote them.
        QCOMPARE(everything(), QStringLiteral("0 0 0 0 0 0 0 1:-23.5:-46.6 / 3:1.0:2.0 / L1:-19.7:-47.9"));
    }

    // A route without stops still makes a load with its toll expense; undoing the return removes
    // that load and expense too, not only the loads its orders lead to. What keeps that load from
    // being removed refuses the whole undo, naming the load, and leaves everything in place.
    void undoReachesALoadWithoutStops_data()
    {
        // SQL run after the import, with %1 replaced by the number of the load without stops; an
        // empty string changes nothing.
        QTest::addColumn<QString>("state");  // %1: the load without stops
        QTest::addColumn<QString>("reason");
        // No state and no reason: the undo succeeds and removes the load without stops and its
        // expense.
        QTest::newRow("nothing") << QString() << QString();
        QTest::newRow("shipped") << "UPDATE norda_ven.romaneio SET expedido = 1 WHERE sequencial_romaneio = %1"
                                 << "Romaneio %1 já foi expedido.";
        QTest::newRow("being loaded") << "UPDATE norda_ven.romaneio SET em_expedicao = 1 WHERE sequencial_romaneio = %1"
                                      << "Romaneio %1 está em expedição.";
        // Puts order 502, which is not in this return's file, on the load without stops.
        QTest::newRow("another order") << "UPDATE norda_ven.pedido SET sequencial_romaneio = %1 WHERE sequencial_pedido = 502"
                                       << "Romaneio %1 possui o pedido 502, que não pertence a esta rota.";
        QTest::newRow("invoice") << "INSERT INTO norda_mat.nota_saida (id_nota_saida, codigo_empresa, sequencial_romaneio,"
                                    " numero_documento) VALUES (1, 5, %1, 77)"
                                 << "Romaneio %1 possui nota fiscal.";
        QTest::newRow("CT-e") << "INSERT INTO norda_fis.cte (id_cte, sequencial_romaneio, numero_documento, situacao)"
                                 " VALUES (1, %1, 88, 'A')"
                              << "Romaneio %1 possui CT-e.";
        // A trip at a monitoring service would be left for a load that no longer exists.
        const QString trip = QStringLiteral("Romaneio %1 possui viagem no sistema de monitoramento; cancele a viagem antes de"
                                            " desfazer a rota.");
        // The rows with the same status value differ in outcome: 2 with a trip id refuses, 3 with
        // a trip id is accepted, 3 without one refuses, and a monitoring trip id alone refuses.
        QTest::newRow("Trafegus trip") << "UPDATE norda_ven.romaneio SET status_monitoramento = 2, id_viagem_trafegus = 55"
                                          " WHERE sequencial_romaneio = %1"
                                       << trip;
        QTest::newRow("Trafegus trip cancelled") << "UPDATE norda_ven.romaneio SET status_monitoramento = 3, id_viagem_trafegus = 55"
                                                    " WHERE sequencial_romaneio = %1"
                                                 << QString();
        QTest::newRow("Pathfind released") << "UPDATE norda_ven.romaneio SET status_monitoramento = 3 WHERE sequencial_romaneio = %1"
                                           << trip;
        QTest::newRow("Ravex billed trip") << "UPDATE norda_ven.romaneio SET id_viagem_monitoramento = 66 WHERE sequencial_romaneio = %1"
                                           << trip;
        const QString claim = QStringLiteral("INSERT INTO norda_ven.envio_monitoramento (objeto, chave, estado, operacao, pid, inicio_sessao)"
                                             " SELECT 'ROMANEIO', %1, '%2', 'Envia', pid, backend_start FROM pg_stat_activity"
                                             " WHERE pid = pg_backend_pid()");
        // arg("%1", "S") puts %1 back where it was, so state.arg(withoutStops) later fills in the
        // load number.
        QTest::newRow("trip operation under way") << claim.arg(QStringLiteral("%1"), QStringLiteral("S"))
                                                  << "Romaneio %1 está em operação de monitoramento (Envia) em outra sessão.";
        QTest::newRow("trip of unknown outcome")
            << claim.arg(QStringLiteral("%1"), QStringLiteral("I"))
            << "Romaneio %1 possui envio ao sistema de monitoramento de resultado desconhecido (Envia).";
    }
    void undoReachesALoadWithoutStops()
    {
        QFETCH(QString, state);
        QFETCH(QString, reason);
        // The second header declares 0 deliveries and a toll of 7.25 and has no stops, only a path
        // line after it.
        const QByteArray file = pf::header("ABC1234", "1", "10", "3.5") + pf::stop("ABC1234", 1, 1, 501)
            + pf::header("XYZ9876", "0", "20", "7.25") + pf::path("abc");
        const int id = import(file);
        QVERIFY2(id > 0, qPrintable(dlg().texts(Kind::Error).join(u'\n')));
        // The load without stops is the higher of the two new loads, as its route comes second in
        // the file.
        const QString withoutStops = rows(QStringLiteral("SELECT max(sequencial_romaneio)::text FROM norda_ven.romaneio"
                                                       " WHERE sequencial_romaneio <> 1234"));
        // Both loads, the one without stops included, get an expense whose value equals their toll
        // and whose km_final equals their distance.
        QCOMPARE(rows(QStringLiteral("SELECT concat_ws(';', r.valor_pedagio, d.km_final, i.valor_despesa)"
                                     " FROM norda_ven.romaneio r"
                                     " JOIN norda_fro.lancamento_despesa d ON d.sequencial_romaneio = r.sequencial_romaneio"
                                     " JOIN norda_fro.item_lancamento_despesa i ON i.sequencial_controle = d.sequencial_controle"
                                     " ORDER BY r.sequencial_romaneio")),
                 QStringLiteral("3.50;10.00;3.50 / 7.25;20.00;7.25"));
        // Applied after the import, so the undo meets the state each row sets up.
        if (!state.isEmpty())
            fixture->exec(state.arg(withoutStops));
        // Taken after the state is set, so a refused undo can be shown to change nothing.
        const QString before = everything();
        QCOMPARE(routing::import::desfazRetorno(id), reason.isEmpty() ? routing::import::ResultadoDesfazer::Desfeito
                                                                       : routing::import::ResultadoDesfazer::Recusado);
        // An accepted undo leaves the database as before the import, coordinates included, as this
        // file sets none.
        if (reason.isEmpty()) {
            QCOMPARE(everything(), nothingStored());
            return;
        }
        // A refused undo leaves every table as it was.
        QCOMPARE(everything(), before);
        // The refusal is written to the return's inconsistencies: a fixed first line with \r\n,
        // then the reason naming the load.
        QCOMPARE(rows(QStringLiteral("SELECT inconsistencias FROM norda_ven.retorno_roteirizador")),
                 QStringLiteral("A rota não pode ser desfeita.\r\n") + reason.arg(withoutStops));
    }

    // The bytes Windows-1252 leaves undefined are stored as the planner sent them (the C1 controls
    // of the same number) and written back as the same bytes.
    void pathKeepsEveryByte()
    {
        // \x81, \x8D, \x8F, \x90 and \x9D have no Windows-1252 character; \xB4 has one.
        const QByteArray sent = "a\x81\x8D\x8F\x90\x9D\xB4z";
        QVERIFY(import(pf::header("ABC1234", "1", "10", "0") + pf::stop("ABC1234", 1, 1, 501) + pf::path(sent)) > 0);
        const QString stored = rows(QStringLiteral("SELECT polyline_roteirizador FROM norda_ven.romaneio"
                                                   " WHERE sequencial_romaneio <> 1234"));
        // Each undefined byte is stored as the code point of the same number, beside U+00B4 for
        // \xB4.
        QCOMPARE(stored, QString::fromUtf16(u"a\u0081\u008D\u008F\u0090\u009D\u00B4z"));
        // toCp1252 turns the stored text back into exactly the bytes sent.
        QCOMPARE(toCp1252(stored), sent);
    }

    // The company decides what is written: no coordinates unless asked, no expense for a toll of 0
    // or an expense type of 0, and an item approved at once for a type that needs no approval.
    void writesWhatTheCompanyAsks_data()
    {
        QTest::addColumn<int>("coordinatesFlag");
        QTest::addColumn<int>("tollType");
        QTest::addColumn<QByteArray>("toll");
        QTest::addColumn<QString>("expense");
        QTest::addColumn<QString>("coordinates");
        // Order 503 has delivery place 1, so the stop's -5.1/-6.2 go to L1 and client 3 stays
        // null.
        const QString changed = QStringLiteral("1:-:- / 3:-:- / L1:-5.1:-6.2");
        // Flag 0 leaves coordinates unchanged, while the expense is still written, with group 7
        // and situation P.
        QTest::newRow("coordinates off") << 0 << 40 << QByteArray("9.9") << "9.90;7;P" << kCoordenadasIniciais;
        // Expense type 0 writes no expense, although the toll is 9.9.
        QTest::newRow("expense type 0") << 1 << 0 << QByteArray("9.9") << "" << changed;
        // A toll of "0.00" writes no expense with type 40.
        QTest::newRow("toll 0") << 1 << 40 << QByteArray("0.00") << "" << changed;
        // Type 41 writes the item with no group and situation A, approved at once.
        QTest::newRow("no approval needed") << 1 << 41 << QByteArray("3") << "3.00;-;A" << changed;
    }
    void writesWhatTheCompanyAsks()
    {
        QFETCH(int, coordinatesFlag);
        QFETCH(int, tollType);
        QFETCH(QByteArray, toll);
        QFETCH(QString, expense);
        QFETCH(QString, coordinates);
        // Sets company 5's flag that decides whether stop coordinates are written.
        fixture->exec(QStringLiteral("UPDATE norda_ven.parametros SET atualizar_coordenadas_cliente = %1"
                                     " WHERE codigo_empresa = 5").arg(coordinatesFlag));
        QVERIFY(import(pf::header("ABC1234", "1", "10", toll) + pf::stop("ABC1234", 1, 3, 503, "-5.1", "-6.2"), false,
                       tollType)
                > 0);
        // With no expense item the query returns no row, and rows() gives the empty string these
        // rows expect.
        QCOMPARE(rows(QStringLiteral("SELECT concat_ws(';', valor_despesa, coalesce(id_grupo_despesa::text, '-'),"
                                     " situacao_aprovacao) FROM norda_fro.item_lancamento_despesa")),
                 expense);
        // An expense is written exactly when an item is.
        QCOMPARE(fixture->scalar(QStringLiteral("SELECT count(*) FROM norda_fro.lancamento_despesa")).toInt(),
                 expense.isEmpty() ? 0 : 1);
        QCOMPARE(this->coordinates(), coordinates);
        // The toll is stored on the load whether or not an expense is written.
        QCOMPARE(fixture->scalar(QStringLiteral("SELECT valor_pedagio FROM norda_ven.romaneio"
                                                " WHERE sequencial_romaneio <> 1234")).toDouble(), toll.toDouble());
    }

    // Any inconsistency, the toll's included, stores nothing and lists every record: the route's
    // records carry the header's plate and order 0.
    void inconsistenciesStoreNothing_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("monitoring");
        QTest::addColumn<QStringList>("expected");
        // A valid route, toll 7.5, for rows that only change the setup or add to it.
        const QByteArray header = pf::header("ABC1234", "1", "10", "7.5");
        const QByteArray stops = pf::stop("ABC1234", 1, 1, 501) + pf::stop("ABC1234", 2, 1, 502);
        // A missing trip category gives one record for the route, order 0 with the header's plate,
        // not one per stop.
        QTest::newRow("no trip category")
            << "UPDATE norda_ven.parametros SET id_categoria_viagem = NULL WHERE codigo_empresa = 5" << header + stops
            << false << QStringList{"0|ABC1234|Não foi configurado a Categoria de Viagem no Parametros de Vendas."};
        // With no supplier row at all the expense cannot be written, so the route is refused.
        QTest::newRow("no supplier of its own") << "DELETE FROM norda_mat.fornecedor" << header + stops << false
                                                << QStringList{"0|ABC1234|Não Existe nenhuma Fornecedor vinculados a Empresa."};
        // With a toll the unknown plate is reported twice; without one, as the next row shows,
        // only once.
        QTest::newRow("unknown plate with a toll")
            << "" << pf::header("QQQ0000", "1", "10", "7.5") + pf::stop("QQQ0000", 1, 1, 501) << false
            << QStringList{"0|QQQ0000|Veículo não cadastrado.", "0|QQQ0000|Veículo não cadastrado."};
        QTest::newRow("unknown plate without a toll")
            << "" << pf::header("QQQ0000", "1", "10", "0") + pf::stop("QQQ0000", 1, 1, 501) << false
            << QStringList{"0|QQQ0000|Veículo não cadastrado."};
        // The first route, unknown plate, no stops, toll 7.5, still reaches the database, whose
        // foreign key refuses the expense; the valid second route is stored neither, and only the
        // first line of that error is compared.
        QTest::newRow("expense refused by the database")
            << "" << pf::header("QQQ0000", "0", "10", "7.5") + header + stops << false
            << QStringList{"0|QQQ0000|Veículo não cadastrado.", "0|QQQ0000|Veículo não cadastrado.",
                           "0|QQQ0000|ERROR:  insert or update on table \"lancamento_despesa\" violates foreign key constraint"
                           " \"lancamento_despesa_codigo_equipamento_fkey\""};
        // Order 531 is already on load 1234; its record carries the header's plate, not the stop's
        // ZZZ9999.
        QTest::newRow("order on a load, header's plate") << "" << header + pf::stop("ZZZ9999", 1, 1, 531) << false
                                                         << QStringList{"531|ABC1234|O pedido já está vinculado ao romaneio 1234."};
        // As the last stop matches ID-77, the differing third stop is listed as an inconsistency
        // of order 503 and the import returns 0, not -1.
        QTest::newRow("idRoute of the third stop differs, the last matches")
            << ""
            << header + pf::monitoredStop("R1", "ID-77", "ABC1234", 1, 1, 501, "P1")
                   + pf::monitoredStop("R1", "ID-77", "ABC1234", 2, 1, 502, "P2")
                   + pf::monitoredStop("R1", "ID-99", "ABC1234", 3, 1, 503, "P3")
                   + pf::monitoredStop("R1", "ID-77", "ABC1234", 4, 1, 504, "P4")
            << true << QStringList{"503|ABC1234|O idRoute \"ID-99\" do pedido é diferente do idRoute \"ID-77\" do arquivo."};
    }
    void inconsistenciesStoreNothing()
    {
        QFETCH(QString, setup);
        QFETCH(QByteArray, file);
        QFETCH(bool, monitoring);
        QFETCH(QStringList, expected);
        if (!setup.isEmpty())
            fixture->exec(setup);
        // Inconsistencies return 0, not -1.
        QCOMPARE(import(file, monitoring), 0);
        QCOMPARE(dlg().texts(Kind::Error), QStringList{kInconsistente});
        // Each listed record, kept to its first line.
        QStringList found = listed();
        for (QString &line : found)
            line = line.section(u'\n', 0, 0).trimmed();  // the database's message without its detail
        QCOMPARE(found, expected);
        // Nothing stored, not even by the routes that had no inconsistency.
        QCOMPARE(everything(), nothingStored());
    }

    // What is no return, or cannot be read, ends the import with its message and -1: the header
    // checks of the first line with their own message only, the conversions with the error message,
    // and a monitoring file whose last stop names another idRoute with its own message.
    void errorsEndTheImport_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("monitoring");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        const QByteArray header = pf::header("ABC1234", "1", "10", "7.5");
        const QByteArray stop = pf::stop("ABC1234", 1, 1, 501);
        // The kind is kept as an int so it fits a data column and compares with the recorded
        // call's kind.
        const int information = int(Kind::Information), error = int(Kind::Error);
        // Dropping the first character leaves an 89-character header, which the length check
        // refuses.
        QTest::newRow("89-character header") << QByteArray(header).remove(0, 1) + stop << false << information << kTamanho;
        // A blank inserted at offset 89 makes the header 91 characters long.
        QTest::newRow("91-character header") << QByteArray(header).insert(89, ' ') + stop << false << information
                                             << kTamanho;
        // Replacing the first 7 characters keeps the length at 90, so only the check of the HEADER
        // start fails.
        QTest::newRow("HEADER check") << QByteArray(header).replace(0, 7, "CABECA ") + stop << false << information
                                      << QStringLiteral("Não foi possível importar o arquivo!\rO arquivo selecionado não é "
                                                        "um arquivo de retorno. Cabeçalho não inicia como HEADER");
        QTest::newRow("blank distance") << pf::header("ABC1234", "1", "", "0") + stop << false << error
                                        << kErroImportacao + "Linha 1, colunas 76 a 83: \"\" não é um número válido.";
        QTest::newRow("blank toll") << pf::header("ABC1234", "1", "10", "") + stop << false << error
                                    << kErroImportacao + "Linha 1, colunas 84 a 90: \"\" não é um número válido.";
        QTest::newRow("blank deliveries") << pf::header("ABC1234", "", "10", "0") + stop << false << error
                                          << kErroImportacao + "Linha 1, colunas 25 a 26: \"\" não é um número válido.";
        // Offset 56 is column 57, the middle digit of "501" in columns 56 to 58, giving "5X1"; the
        // message names the order field's columns 44 to 58 and shows the text without its padding.
        QTest::newRow("order number not a number")
            << header + QByteArray(stop).replace(56, 1, "X") << false << error
            << kErroImportacao + "Linha 2, colunas 44 a 58: \"5X1\" não é um número de pedido válido.";
        // Here the differing stop is the last one, so the import ends with kIdRoute instead of
        // listing it.
        QTest::newRow("last stop's idRoute differs")
            << header + pf::monitoredStop("R1", "ID-77", "ABC1234", 1, 1, 501, "P1")
                   + pf::monitoredStop("R1", "ID-77", "ABC1234", 2, 1, 502, "P2")
                   + pf::monitoredStop("R1", "ID-99", "ABC1234", 3, 1, 503, "P3")
            << true << error << kIdRoute;
    }
    void errorsEndTheImport()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, monitoring);
        QFETCH(int, kind);
        QFETCH(QString, message);
        // Every error returns -1 and shows exactly one dialog, whose kind and text are compared.
        QCOMPARE(import(file, monitoring), -1);
        QCOMPARE(dlg().calls.size(), 1);
        QCOMPARE(int(dlg().calls.first().kind), kind);
        QCOMPARE(dlg().calls.first().text, message);
        QCOMPARE(everything(), nothingStored());
    }

    // The monitoring version: every placed order gets the file's idRoute as known at its line (a
    // blank one before the first is no difference), its line's route code and point of interest.
    void monitoringRouteOnTheOrders()
    {
        // The first stop's blank idRoute comes before ID-77 appears and is not counted as a
        // difference; the second stop's plate has a blank, and only the third stop carries
        // coordinates.
        const QByteArray file = pf::header("ABC1234", "3", "10", "0")
            + pf::monitoredStop("R0", "", "ABC1234", 1, 1, 501, "")
            + pf::monitoredStop("R1", "ID-77", "ABC 1234", 2, 1, 502, "POI-2")
            + pf::monitoredStop("R2", "ID-77", "ABC1234", 3, 3, 503, "POI-3", "-1.25", "-2.5");
        QVERIFY2(import(file, true) > 0, qPrintable(dlg().texts(Kind::Error).join(u'\n')));
        // Order 501 gets no idRoute and no point of interest, as its line has them blank, but
        // keeps route code R0; the other two get ID-77 and their line's code and point of
        // interest.
        QCOMPARE(rows(QStringLiteral(
                     "SELECT concat_ws(';', p.sequencial_pedido, rp.placa, coalesce(p.rota_monitoramento_id, '-'),"
                     " coalesce(p.rota_monitoramento_codigo, '-'), coalesce(p.rota_monitoramento_poi, '-'))"
                     " FROM norda_ven.retorno_roteirizador_pedido rp"
                     " JOIN norda_ven.pedido p ON p.sequencial_pedido = rp.sequencial_pedido ORDER BY 1")),
                 QStringLiteral("501;ABC1234;-;R0;- / 502;ABC 1234;ID-77;R1;POI-2 / 503;ABC1234;ID-77;R2;POI-3"));
        // Only delivery place 1 changes, through order 503; stops without coordinates leave
        // clients 1 and 3 as they were.
        QCOMPARE(coordinates(), QStringLiteral("1:-:- / 3:-:- / L1:-1.25:-2.5"));
    }
};

// Generates main, which runs every private slot of the class with init before and cleanup after
// each one.
QTEST_MAIN(ImportacaoPathfindRotasTest)
#include "tst_importacao_pathfind_rotas.moc"
