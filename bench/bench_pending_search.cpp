// bench_pending_search [-r ROUNDS] [ORDERS_PER_COMPANY...]: for each size (10000 and 50000 by
// default), fills a private cluster with that many demo orders per company and times, for the
// generic-planner company and the window's default period, each order list (pending, blocked,
// sent): its two fetch floors (the same rows read back from a table created from the statement's
// result, once as psql reads a result, through libpq as text, and once through Qt SQL as the
// module reads every statement), the statement fetched each of those two ways, and the routing
// window's "Localizar" on the list's tab (statement and grid fill, offscreen). Each statement is
// printed next to its floor of the same reading, the window next to the Qt statement. Each time
// is the best of five; ROUNDS (1 by default) repeats the measurement on the same data. With -e the
// plan of each statement (EXPLAIN ANALYZE, BUFFERS) is printed before its first round.

#include "BenchDatabase.h"
#include "frame/Errors.h"
#include "frame/Module.h"
#include "frame/db/Database.h"
#include "frame/db/Dataset.h"
#include "frame/db/NamedSql.h"
#include "frame/db/Statement.h"
#include "frame/ui/DataGrid.h"
#include "frame/ui/Dialogs.h"
#include "host/Connection.h"
#include "host/SchemaLoader.h"
#include "host/SuiteSession.h"
#include "routing/OrderLists.h"
#include "routing/TF_IntegracaoPedidosRoteirizacao.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>

#include <libpq-fe.h>

using namespace norda;

namespace {

constexpr int kCompany = 1;
constexpr int kRuns = 5;

// Best of a few runs, in milliseconds.
double bestMs(const std::function<void()> &work)
{
    double best = 1e18;
    for (int i = 0; i < kRuns; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        best = std::min(best, double(timer.nsecsElapsed()) / 1e6);
    }
    return best;
}

// Runs the statement and reads every value of every row; returns the number of rows.
int fetchAll(db::Statement &statement)
{
    QSqlQuery query = statement.exec();
    const int columns = query.record().count();
    int rows = 0;
    while (query.next()) {
        for (int c = 0; c < columns; ++c)
            query.value(c);
        ++rows;
    }
    return rows;
}

// Runs the statement as psql does: one result through libpq, every value read as text; returns
// the number of rows.
int fetchAllAsText(PGconn *connection, const QByteArray &sql, const QList<QByteArray> &params)
{
    QList<const char *> values;
    for (const QByteArray &param : params)
        values << param.constData();
    PGresult *result = PQexecParams(connection, sql.constData(), int(values.size()), nullptr, values.constData(),
                                    nullptr, nullptr, 0);
    const bool ok = PQresultStatus(result) == PGRES_TUPLES_OK;
    const QString error = QString::fromUtf8(PQresultErrorMessage(result));
    const int rows = ok ? PQntuples(result) : 0;
    const int columns = ok ? PQnfields(result) : 0;
    std::size_t bytes = 0;
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            bytes += std::strlen(PQgetvalue(result, r, c));
    PQclear(result);
    if (!ok)
        throw NordaError(error);
    if (rows > 0 && bytes == 0)
        throw NordaError(QStringLiteral("no value read"));
    return rows;
}

db::Statement searchStatement(const QString &sql, const QDate &from, const QDate &to)
{
    db::Statement statement(sql);
    statement.bind(QStringLiteral("CODIGO_EMPRESA"), kCompany)
        .bind(QStringLiteral("DATA_INICIAL"), from)
        .bind(QStringLiteral("DATA_FINAL"), to);
    return statement;
}

// The statement with the search values written in (a CREATE TABLE AS cannot take parameters).
QString withLiterals(QString sql, const QDate &from, const QDate &to)
{
    const QString dateLiteral = QStringLiteral("DATE '%1'");
    return sql.replace(QStringLiteral(":CODIGO_EMPRESA"), QString::number(kCompany))
        .replace(QStringLiteral(":DATA_INICIAL"), dateLiteral.arg(from.toString(Qt::ISODate)))
        .replace(QStringLiteral(":DATA_FINAL"), dateLiteral.arg(to.toString(Qt::ISODate)));
}

struct ListUnderTest {
    routing::OrderList list;
    const char *name;
    const char *tab;
    const char *grid;
};

const ListUnderTest kLists[] = {
    {routing::OrderList::Pending, "pending", "tabPedidoPendente", "cxGridPendentes"},
    {routing::OrderList::Blocked, "blocked", "tabPedidosInconsistente", "cxGridInconsistentes"},
    {routing::OrderList::Sent, "sent", "tabPedidoEnviado", "cxGridEnviados"},
};

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QList<int> sizes;
    int rounds = 1;
    bool explain = false;
    const QStringList args = QCoreApplication::arguments().mid(1);
    for (int i = 0; i < args.size(); ++i) {
        if (args.at(i) == u"-e")
            explain = true;
        else if (args.at(i) == u"-r" && i + 1 < args.size())
            rounds = std::max(1, args.at(++i).toInt());
        else
            sizes << args.at(i).toInt();
    }
    if (sizes.isEmpty())
        sizes = {10000, 50000};

