/*
 * Works out the figures under an order grid and turns them into the grid's one-line caption.
 * summarizeOrders walks the rows the grid shows, counts those that qualify and sums their weight,
 * volumes and value. It then tallies the marked rows of the whole list to find how many the filter
 * hides. summaryText formats those sums with the current number formats and picks the wording by
 * whether the list carries marks.
 */
#include "OrderSummary.h"

#include "frame/FormatSettings.h"
#include "frame/db/Dataset.h"

#include <QCoreApplication>

namespace norda::routing {

namespace {

QString text(const char *source) { return QCoreApplication::translate("OrderSummary", source); }

} // namespace

OrderSummary summarizeOrders(const db::Dataset &list, const QList<int> &shownRows, bool withMarks)
{
    OrderSummary summary;
    if (!list.isOpen())
        return summary;
    summary.searched = true;
    summary.total = list.rowCount();
    summary.listed = int(shownRows.size());
    // A list without marks gets -1 here, and so does one with no SELECIONADO field. In both cases
    // every shown row counts as marked and markedHidden stays 0.
    const int mark = withMarks ? list.fieldIndex(QStringLiteral("SELECIONADO")) : -1;
    const int peso = list.fieldIndex(QStringLiteral("TOTAL_PESO"));
    const int volumes = list.fieldIndex(QStringLiteral("TOTAL_QTDE"));
    const int valor = list.fieldIndex(QStringLiteral("VALOR_TOTAL"));
    // A field the list lacks adds 0 to its sum instead of failing.
    auto number = [&](int row, int field) { return field < 0 ? 0.0 : list.value(row, field).toDouble(); };
    for (int row : shownRows) {
        if (mark >= 0 && list.value(row, mark).toInt() != 1)
            continue;
        ++summary.marked;
        summary.peso += number(row, peso);
        summary.volumes += number(row, volumes);
        summary.valor += number(row, valor);
    }
    if (mark >= 0) {
        int allMarked = 0;
        for (int row = 0; row < list.rowCount(); ++row)
            allMarked += list.value(row, mark).toInt() == 1 ? 1 : 0;
        // Example: 5 marked rows in the whole list, 3 of them shown, give 2 marked rows outside
        // the filter.
        summary.markedHidden = allMarked - summary.marked;
    }
    return summary;
}

QString summaryText(const OrderSummary &summary, bool withMarks)
{
    if (!summary.searched)
        return {};
    // An open list with no rows reads as a search that found nothing, and no number is formatted
    // for it.
    if (summary.total == 0)
        return text("Nenhum pedido encontrado no período");
    const FormatSettings &formats = FormatSettings::current();
    const QString peso = formats.formatFloat(QStringLiteral("##,##0.00"), summary.peso);
    const QString volumes = formats.formatFloat(QStringLiteral("##,##0"), summary.volumes);
    const QString valor = formats.formatFloat(QStringLiteral("##,##0.00"), summary.valor);
    if (!withMarks)
        return text("Pedidos listados: %1  ·  Peso: %2  ·  Volumes: %3  ·  Valor: %4")
            .arg(summary.listed)
            .arg(peso, volumes, valor);
    QString line = text("Pedidos listados: %1  ·  Marcados: %2  ·  Peso marcado: %3  ·  Volumes marcados: %4  ·  "
                        "Valor marcado: %5")
                       .arg(summary.listed)
                       .arg(summary.marked)
                       .arg(peso, volumes, valor);
    if (summary.markedHidden > 0)
        line += text("  (%1 marcados fora do filtro)").arg(summary.markedHidden);
    return line;
}

} // namespace norda::routing
