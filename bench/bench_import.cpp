// bench_import: imports a Roadnet return of 5,000 orders in 250 routes on a private cluster filled
// with demo data, and times it next to the floor: the same inserts and updates (return header,
// 250 loads, 5,000 order links and 5,000 order updates) as bare prepared statements in one
// transaction, on another 5,000 orders.

#include "frame/Errors.h"
#include "frame/db/Database.h"
#include "frame/ui/Dialogs.h"
#include "host/Connection.h"
#include "host/EmbeddedPostgres.h"
#include "host/SchemaLoader.h"
#include "routing/import/TF_ImportacaoRoadnetRotas.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <cstdio>
#include <memory>

using namespace norda;

namespace {

constexpr int kEmpresa = 5;  // the demo company of layout 5 (Roadnet)
constexpr int kPedidos = 5000;
constexpr int kRotas = 250;
constexpr int kImportados = 900001;  // first order of the imported set
constexpr int kPiso = 950001;        // first order of the floor's set

double seconds(const QElapsedTimer &timer) { return double(timer.nsecsElapsed()) / 1e9; }

void run(QSqlQuery &query, const QString &sql)
{
    if (!query.exec(sql))
        throw DatabaseError(query.lastError().databaseText(), sql);
}

void exec(QSqlQuery &query)
{
    if (!query.exec())
        throw DatabaseError(query.lastError().databaseText(), query.lastQuery());
}

// Two sets of 5,000 billed orders of the company for its first client.
void criaPedidos(QSqlDatabase db)
{
    QSqlQuery query(db);
    for (int inicio : {kImportados, kPiso})
        run(query, QStringLiteral(
                       "INSERT INTO norda_ven.pedido (sequencial_pedido, codigo_empresa, codigo_cliente, situacao, fechado,"
                       " data_emissao, valor)"
                       " SELECT %1 + g, %2, (SELECT min(codigo_cliente) FROM norda_fin.cliente), 'F', 1,"
                       " localtimestamp::date, 100 FROM generate_series(0, %3 - 1) g")
                       .arg(inicio)
                       .arg(kEmpresa)
                       .arg(kPedidos));
    run(query, QStringLiteral("ANALYZE norda_ven.pedido"));
}

// The return: 20 stops per route, each route with an active vehicle's plate.
QByteArray arquivoRetorno(QSqlDatabase db)
{
    QSqlQuery query(db);
    run(query, QStringLiteral("SELECT numero_placa FROM norda_fro.equipamento WHERE ativo_inativo = 'A'"
                              " ORDER BY codigo_equipamento"));
    QStringList placas;
    while (query.next())
        placas << query.value(0).toString();
    QByteArray arquivo;
    for (int i = 0; i < kPedidos; ++i) {
        const int rota = i / (kPedidos / kRotas) + 1;
        arquivo += placas.at(rota % placas.size()).toLatin1() + ";152,75;" + QByteArray::number(i % 20 + 1)
            + ";2026-01-15;" + QByteArray::number(kImportados + i) + ';' + QByteArray::number(rota) + "\r\n";
    }
    return arquivo;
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
        order.addBindValue(i % 20 + 1);
        order.addBindValue(kPiso + i);
        exec(order);
    }
    if (!db.commit())
        throw NordaError(QStringLiteral("COMMIT"));
    return seconds(timer);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    try {
        QTemporaryDir temp;
        host::EmbeddedPostgres cluster(temp.filePath(QStringLiteral("pgdata")), {.durable = false});
        cluster.start();
        {
            host::runScript(cluster.connect(QStringLiteral("bench_admin"), QStringLiteral("postgres")),
                            QStringLiteral("CREATE DATABASE bench"), QStringLiteral("CREATE DATABASE"));
            QSqlDatabase db = cluster.connect(QStringLiteral("bench"), QStringLiteral("bench"));
            host::applySchema(db);
            host::loadDemoData(db, 2000, temp.filePath(QStringLiteral("export")));
            criaPedidos(db);
            const QString caminho = temp.filePath(QStringLiteral("RotasRoadnet.txt"));
            QFile arquivo(caminho);
            if (!arquivo.open(QIODevice::WriteOnly) || arquivo.write(arquivoRetorno(db)) < 0 || !arquivo.flush())
                throw NordaError(QStringLiteral("return file not written"));
            arquivo.close();

            db::Database::attach(QStringLiteral("bench"));
            auto *dialogs = new ui::ScriptedDialogs;
            ui::Dialogs::install(std::unique_ptr<ui::Dialogs>(dialogs));

            const double floor = piso(db);
            QElapsedTimer timer;
            timer.start();
            int id = 0;
            {
                TF_ImportacaoRoadnetRotas importer;
                id = importer.processaRetorno(caminho, kEmpresa);
            }
            const double importacao = seconds(timer);
            if (id <= 0)
                throw NordaError(QStringLiteral("import failed: ") + dialogs->texts(ui::Dialogs::Kind::Error).join(u'\n'));
            QSqlQuery count(db);
            run(count, QStringLiteral("SELECT count(*) FROM norda_ven.pedido WHERE sequencial_romaneio IS NOT NULL"
                                      " AND sequencial_pedido >= %1").arg(kImportados));
            count.next();

            std::printf("orders placed (import + floor): %d\n", count.value(0).toInt());
            std::printf("bare statements (header, %d loads, %d links, %d updates): %8.3f s\n", kRotas, kPedidos, kPedidos,
                        floor);
            std::printf("Roadnet import (read, checks, writes, renumbering):       %8.3f s\n", importacao);
            std::printf("ratio import / bare statements:                           %8.2f\n", importacao / floor);
            db::Database::detach();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("bench"));
        cluster.stop();
        return 0;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", qPrintable(errorMessage(e)));
        return 1;
    }
}
