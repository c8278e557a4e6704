/*
 * A widget that puts a filter bar and group box above a QTableView. Data passes through a chain:
 * DatasetTableModel over the dataset, then GridProxyModel for filter and sort, then
 * GroupedRowsModel for group headers. The view shows either the proxy or the grouped model,
 * switched by useModel. The view's current row and the dataset's recNo follow each other both
 * ways: dataset moves are queued into syncCurrent, and view moves call setRecNo, with the syncing
 * flag stopping the echo. Marks, grouping, layout and export work in dataset row numbers, mapped
 * through the chain by datasetRow and viewIndex.
 */
#include "DataGrid.h"

#include "CellText.h"
#include "DatasetTableModel.h"
#include "GridProxyModel.h"
#include "GridTexts.h"
#include "XlsxWriter.h"
#include "frame/db/Dataset.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>
#include <utility>

namespace norda::ui {

namespace {

// A screen width in the sheet's character units: 7-pixel digits plus 5 pixels of padding, with the
// default 64 pixels kept as the sheet's default 8.43; 0 stays the default.
double pixelsToCharacters(int pixels)
{
    // Zero or negative widths give 0, which the sheet treats as its default width.
    if (pixels <= 0)
        return 0;
    if (pixels == 64)
        return 8.43;
    // Examples: 40 px gives (40-5)/7 = 5.0, and 6 px gives 6/12 = 0.5. Widths up to 12 px are
    // scaled linearly, because the padding formula would reach 0 at 5 px.
    return pixels <= 12 ? pixels / 12.0 : (pixels - 5) / 7.0;
}

} // namespace

// syncPending marks a queued syncCurrent call. syncing is set while code moves the view, so the
// current-row handler does not write the row back to the dataset.
class DataGrid::Private {
public:
    DatasetTableModel *model;
    GridProxyModel *proxy;
    GroupedRowsModel *grouped;
    QTableView *view;
    QLabel *filterLabel;
    QComboBox *filterColumn;
    QLineEdit *filterText;
    QLabel *groupLabel;
    QComboBox *groupColumn;
    bool syncPending = false;
    bool syncing = false;

