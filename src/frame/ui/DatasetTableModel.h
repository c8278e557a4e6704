#pragma once

#include "DataGrid.h"

#include <QAbstractTableModel>
#include <QPointer>

namespace norda::ui {

// Table model over a Dataset's rows in place (nothing is copied): one model column per grid
// column, cells formatted on demand. The check-box column edits the row's mark in the dataset.
class DatasetTableModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // The cell's raw value, for sorting.
    static constexpr int RawValueRole = Qt::UserRole + 1;

    explicit DatasetTableModel(QObject *parent = nullptr);

    // The text a column shows for a value (display format, translated values).
    static QString shownText(const DataGrid::Column &column, const QVariant &value);

    void setDataset(db::Dataset *dataset);
    db::Dataset *dataset() const { return m_dataset; }
    void setColumns(const QList<DataGrid::Column> &columns);
    const QList<DataGrid::Column> &columns() const { return m_columns; }
    void setDisplayFormat(const QString &field, const QString &format);
    void setRowTextColor(std::function<QColor(int)> colour);
    // The highlighted row keeps the view's own text colour.
    void setHighlightedRow(int datasetRow);
    int highlightedRow() const { return m_highlighted; }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

Q_SIGNALS:
    void markChanged(int datasetRow);

private:
    void beginReset();
    void endReset();
    void mapFields();
    void onValueChanged(int row, int field);
    void refreshRow(int row, const QList<int> &roles);

    QPointer<db::Dataset> m_dataset;
    QList<DataGrid::Column> m_columns;
    QList<int> m_fieldOfColumn;  // dataset field index per column, -1 when absent
    std::function<QColor(int)> m_colour;
    int m_highlighted = -1;
    bool m_resetting = false;
};

} // namespace norda::ui
