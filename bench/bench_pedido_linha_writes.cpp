// bench_pedido_linha_writes [-r RUNS] [ORDERS_PER_COMPANY]: what keeping the stored routing rows
// (norda_ven.pedido_linha_roteirizacao) costs a write. Fills a private cluster with demo orders
// (50000 per company by default) and times each write once with the row triggers and once with
// every one of them disabled (ALTER TABLE ... DISABLE TRIGGER USER, in the same transaction), each
// inside a transaction rolled back afterwards so that every run writes the same data (the COMMIT
// is not timed); each figure is the best of three. RUNS (3 by default) repeats the pair. Writes:
// one single-item INSERT (average of 1000 statements, one round trip each), 10000 items in one
// statement, the weight of the product most items use, the name of the client with most orders,
// the export's registration of 5000 pending orders and the route import's placing of 5000 sent
// orders on a load (both the module's own statements), and the import's coordinates of those
// orders' clients (no row recomputed). All in one session, in that order: the bulk writes meet the
// plans the single inserts left cached, as in a clerk's session.

#include "BenchDatabase.h"
#include "frame/Errors.h"
#include "frame/Module.h"
#include "frame/db/Database.h"
#include "frame/db/Statement.h"
#include "host/SchemaLoader.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>

#include <cstdio>
#include <functional>

using namespace norda;

