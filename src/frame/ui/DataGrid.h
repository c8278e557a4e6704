#pragma once

#include <QColor>
#include <QList>
#include <QString>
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
// filter, and export of all rows to an .xlsx workbook.
class DataGrid : public QWidget {
    Q_OBJECT
public:
    struct Column {
        QString field;          // dataset field (upper case)
        QString caption;
        int width = 0;          // pixels; 0 = default
        QString displayFormat = {};  // number picture such as "##,##0.00"; dates use the short date format
        bool checkBox = false;  // the selection mark column (SELECIONADO)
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

    // Dataset rows that pass the filter, in display order: every "walk the grid" uses this.
    QList<int> rowsInDisplayOrder() const;
    // Number of rows shown (after the filter).
    int displayedRowCount() const;
    // Dataset row of an index of view(), or -1.
    int datasetRow(const QModelIndex &viewIndex) const;

    // Writes every row (not only the filtered ones) with the visible columns to an .xlsx file.
    void exportXlsx(const QString &path) const;

    QTableView *view() const;

Q_SIGNALS:
    void markChanged(int datasetRow);
    // The set of shown rows changed (new rows, filter).
    void displayedRowsChanged();

private:
    class Private;
    Private *d;
};

} // namespace norda::ui
