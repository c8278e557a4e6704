// bench_sefaz: the export's client check against a document manager stand-in that answers every
// query after a fixed delay (300 ms, about a real manager's), with the company's setting of
// simultaneous queries (6). Two lists: 300 orders of 300 distinct clients, and 300 orders of 100
// clients with 3 orders each. Each is timed next to its floor, clients x delay / simultaneous
// queries, and its results (results window, order statuses, occurrences, block histories, cache
// rows, unselected orders) are compared with those of the one-at-a-time step (one query at a time,
// against a stand-in without delay, on the same data).

#include "BenchDatabase.h"
#include "EdocManagerFake.h"
#include "FakeServer.h"
#include "frame/Errors.h"
#include "frame/db/Database.h"
#include "frame/db/Dataset.h"
#include "frame/db/Statement.h"
#include "frame/ui/Dialogs.h"
#include "registry/TF_ConsultaClienteSefazMultiSelecao.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardItemModel>

#include <cstdio>
#include <memory>

using namespace norda;

namespace {

// Delay of every answer of the slow server; main divides it by 1000 to get seconds for the floor.
constexpr int kDelayMs = 300;
constexpr int kSimultaneas = 6;
// Fixed whatever the client count, so 300 clients get one order each and 100 clients get three
// each.
constexpr int kPedidos = 300;

// Runs one or more statements on the raw connection and turns a failure into a DatabaseError with
// the database's text and the SQL, which main's catch prints.
void run(QSqlDatabase db, const QString &sql)
{
    QSqlQuery query(db);
    if (!query.exec(sql))
        throw DatabaseError(query.lastError().databaseText(), sql);
}

// The company, its document manager settings, and `clientes` clients of the stand-in's volume
// kinds (enabled, blocked, not a taxpayer, failures) with kPedidos orders among them.
void criaDados(QSqlDatabase db, int clientes)
{
    // The taxpayer number is '90', ten padded digits of c, c % 10 and '0', so its digit at index
    // 12 is the kind the server reads: c = 17 gives 90000000001770, kind 7. Order k goes to client
    // 1 + k % clientes, so with 100 clients orders 1000, 1100 and 1200 all belong to client 1.
    // TRUNCATE ... CASCADE empties the tables the step writes, so each run starts alike.
    run(db, QStringLiteral(R"(
        SET client_min_messages = warning;
        TRUNCATE norda_ven.pedido, norda_fin.cliente, norda_fin.ocorrencia_cliente, norda_fin.historico_bloqueio_cliente,
                 norda.cache_cadastro CASCADE;
        INSERT INTO norda_fin.cliente (codigo_cliente, razao_social, cgc, tipo_pessoa, uf)
          SELECT c, 'Cliente ' || c, '90' || lpad(c::text, 10, '0') || (c % 10)::text || '0', 'J', 'SP'
            FROM generate_series(1, %1) c;
        INSERT INTO norda_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, situacao, data_emissao)
          SELECT 1000 + k, 1, 1 + (k % %1), 'A', current_date FROM generate_series(0, %2 - 1) k;
    )").arg(clientes).arg(kPedidos));
}

// One timed run of the step: wall time, a text snapshot of everything it changed, and the server's
// request count.
struct Execucao {
    double segundos = 0;
    QString resultados;
    int pedidos = 0;  // requests the stand-in received
};

// Points the company's manager settings at the given server and concurrency, runs the step over
// every order and returns timing and snapshot; criaDados must rebuild the data before each call.
Execucao consulta(QSqlDatabase db, fakes::FakeServer &server, int simultaneas)
{
    run(db, QStringLiteral("UPDATE norda_nfe.parametros SET edoc_porta = %1, edoc_consultas_simultaneas = %2")
                .arg(server.port())
                .arg(simultaneas));
    // Cleared so the count below covers only this run's requests.
    server.clearReceived();
    // Every order is both selected and marked for query, so the step receives all kPedidos rows.
    db::Dataset pendentes(QStringLiteral("Q_Pedidos"), QStringLiteral(
        "SELECT p.sequencial_pedido, 1 AS selecionado, 1 AS consulta_sefaz, p.codigo_empresa, p.codigo_cliente, "
        "c.razao_social, c.cgc, c.uf, c.tipo_pessoa FROM norda_ven.pedido p JOIN norda_fin.cliente c USING (codigo_cliente) "
        "ORDER BY p.sequencial_pedido"));
    pendentes.open();
    QList<int> linhas;
    for (int r = 0; r < pendentes.rowCount(); ++r)
        linhas << r;
    registry::TF_ConsultaClienteSefazMultiSelecao window;
    // The timer covers only the step, not the dataset load or the snapshot queries.
    QElapsedTimer timer;
    timer.start();
    window.gerenciaConsultaClienteSefaz(pendentes, linhas);
    Execucao e;
    e.segundos = double(timer.nsecsElapsed()) / 1e9;
    e.pedidos = int(server.receivedOn(QString::fromLatin1(fakes::EdocManagerFake::path)).size());
    // Only the first five columns of each result row enter the snapshot, each followed by '|'.
    QStandardItemModel *mem = window.memPedidos();
    for (int r = 0; r < mem->rowCount(); ++r)
        for (int c = 0; c < 5; ++c)
            e.resultados += mem->index(r, c).data().toString() + u'|';
    // Each row's selection flag after the step, so orders it unselected show up in the comparison.
    for (int r = 0; r < pendentes.rowCount(); ++r)
        e.resultados += pendentes.value(r, QStringLiteral("SELECIONADO")).toString();
    // Every subquery orders its rows and file and XML contents enter as md5 hashes, so two runs
    // with the same outcome give the same text whatever order the answers arrived in.
    e.resultados += db::Statement(QStringLiteral(R"(
        SELECT concat_ws(E'\n',
          (SELECT string_agg(sequencial_pedido || '=' || coalesce(situacao_sintegra, '-'), ' ' ORDER BY sequencial_pedido)
             FROM norda_ven.pedido),
          (SELECT string_agg(concat_ws('|', codigo_cliente, historico, nome_arquivo, md5(arquivo)), ' '
                             ORDER BY codigo_cliente, historico, md5(arquivo)) FROM norda_fin.ocorrencia_cliente),
          (SELECT string_agg(codigo_cliente::text, ' ' ORDER BY codigo_cliente) FROM norda_fin.historico_bloqueio_cliente),
          (SELECT string_agg(cnpj || '|' || uf || '|' || md5(xml), ' ' ORDER BY cnpj, uf) FROM norda.cache_cadastro)))"))
                        .scalar()
                        .toString();
    return e;
}

} // namespace

int main(int argc, char *argv[])
{
    // Offscreen platform, so the window and dialogs can be created without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    try {
        bench::BenchDatabase temp;
        QSqlDatabase db = temp.db();
        fakes::FakeServer lento;
        // The 15000 ms slow delay concerns one fixed number that criaDados never produces; here
        // every answer leaves after kDelayMs.
        fakes::EdocManagerFake(QStringLiteral("edoc"), QStringLiteral("edoc"), 15000, kDelayMs).install(lento);
        lento.listenLocal();
        fakes::FakeServer imediato;
        // This server answers at once, so the one-at-a-time run spends no time waiting.
        fakes::EdocManagerFake(QStringLiteral("edoc"), QStringLiteral("edoc")).install(imediato);
        imediato.listenLocal();
        // edoc_porta starts at 0; consulta writes the chosen server's port before each run.
        run(db, QStringLiteral(
            "INSERT INTO norda_fis.empresa (codigo_empresa, razao_social, cgc) VALUES (1, 'Empresa', '01234567000189');"
            "INSERT INTO norda_nfe.parametros (codigo_empresa, edoc_host, edoc_porta, edoc_grupo, edoc_usuario, edoc_senha)"
            " VALUES (1, '127.0.0.1', 0, 'G', 'edoc', 'edoc')"));
        db::Database::attach(bench::BenchDatabase::connectionName());
        run(db, QStringLiteral("SELECT norda.pkg_norda_set_empresa(1)"));
        // Every modal dialog is shown and answered as rejected, so the step never waits for a
        // user.
        auto *dialogs = new ui::ScriptedDialogs;
        dialogs->onModal = [](QDialog *w) {
            w->show();
            return int(QDialog::Rejected);
        };
        ui::Dialogs::install(std::unique_ptr<ui::Dialogs>(dialogs));

        std::printf("stand-in delay %d ms, %d simultaneous queries, %d marked orders\n", kDelayMs, kSimultaneas, kPedidos);
        bool iguais = true;
        for (int clientes : {300, 100}) {
            // Rebuilt before each run because the first run writes statuses, occurrences,
            // histories and cache rows that would change the second.
            criaDados(db, clientes);
            const Execucao simultanea = consulta(db, lento, kSimultaneas);
            criaDados(db, clientes);
            const Execucao umPorVez = consulta(db, imediato, 1);
            // Counts distinct clients, not orders: 300 × 0.3 / 6 = 15 s for 300 clients, 5 s for
            // 100.
            const double floor = clientes * (kDelayMs / 1000.0) / kSimultaneas;
            const bool igual = simultanea.resultados == umPorVez.resultados;
            // A pass needs equal results and exactly one request per distinct client, e.g. 100
            // requests for 300 orders of 100 clients.
            iguais = iguais && igual && simultanea.pedidos == clientes;
            std::printf("%3d clients x %d orders: step %7.3f s   floor %7.3f s   ratio %5.2f   requests %d   "
                        "results identical to one at a time: %s   (one at a time without delay: %.3f s)\n",
                        clientes, kPedidos / clientes, simultanea.segundos, floor, simultanea.segundos / floor,
                        simultanea.pedidos, igual ? "yes" : "NO", umPorVez.segundos);
        }
        db::Database::detach();
        // Exit code 1 when any list failed either check.
        return iguais ? 0 : 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_sefaz: %s\n", qPrintable(errorMessage(e)));
        return 1;
    }
}