    // Grouping is recognised by which model the view shows, not by the grouped model's group
    // column.
    bool isGrouped() const { return view->model() == grouped; }
    // View index of a dataset row's cell, or invalid when the row is not shown.
    QModelIndex viewIndex(int datasetRow, int column) const;
    // Moves the view to the dataset's current row.
    void syncCurrent();
    // Column of the selection mark, or -1.
    int markColumn() const;
    // Group headers span the whole row.
    void applySpans();
};

void DataGrid::Private::applySpans()
{
    // Spans are cleared on each call because header rows move whenever grouping or data changes;
    // ungrouped, the view keeps no spans.
    view->clearSpans();
    if (isGrouped())
        for (int row : grouped->groupRows())
            view->setSpan(row, 0, 1, grouped->columnCount());
}

QModelIndex DataGrid::Private::viewIndex(int datasetRow, int column) const
{
    // Maps dataset to proxy, then proxy to grouped when grouped. The result is invalid when the
    // filter hides the row.
    const QModelIndex shown = proxy->mapFromSource(model->index(datasetRow, column));
    return isGrouped() ? grouped->mapFromSource(shown) : shown;
}

void DataGrid::Private::syncCurrent()
{
    // The exchange clears the flag, so one queued call handles any number of cursor moves. A call
    // made without the flag does nothing, which is why restorePlace and goToTop set it first.
    if (!std::exchange(syncPending, false))
        return;
    db::Dataset *data = model->dataset();
    // At eof there is no current row to show.
    if (!data || data->eof())
        return;
    // Keeps the view's current column, using column 0 when none is current.
    const QModelIndex index = viewIndex(data->recNo(), qMax(0, view->currentIndex().column()));
    if (!index.isValid() || index == view->currentIndex())
        return;
    // Stops the currentRowChanged handler from calling setRecNo with the row that was just read
    // from the dataset.
    syncing = true;
    view->setCurrentIndex(index);
    syncing = false;
}

int DataGrid::Private::markColumn() const
{
    const QList<Column> &columns = model->columns();
    for (int c = 0; c < columns.size(); ++c)
        if (columns[c].checkBox)
            return c;
    return -1;
}

DataGrid::DataGrid(QWidget *parent) : QWidget(parent), d(new Private)
{
    d->model = new DatasetTableModel(this);
    d->proxy = new GridProxyModel(this);
    d->proxy->setSourceModel(d->model);
    d->grouped = new GroupedRowsModel(this);
    // The grouped model sits on the proxy, so groups are built from the rows that are already
    // filtered and sorted.
    d->grouped->setSourceModel(d->proxy);

    auto *filterLabel = d->filterLabel =
        new QLabel(gridText(QT_TRANSLATE_NOOP("norda::ui::DataGrid", "Filtrar:")), this);
    d->filterColumn = new QComboBox(this);
    d->filterColumn->setObjectName(QStringLiteral("filterColumn"));
    d->filterText = new QLineEdit(this);
    d->filterText->setObjectName(QStringLiteral("filterText"));
    d->filterText->setClearButtonEnabled(true);
    filterLabel->setBuddy(d->filterText);
    d->groupLabel = new QLabel(gridText(QT_TRANSLATE_NOOP("norda::ui::DataGrid", "Agrupar por:")), this);
    d->groupColumn = new QComboBox(this);
    d->groupColumn->setObjectName(QStringLiteral("groupColumn"));
    d->groupLabel->setBuddy(d->groupColumn);
    d->groupLabel->hide();
    d->groupColumn->hide();

    d->view = new QTableView(this);
    d->view->setObjectName(QStringLiteral("view"));
    d->view->setSelectionBehavior(QAbstractItemView::SelectRows);
    d->view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    d->view->setWordWrap(false);
    d->view->verticalHeader()->hide();
    d->view->horizontalHeader()->setStretchLastSection(true);
    d->view->horizontalHeader()->setSectionsMovable(true);
    d->view->verticalHeader()->setDefaultSectionSize(d->view->fontMetrics().height() + 6);
    // Start in the dataset's own order; a header click sorts.
    d->view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    d->view->setSortingEnabled(true);

    auto *filterBar = new QHBoxLayout;
    filterBar->setContentsMargins(0, 0, 0, 0);
    filterBar->addWidget(filterLabel);
    filterBar->addWidget(d->filterColumn);
    filterBar->addWidget(d->filterText, 1);
    filterBar->addSpacing(12);
    filterBar->addWidget(d->groupLabel);
    filterBar->addWidget(d->groupColumn);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(filterBar);
    layout->addWidget(d->view, 1);

    // The filter uses the field stored as the combo item's data, not the caption the user sees.
    auto applyTypedFilter = [this] {
        d->proxy->setUserFilter(d->filterColumn->currentData().toString(), d->filterText->text());
    };
    connect(d->filterText, &QLineEdit::textChanged, this, applyTypedFilter);
    connect(d->filterColumn, &QComboBox::currentIndexChanged, this, applyTypedFilter);
    connect(d->groupColumn, &QComboBox::currentIndexChanged, this,
            [this] { groupBy(d->groupColumn->currentData().toString()); });
    // Spans are set by row position, so they are rebuilt after every reset of the grouped model.
    connect(d->grouped, &QAbstractItemModel::modelReset, this, [this] { d->applySpans(); });
    // Keys reach the view itself, but mouse events reach its viewport, so both are filtered.
    d->view->installEventFilter(this);
    d->view->viewport()->installEventFilter(this);

    connect(d->model, &DatasetTableModel::markChanged, this, &DataGrid::markChanged);
    connect(d->proxy, &QAbstractItemModel::modelReset, this, &DataGrid::displayedRowsChanged);
    connect(d->proxy, &QAbstractItemModel::layoutChanged, this, &DataGrid::displayedRowsChanged);
    connect(d->proxy, &QAbstractItemModel::rowsInserted, this, &DataGrid::displayedRowsChanged);
    connect(d->proxy, &QAbstractItemModel::rowsRemoved, this, &DataGrid::displayedRowsChanged);

    // The grid starts ungrouped, showing the proxy.
    useModel(d->proxy);
}

DataGrid::~DataGrid() { delete d; }

void DataGrid::useModel(QAbstractItemModel *model)
{
    // Setting the same model again would needlessly replace the selection model and rebuild the
    // layout and spans.
    if (d->view->model() == model)
        return;
    // The columns keep their widths and places when the view changes model.
    const QVariantMap layout = columnLayout();
    // setModel gives the view a new selection model and does not delete the old one, so it is
    // released here with deleteLater.
    QItemSelectionModel *old = d->view->selectionModel();
    d->view->setModel(model);
    if (old)
        old->deleteLater();
    // The layout saved before setModel is put back here, because the new model brings fresh header
    // sections.
    restoreColumnLayout(layout);
    d->applySpans();

    // The grid's current row is the dataset's current row, both ways. The current row also changes
    // while the proxy is still adding or removing rows (a filter), when the model must not signal
    // changes yet: the highlight follows once the event loop runs, from the view's current index.
    auto onCurrentRow = [this](const QModelIndex &current) {
        // A group header maps to -1 and leaves the dataset's row unchanged.
        const int row = datasetRow(current);
        db::Dataset *data = d->model->dataset();
        if (!d->syncing && data && row >= 0 && row != data->recNo())
            data->setRecNo(row);
        // Queued, and it reads currentIndex when it runs, so after a burst of changes the
        // highlight takes the last current row.
        QMetaObject::invokeMethod(
            this, [this] { d->model->setHighlightedRow(datasetRow(d->view->currentIndex())); }, Qt::QueuedConnection);
    };
    // Connected to each new selection model. The old model's connection goes away with it.
    connect(d->view->selectionModel(), &QItemSelectionModel::currentRowChanged, this, onCurrentRow);
}

void DataGrid::setDataset(db::Dataset *dataset)
{
    // Removes every connection from the old dataset to this grid, so its cursor moves stop
    // scheduling syncs.
    if (db::Dataset *old = d->model->dataset())
        old->disconnect(this);
    d->model->setDataset(dataset);
    if (!dataset)
        return;
    // Cursor moves by code reach the view once the event loop runs, so loops over the dataset do
    // not repaint the grid row by row.
    auto scheduleSync = [this] {
        // Only the first move since the last sync queues a call; later moves just find the flag
        // already set.
        if (!std::exchange(d->syncPending, true))
            QMetaObject::invokeMethod(this, [this] { d->syncCurrent(); }, Qt::QueuedConnection);
    };
    connect(dataset, &db::Dataset::currentChanged, this, scheduleSync);
    // Reopening the dataset also schedules a sync, so the view goes to the dataset's current row.
    connect(dataset, &db::Dataset::opened, this, scheduleSync);
}

db::Dataset *DataGrid::dataset() const { return d->model->dataset(); }

void DataGrid::setColumns(const QList<Column> &columns)
{
    // Ungrouping comes first because the group column is an index into the old column list.
    groupBy(QString());
    d->model->setColumns(columns);
    // A caption is never cut: a column is at least as wide as its caption with the sort mark.
    QHeaderView *header = d->view->horizontalHeader();
    // Two header margins plus the sort mark's size, added to the caption's text width.
    const int chrome = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header)
        + header->style()->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, header);
    for (int c = 0; c < columns.size(); ++c) {
        // Example: caption text 60 px with chrome 20 and a set width of 50 gives a column of 80.
        // An empty caption with width 0 leaves the default.
        const int caption = columns[c].caption.isEmpty() ? 0 : header->fontMetrics().horizontalAdvance(columns[c].caption) + chrome;
        const int width = qMax(columns[c].width, caption);
        if (width > 0)
            d->view->setColumnWidth(c, width);
    }

    // With signals blocked, refilling the boxes neither refilters nor regroups for each item. The
    // filter is applied once at the end, on the first listed column.
    const QSignalBlocker blocker(d->filterColumn);
    const QSignalBlocker groupBlocker(d->groupColumn);
    d->filterColumn->clear();
    d->groupColumn->clear();
    // The first group item carries an empty field, which groupBy treats as no grouping.
    d->groupColumn->addItem(gridText(QT_TRANSLATE_NOOP("norda::ui::DataGrid", "(sem agrupamento)")), QString());
    // The check-box column is offered neither for filtering nor for grouping.
    for (const Column &column : columns)
        if (!column.checkBox) {
            d->filterColumn->addItem(column.caption, column.field);
            d->groupColumn->addItem(column.caption, column.field);
        }
    d->proxy->setUserFilter(d->filterColumn->currentData().toString(), d->filterText->text());
}