    try {
        bench::BenchDatabase temp;
        QSqlDatabase db = temp.db();
        module::load();
        db::Database::attach(QStringLiteral("bench"));
        ui::Dialogs::install(std::make_unique<ui::ScriptedDialogs>());

        PGconn *connection = *static_cast<PGconn *const *>(db.driver()->handle().constData());
        std::printf("times in ms; psql: read through libpq as text, as psql reads; qt: read through Qt SQL\n");
        std::printf("%9s %5s %7s %6s | %10s %9s %5s | %8s %7s %5s | %6s %11s\n", "orders/co", "round", "list", "rows",
                    "psql floor", "psql stmt", "ratio", "qt floor", "qt stmt", "ratio", "window", "window/qt");
        for (int size : sizes) {
            host::loadDemoData(db, size * 5, temp.filePath(QStringLiteral("export")));
            // The module's tables only: the shared catalogs belong to the superuser.
            host::runScript(db, QStringLiteral("DO $$ DECLARE t record; BEGIN FOR t IN SELECT schemaname, tablename FROM pg_tables"
                                               " WHERE schemaname LIKE 'norda%' LOOP EXECUTE format('ANALYZE %I.%I', t.schemaname,"
                                               " t.tablename); END LOOP; END $$"),
                            QStringLiteral("ANALYZE"));
            host::prepareSuiteSession(db, kCompany);

            TF_IntegracaoPedidosRoteirizacao window;
            window.show();
            QApplication::processEvents();
            auto *box = window.findChild<QComboBox *>(QStringLiteral("cmbEmpresa"));
            box->setCurrentIndex(box->findData(kCompany));
            Q_EMIT box->activated(box->currentIndex());
            auto *localizar = window.findChild<QToolButton *>(QStringLiteral("B_Localizar"));
            auto *tabs = window.findChild<QTabWidget *>(QStringLiteral("pgPedidos"));
            const QDate from = window.findChild<QDateEdit *>(QStringLiteral("edtDataInicial"))->date();
            const QDate to = window.findChild<QDateEdit *>(QStringLiteral("edtDataFinal"))->date();

            for (int round = 1; round <= rounds; ++round) {
                for (const ListUnderTest &under : kLists) {
                    std::unique_ptr<db::Dataset> list(routing::createOrderList(under.list, nullptr));
                    db::Statement statement = searchStatement(list->sql(), from, to);
                    host::runScript(db, QStringLiteral("DROP TABLE IF EXISTS bench_floor;\nCREATE TABLE bench_floor AS\n")
                                        + withLiterals(list->sql(), from, to), QStringLiteral("floor table"));
                    db::Statement floor(QStringLiteral("SELECT * FROM bench_floor"));
                    if (explain && round == 1) {
                        QSqlQuery plan(db);
                        if (!plan.exec(QStringLiteral("EXPLAIN (ANALYZE, BUFFERS) ") + withLiterals(list->sql(), from, to)))
                            throw NordaError(plan.lastError().text());
                        std::printf("plan of %s at %d orders per company:\n", under.name, size);
                        while (plan.next())
                            std::printf("  %s\n", qPrintable(plan.value(0).toString()));
                    }

                    int rows = 0;
                    int floorRows = 0;
                    int textRows = 0;
                    int textFloorRows = 0;
                    const QByteArray textSql = db::parseNamedSql(list->sql()).numbered.toUtf8();
                    QList<QByteArray> textParams;
                    for (const QString &name : db::parseNamedSql(list->sql()).names)
                        textParams << (name == u"CODIGO_EMPRESA" ? QByteArray::number(kCompany)
                                                                   : (name == u"DATA_INICIAL" ? from : to).toString(Qt::ISODate).toLatin1());
                    const double textFloorMs = bestMs([&] { textFloorRows = fetchAllAsText(connection, "SELECT * FROM bench_floor", {}); });
                    const double textMs = bestMs([&] { textRows = fetchAllAsText(connection, textSql, textParams); });
                    const double floorMs = bestMs([&] { floorRows = fetchAll(floor); });
                    const double statementMs = bestMs([&] { rows = fetchAll(statement); });
                    tabs->setCurrentWidget(window.findChild<QWidget *>(QString::fromLatin1(under.tab)));
                    QApplication::processEvents();
                    const double windowMs = bestMs([&] {
                        localizar->click();
                        QApplication::processEvents();
                    });
                    const auto *grid = window.findChild<ui::DataGrid *>(QString::fromLatin1(under.grid));
                    if (grid->dataset()->rowCount() != rows || floorRows != rows || textRows != rows || textFloorRows != rows)
                        std::printf("warning: %s: grid %d rows, floors %d and %d, statements %d and %d\n", under.name,
                                    grid->dataset()->rowCount(), textFloorRows, floorRows, textRows, rows);
                    std::printf("%9d %5d %7s %6d | %10.0f %9.0f %5.2f | %8.0f %7.0f %5.2f | %6.0f %11.2f\n", size, round,
                                under.name, rows, textFloorMs, textMs, textMs / textFloorMs, floorMs, statementMs,
                                statementMs / floorMs, windowMs, windowMs / statementMs);
                    std::fflush(stdout);
                }
            }
            host::runScript(db, QStringLiteral("DROP TABLE bench_floor"), QStringLiteral("floor table"));
        }
        module::libExit();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_pending_search: %s\n", e.what());
        return 1;
    }
    return 0;
}