namespace {

// Runs one statement on the connection and returns it positioned before its first row. On failure
// it throws the driver's message followed by the statement text, so the failing SQL shows in the
// error.
QSqlQuery run(QSqlDatabase db, const QString &sql)
{
    QSqlQuery query(db);
    if (!query.exec(sql))
        throw NordaError(query.lastError().text() + QStringLiteral("\n") + sql);
    return query;
}

// First column of the first row, or an invalid QVariant when there is no row; callers turn that,
// or a NULL, into 0 through toInt.
QVariant scalar(QSqlDatabase db, const QString &sql)
{
    QSqlQuery query = run(db, sql);
    return query.next() ? query.value(0) : QVariant();
}

// First column of every row as an int, in the statement's order.
QList<int> numbers(QSqlDatabase db, const QString &sql)
{
    QSqlQuery query = run(db, sql);
    QList<int> out;
    while (query.next())
        out << query.value(0).toInt();
    return out;
}

// Builds PostgreSQL array literal text, for example [3, 7, 9] gives {3,7,9} and an empty list
// gives {}.
QString arrayLiteral(const QList<int> &values)
{
    QStringList texts;
    for (int v : values)
        texts << QString::number(v);
    return u'{' + texts.join(u',') + u'}';
}

// An array literal of count copies of one value, for example ("F", 3) gives {F,F,F}, so each order
// in the export gets the same situation.
QString repeated(const QString &value, qsizetype count)
{
    QStringList texts(count, value);
    return u'{' + texts.join(u',') + u'}';
}

// Each timed figure is the minimum over this many runs of the same write.
constexpr int kRepetitions = 3;

struct Write {
    const char *name;
    int orders;      // orders whose row the write recomputes (or would)
    int statements;  // times are per statement
    // Runs inside a transaction opened by the timing loop and rolled back after it; if it
    // committed, later runs would no longer start from the same data.
    std::function<void()> work;
};

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");  // the module's objects include widgets
    QApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    int runs = 3;
    int perCompany = 50000;
    // Takes -r with its value as the number of runs, and any other argument as the per-company
    // order count; a non-numeric count becomes 0, and a bad -r value becomes 1.
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) == u"-r" && i + 1 < args.size())
            runs = std::max(1, args.at(++i).toInt());
        else
            perCompany = args.at(i).toInt();
    }

    try {
        bench::BenchDatabase temp;
        QSqlDatabase db = temp.db();
        module::load();
        db::Database::attach(bench::BenchDatabase::connectionName());
        QElapsedTimer fill;
        fill.start();
        // The loader gets five times the per-company count, 250000 with the default.
        host::loadDemoData(db, perCompany * 5, temp.filePath(QStringLiteral("export")));
        // Gives the planner statistics on the freshly filled tables before any timed statement
        // plans against them.
        run(db, QStringLiteral("ANALYZE norda_ven.pedido_linha_roteirizacao, norda_ven.produto, norda_fin.cliente"));
        std::printf("%d orders per company filled in %.1f s\n", perCompany, double(fill.elapsed()) / 1000);

        // Every table carrying a trigger whose name starts with pedido_linha_roteirizacao;
        // DISTINCT because one table can carry several. These are the tables whose user triggers
        // get disabled for the no-trigger half.
        const QStringList tables = [&] {
            QSqlQuery query = run(db, QStringLiteral("SELECT DISTINCT tgrelid::regclass::text FROM pg_trigger"
                                                     " WHERE tgname LIKE 'pedido_linha_roteirizacao%' ORDER BY 1"));
            QStringList out;
            while (query.next())
                out << query.value(0).toString();
            return out;
        }();

        // Next free item key, so inserted items cannot collide with stored ones; a NULL maximum
        // becomes 0 through toInt. The single inserts use firstItem to firstItem+999 and the bulk
        // insert uses firstItem+1 to firstItem+10000. These ranges overlap, which works only
        // because every write is rolled back before the next one.
        const int firstItem = scalar(db, QStringLiteral("SELECT max(sequencial_item_pedido) + 1 FROM norda_ven.item_pedido")).toInt();
        const int product = scalar(db, QStringLiteral("SELECT min(sequencial_produto) FROM norda_ven.produto")).toInt();
        // Up to 10000 pending orders of company 1: the single inserts use the first 1000, the bulk
        // insert all of them and the export the first 5000.
        const QList<int> pending = numbers(db, QStringLiteral(
            "SELECT sequencial_pedido FROM norda_ven.pedido_linha_roteirizacao WHERE pendente AND codigo_empresa = 1"
            " ORDER BY sequencial_pedido LIMIT 10000"));
        // One query text with the selected column left open, so both lists share the same filter
        // and ORDER BY and sentClients[k] is the client of sent[k]. That client is the delivery
        // client when one is set, otherwise the ordering client.
        const QString sentOrders = QStringLiteral(
            "SELECT %1 FROM norda_ven.pedido_integracao i JOIN norda_ven.pedido p USING (sequencial_pedido)"
            " WHERE p.sequencial_romaneio IS NULL ORDER BY p.sequencial_pedido LIMIT 5000");
        const QList<int> sent = numbers(db, sentOrders.arg(QStringLiteral("p.sequencial_pedido")));
        const QList<int> sentClients = numbers(db, sentOrders.arg(QStringLiteral("coalesce(p.codigo_cliente_remessa, p.codigo_cliente)")));
        const int popularProduct = scalar(db, QStringLiteral(
            "SELECT sequencial_produto FROM norda_ven.item_pedido GROUP BY 1 ORDER BY count(*) DESC LIMIT 1")).toInt();
        // Distinct orders containing the most used product, which is the count shown for the
        // weight update.
        const int productOrders = scalar(db, QStringLiteral(
            "SELECT count(DISTINCT sequencial_pedido) FROM norda_ven.item_pedido WHERE sequencial_produto = %1")
                                             .arg(popularProduct)).toInt();
        const int bigClient = scalar(db, QStringLiteral(
            "SELECT coalesce(codigo_cliente_remessa, codigo_cliente) FROM norda_ven.pedido GROUP BY 1 ORDER BY count(*) DESC LIMIT 1")).toInt();
        const int clientOrders = scalar(db, QStringLiteral(
            "SELECT count(*) FROM norda_ven.pedido WHERE coalesce(codigo_cliente_remessa, codigo_cliente) = %1").arg(bigClient)).toInt();
        // Runs outside any transaction, so the routing return and load 999999 stay in place for
        // every timed import that refers to them.
        run(db, QStringLiteral("INSERT INTO norda_ven.retorno_roteirizador (id_retorno_roteirizador, codigo_empresa, data_importacao)"
                               " VALUES (999999, 2, localtimestamp);"
                               "INSERT INTO norda_ven.romaneio (sequencial_romaneio, codigo_empresa) VALUES (999999, 2)"));
        if (pending.size() < 10000 || sent.size() < 5000)
            throw NordaError(QStringLiteral("too few orders: %1 pending, %2 sent").arg(pending.size()).arg(sent.size()));

        // The JSON is built once, before any timing. ordem counts from 1, and ordem_carregamento
        // cycles 1 to 12, so k=12 gets 1 again. Each latitude is distinct, for example k=100 gives
        // -23.501000.
        QJsonArray placed, coordinates;
        for (int k = 0; k < sent.size(); ++k) {
            placed.append(QJsonObject{{"ordem", k + 1}, {"sequencial_pedido", sent[k]}, {"sequencial_romaneio", 999999},
                                      {"placa", "ABC1D23"}, {"ordem_carregamento", k % 12 + 1}, {"monitoramento", false}});
            coordinates.append(QJsonObject{{"ordem", k + 1}, {"sequencial_pedido", sent[k]}, {"codigo_cliente", sentClients[k]},
                                           {"latitude", QString::number(-23.5 - k * 1e-5, 'f', 6)},
                                           {"longitude", "-46.6"}});
        }
        const QList<int> toExport = pending.mid(0, 5000);

        const QList<Write> writes{
            {"single-item INSERT (per statement, of 1000)", 1, 1000,
             [&] {
                 // Prepared once per run and executed 1000 times, one round trip each; the total
                 // is later divided by statements=1000.
                 QSqlQuery insert(db);
                 insert.prepare(QStringLiteral(
                     "INSERT INTO norda_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,"
                     " quantidade, valor_unitario) VALUES (?, ?, ?, 1, 1)"));
                 for (int k = 0; k < 1000; ++k) {
                     insert.bindValue(0, firstItem + k);
                     insert.bindValue(1, pending[k]);
                     insert.bindValue(2, product);
                     if (!insert.exec())
                         throw NordaError(insert.lastError().text());
                 }
             }},
            {"10000 items, one statement", 10000, 1,
             [&] {
                 // WITH ORDINALITY numbers the unnested orders from 1, so each pending order gets
                 // one item with key firstItem+n.
                 run(db, QStringLiteral("INSERT INTO norda_ven.item_pedido (sequencial_item_pedido, sequencial_pedido,"
                                        " sequencial_produto, quantidade, valor_unitario)"
                                        " SELECT %1 + n, p, %2, 1, 1 FROM unnest('%3'::integer[]) WITH ORDINALITY AS u(p, n)")
                             .arg(firstItem).arg(product).arg(arrayLiteral(pending)));
             }},
            {"product weight, most used product", productOrders, 1,
             [&] {
                 // Adding 0.001 makes the stored value really change, and coalesce covers a NULL
                 // weight.
                 run(db, QStringLiteral("UPDATE norda_ven.produto SET peso_liquido = coalesce(peso_liquido, 0) + 0.001"
                                        " WHERE sequencial_produto = %1").arg(popularProduct));
             }},
            {"client name, client with most orders", clientOrders, 1,
             [&] {
                 // left keeps at most 90 characters of the old name before the 7-character suffix,
                 // so the name changes on every run.
                 run(db, QStringLiteral("UPDATE norda_fin.cliente SET razao_social = left(razao_social, 90) || ' (novo)'"
                                        " WHERE codigo_cliente = %1").arg(bigClient));
             }},
            {"export registers 5000 orders", 5000, 1,
             [&] {
                 // The export's own statement, loaded by resource name. The three arrays have one
                 // entry per order, so every order gets situation F and integration situation E.
                 db::Statement(db::sqlResource(QStringLiteral("routing/export/Q_RegistraPedidosPendentes")))
                     .bind(QStringLiteral("PEDIDOS"), arrayLiteral(toExport))
                     .bind(QStringLiteral("SITUACOES_PEDIDO"), repeated(QStringLiteral("F"), toExport.size()))
                     .bind(QStringLiteral("SITUACOES_INTEGRACAO"), repeated(QStringLiteral("E"), toExport.size()))
                     .bind(QStringLiteral("NOME_ARQUIVO"), QStringLiteral("PED18122026_080000.txt"))
                     .exec();
             }},
            {"import places 5000 orders on a load", 5000, 1,
             [&] {
                 // The import's own statement, given the placed orders as compact JSON text and
                 // the return id created above.
                 db::Statement(db::sqlResource(QStringLiteral("routing/import/qryVinculaPedidos")))
                     .bind(QStringLiteral("PEDIDOS"), QString::fromUtf8(QJsonDocument(placed).toJson(QJsonDocument::Compact)))
                     .bind(QStringLiteral("ID_RETORNO_ROTEIRIZADOR"), 999999)
                     .bind(QStringLiteral("CODIGO_EMPRESA"), 2)
                     .bind(QStringLiteral("USUARIO"), QStringLiteral("bench"))
                     .bind(QStringLiteral("DATA_INCLUSAO"), QDateTime::currentDateTime())
                     .bind(QStringLiteral("DEFINE_ORDEM"), true)
                     .exec();
             }},
            {"import coordinates of those 5000 orders", 0, 1,
             [&] {
                 db::Statement(db::sqlResource(QStringLiteral("routing/import/qryAtualizaCoordenadas")))
                     .bind(QStringLiteral("COORDENADAS"), QString::fromUtf8(QJsonDocument(coordinates).toJson(QJsonDocument::Compact)))
                     .exec();
             }},
        };

        std::printf("times in ms (best of %d), each write in a transaction rolled back afterwards (COMMIT not timed)\n",
                    kRepetitions);
        std::printf("%-45s %7s %4s | %10s %10s %7s %10s\n", "write", "orders", "run", "no trigger", "triggers",
                    "ratio", "added");
        for (const Write &write : writes) {
            for (int r = 1; r <= runs; ++r) {
                // Starts far above any real time so that the first measurement always becomes the
                // minimum.
                double ms[2] = {1e18, 1e18};
                for (int repetition = 0; repetition < kRepetitions; ++repetition) {
                    for (int withTriggers = 0; withTriggers < 2; ++withTriggers) {
                        // The transaction opens before the ALTER TABLE statements, so the rollback
                        // also re-enables the triggers. The ALTER TABLE runs before the timer
                        // starts and is not counted.
                        if (!db.transaction())
                            throw NordaError(db.lastError().text());
                        if (!withTriggers)
                            for (const QString &table : tables)
                                run(db, QStringLiteral("ALTER TABLE %1 DISABLE TRIGGER USER").arg(table));
                        QElapsedTimer timer;
                        timer.start();
                        write.work();
                        // nsecsElapsed divided by 1e6 gives milliseconds with sub-millisecond
                        // resolution.
                        ms[withTriggers] = std::min(ms[withTriggers], double(timer.nsecsElapsed()) / 1e6);
                        // Undoes both the write and any trigger disabling, so the next pass meets
                        // the same rows.
                        if (!db.rollback())
                            throw NordaError(db.lastError().text());
                    }
                }
                // Turns totals into per-statement times; for example, 250 ms for the 1000 single
                // inserts prints 0.250.
                const double divisor = write.statements;
                // The ratio prints 0 instead of dividing when the no-trigger time is zero; "added"
                // is the trigger cost per statement.
                std::printf("%-45s %7d %4d | %10.3f %10.3f %6.2fx %10.3f\n", write.name, write.orders, r,
                            ms[0] / divisor, ms[1] / divisor, ms[0] > 0 ? ms[1] / ms[0] : 0.0,
                            (ms[1] - ms[0]) / divisor);
            }
        }
        db::Database::detach();
    } catch (const std::exception &e) {
        // errorMessage builds the printed text from the caught exception, and a nonzero exit marks
        // the failed run.
        std::fprintf(stderr, "bench_pedido_linha_writes: %s\n", qPrintable(errorMessage(e)));
        return 1;
    }
    return 0;
}
