#pragma once

#include "GroupedRowsModel.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QVariantMap>
#include <QWidget>
#include <functional>

class QModelIndex;
class QTableView;

namespace norda::db {
class Dataset;
}

namespace norda::ui {

// A grid over a Dataset: visible columns with captions, widths and display formats, an optional
// check-box column bound to SELECIONADO (edited in memory only), per-row text colour, a user
// filter, optional grouping by a column with sums per group, and export of all rows to an .xlsx
// workbook. Rows can be selected in ranges; Shift-click marks the range from the current row to
// the clicked one, Space toggles the marks of the selected rows.
class DataGrid : public QWidget {
    Q_OBJECT
public:
    struct Column {
        QString field;          // dataset field (upper case)
        QString caption;
        int width = 0;          // pixels; 0 = default
        QString displayFormat = {};  // number picture such as "##,##0.00"; dates use the short date format
        bool checkBox = false;  // the selection mark column (SELECIONADO)
        // Translation context of the column's values: the stored text is shown translated.
        const char *valueContext = nullptr;
        // A file path shown by its file name; the whole path is the cell's tooltip.
        bool fileName = false;
    };

    // Where the user is in the grid: the current dataset row and the scroll position.
    struct Place {
        int datasetRow = -1;
        int scroll = 0;
    };

    explicit DataGrid(QWidget *parent = nullptr);
    ~DataGrid() override;

    void setDataset(db::Dataset *dataset);
    db::Dataset *dataset() const;
    void setColumns(const QList<Column> &columns);
    const QList<Column> &columns() const;
    // Sets the display format of a column (after-open handlers).
    void setDisplayFormat(const QString &field, const QString &format);

    // Text colour of a row's cells when the row is not the highlighted one; invalid = default.
    void setRowTextColor(std::function<QColor(int datasetRow)> colour);
    // The user's filter: rows whose text in the column contains the text (case-insensitive).
    void setUserFilter(const QString &field, const QString &text);
    void clearUserFilter();
    // Shows or hides the filter bar above the rows (shown by default).
    void setFilterBarVisible(bool visible);

    // Dataset rows that pass the filter, in display order (group by group when grouped): every
    // "walk the grid" uses this.
    QList<int> rowsInDisplayOrder() const;
    // The first atMost of them.
    QList<int> rowsInDisplayOrder(int atMost) const;

    // Grouping: a "group by" box over the columns, and the sums each group's header shows.
    void setGroupingEnabled(bool enabled);
    void setGroupTotals(const QList<GroupedRowsModel::Total> &totals);
    // Groups by the column showing the field; an empty or unknown field ungroups.
    void groupBy(const QString &field);
    QString groupField() const;
    // Dataset rows of the group of the current row (a header or one of its rows), in display
    // order; empty when the grid is not grouped.
    QList<int> rowsOfCurrentGroup() const;

    // Marks all selected rows, or clears them when all of them are marked already.
    void toggleMarksOfSelectedRows();
    // Sets the marks of the dataset rows, as a click on each check box would.
    void setMarks(const QList<int> &datasetRows, bool marked);
    QList<int> selectedDatasetRows() const;

    Place place() const;
    void restorePlace(const Place &place);
    // Makes the first shown row current and scrolls to the top.
    void goToTop();

    // Width and position of each column, keyed by field (remembered between sessions).
    QVariantMap columnLayout() const;
    void restoreColumnLayout(const QVariantMap &layout);
    // Number of rows shown (after the filter).
    int displayedRowCount() const;
    // Dataset row of an index of view(), or -1.
    int datasetRow(const QModelIndex &viewIndex) const;

    // Writes every row (not only the filtered ones) with the visible columns to an .xlsx file.
    void exportXlsx(const QString &path) const;

    QTableView *view() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

Q_SIGNALS:
    void markChanged(int datasetRow);
    // The set of shown rows changed (new rows, filter).
    void displayedRowsChanged();

private:
    void useModel(QAbstractItemModel *model);
    class Private;
    Private *d;
};

} // namespace norda::ui
