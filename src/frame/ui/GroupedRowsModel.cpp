/*
 * Turns a flat source model into a grouped list: rows whose group column shows the same text are
 * gathered under a bold header row, which can carry counts and sums. rebuild() writes two maps,
 * m_sourceOfRow (proxy row to source row, or -1-g for the header of group g) and m_rowOfSource
 * (the reverse), which index, mapToSource, mapFromSource and data all read. Every structural
 * change in the source resets this model and rebuilds it, while cell changes are forwarded row by
 * row. Header sums reach through a QSortFilterProxyModel source to its DatasetTableModel's
 * dataset.
 */
#include "GroupedRowsModel.h"

#include "CellText.h"
#include "DatasetTableModel.h"
#include "GridTexts.h"
#include "frame/FormatSettings.h"
#include "frame/db/Dataset.h"

#include <QFont>
#include <QHash>
#include <QSortFilterProxyModel>

#include <algorithm>
#include <numeric>

namespace norda::ui {

GroupedRowsModel::GroupedRowsModel(QObject *parent) : QAbstractProxyModel(parent) {}

void GroupedRowsModel::setSourceModel(QAbstractItemModel *source)
{
    // Disconnects the old source first so its signals stop resetting this model.
    if (sourceModel())
        sourceModel()->disconnect(this);
    beginResetModel();
    QAbstractProxyModel::setSourceModel(source);
    if (source) {
        // Any change of the rows regroups; a change of a cell only repaints it.
        auto begin = [this] { beginResetModel(); };
        auto end = [this] {
            rebuild();
            endResetModel();
        };
        connect(source, &QAbstractItemModel::modelAboutToBeReset, this, begin);
        connect(source, &QAbstractItemModel::modelReset, this, end);
        // A re-sort of the source proxy arrives as layoutChanged and reorders rows within their
        // groups.
        connect(source, &QAbstractItemModel::layoutAboutToBeChanged, this, begin);
        connect(source, &QAbstractItemModel::layoutChanged, this, end);
        connect(source, &QAbstractItemModel::rowsAboutToBeInserted, this, begin);
        connect(source, &QAbstractItemModel::rowsInserted, this, end);
        connect(source, &QAbstractItemModel::rowsAboutToBeRemoved, this, begin);
        connect(source, &QAbstractItemModel::rowsRemoved, this, end);
        connect(source, &QAbstractItemModel::dataChanged, this, &GroupedRowsModel::onSourceDataChanged);
    }
    rebuild();
    endResetModel();
}

void GroupedRowsModel::setGroupColumn(int column)
{
    beginResetModel();
    // A negative or out-of-range column turns grouping off, leaving a one-to-one row map.
    m_column = column;
    rebuild();
    endResetModel();
}

void GroupedRowsModel::setTotals(QList<Total> totals)
{
    // Totals change only header texts, so the layout is not rebuilt; the reset makes every header
    // repaint.
    beginResetModel();
    m_totals = std::move(totals);
    endResetModel();
}

void GroupedRowsModel::rebuild()
{
    m_groups.clear();
    m_sourceOfRow.clear();
    m_rowOfSource.clear();
    QAbstractItemModel *source = sourceModel();
    const int rows = source ? source->rowCount() : 0;
    // m_rowOfSource is sized up front because grouped rows are later written by source index, out
    // of order.
    m_rowOfSource.resize(rows);
    // Without grouping, each proxy row is the source row with the same number, and no header rows
    // exist.
    if (m_column < 0 || !source || m_column >= source->columnCount()) {
        for (int r = 0; r < rows; ++r) {
            m_sourceOfRow << r;
            m_rowOfSource[r] = r;
        }
        return;
    }

    QHash<QString, int> groupOfText;
    QList<QVariant> firstValue;
    for (int r = 0; r < rows; ++r) {
        const QModelIndex cell = source->index(r, m_column);
        // Grouping keys on the display text, so two raw values that display the same text share a
        // group.
        const QString text = cell.data(Qt::DisplayRole).toString();
        auto found = groupOfText.constFind(text);
        if (found == groupOfText.cend()) {
            found = groupOfText.insert(text, int(m_groups.size()));
            m_groups.append(Group{text, {}});
            // The raw value of the group's first row stands for the whole group when the groups
            // are ordered.
            firstValue << cell.data(DatasetTableModel::RawValueRole);
        }
        m_groups[*found].sourceRows << r;
    }
    QList<int> order(m_groups.size());
    std::iota(order.begin(), order.end(), 0);
    // Groups are ordered by their first raw value, with the text breaking ties; for example, B
    // (raw 2) seen before A (raw 1) ends up after A.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        if (cellLessThan(firstValue[a], firstValue[b]))
            return true;
        if (cellLessThan(firstValue[b], firstValue[a]))
            return false;
        return m_groups[a].text < m_groups[b].text;
    });
    QList<Group> sorted;
    sorted.reserve(order.size());
    for (int g : std::as_const(order))
        sorted << std::move(m_groups[g]);
    m_groups = std::move(sorted);
    for (int g = 0; g < m_groups.size(); ++g) {
        // Each group adds a header row coded -1-g and then its members: groups A{0,2} and B{1}
        // give m_sourceOfRow [-1,0,2,-2,1] and m_rowOfSource [1,4,2].
        m_sourceOfRow << -1 - g;
        for (int r : std::as_const(m_groups[g].sourceRows)) {
            m_rowOfSource[r] = int(m_sourceOfRow.size());
            m_sourceOfRow << r;
        }
    }
}