const QList<DataGrid::Column> &DataGrid::columns() const { return d->model->columns(); }

void DataGrid::setDisplayFormat(const QString &field, const QString &format)
{
    d->model->setDisplayFormat(field, format);
}

void DataGrid::setRowTextColor(std::function<QColor(int)> colour) { d->model->setRowTextColor(std::move(colour)); }

void DataGrid::setUserFilter(const QString &field, const QString &text)
{
    {
        // Signals are blocked so the column and text changes do not each apply the filter; it is
        // applied once below.
        const QSignalBlocker columnBlocker(d->filterColumn);
        const QSignalBlocker textBlocker(d->filterText);
        const int item = d->filterColumn->findData(field.toUpper());
        if (item >= 0)
            d->filterColumn->setCurrentIndex(item);
        d->filterText->setText(text);
    }
    d->proxy->setUserFilter(field.toUpper(), text);
}

// Clearing the text emits textChanged, so the filter is applied again through the constructor's
// connection.
void DataGrid::clearUserFilter() { d->filterText->clear(); }

void DataGrid::setFilterBarVisible(bool visible)
{
    d->filterLabel->setVisible(visible);
    d->filterColumn->setVisible(visible);
    d->filterText->setVisible(visible);
}

QList<int> DataGrid::rowsInDisplayOrder() const { return rowsInDisplayOrder(d->proxy->rowCount()); }

