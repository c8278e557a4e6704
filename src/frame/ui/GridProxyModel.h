#pragma once

#include <QSortFilterProxyModel>

namespace norda::ui {

// Sorts a DatasetTableModel by the cells' raw values and keeps the rows whose text in one dataset
// field contains the user's filter text (ignoring case).
class GridProxyModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit GridProxyModel(QObject *parent = nullptr);

    // An empty text or an unknown field lets every row through.
    void setUserFilter(const QString &field, const QString &text);
    const QString &filterField() const { return m_field; }
    const QString &filterText() const { return m_text; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    QString m_field;
    QString m_text;
};

} // namespace norda::ui