void GroupedRowsModel::onSourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                           const QList<int> &roles)
{
    // Rows of one source range can be scattered across groups, so each row is forwarded as a
    // separate dataChanged.
    for (int r = topLeft.row(); r <= bottomRight.row(); ++r) {
        const int row = m_rowOfSource.value(r, -1);
        if (row >= 0)
            Q_EMIT dataChanged(index(row, topLeft.column()), index(row, bottomRight.column()), roles);
    }
}

// The 0 default makes an out-of-range row count as an ordinary row rather than a header.
bool GroupedRowsModel::isGroupRow(int row) const { return m_sourceOfRow.value(row, 0) < 0; }

QList<int> GroupedRowsModel::groupSourceRows(int row) const
{
    // Decodes -1-g back to g; for example, -2 is group 1.
    return isGroupRow(row) ? m_groups.at(-1 - m_sourceOfRow.at(row)).sourceRows : QList<int>();
}

QList<int> GroupedRowsModel::groupRows() const
{
    QList<int> rows;
    for (int r = 0; r < m_sourceOfRow.size(); ++r)
        if (m_sourceOfRow.at(r) < 0)
            rows << r;
    return rows;
}

QModelIndex GroupedRowsModel::index(int row, int column, const QModelIndex &parent) const
{
    // Rejects out-of-range positions so views never get an index that rowCount does not cover.
    if (parent.isValid() || row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
        return {};
    return createIndex(row, column);
}

QModelIndex GroupedRowsModel::parent(const QModelIndex &) const { return {}; }

int GroupedRowsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_sourceOfRow.size());
}

int GroupedRowsModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || !sourceModel() ? 0 : sourceModel()->columnCount();
}

QModelIndex GroupedRowsModel::mapToSource(const QModelIndex &proxyIndex) const
{
    if (!proxyIndex.isValid() || !sourceModel())
        return {};
    const int sourceRow = m_sourceOfRow.value(proxyIndex.row(), -1);
    // Header rows map to no source index, so source lookups for them find nothing.
    return sourceRow < 0 ? QModelIndex() : sourceModel()->index(sourceRow, proxyIndex.column());
}

QModelIndex GroupedRowsModel::mapFromSource(const QModelIndex &sourceIndex) const
{
    if (!sourceIndex.isValid())
        return {};
    const int row = m_rowOfSource.value(sourceIndex.row(), -1);
    // Rows that are missing from the map, for example before any rebuild, give an invalid index.
    return row < 0 ? QModelIndex() : index(row, sourceIndex.column());
}

QVariant GroupedRowsModel::data(const QModelIndex &index, int role) const
{
    // Ordinary rows defer to the base class, which maps to the source; header rows carry data only
    // in column 0.
    if (!index.isValid() || !isGroupRow(index.row()))
        return QAbstractProxyModel::data(index, role);
    if (index.column() != 0)
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return headerText(m_groups.at(-1 - m_sourceOfRow.at(index.row())));
    case Qt::FontRole: {
        QFont bold;
        bold.setBold(true);
        return bold;
    }
    default:
        return {};
    }
}

Qt::ItemFlags GroupedRowsModel::flags(const QModelIndex &index) const
{
    // Header rows can be selected but not edited or checked.
    if (index.isValid() && isGroupRow(index.row()))
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return QAbstractProxyModel::flags(index);
}

QVariant GroupedRowsModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Columns map one-to-one, so headers come straight from the source.
    return sourceModel() ? sourceModel()->headerData(section, orientation, role) : QVariant();
}

void GroupedRowsModel::sort(int column, Qt::SortOrder order)
{
    // When the source reports the reorder with layoutChanged, the connections above rebuild the
    // groups.
    if (sourceModel())
        sourceModel()->sort(column, order);
}

QString GroupedRowsModel::headerText(const Group &group) const
{
    // Sums need the source to be a QSortFilterProxyModel over a DatasetTableModel; otherwise field
    // totals are left out.
    const auto *proxy = qobject_cast<const QSortFilterProxyModel *>(sourceModel());
    const auto *table = proxy ? qobject_cast<const DatasetTableModel *>(proxy->sourceModel()) : nullptr;
    const db::Dataset *dataset = table ? table->dataset() : nullptr;

    // The header reads the column caption, a colon and the group text, with the translated "(em
    // branco)" grid text when that text is empty.
    QString text = headerData(m_column, Qt::Horizontal, Qt::DisplayRole).toString() + QStringLiteral(": ")
        + (group.text.isEmpty() ? gridText(QT_TRANSLATE_NOOP("norda::ui::DataGrid", "(em branco)")) : group.text);
    QStringList totals;
    for (const Total &total : m_totals) {
        // A total without a field counts the group's rows, giving the caption followed by ": 3"
        // for three rows.
        if (total.field.isEmpty()) {
            totals << total.caption + QStringLiteral(": ") + QString::number(group.sourceRows.size());
            continue;
        }
        const int field = dataset ? dataset->fieldIndex(total.field) : -1;
        if (field < 0)
            continue;
        QVariantList values;
        for (int r : group.sourceRows)
            values << dataset->value(proxy->mapToSource(proxy->index(r, 0)).row(), field);
        totals << total.caption + QStringLiteral(": ") + cellText(cellSum(values), total.format);
    }
    if (!totals.isEmpty())
        text += QStringLiteral("  —  ") + totals.join(QStringLiteral("  ·  "));
    return text;
}

} // namespace norda::ui