QList<int> DataGrid::rowsInDisplayOrder(int atMost) const
{
    QList<int> rows;
    // Capped at the proxy's row count, since there are never more data rows than that.
    rows.reserve(qMin(atMost, d->proxy->rowCount()));
    if (d->isGrouped()) {
        // Group header rows are skipped and do not count toward atMost.
        for (int r = 0; r < d->grouped->rowCount() && rows.size() < atMost; ++r)
            if (!d->grouped->isGroupRow(r))
                rows << datasetRow(d->grouped->index(r, 0));
        return rows;
    }
    for (int r = 0; r < d->proxy->rowCount() && rows.size() < atMost; ++r)
        rows << d->proxy->mapToSource(d->proxy->index(r, 0)).row();
    return rows;
}

int DataGrid::displayedRowCount() const { return d->proxy->rowCount(); }

int DataGrid::datasetRow(const QModelIndex &viewIndex) const
{
    if (!viewIndex.isValid())
        return -1;
    QModelIndex shown = viewIndex;
    // Accepts indexes of either model the view may show. A group header maps to an invalid index
    // and gives -1.
    if (shown.model() == d->grouped)
        shown = d->grouped->mapToSource(shown);
    return shown.isValid() ? d->proxy->mapToSource(shown).row() : -1;
}

void DataGrid::setGroupingEnabled(bool enabled)
{
    d->groupLabel->setVisible(enabled);
    d->groupColumn->setVisible(enabled);
    // Disabling also ungroups, so the grid is never grouped while the group box is hidden.
    if (!enabled)
        groupBy(QString());
}

void DataGrid::setGroupTotals(const QList<GroupedRowsModel::Total> &totals) { d->grouped->setTotals(totals); }

void DataGrid::groupBy(const QString &field)
{
    int column = -1;
    const QList<Column> &shown = columns();
    // Matched case-insensitively, skipping the check-box column. If the field appears twice, the
    // last column wins.
    for (int c = 0; c < shown.size() && !field.isEmpty(); ++c)
        if (!shown[c].checkBox && shown[c].field.compare(field, Qt::CaseInsensitive) == 0)
            column = c;
    {
        const QSignalBlocker blocker(d->groupColumn);
        // findData returns -1 when the field is not in the box, and qMax turns that into item 0,
        // "no grouping".
        d->groupColumn->setCurrentIndex(qMax(0, d->groupColumn->findData(column < 0 ? QString() : shown[column].field)));
    }
    // The same column in the matching mode leaves everything as it is, and displayedRowsChanged is
    // not emitted.
    if (column == d->grouped->groupColumn() && d->isGrouped() == (column >= 0))
        return;
    // The dataset row is remembered so the view can show the same row again after the model
    // switch.
    const int current = d->model->dataset() ? d->model->dataset()->recNo() : -1;
    d->grouped->setGroupColumn(column);
    useModel(column >= 0 ? static_cast<QAbstractItemModel *>(d->grouped) : d->proxy);
    if (current >= 0) {
        const QModelIndex index = d->viewIndex(current, 0);
        if (index.isValid()) {
            // The row is the dataset's own, so syncing keeps the handler from setting it back.
            d->syncing = true;
            d->view->setCurrentIndex(index);
            d->syncing = false;
        }
    }
    Q_EMIT displayedRowsChanged();
}

