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
#include <QLabel>
#include <QLineEdit>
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
    if (pixels <= 0)
        return 0;
    if (pixels == 64)
        return 8.43;
    return pixels <= 12 ? pixels / 12.0 : (pixels - 5) / 7.0;
}

} // namespace

class DataGrid::Private {
public:
    DatasetTableModel *model;
    GridProxyModel *proxy;
    QTableView *view;
    QLabel *filterLabel;
    QComboBox *filterColumn;
    QLineEdit *filterText;
    bool syncPending = false;
    bool syncing = false;

    // Moves the view to the dataset's current row.
    void syncCurrent();
};

void DataGrid::Private::syncCurrent()
{
    if (!std::exchange(syncPending, false))
        return;
    db::Dataset *data = model->dataset();
    if (!data || data->eof())
        return;
    const int column = qMax(0, view->currentIndex().column());
    const QModelIndex index = proxy->mapFromSource(model->index(data->recNo(), column));
    if (!index.isValid() || index == view->currentIndex())
        return;
    syncing = true;
    view->setCurrentIndex(index);
    syncing = false;
}

DataGrid::DataGrid(QWidget *parent) : QWidget(parent), d(new Private)
{
    d->model = new DatasetTableModel(this);
    d->proxy = new GridProxyModel(this);
    d->proxy->setSourceModel(d->model);

    auto *filterLabel = d->filterLabel =
        new QLabel(gridText(QT_TRANSLATE_NOOP("norda::ui::DataGrid", "Filtrar:")), this);
    d->filterColumn = new QComboBox(this);
    d->filterColumn->setObjectName(QStringLiteral("filterColumn"));
    d->filterText = new QLineEdit(this);
    d->filterText->setObjectName(QStringLiteral("filterText"));
    d->filterText->setClearButtonEnabled(true);
    filterLabel->setBuddy(d->filterText);

    d->view = new QTableView(this);
    d->view->setObjectName(QStringLiteral("view"));
    d->view->setModel(d->proxy);
    d->view->setSelectionBehavior(QAbstractItemView::SelectRows);
    d->view->setSelectionMode(QAbstractItemView::SingleSelection);
    d->view->setWordWrap(false);
    d->view->verticalHeader()->hide();
    d->view->horizontalHeader()->setStretchLastSection(true);
    d->view->verticalHeader()->setDefaultSectionSize(d->view->fontMetrics().height() + 6);
    // Start in the dataset's own order; a header click sorts.
    d->view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    d->view->setSortingEnabled(true);

    auto *filterBar = new QHBoxLayout;
    filterBar->setContentsMargins(0, 0, 0, 0);
    filterBar->addWidget(filterLabel);
    filterBar->addWidget(d->filterColumn);
    filterBar->addWidget(d->filterText, 1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addLayout(filterBar);
    layout->addWidget(d->view, 1);

    auto applyTypedFilter = [this] {
        d->proxy->setUserFilter(d->filterColumn->currentData().toString(), d->filterText->text());
    };
    connect(d->filterText, &QLineEdit::textChanged, this, applyTypedFilter);
    connect(d->filterColumn, &QComboBox::currentIndexChanged, this, applyTypedFilter);

    connect(d->model, &DatasetTableModel::markChanged, this, &DataGrid::markChanged);
    connect(d->proxy, &QAbstractItemModel::modelReset, this, &DataGrid::displayedRowsChanged);
    connect(d->proxy, &QAbstractItemModel::layoutChanged, this, &DataGrid::displayedRowsChanged);
    connect(d->proxy, &QAbstractItemModel::rowsInserted, this, &DataGrid::displayedRowsChanged);
    connect(d->proxy, &QAbstractItemModel::rowsRemoved, this, &DataGrid::displayedRowsChanged);

    // The grid's current row is the dataset's current row, both ways. The current row also changes
    // while the proxy is still adding or removing rows (a filter), when the model must not signal
    // changes yet: the highlight follows once the event loop runs, from the view's current index.
    auto onCurrentRow = [this](const QModelIndex &current) {
        const int row = datasetRow(current);
        db::Dataset *data = d->model->dataset();
        if (!d->syncing && data && row >= 0 && row != data->recNo())
            data->setRecNo(row);
        QMetaObject::invokeMethod(
            this, [this] { d->model->setHighlightedRow(datasetRow(d->view->currentIndex())); }, Qt::QueuedConnection);
    };
    connect(d->view->selectionModel(), &QItemSelectionModel::currentRowChanged, this, onCurrentRow);
}

DataGrid::~DataGrid() { delete d; }

void DataGrid::setDataset(db::Dataset *dataset)
{
    if (db::Dataset *old = d->model->dataset())
        old->disconnect(this);
    d->model->setDataset(dataset);
    if (!dataset)
        return;
    // Cursor moves by code reach the view once the event loop runs, so loops over the dataset do
    // not repaint the grid row by row.
    auto scheduleSync = [this] {
        if (!std::exchange(d->syncPending, true))
            QMetaObject::invokeMethod(this, [this] { d->syncCurrent(); }, Qt::QueuedConnection);
    };
    connect(dataset, &db::Dataset::currentChanged, this, scheduleSync);
    connect(dataset, &db::Dataset::opened, this, scheduleSync);
}

db::Dataset *DataGrid::dataset() const { return d->model->dataset(); }

void DataGrid::setColumns(const QList<Column> &columns)
{
    d->model->setColumns(columns);
    for (int c = 0; c < columns.size(); ++c)
        if (columns[c].width > 0)
            d->view->setColumnWidth(c, columns[c].width);

    const QSignalBlocker blocker(d->filterColumn);
    d->filterColumn->clear();
    for (const Column &column : columns)
        if (!column.checkBox)
            d->filterColumn->addItem(column.caption, column.field);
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
        const QSignalBlocker columnBlocker(d->filterColumn);
        const QSignalBlocker textBlocker(d->filterText);
        const int item = d->filterColumn->findData(field.toUpper());
        if (item >= 0)
            d->filterColumn->setCurrentIndex(item);
        d->filterText->setText(text);
    }
    d->proxy->setUserFilter(field.toUpper(), text);
}

