/*
 * Runs an order list statement for a company and period and returns each row as one text, and
 * loads a list's reference statement from the routing test data.
 */
#include "OrderListRows.h"

#include "frame/db/Statement.h"

#include <QFile>
#include <QSqlQuery>

namespace norda::test {

QStringList orderListRowTexts(const QString &sql, const QVariant &company, const QDate &from, const QDate &to)
{
    // Wrapping the statement as subquery t lets t::text render each whole row as one value,
    // whatever its columns.
    db::Statement statement(QStringLiteral("SELECT t::text FROM (\n%1\n) t").arg(sql));
    statement.bind(QStringLiteral("CODIGO_EMPRESA"), company)
        .bind(QStringLiteral("DATA_INICIAL"), from)
        .bind(QStringLiteral("DATA_FINAL"), to);
    QSqlQuery query = statement.exec();
    QStringList rows;
    while (query.next())
        rows << query.value(0).toString();
    return rows;
}

QString referenceListSql(routing::OrderList list)
{
    // Any list other than Pending and Blocked reads Q_PedidosEnviados.
    const char *name = list == routing::OrderList::Pending ? "Q_Pedidos"
        : list == routing::OrderList::Blocked              ? "Q_PedidosInconsistente"
                                                           : "Q_PedidosEnviados";
    QFile file(QStringLiteral(ROUTING_TEST_DATA "/order_lists_reference/%1.sql").arg(QLatin1String(name)));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing reference statement %s", qPrintable(file.fileName()));
    return QString::fromUtf8(file.readAll());
}

} // namespace norda::test