QString DataGrid::groupField() const
{
    // Gives no field when the view is ungrouped, even if the grouped model still keeps a column.
    const int column = d->isGrouped() ? d->grouped->groupColumn() : -1;
    return column < 0 ? QString() : columns().at(column).field;
}

QList<int> DataGrid::rowsOfCurrentGroup() const
{
    QList<int> rows;
    const QModelIndex current = d->view->currentIndex();
    if (!d->isGrouped() || !current.isValid())
        return rows;
    int header = current.row();  // an order row belongs to the group of the header above it
    while (header > 0 && !d->grouped->isGroupRow(header))
        --header;
    // The group's rows come back as proxy row numbers and are mapped to dataset rows through the
    // proxy.
    for (int r : d->grouped->groupSourceRows(header))
        rows << d->proxy->mapToSource(d->proxy->index(r, 0)).row();
    return rows;
}

QList<int> DataGrid::selectedDatasetRows() const
{
    QList<int> rows;
    // selectedRows gives one index per fully selected row. Group headers map to -1 and are
    // dropped. The sort returns dataset order, not display order.
    for (const QModelIndex &index : d->view->selectionModel()->selectedRows())
        if (const int row = datasetRow(index); row >= 0)
            rows << row;
    std::sort(rows.begin(), rows.end());
    return rows;
}

