// bench_pending_search [ORDERS_PER_COMPANY...]: for each size (10000 and 50000 by default), fills a
// private cluster with that many demo orders per company and times the pending search of the
// generic-planner company: the routing window's "Localizar" (query and grid fill, offscreen) next
// to the floor, the bare statement with every row fetched.

#include "frame/Module.h"
#include "frame/db/Database.h"
#include "frame/db/Dataset.h"
#include "frame/db/Statement.h"
#include "frame/ui/DataGrid.h"
#include "frame/ui/Dialogs.h"
#include "host/Connection.h"
#include "host/EmbeddedPostgres.h"
#include "host/SchemaLoader.h"
#include "routing/OrderLists.h"
#include "routing/TF_IntegracaoPedidosRoteirizacao.h"

#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QToolButton>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

using namespace norda;

namespace {

constexpr int kCompany = 1;
constexpr int kRuns = 3;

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

int bareStatement(const QDate &from, const QDate &to)
{
    std::unique_ptr<db::Dataset> list(routing::createOrderList(routing::OrderList::Pending, nullptr));
    db::Statement statement(list->sql());
    statement.bind(QStringLiteral("CODIGO_EMPRESA"), kCompany)
        .bind(QStringLiteral("DATA_INICIAL"), from)
        .bind(QStringLiteral("DATA_FINAL"), to);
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

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QList<int> sizes;
    for (int i = 1; i < argc; ++i)
        sizes << QString::fromLocal8Bit(argv[i]).toInt();
    if (sizes.isEmpty())
        sizes = {10000, 50000};

    QTemporaryDir temp(QStringLiteral("/tmp/norda-bench-XXXXXX"));
    QFile::setPermissions(temp.path(), QFile::permissions(temp.path()) | QFile::ExeOther);
    host::EmbeddedPostgres cluster(temp.filePath(QStringLiteral("pgdata")), {.durable = false});
    try {
        cluster.start();
        // The program's role (no superuser) works in a database of its own.
        host::runScript(cluster.connect(QStringLiteral("bench_admin"), QStringLiteral("postgres")),
                        QStringLiteral("CREATE DATABASE bench"), QStringLiteral("CREATE DATABASE"));
        QSqlDatabase db = cluster.connect(QStringLiteral("bench"), QStringLiteral("bench"));
        host::applySchema(db);
        module::load();
        db::Database::attach(QStringLiteral("bench"));
        ui::Dialogs::install(std::make_unique<ui::ScriptedDialogs>());

        std::printf("%10s %8s %14s %22s %6s\n", "orders/co", "pending", "statement ms", "Localizar+grid ms", "ratio");
        for (int size : sizes) {
            host::loadDemoData(db, size * 5, temp.filePath(QStringLiteral("export")));
            host::runScript(db, QStringLiteral("ANALYZE"), QStringLiteral("ANALYZE"));
            host::runScript(db, QStringLiteral("SELECT norda.pkg_norda_set_empresa(%1)").arg(kCompany), QStringLiteral("company"));

            TF_IntegracaoPedidosRoteirizacao window;
            window.show();
            QApplication::processEvents();
            auto *box = window.findChild<QComboBox *>(QStringLiteral("cmbEmpresa"));
            box->setCurrentIndex(box->findData(kCompany));
            Q_EMIT box->activated(box->currentIndex());
            auto *localizar = window.findChild<QToolButton *>(QStringLiteral("B_Localizar"));
            auto *grid = window.findChild<ui::DataGrid *>(QStringLiteral("cxGridPendentes"));
            const QDate from = window.findChild<QDateEdit *>(QStringLiteral("edtDataInicial"))->date();
            const QDate to = window.findChild<QDateEdit *>(QStringLiteral("edtDataFinal"))->date();

            int rows = 0;
            const double statementMs = bestMs([&] { rows = bareStatement(from, to); });
            const double windowMs = bestMs([&] {
                localizar->click();
                QApplication::processEvents();
            });
            if (grid->dataset()->rowCount() != rows)
                std::printf("warning: the grid holds %d rows, the statement %d\n", grid->dataset()->rowCount(), rows);
            std::printf("%10d %8d %14.0f %22.0f %6.2f\n", size, rows, statementMs, windowMs, windowMs / statementMs);
        }
        module::libExit();
        db.close();
    } catch (const std::exception &e) {
        std::fprintf(stderr, "bench_pending_search: %s\n", e.what());
        return 1;
    }
    return 0;
}
