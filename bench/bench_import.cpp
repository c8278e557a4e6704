// bench_import: imports a Roadnet return of 5,000 orders in 250 routes on a private cluster filled
// with demo data, and times it next to the floor: the same inserts and updates (return header,
// 250 loads, 5,000 order links and 5,000 order updates) as bare prepared statements in one
// transaction, on another 5,000 orders. Then the same for a Pathfind return of 5,000 orders in 250
// routes, each route with a path and a toll recorded as a fleet expense, each stop with the
// coordinates of a client; its floor adds the 250 expense headers and items and one coordinates
// update per stop. After each import, what its claim costs: the statement that locks the return's
// orders, timed next to the same read without the lock.

#include "BenchDatabase.h"
#include "frame/Errors.h"
#include "frame/db/Database.h"
#include "frame/db/Statement.h"
#include "frame/db/Transaction.h"
#include "frame/ui/Dialogs.h"
#include "host/Connection.h"
#include "host/SchemaLoader.h"
#include "PathfindLines.h"
#include "routing/import/TF_ImportacaoPathFindRotas.h"
#include "routing/import/TF_ImportacaoRoadnetRotas.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <cstdio>
#include <memory>

using namespace norda;

namespace {

constexpr int kEmpresa = 5;  // the demo company of layout 5 (Roadnet)
// Each set holds kPedidos orders split over kRotas routes, so 5000 / 250 = 20 stops per route; the
// literal 20 used below for stop positions only agrees with kPedidos / kRotas while that quotient
// stays 20.
constexpr int kPedidos = 5000;
constexpr int kRotas = 250;
// The four start keys give disjoint ranges of 5,000 keys each (900001–905000, 910001–915000,
// 950001–955000, 960001–965000), so the imports and their floors never touch each other's orders.
constexpr int kImportados = 900001;  // first order of the imported set
constexpr int kPiso = 950001;        // first order of the floor's set
constexpr int kEmpresaPathfind = 3;  // the demo company of layout 3 (Pathfind), which records tolls
constexpr int kTipoPedagio = 1;      // its toll expense type
constexpr int kImportadosPathfind = 910001;
constexpr int kPisoPathfind = 960001;

// Nanoseconds to seconds, e.g. 1,500,000,000 ns elapsed gives 1.5.
double seconds(const QElapsedTimer &timer) { return double(timer.nsecsElapsed()) / 1e9; }

// Runs a literal statement; on failure it throws with the server's text and the statement, which
// main's catch prints before returning 1.
void run(QSqlQuery &query, const QString &sql)
{
    if (!query.exec(sql))
        throw DatabaseError(query.lastError().databaseText(), sql);
}

// The prepared counterpart of run: the error carries the prepared text from lastQuery, not the
// bound values.
void exec(QSqlQuery &query)
{
    if (!query.exec())
        throw DatabaseError(query.lastError().databaseText(), query.lastQuery());
}

// Two sets of 5,000 billed orders of each company for its first client.
void criaPedidos(QSqlDatabase db)
{
    // One query object is reused for the four inserts and the ANALYZE.
    QSqlQuery query(db);
    // Each pair gives a start key and a company; generate_series(0, 4999) adds keys start to start
    // + 4999, e.g. 900001 to 905000, all billed ('F', fechado 1) to the lowest client code with
    // today's date.
    for (auto [inicio, empresa] : {std::pair{kImportados, kEmpresa}, std::pair{kPiso, kEmpresa},
                                   std::pair{kImportadosPathfind, kEmpresaPathfind},
                                   std::pair{kPisoPathfind, kEmpresaPathfind}})
        run(query, QStringLiteral(
                       "INSERT INTO norda_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, situacao, fechado,"
                       " data_emissao, valor)"
                       " SELECT %1 + g, %2, (SELECT min(codigo_cliente) FROM norda_fin.cliente), 'F', 1,"
                       " localtimestamp::date, 100 FROM generate_series(0, %3 - 1) g")
                       .arg(inicio)
                       .arg(empresa)
                       .arg(kPedidos));
    // Gives the planner statistics for the 20,000 new rows before any timed statement reads them.
    run(query, QStringLiteral("ANALYZE norda_ven.pedido"));
}

// The return: 20 stops per route, each route with an active vehicle's plate.
QByteArray arquivoRetorno(QSqlDatabase db)
{
    QSqlQuery query(db);
    // Plates come in equipment-code order, so the same route always gets the same plate across
    // runs.
    run(query, QStringLiteral("SELECT numero_placa FROM norda_fro.equipamento WHERE ativo_inativo = 'A'"
                              " ORDER BY codigo_equipamento"));
    QStringList placas;
    while (query.next())
        placas << query.value(0).toString();
    QByteArray arquivo;
    for (int i = 0; i < kPedidos; ++i) {
        // With 20 stops per route, i = 0..19 is route 1 and i = 4999 is route 250.
        const int rota = i / (kPedidos / kRotas) + 1;
        // The plate index wraps by modulo, so with 3 plates route 1 takes the second plate and
        // route 3 the first; fields are plate, km with a decimal comma, stop position, date, order
        // key and route, each line ended by CRLF.
        arquivo += placas.at(rota % placas.size()).toLatin1() + ";152,75;" + QByteArray::number(i % 20 + 1)
            + ";2026-01-15;" + QByteArray::number(kImportados + i) + ';' + QByteArray::number(rota) + "\r\n";
    }
    return arquivo;
}

// Returns the first column of every row as text, in the order the statement yields them.
QStringList textos(QSqlDatabase db, const QString &sql)
{
    QSqlQuery query(db);
    run(query, sql);
    QStringList valores;
    while (query.next())
        valores << query.value(0).toString();
    return valores;
}

// The Pathfind return: 20 stops per route, each route with an active vehicle's plate, a toll and
// a path; the stops name the clients in turn, with coordinates.
QByteArray arquivoPathfind(QSqlDatabase db)
{
    namespace pf = test::pathfind;
    const QStringList placas = textos(db, QStringLiteral("SELECT numero_placa FROM norda_fro.equipamento"
                                                         " WHERE ativo_inativo = 'A' ORDER BY codigo_equipamento"));
    const QStringList clientes = textos(db, QStringLiteral("SELECT codigo_cliente FROM norda_fin.cliente"
                                                           " ORDER BY codigo_cliente"));
    QByteArray arquivo;
    // Stops per route, 20 here; it drives where headers and paths are written.
    const int paradas = kPedidos / kRotas;
    for (int i = 0; i < kPedidos; ++i) {
        const int rota = i / paradas + 1;
        const QByteArray placa = placas.at(rota % placas.size()).toLatin1();
        // A route header precedes its first stop (i = 0, 20, 40, …) with the stop count, km and
        // toll.
        if (i % paradas == 0)
            arquivo += pf::header(placa, QByteArray::number(paradas), "152.75", "23.40");
        // Clients are taken in turn by modulo, and coordinates drift 1e-4 per stop: i = 0 gives
        // -15.7000, -47.9000 and i = 1 gives -15.7001, -47.8999.
        arquivo += pf::stop(placa, i % paradas + 1, clientes.at(i % clientes.size()).toInt(), kImportadosPathfind + i,
                            QByteArray::number(-15.7 - i * 1e-4, 'f', 4), QByteArray::number(-47.9 + i * 1e-4, 'f', 4));
        // The path follows a route's last stop (i % 20 == 19); appending the route number makes
        // each route's path text distinct.
        if (i % paradas == paradas - 1)
            arquivo += pf::path("_p~iF~ps|U_ulLnnqC_mqNvxq`@" + QByteArray::number(rota));
    }
    return arquivo;
}

// The Pathfind floor: the Roadnet floor's rows with the load's toll and path, one expense header and
// item per load, and one coordinates update per stop.
double pisoPathfind(QSqlDatabase db)
{
    // The client list is read before the timer starts, so only the writes are timed.
    const QStringList clientes = textos(db, QStringLiteral("SELECT codigo_cliente FROM norda_fin.cliente"
                                                           " ORDER BY codigo_cliente"));
    QElapsedTimer timer;
    timer.start();
    // All floor rows go into one transaction, so the timing ends with a single COMMIT as the
    // import's does.
    if (!db.transaction())
        throw NordaError(QStringLiteral("BEGIN"));
    QSqlQuery header(db);
    run(header, QStringLiteral("INSERT INTO norda_ven.retorno_roteirizador (id_retorno_roteirizador, codigo_empresa,"
                               " data_importacao, nome_arquivo, situacao) VALUES"
                               " (nextval('norda_ven.sq_retorno_roteirizador'), %1, localtimestamp, 'piso.txt', 'F')"
                               " RETURNING id_retorno_roteirizador").arg(kEmpresaPathfind));
    // RETURNING yields one row; next() positions on it before the id is read.
    header.next();
    const int id = header.value(0).toInt();
    // Prepared once and reused for every row; addBindValue binds positionally, so the calls must
    // follow the order of the ? marks.
    QSqlQuery load(db), expense(db), item(db), link(db), order(db), coordinates(db);
    load.prepare(QStringLiteral("INSERT INTO norda_ven.romaneio (sequencial_romaneio, codigo_empresa, tipo_transporte,"
                                " liberado, local_expedicao, data, data_saida, km_final, valor_pedagio,"
                                " polyline_roteirizador) VALUES (nextval('norda_ven.sq_romaneio'), ?, 'PR', 1, 'L',"
                                " localtimestamp, localtimestamp, 152.75, 23.40, '_p~iF~ps|U_ulLnnqC_mqNvxq`@')"
                                " RETURNING sequencial_romaneio"));
    expense.prepare(QStringLiteral("INSERT INTO norda_fro.lancamento_despesa (sequencial_controle, data_viagem,"
                                   " data_final_viagem, quantidade_entrega, km_inicial, km_final, sequencial_romaneio,"
                                   " id_categoria_viagem) VALUES (nextval('norda_fro.sq_lancamento_despesa'),"
                                   " current_date, current_date, 20, 0, 152.75, ?, 1) RETURNING sequencial_controle"));
    item.prepare(QStringLiteral("INSERT INTO norda_fro.item_lancamento_despesa (sequencial_item_lancamento,"
                                " sequencial_controle, sequencial_tipo_despesa, data_ocorrencia, valor_despesa,"
                                " id_grupo_despesa, origem, codigo_fornecedor, situacao_aprovacao, data_criacao,"
                                " usuario_criacao) VALUES (nextval('norda_fro.sq_item_lancamento_despesa'), ?, 1,"
                                " current_date, 23.40, 1, 'A', 1, 'A', localtimestamp, current_user)"));
    link.prepare(QStringLiteral("INSERT INTO norda_ven.retorno_roteirizador_pedido (id_retorno_roteirizador_pedido,"
                                " id_retorno_roteirizador, codigo_empresa, placa, ordem_carregamento, sequencial_pedido)"
                                " VALUES (nextval('norda_ven.sq_retorno_roteirizador_pedido'), ?, ?, 'ABC1234', ?, ?)"));
    order.prepare(QStringLiteral("UPDATE norda_ven.pedido SET sequencial_romaneio = ?, usuario_inclusao_romaneio = current_user,"
                                 " data_inclusao_romaneio = localtimestamp WHERE sequencial_pedido = ?"));
    coordinates.prepare(QStringLiteral("UPDATE norda_fin.cliente SET latitude = ?, longitude = ? WHERE codigo_cliente = ?"));
    int romaneio = 0;
    for (int i = 0; i < kPedidos; ++i) {
        // At each route start a load is inserted, then an expense header referencing that load,
        // then its toll item referencing the header; romaneio then serves the route's 20 stops.
        if (i % (kPedidos / kRotas) == 0) {
            load.addBindValue(kEmpresaPathfind);
            exec(load);
            load.next();
            romaneio = load.value(0).toInt();
            expense.addBindValue(romaneio);
            exec(expense);
            expense.next();
            item.addBindValue(expense.value(0).toInt());
            exec(item);
        }
        // Binds the header id, company, stop position and the floor's order key, in the
        // placeholders' order.
        link.addBindValue(id);
        link.addBindValue(kEmpresaPathfind);
        link.addBindValue(i % 20 + 1);
        link.addBindValue(kPisoPathfind + i);
        exec(link);
        order.addBindValue(romaneio);
        order.addBindValue(kPisoPathfind + i);
        exec(order);
        // The coordinates are bound as the same four-decimal texts the Pathfind return carries, so
        // the floor writes the same values the import does.
        coordinates.addBindValue(QString::number(-15.7 - i * 1e-4, 'f', 4));
        coordinates.addBindValue(QString::number(-47.9 + i * 1e-4, 'f', 4));
        coordinates.addBindValue(clientes.at(i % clientes.size()).toInt());
        exec(coordinates);
    }
    // A failed commit throws rather than reporting a time for rows that were not written.
    if (!db.commit())
        throw NordaError(QStringLiteral("COMMIT"));
    return seconds(timer);
}

// The floor: the rows the import writes, one bare prepared statement per row, one transaction.
double piso(QSqlDatabase db)
{
    QElapsedTimer timer;
    timer.start();
    if (!db.transaction())
        throw NordaError(QStringLiteral("BEGIN"));
    QSqlQuery header(db);
    header.prepare(QStringLiteral("INSERT INTO norda_ven.retorno_roteirizador (id_retorno_roteirizador, codigo_empresa,"
                                  " data_importacao, nome_arquivo, situacao) VALUES"
                                  " (nextval('norda_ven.sq_retorno_roteirizador'), ?, localtimestamp, 'piso.txt', 'F')"
                                  " RETURNING id_retorno_roteirizador"));
    header.addBindValue(kEmpresa);
    exec(header);
    header.next();
    // The header's generated id ties every link row below to this return.
    const int id = header.value(0).toInt();
    QSqlQuery load(db), link(db), order(db);
    load.prepare(QStringLiteral("INSERT INTO norda_ven.romaneio (sequencial_romaneio, codigo_empresa, tipo_transporte,"
                                " liberado, local_expedicao, data, data_saida, km_final) VALUES"
                                " (nextval('norda_ven.sq_romaneio'), ?, 'PR', 1, 'L', localtimestamp, localtimestamp, 152.75)"
                                " RETURNING sequencial_romaneio"));
    link.prepare(QStringLiteral("INSERT INTO norda_ven.retorno_roteirizador_pedido (id_retorno_roteirizador_pedido,"
                                " id_retorno_roteirizador, codigo_empresa, placa, ordem_carregamento, sequencial_pedido)"
                                " VALUES (nextval('norda_ven.sq_retorno_roteirizador_pedido'), ?, ?, 'ABC1234', ?, ?)"));
    order.prepare(QStringLiteral("UPDATE norda_ven.pedido SET sequencial_romaneio = ?, usuario_inclusao_romaneio = current_user,"
                                 " data_inclusao_romaneio = localtimestamp, ordem_carregamento = ? WHERE sequencial_pedido = ?"));
    // Overwritten on the first pass, since 0 % 20 == 0 always inserts a load before any link or
    // update.
    int romaneio = 0;
    for (int i = 0; i < kPedidos; ++i) {
        if (i % (kPedidos / kRotas) == 0) {
            load.addBindValue(kEmpresa);
            exec(load);
            load.next();
            romaneio = load.value(0).toInt();
        }
        link.addBindValue(id);
        link.addBindValue(kEmpresa);
        link.addBindValue(i % 20 + 1);
        link.addBindValue(kPiso + i);
        exec(link);
        order.addBindValue(romaneio);
        // This update also sets the loading order, 1 to 20 within each route, unlike the Pathfind
        // floor's update.
        order.addBindValue(i % 20 + 1);
        order.addBindValue(kPiso + i);
        exec(order);
    }
    if (!db.commit())
        throw NordaError(QStringLiteral("COMMIT"));
    return seconds(timer);
}

// What the import's claim costs: its order statement (the return's orders locked in key order),
// each run in a transaction of its own that is rolled back, next to the same read without the
// lock; best of five of each, on the module's connection.
struct ClaimCost {
    // Best-of-five seconds of the locking statement and of the same statement without the lock.
    double locked = 0;
    double read = 0;
};

ClaimCost claimCost(int first, int company)
{
    QStringList keys;
    for (int i = 0; i < kPedidos; ++i)
        keys << QString::number(first + i);
    // A Postgres array literal of the 5,000 keys, e.g. {900001,900002,…,905000}, bound as one
    // parameter.
    const QString pedidos = u'{' + keys.join(u',') + u'}';
    const QString locked = db::sqlResource(QStringLiteral("routing/import/qryPedidosRetorno"));
    QString read = locked;
    // Removing FOR UPDATE leaves the two statements differing only by the lock, so their
    // difference is the lock's cost.
    read.replace(QStringLiteral("FOR UPDATE"), QString());
    auto best = [&](const QString &statement) {
        double fastest = 1e9;
        for (int round = 0; round < 5; ++round) {
            db::Transaction transaction;
            QElapsedTimer timer;
            timer.start();
            QSqlQuery query = db::Statement(statement)
                                  .bind(QStringLiteral("PEDIDOS"), pedidos)
                                  .bind(QStringLiteral("CODIGO_EMPRESA"), company)
                                  .exec();
            // Every row is fetched inside the timed span, so the read is counted in full, not just
            // the statement's start.
            int rows = 0;
            while (query.next())
                ++rows;
            fastest = std::min(fastest, seconds(timer));
            // A statement that matched fewer than 5,000 orders would look cheap, so any other
            // count aborts the bench.
            if (rows != kPedidos)
                throw NordaError(QStringLiteral("claim read %1 orders").arg(rows));
        }
        return fastest;
    };
    // The locked run goes first; each of its transactions ends before the next round, so the
    // unlocked read never waits on those locks.
    return {best(locked), best(read)};
}

void printClaimCost(int first, int company, double import)
{
    const ClaimCost cost = claimCost(first, company);
    // Shares of the import time: e.g. locked 0.05 s, read 0.03 s and import 2.0 s print a lock of
    // 1.00 % and a whole claim of 2.50 %.
    std::printf("claim (%d orders locked by key): %8.4f s, unlocked read %8.4f s: lock %5.2f %%, whole claim %5.2f %% of the import\n",
                kPedidos, cost.locked, cost.read, 100 * (cost.locked - cost.read) / import, 100 * cost.locked / import);
}

} // namespace