void DataGrid::setMarks(const QList<int> &datasetRows, bool marked)
{
    const int mark = d->markColumn();
    if (mark < 0 || !d->model->dataset())
        return;
    // Goes through the model's setData with CheckStateRole, the same path a check-box click takes.
    for (int row : datasetRows)
        d->model->setData(d->model->index(row, mark), marked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
}

void DataGrid::toggleMarksOfSelectedRows()
{
    const int mark = d->markColumn();
    db::Dataset *data = d->model->dataset();
    if (mark < 0 || !data)
        return;
    const QList<int> rows = selectedDatasetRows();
    const int field = data->fieldIndex(columns().at(mark).field);
    // Marks every selected row unless all of them are already marked with value 1, in which case
    // it clears them. An empty selection does nothing.
    setMarks(rows, !std::all_of(rows.cbegin(), rows.cend(), [&](int r) { return data->value(r, field).toInt() == 1; }));
}

bool DataGrid::eventFilter(QObject *watched, QEvent *event)
{
    // Shift-click and Space keep their normal behaviour when there is no mark column.
    if (d->markColumn() >= 0) {
        // Shift-click selects the rows from the current one to the clicked one and marks them all,
        // instead of toggling the clicked check box alone; the current row stays the range's anchor.
        if (watched == d->view->viewport()
            && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease
                || event->type() == QEvent::MouseButtonDblClick)) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::LeftButton && (mouse->modifiers() & Qt::ShiftModifier)) {
                const QModelIndex clicked = d->view->indexAt(mouse->position().toPoint());
                if (event->type() == QEvent::MouseButtonPress && clicked.isValid()) {
                    // The current index is not moved, so it stays the anchor for the next
                    // Shift-click.
                    const QModelIndex anchor = d->view->currentIndex().isValid() ? d->view->currentIndex() : clicked;
                    d->view->selectionModel()->select(QItemSelection(anchor, clicked),
                                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
                    setMarks(selectedDatasetRows(), true);
                }
                // Press, release and double-click are all consumed, so the view neither toggles
                // the clicked box nor moves the current row.
                return true;
            }
        }
        if (watched == d->view && event->type() == QEvent::KeyPress) {
            const auto *key = static_cast<QKeyEvent *>(event);
            // Only a plain Space is taken over; with modifiers the view handles the key itself.
            if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) {
                toggleMarksOfSelectedRows();
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

DataGrid::Place DataGrid::place() const
{
    return {d->model->dataset() ? d->model->dataset()->recNo() : -1, d->view->verticalScrollBar()->value()};
}

void DataGrid::restorePlace(const Place &place)
{
    db::Dataset *data = d->model->dataset();
    // The row is checked against the dataset's row count before setRecNo.
    if (data && place.datasetRow >= 0 && place.datasetRow < data->rowCount()) {
        data->setRecNo(place.datasetRow);
        // The flag is forced so syncCurrent runs now; any queued call later finds it clear and
        // does nothing.
        d->syncPending = true;
        d->syncCurrent();
    }
    // The scroll is set after the current row, because setCurrentIndex may scroll the view to that
    // row.
    d->view->verticalScrollBar()->setValue(place.scroll);
}

void DataGrid::goToTop()
{
    // The first data row in display order, skipping any group header.
    const QList<int> rows = rowsInDisplayOrder(1);
    if (db::Dataset *data = d->model->dataset(); data && !rows.isEmpty()) {
        data->setRecNo(rows.first());
        d->syncPending = true;
        d->syncCurrent();
    }
    d->view->scrollToTop();
}

QVariantMap DataGrid::columnLayout() const
{
    QVariantMap layout;
    const QHeaderView *header = d->view->horizontalHeader();
    const QList<Column> &shown = columns();
    // Example: {"NOME": [2, 120]} means the column of field NOME is shown third and is 120 px
    // wide.
    for (int c = 0; c < shown.size() && c < header->count(); ++c)
        layout.insert(shown[c].field, QVariantList{header->visualIndex(c), header->sectionSize(c)});
    return layout;
}

void DataGrid::restoreColumnLayout(const QVariantMap &layout)
{
    QHeaderView *header = d->view->horizontalHeader();
    const QList<Column> &shown = columns();
    QList<std::pair<int, int>> places;  // (visual index, logical column)
    for (int c = 0; c < shown.size() && c < header->count(); ++c) {
        const QVariantList saved = layout.value(shown[c].field).toList();
        if (saved.size() != 2)
            continue;
        if (const int width = saved[1].toInt(); width > 0)
            header->resizeSection(c, width);
        places.append({saved[0].toInt(), c});
    }
    // Moving in increasing visual order keeps earlier moves from displacing later targets.
    // Example: saved places (2, col 0) and (0, col 2) sort to col 2 then col 0.
    std::sort(places.begin(), places.end());
    for (const auto &[visual, logical] : std::as_const(places))
        if (visual >= 0 && visual < header->count())
            header->moveSection(header->visualIndex(logical), visual);
}

void DataGrid::exportXlsx(const QString &path) const
{
    const QList<Column> &shown = columns();
    const db::Dataset *data = dataset();
    XlsxSheet sheet;
    sheet.boldHeader = true;
    QList<int> fields;
    for (const Column &column : shown) {
        sheet.columns << XlsxColumn{column.caption, pixelsToCharacters(column.width), column.displayFormat};
        // Without a dataset the field is -1, and the cells of that column export empty.
        fields << (data ? data->fieldIndex(column.field) : -1);
    }

    // Every row, in the order the user sorted the grid by.
    QList<int> rows(data && data->isOpen() ? data->rowCount() : 0);
    std::iota(rows.begin(), rows.end(), 0);
    const int sortColumn = d->proxy->sortColumn();
    // fields.value gives -1 for an out-of-range column. An unsorted proxy also gives -1, which
    // keeps dataset order.
    const int sortField = sortColumn >= 0 ? fields.value(sortColumn, -1) : -1;
    if (sortField >= 0) {
        const bool descending = d->proxy->sortOrder() == Qt::DescendingOrder;
        // The stable sort keeps dataset order among equal values. Descending swaps the arguments
        // instead of negating, so ties stay in order.
        std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
            const QVariant left = data->value(a, sortField);
            const QVariant right = data->value(b, sortField);
            return descending ? cellLessThan(right, left) : cellLessThan(left, right);
        });
    }

    sheet.rowCount = int(rows.size());
    // Captures locals by reference; the lambda is used only during writeXlsx below, while rows and
    // fields are still in scope.
    sheet.value = [&](int row, int column) {
        const int field = fields.at(column);
        return field < 0 ? QVariant() : data->value(rows.at(row), field);
    };
    writeXlsx(path, sheet);
}

QTableView *DataGrid::view() const { return d->view; }

} // namespace norda::ui
