/*
 * Keeps a query's result in memory behind a cursor. open runs the SQL through Statement with the
 * stored parameters and exact numbers; openFrom(QSqlQuery) copies each value through exactValue
 * into ResultRows; and openFrom(ResultRows) builds the name indexes and swaps everything in.
 * Listeners get aboutToReset before the rows are reset, then opened or closed. Edits, appended
 * rows and cursor moves change only the rows held in memory.
 */
#include "Dataset.h"

#include "Decimal.h"
#include "ResultRows.h"
#include "Statement.h"
#include "frame/Errors.h"

#include <QSqlField>
#include <QSqlRecord>

namespace norda::db {

Dataset::Dataset(const QString &name, QString sql, QObject *parent)
    : QObject(parent), m_sql(std::move(sql))
{
    setObjectName(name);
}

void Dataset::setSql(QString sql) { m_sql = std::move(sql); }

// Keys are stored upper case, the same way Statement::bind and parseNamedSql store names, so
// setParam("id") fills ":Id".
void Dataset::setParam(const QString &name, const QVariant &value) { m_params.insert(name.toUpper(), value); }

void Dataset::open()
{
    // Closing first means a throwing execExact leaves the dataset closed.
    close();
    Statement statement(m_sql);
    for (auto it = m_params.cbegin(); it != m_params.cend(); ++it)
        statement.bind(it.key(), it.value());
    QSqlQuery query = statement.execExact();
    openFrom(query);
}

void Dataset::openFrom(QSqlQuery &query)
{
    ResultRows read;
    const QSqlRecord record = query.record();
    for (int c = 0; c < record.count(); ++c) {
        read.fields << record.fieldName(c);
        read.types << record.field(c).metaType();
    }
    while (query.next()) {
        QVariantList row;
        row.reserve(read.fields.size());
        for (int c = 0; c < read.fields.size(); ++c)
            row.emplaceBack(exactValue(query.value(c), read.types.at(c)));
        read.rows << std::move(row);
    }
    openFrom(std::move(read));
}

void Dataset::openFrom(ResultRows read)
{
    close();
    QStringList fields;
    QHash<QString, int> index;
    QHash<QString, int> serverIndex;
    // Example: server columns "a", "A", "b" give index A→0, B→2 and serverIndex a→0, A→1, b→2;
    // value(key, c) keeps a column already stored.
    for (int c = 0; c < read.fields.size(); ++c) {
        fields << read.fields.at(c).toUpper();
        // The first of the columns that differ only by case answers the upper-case name.
        index.insert(fields.last(), index.value(fields.last(), c));
        serverIndex.insert(read.fields.at(c), serverIndex.value(read.fields.at(c), c));
    }
    // Columns that differ only by case are listed by their own names.
    const QStringList upper = fields;
    // In the same example "a" and "A" share "A" and each server name occurs once, so fields become
    // "a", "A", "B"; two columns the server names exactly alike keep the upper-case name.
    for (int c = 0; c < fields.size(); ++c)
        if (upper.count(upper.at(c)) > 1 && read.fields.count(read.fields.at(c)) == 1)
            fields[c] = read.fields.at(c);

    Q_EMIT aboutToReset();
    m_fields = std::move(fields);
    m_serverFields = std::move(read.fields);
    m_types = std::move(read.types);
    m_index = std::move(index);
    m_serverIndex = std::move(serverIndex);
    m_rows = std::move(read.rows);
    m_current = 0;
    m_open = true;
    Q_EMIT opened();
}

void Dataset::close()
{
    // Only rows and cursor are dropped; fields, types and indexes stay, and closing a closed
    // dataset emits nothing.
    if (!m_open)
        return;
    Q_EMIT aboutToReset();
    m_rows.clear();
    m_current = 0;
    m_open = false;
    Q_EMIT closed();
}

int Dataset::fieldIndex(const QString &field) const
{
    const int exact = m_serverIndex.value(field, -1);
    // In the example above "A" finds column 1 by its exact name, while "B" or "b" fall back to the
    // upper-case index.
    return exact >= 0 ? exact : m_index.value(field.toUpper(), -1);
}

int Dataset::requireField(const QString &field) const
{
    const int c = fieldIndex(field);
    if (c < 0)
        throw NordaError(QStringLiteral("%1: Field '%2' not found").arg(objectName(), field));
    return c;
}

QVariant Dataset::value(int row, const QString &field) const { return m_rows.at(row).at(requireField(field)); }

void Dataset::setValue(int row, const QString &field, const QVariant &value) { setValue(row, requireField(field), value); }

void Dataset::setValue(int row, int column, const QVariant &value)
{
    m_rows[row][column] = value;
    Q_EMIT valueChanged(row, column);
}

void Dataset::appendRows(const QList<QVariantMap> &rows)
{
    if (!m_open)
        throw NordaError(QStringLiteral("%1: Cannot perform this operation on a closed dataset").arg(objectName()));
    Q_EMIT aboutToReset();
    for (const QVariantMap &values : rows) {
        QVariantList row(m_fields.size());
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            row[requireField(it.key())] = it.value();
        m_rows << std::move(row);
    }
    Q_EMIT opened();
}

void Dataset::setRecNo(int row)
{
    // Clamped to 0..rowCount(), so next() past the last row stops at rowCount(), where eof() is
    // true; currentChanged is emitted even when the row does not change.
    m_current = qBound(0, row, rowCount());
    Q_EMIT currentChanged(m_current);
}

QVariant Dataset::fieldByName(const QString &field) const
{
    const int c = requireField(field);
    return eof() ? QVariant() : m_rows.at(m_current).at(c);
}

bool Dataset::locate(const QString &field, const QVariant &value)
{
    const int c = requireField(field);
    for (int r = 0; r < rowCount(); ++r) {
        const QVariant &v = m_rows.at(r).at(c);
        // Besides QVariant equality, two non-null values match when their texts do: an int 5
        // locates the string "5", and a Decimal compares by its text through the registered
        // converter.
        if (v == value || (!v.isNull() && !value.isNull() && v.toString() == value.toString())) {
            setRecNo(r);
            return true;
        }
    }
    return false;
}

} // namespace norda::db