int main(int argc, char *argv[])
{
    // The offscreen platform lets QApplication start without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    try {
        bench::BenchDatabase temp;
        {
            QSqlDatabase db = temp.db();
            // 2,000 demo orders supply clients, plates and the company layouts; the timed sets are
            // added by criaPedidos.
            host::loadDemoData(db, 2000, temp.filePath(QStringLiteral("export")));
            // The orders must exist before the import reads them, so they are created before the
            // return is written.
            criaPedidos(db);
            const QString caminho = temp.filePath(QStringLiteral("RotasRoadnet.txt"));
            QFile arquivo(caminho);
            if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(arquivoRetorno(db)) < 0 || !arquivo.flush())
                throw NordaError(QStringLiteral("return file not written"));
            arquivo.close();

            db::Database::attach(QStringLiteral("bench"));
            // The raw pointer is kept after ownership passes to install, so the scripted dialogs'
            // texts can be read when an import fails.
            auto *dialogs = new ui::ScriptedDialogs;
            ui::Dialogs::install(std::unique_ptr<ui::Dialogs>(dialogs));

            // The floor runs first, on its own key range, so it never touches the orders the
            // import will claim.
            const double floor = piso(db);
            QElapsedTimer timer;
            timer.start();
            int id = 0;
            {
                // The importer lives in its own block, so its destruction falls inside the timed
                // span.
                TF_ImportacaoRoadnetRotas importer;
                id = importer.processaRetorno(caminho, kEmpresa);
            }
            const double importacao = seconds(timer);
            if (id <= 0)
                throw NordaError(QStringLiteral("import failed: ") + dialogs->texts(ui::Dialogs::Kind::Error).join(u'\n'));
            QSqlQuery count(db);
            // Counts placed orders from 900001 up: both Roadnet sets (import and floor), 10,000
            // when both succeed; the Pathfind sets are not placed yet at this point.
            run(count, QStringLiteral("SELECT count(*) FROM norda_ven.pedido WHERE sequencial_romaneio IS NOT NULL"
                                      " AND sequencial_pedido >= %1").arg(kImportados));
            count.next();

            std::printf("orders placed (import + floor): %d\n", count.value(0).toInt());
            std::printf("bare statements (header, %d loads, %d links, %d updates): %8.3f s\n", kRotas, kPedidos, kPedidos,
                        floor);
            std::printf("Roadnet import (read, checks, writes, renumbering):       %8.3f s\n", importacao);
            std::printf("ratio import / bare statements:                           %8.2f\n", importacao / floor);
            printClaimCost(kImportados, kEmpresa, importacao);

            const QString caminhoPathfind = temp.filePath(QStringLiteral("RetornoPathfind.txt"));
            QFile arquivoPf(caminhoPathfind);
            if (!arquivoPf.open(QIODevice::WriteOnly) || arquivoPf.write(arquivoPathfind(db)) < 0 || !arquivoPf.flush())
                throw NordaError(QStringLiteral("return file not written"));
            arquivoPf.close();
            const double floorPathfind = pisoPathfind(db);
            timer.restart();
            {
                TF_ImportacaoPathFindRotas importer;
                // The toll expense type must be set before processaRetorno, which records each
                // route's toll under it.
                importer.idTipoDespesaPedagio = kTipoPedagio;
                id = importer.processaRetorno(caminhoPathfind, kEmpresaPathfind);
            }
            const double importacaoPathfind = seconds(timer);
            // The Pathfind failure message joins error and information dialogs, since either may
            // carry the reason.
            if (id <= 0)
                throw NordaError(QStringLiteral("Pathfind import failed: ")
                                 + (dialogs->texts(ui::Dialogs::Kind::Error) + dialogs->texts(ui::Dialogs::Kind::Information))
                                       .join(u'\n'));
            // Company 3 is the Pathfind company, so this counts the toll items of import and floor
            // together, 500 when both wrote 250.
            const QStringList despesas = textos(db, QStringLiteral(
                "SELECT count(*) FROM norda_fro.item_lancamento_despesa i JOIN norda_fro.lancamento_despesa d"
                " ON d.sequencial_controle = i.sequencial_controle JOIN norda_ven.romaneio r"
                " ON r.sequencial_romaneio = d.sequencial_romaneio WHERE r.codigo_empresa = 3"));
            std::printf("Pathfind toll expenses (import + floor): %s\n", qPrintable(despesas.value(0)));
            std::printf("bare statements (header, %d loads, %d expenses, %d links, %d updates, %d coordinates): %8.3f s\n",
                        kRotas, kRotas, kPedidos, kPedidos, kPedidos, floorPathfind);
            std::printf("Pathfind import (read, checks, writes, tolls, coordinates, renumbering): %8.3f s\n",
                        importacaoPathfind);
            std::printf("ratio import / bare statements:                           %8.2f\n",
                        importacaoPathfind / floorPathfind);
            printClaimCost(kImportadosPathfind, kEmpresaPathfind, importacaoPathfind);
            // The module detaches before the block ends, so BenchDatabase's destructor closes the
            // connection afterwards.
            db::Database::detach();
        }
        return 0;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", qPrintable(errorMessage(e)));
        return 1;
    }
}
