/*
 * Describes the three order lists of the routing window: the SQL resource each loads, how a search
 * binds company and period, the grid columns each shows and how quantities and rows are displayed.
 * The three column lists share one block of detail columns and differ only at their ends. Captions
 * are marked for translation where they are written and translated when the columns are built.
 */
#include "OrderLists.h"

#include "GridColumns.h"
#include "frame/db/Dataset.h"
#include "frame/db/Statement.h"

#include <QCoreApplication>

namespace norda::routing {

namespace {

// Captions are marked with QT_TRANSLATE_NOOP in the "OrderLists" context and translated here.
QString caption(const char *text) { return QCoreApplication::translate("OrderLists", text); }

ui::DataGrid::Column column(const char *field, const char *text, int width)
{
    // The text must be a QT_TRANSLATE_NOOP text of the OrderLists context; otherwise no
    // translation is found and the source text shows.
    ui::DataGrid::Column column = textColumn(QString::fromLatin1(field), caption(text));
    column.width = width;
    return column;
}

// The file an order was sent in, by its name; the folder is in the tooltip.
ui::DataGrid::Column arquivo()
{
    ui::DataGrid::Column column =
        routing::textColumn(QStringLiteral("NOME_ARQUIVO"), caption(QT_TRANSLATE_NOOP("OrderLists", "Arquivo")));
    column.width = 200;
    column.fileName = true;
    return column;
}

// The blocked list's reason: stored as the database writes it, shown in the user's language.
ui::DataGrid::Column motivo()
{
    ui::DataGrid::Column column = routing::textColumn(QStringLiteral("SITUACAO_SINTEGRA"), caption(QT_TRANSLATE_NOOP("OrderLists", "Motivo")));
    column.width = 140;
    column.valueContext = "OrderLists";
    return column;
}

// Lists the stored reason text for translation extraction in the OrderLists context, the same
// context the Motivo column's values are given.
[[maybe_unused]] const char *const kMotivos[] = {QT_TRANSLATE_NOOP("OrderLists", "Bloqueado na SEFAZ")};

} // namespace

db::Dataset *createOrderList(OrderList list, QObject *parent)
{
    // Every value other than Pending and Blocked takes the sent list's query.
    const QString name = list == OrderList::Pending ? QStringLiteral("Q_Pedidos")
        : list == OrderList::Blocked                ? QStringLiteral("Q_PedidosInconsistente")
                                                    : QStringLiteral("Q_PedidosEnviados");
    return new db::Dataset(name, db::sqlResource(QStringLiteral("routing/") + name), parent);
}

void bindSearch(db::Dataset &list, const QVariant &company, const QDate &from, const QDate &to)
{
    list.setParam(QStringLiteral("CODIGO_EMPRESA"), company);
    // An invalid date binds a null parameter, so a search can be bound without one end of the
    // period.
    list.setParam(QStringLiteral("DATA_INICIAL"), from.isValid() ? QVariant(from) : QVariant());
    list.setParam(QStringLiteral("DATA_FINAL"), to.isValid() ? QVariant(to) : QVariant());
}

QList<ui::DataGrid::Column> orderGridColumns(OrderList list)
{
    const auto pedido = column("SEQUENCIAL_PEDIDO", QT_TRANSLATE_NOOP("OrderLists", "Pedido"), 62);
    const auto romaneio = column("SEQUENCIAL_ROMANEIO", QT_TRANSLATE_NOOP("OrderLists", "Romaneio"), 75);
    const auto regiao = column("NOME", QT_TRANSLATE_NOOP("OrderLists", "Região Venda"), 110);
    // The detail block sits in this order in the middle of all three grids, so changing it changes
    // each of them.
    const QList<ui::DataGrid::Column> details{
        column("NOME_FANTAZIA", QT_TRANSLATE_NOOP("OrderLists", "Nome Fantasia"), 140),
        column("BAIRRO", QT_TRANSLATE_NOOP("OrderLists", "Bairro"), 100),
        column("CIDADE", QT_TRANSLATE_NOOP("OrderLists", "Cidade"), 110),
        column("REPRESENTANTE", QT_TRANSLATE_NOOP("OrderLists", "Vendedor"), 100),
        column("DATA_EMISSAO", QT_TRANSLATE_NOOP("OrderLists", "Emissão"), 80),
        column("DATA_ENTREGA", QT_TRANSLATE_NOOP("OrderLists", "Entrega"), 80),
        column("TOTAL_PESO", QT_TRANSLATE_NOOP("OrderLists", "Peso"), 85),
        column("TOTAL_QTDE", QT_TRANSLATE_NOOP("OrderLists", "Volumes"), 70),
    };
    switch (list) {
    case OrderList::Pending:
        return QList{markColumn(), pedido, romaneio,
                     column("RAZAO_SOCIAL", QT_TRANSLATE_NOOP("OrderLists", "Razão Social"), 170)}
            + details + QList{regiao};
    case OrderList::Blocked:
        // The blocked list has no mark column; it shows the reason third and gives the name 230
        // wide.
        return QList{pedido, romaneio, motivo(),
                     column("RAZAO_SOCIAL", QT_TRANSLATE_NOOP("OrderLists", "Razão Social"), 230)}
            + details + QList{regiao};
    case OrderList::Sent:
        // The sent list drops the romaneio and the region, captions RAZAO_SOCIAL as Cliente and
        // ends with the file column.
        return QList{markColumn(), pedido, column("RAZAO_SOCIAL", QT_TRANSLATE_NOOP("OrderLists", "Cliente"), 230)}
            + details + QList{arquivo()};
    }
    // Reached only for a value outside the enum, giving no columns.
    return {};
}

void applyQuantityFormats(ui::DataGrid &grid)
{
    grid.setDisplayFormat(QStringLiteral("TOTAL_PESO"), QStringLiteral("##,##0.00"));
    grid.setDisplayFormat(QStringLiteral("TOTAL_QTDE"), QStringLiteral("##,##0"));
}

QColor orderStatusColor(OrderList list, const QString &situacao)
{
    // Example: "R" is red on the sent list but black on the pending and blocked lists; "C" is red
    // on all three; an empty status is black.
    const bool red = situacao == u"C" || (list == OrderList::Sent && situacao == u"R");
    return red ? QColor(Qt::red) : QColor(Qt::black);
}

} // namespace norda::routing
