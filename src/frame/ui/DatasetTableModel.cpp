/*
 * Presents a Dataset's rows as a flat table whose columns come from the grid's column list,
 * reading each cell from the dataset only when a view asks for it. Dataset reset signals drive
 * beginReset and endReset, which the m_resetting flag pairs so that overlapping calls still
 * produce exactly one model reset. endReset also rebuilds m_fieldOfColumn, the column-to-field map
 * that every cell lookup goes through. Single-value changes become dataChanged on the matching
 * columns, and check-box edits write 1 or 0 back into the dataset and emit markChanged.
 */
#include "DatasetTableModel.h"

#include "CellText.h"
#include "frame/db/Dataset.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace norda::ui {

// Formats the value first, then either keeps only the last path component for file-name columns or
// translates the text in the column's context; a column with both set gets only the file name,
// because of the early return.
QString DatasetTableModel::shownText(const DataGrid::Column &column, const QVariant &value)
{
    const QString text = cellText(value, column.displayFormat);
    if (column.fileName)  // Windows and Unix folders alike
        return QFileInfo(QString(text).replace(u'\\', u'/')).fileName();
    return column.valueContext ? QCoreApplication::translate(column.valueContext, text.toUtf8().constData()) : text;
}

DatasetTableModel::DatasetTableModel(QObject *parent) : QAbstractTableModel(parent) {}

void DatasetTableModel::setDataset(db::Dataset *dataset)
{
    // The reset opens before the old dataset is disconnected, so views read nothing while the
    // pointer changes; it is a no-op if a dataset reset is already open.
    beginReset();
    if (m_dataset)
        m_dataset->disconnect(this);
    m_dataset = dataset;
    if (dataset) {
        // aboutToReset opens a model reset and either opened or closed ends it, so a reload
        // reaches views as one reset.
        connect(dataset, &db::Dataset::aboutToReset, this, &DatasetTableModel::beginReset);
        connect(dataset, &db::Dataset::opened, this, &DatasetTableModel::endReset);
        connect(dataset, &db::Dataset::closed, this, &DatasetTableModel::endReset);
        connect(dataset, &db::Dataset::valueChanged, this, &DatasetTableModel::onValueChanged);
        // A dataset that goes before the grid leaves it empty.
        connect(dataset, &QObject::destroyed, this, [this] {
            // By now the QPointer reads null, so this empty reset leaves rowCount at 0 and lets
            // mapFields map each column to -1.
            beginReset();
            endReset();
        });
    }
    // Closes the reset and builds the field map for the new dataset; with a null dataset every
    // column maps to -1 and no rows show.
    endReset();
}

void DatasetTableModel::setColumns(const QList<DataGrid::Column> &columns)
{
    // The column list sets the model's width and the field map, so this needs a full reset rather
    // than dataChanged.
    beginReset();
    m_columns = columns;
    endReset();
}

void DatasetTableModel::setDisplayFormat(const QString &field, const QString &format)
{
    for (int c = 0; c < m_columns.size(); ++c) {
        // Fields match ignoring case, and every column bound to the field gets the format, not
        // just the first one.
        if (m_columns[c].field.compare(field, Qt::CaseInsensitive) == 0) {
            m_columns[c].displayFormat = format;
            // Only the display text changes, so one dataChanged per column spanning all rows is
            // enough; with no rows, index(-1, c) would be invalid.
            if (rowCount() > 0)
                Q_EMIT dataChanged(index(0, c), index(rowCount() - 1, c), {Qt::DisplayRole});
        }
    }
}

void DatasetTableModel::setRowTextColor(std::function<QColor(int)> colour)
{
    m_colour = std::move(colour);
    // The function receives the model row, which data() passes as index.row(); every cell's
    // foreground is asked for again.
    if (rowCount() > 0 && columnCount() > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1), {Qt::ForegroundRole});
}

void DatasetTableModel::setHighlightedRow(int datasetRow)
{
    // Both the old and the new row repaint; refreshRow skips -1, so clearing the highlight
    // repaints only the previous row.
    if (datasetRow == m_highlighted)
        return;
    const int previous = m_highlighted;
    m_highlighted = datasetRow;
    refreshRow(previous, {Qt::ForegroundRole});
    refreshRow(datasetRow, {Qt::ForegroundRole});
}

void DatasetTableModel::beginReset()
{
    // Makes beginReset idempotent, so two aboutToReset signals, or setColumns during a dataset
    // reset, open only one beginResetModel to match the single endResetModel.
    if (m_resetting)
        return;
    m_resetting = true;
    beginResetModel();
}