void DataGrid::clearUserFilter() { d->filterText->clear(); }

void DataGrid::setFilterBarVisible(bool visible)
{
    d->filterLabel->setVisible(visible);
    d->filterColumn->setVisible(visible);
    d->filterText->setVisible(visible);
}

QList<int> DataGrid::rowsInDisplayOrder() const
{
    QList<int> rows;
    const int count = d->proxy->rowCount();
    rows.reserve(count);
    for (int r = 0; r < count; ++r)
        rows << d->proxy->mapToSource(d->proxy->index(r, 0)).row();
    return rows;
}

int DataGrid::displayedRowCount() const { return d->proxy->rowCount(); }

int DataGrid::datasetRow(const QModelIndex &viewIndex) const
{
    return viewIndex.isValid() ? d->proxy->mapToSource(viewIndex).row() : -1;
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
        fields << (data ? data->fieldIndex(column.field) : -1);
    }

    // Every row, in the order the user sorted the grid by.
    QList<int> rows(data && data->isOpen() ? data->rowCount() : 0);
    std::iota(rows.begin(), rows.end(), 0);
    const int sortColumn = d->proxy->sortColumn();
    const int sortField = sortColumn >= 0 ? fields.value(sortColumn, -1) : -1;
    if (sortField >= 0) {
        const bool descending = d->proxy->sortOrder() == Qt::DescendingOrder;
        std::stable_sort(rows.begin(), rows.end(), [&](int a, int b) {
            const QVariant left = data->value(a, sortField);
            const QVariant right = data->value(b, sortField);
            return descending ? cellLessThan(right, left) : cellLessThan(left, right);
        });
    }

    sheet.rowCount = int(rows.size());
    sheet.value = [&](int row, int column) {
        const int field = fields.at(column);
        return field < 0 ? QVariant() : data->value(rows.at(row), field);
    };
    writeXlsx(path, sheet);
}

QTableView *DataGrid::view() const { return d->view; }

} // namespace norda::ui
