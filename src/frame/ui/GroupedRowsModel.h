#pragma once

#include <QAbstractProxyModel>
#include <QList>
#include <QString>

class QSortFilterProxyModel;

namespace norda::ui {

class DatasetTableModel;

// A grid's shown rows split into groups by the text of one column: each group is a header row (the
// column's caption, the value, the number of rows and the sums of some dataset fields) followed by
// its rows in the grid's order. Groups come in the order of their values. Rows keep their own data
// (the mark included), so marks follow the rows whatever the grouping.
//
// The source is the grid's sort and filter model over its DatasetTableModel; any change of the
// source's rows (search, filter, sort) rebuilds the groups.
class GroupedRowsModel : public QAbstractProxyModel {
    Q_OBJECT
public:
    // A sum shown on the group's header: the field's values summed with the number picture, or the
    // number of rows when the field is empty.
    struct Total {
        QString field;
        QString caption;
        QString format = {};
    };

    explicit GroupedRowsModel(QObject *parent = nullptr);

    void setSourceModel(QAbstractItemModel *source) override;
    // Groups by the column (-1: one row per source row, no headers).
    void setGroupColumn(int column);
    int groupColumn() const { return m_column; }
    void setTotals(QList<Total> totals);

    bool isGroupRow(int row) const;
    // Source rows of the group whose header is at `row` (empty for a row that is no header).
    QList<int> groupSourceRows(int row) const;
    // Header rows, top to bottom.
    QList<int> groupRows() const;

    QModelIndex index(int row, int column, const QModelIndex &parent = {}) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QModelIndex mapToSource(const QModelIndex &proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex &sourceIndex) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

private:
    struct Group {
        QString text;
        QList<int> sourceRows;
    };

    void rebuild();
    void onSourceDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles);
    QString headerText(const Group &group) const;

    int m_column = -1;
    QList<Total> m_totals;
    QList<Group> m_groups;
    QList<int> m_sourceOfRow;  // source row per row; -1 - group for a header row
    QList<int> m_rowOfSource;  // row per source row
};

} // namespace norda::ui