void DatasetTableModel::endReset()
{
    // The map and the highlight are refreshed even when no reset is open, because opened or closed
    // can arrive without a prior aboutToReset; the highlighted row may no longer exist after a
    // reload.
    mapFields();
    m_highlighted = -1;
    if (!m_resetting)
        return;
    m_resetting = false;
    endResetModel();
}

void DatasetTableModel::mapFields()
{
    // Keeps one entry per column, in column order; data() and setData() treat any negative entry
    // as a column without a field.
    m_fieldOfColumn.clear();
    for (const DataGrid::Column &column : std::as_const(m_columns))
        m_fieldOfColumn << (m_dataset ? m_dataset->fieldIndex(column.field) : -1);
}

void DatasetTableModel::onValueChanged(int row, int field)
{
    // A field can feed several columns, so each matching column gets its own single-cell
    // dataChanged, with no role list, meaning all roles.
    for (int c = 0; c < m_fieldOfColumn.size(); ++c)
        if (m_fieldOfColumn[c] == field)
            Q_EMIT dataChanged(index(row, c), index(row, c));
}

void DatasetTableModel::refreshRow(int row, const QList<int> &roles)
{
    if (row >= 0 && row < rowCount() && columnCount() > 0)
        Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1), roles);
}

int DatasetTableModel::rowCount(const QModelIndex &parent) const
{
    // Reports no rows while a reset is open, so a view that asks in between never reads a dataset
    // in the middle of a reload.
    return parent.isValid() || !m_dataset || m_resetting ? 0 : m_dataset->rowCount();
}

int DatasetTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant DatasetTableModel::data(const QModelIndex &index, int role) const
{
    // Checks the row against rowCount(), which is 0 during a reset, so stale indexes read nothing.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    // The -1 default also covers a column index past the end of the map.
    const int field = m_fieldOfColumn.value(index.column(), -1);
    if (field < 0)
        return {};
    const DataGrid::Column &column = m_columns.at(index.column());
    const QVariant value = m_dataset->value(index.row(), field);
    switch (role) {
    case Qt::DisplayRole:
        return column.checkBox ? QVariant() : QVariant(shownText(column, value));
    case Qt::CheckStateRole:
        if (!column.checkBox)
            return {};
        // Any nonzero value counts as checked; for example, 2 shows a checked box.
        return value.toInt() != 0 ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole:
        // Only numeric values align right; everything else keeps the view's default alignment.
        if (!column.checkBox && isNumericValue(value))
            return QVariant::fromValue(Qt::Alignment(Qt::AlignRight | Qt::AlignVCenter));
        return {};
    case Qt::ForegroundRole:
        // The highlighted row gets no colour so the view's own colour applies; an invalid colour
        // from the function also falls back to the default.
        if (m_colour && index.row() != m_highlighted) {
            const QColor colour = m_colour(index.row());
            if (colour.isValid())
                return colour;
        }
        return {};
    case Qt::ToolTipRole:
        // File-name columns show only the name, so the tooltip carries the full formatted path.
        return column.fileName ? QVariant(cellText(value, column.displayFormat)) : QVariant();
    case RawValueRole:
        // GridProxyModel sorts by this unformatted value.
        return value;
    default:
        return {};
    }
}

bool DatasetTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // Only check-state edits on check-box columns are accepted, so every other cell stays
    // read-only.
    if (role != Qt::CheckStateRole || !index.isValid() || !m_columns.at(index.column()).checkBox)
        return false;
    const int field = m_fieldOfColumn.value(index.column(), -1);
    if (field < 0)
        return false;
    // Stores 1 only for Checked; PartiallyChecked and Unchecked both store 0.
    const int mark = value.toInt() == Qt::Checked ? 1 : 0;
    m_dataset->setValue(index.row(), field, mark);
    // Reports index.row(), which is the dataset row because this model neither sorts nor filters.
    Q_EMIT markChanged(index.row());
    return true;
}

Qt::ItemFlags DatasetTableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    // Adds only ItemIsUserCheckable, never ItemIsEditable, so text cells cannot be typed into.
    if (index.isValid() && m_columns.at(index.column()).checkBox)
        flags |= Qt::ItemIsUserCheckable;
    return flags;
}

QVariant DatasetTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Vertical headers and sections outside the column list fall back to the base class's default
    // numbering.
    if (orientation != Qt::Horizontal || section < 0 || section >= m_columns.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role == Qt::DisplayRole)
        return m_columns.at(section).caption;
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    return {};
}

} // namespace norda::ui
