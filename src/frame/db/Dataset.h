#pragma once

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

class QSqlQuery;

namespace norda::db {

struct ResultRows;

// A named query of a window: SQL text, named parameters, its rows held in memory and a current
// row. Field names are upper case, but for columns that differ only by case ("a" and "A"), which
// keep the server's names; a name looks up the column the server names exactly so, else the first
// whose upper-case name it is. Numeric values are exact
// (Decimal.h). Rows can be edited in memory (the selection mark SELECIONADO); edits are never
// written back.
class Dataset : public QObject {
    Q_OBJECT
public:
    Dataset(const QString &name, QString sql, QObject *parent = nullptr);

    void setSql(QString sql);
    const QString &sql() const { return m_sql; }
    void setParam(const QString &name, const QVariant &value);
    QVariant param(const QString &name) const { return m_params.value(name.toUpper()); }

    // Runs the statement and holds its rows. On failure the dataset stays closed and the error
    // propagates.
    void open();
    // Holds the rows of a statement the caller has already run, in place of running its own: read
    // from a query, or read already (ResultRows.h). The parameters stay as they were set.
    void openFrom(QSqlQuery &query);
    void openFrom(ResultRows read);
    void close();
    bool isOpen() const { return m_open; }

    int rowCount() const { return int(m_rows.size()); }
    bool isEmpty() const { return m_rows.isEmpty(); }
    const QStringList &fields() const { return m_fields; }
    int fieldIndex(const QString &field) const;  // -1 when absent
    // A field's name as the server reports it (letter case kept: the name to quote in SQL) and
    // its value type as the driver reports it.
    QString serverFieldName(int column) const { return m_serverFields.value(column); }
    QMetaType fieldType(int column) const { return m_types.value(column); }
    QVariant value(int row, int column) const { return m_rows.at(row).at(column); }
    QVariant value(int row, const QString &field) const;
    void setValue(int row, const QString &field, const QVariant &value);
    void setValue(int row, int column, const QVariant &value);
    // Adds rows held only in memory, never written back (a list a window collects itself); fields
    // by name, missing ones null. The dataset must be open; listeners see it reopened.
    void appendRows(const QList<QVariantMap> &rows);

    // Current row.
    int recNo() const { return m_current; }
    void setRecNo(int row);
    void first() { setRecNo(0); }
    void next() { setRecNo(m_current + 1); }
    bool eof() const { return m_current >= rowCount(); }
    QVariant fieldByName(const QString &field) const;
    // Moves to the first row whose field equals value; false (cursor unchanged) when none does.
    bool locate(const QString &field, const QVariant &value);

Q_SIGNALS:
    void aboutToReset();
    void opened();      // after-open: rows are in place
    void closed();
    void valueChanged(int row, int column);
    void currentChanged(int row);

private:
    int requireField(const QString &field) const;

    QString m_sql;
    QHash<QString, QVariant> m_params;
    QStringList m_fields;
    QStringList m_serverFields;
    QList<QMetaType> m_types;
    QHash<QString, int> m_index;        // upper-case name -> first such column
    QHash<QString, int> m_serverIndex;  // server's name -> first such column
    QList<QVariantList> m_rows;
    int m_current = 0;
    bool m_open = false;
};

} // namespace norda::db
