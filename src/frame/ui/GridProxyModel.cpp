/*
 * Sorts and filters a DatasetTableModel for the grid. Sorting compares RawValueRole values with
 * cellLessThan. Filtering reads the chosen field straight from the dataset, so the filter field
 * need not be a visible column.
 */
#include "GridProxyModel.h"

#include "CellText.h"
#include "DatasetTableModel.h"
#include "frame/db/Dataset.h"

namespace norda::ui {

GridProxyModel::GridProxyModel(QObject *parent) : QSortFilterProxyModel(parent)
{
    setSortRole(DatasetTableModel::RawValueRole);
}

void GridProxyModel::setUserFilter(const QString &field, const QString &text)
{
    // Unchanged settings skip the filter pass over all rows.
    if (field == m_field && text == m_text)
        return;
    m_field = field;
    m_text = text;
    invalidateRowsFilter();
}

bool GridProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    if (m_text.isEmpty())
        return true;
    const auto *model = static_cast<const DatasetTableModel *>(sourceModel());
    const db::Dataset *dataset = model->dataset();
    // The field index is looked up again for each row, so a reloaded dataset with other fields is
    // still matched correctly.
    const int field = dataset ? dataset->fieldIndex(m_field) : -1;
    if (field < 0)
        return true;
    // The text the grid shows for the field, or the plain text when it is not a grid column.
    const QVariant value = dataset->value(sourceRow, field);
    QString text = cellText(value);
    // When several columns show the field, the last one wins, so its format and file-name or
    // translation rules decide the matched text; a file column matches b.txt but not its folder.
    for (const DataGrid::Column &column : model->columns())
        if (column.field.compare(m_field, Qt::CaseInsensitive) == 0)
            text = DatasetTableModel::shownText(column, value);
    return text.contains(m_text, Qt::CaseInsensitive);
}

bool GridProxyModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    // Uses the sort role set in the constructor, so rows compare by raw value rather than by
    // display text.
    return cellLessThan(left.data(sortRole()), right.data(sortRole()));
}

} // namespace norda::ui
