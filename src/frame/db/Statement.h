#pragma once

#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

namespace norda::db {

// One statement with named parameters, run on the module's connection. The server receives the
// text exactly as written, but for the placeholders (see NamedSql): a statement without them is
// sent as it is, one with them is prepared under a name of its own and executed with the values.
// Values are bound typed (numbers as numbers, dates as dates); a null QVariant binds NULL.
class Statement {
public:
    explicit Statement(QString sql);

    Statement &bind(const QString &name, const QVariant &value);
    const QString &sql() const { return m_sql; }

    // Runs the statement; throws DatabaseError with the server's text on failure. Numeric
    // columns read as doubles.
    QSqlQuery exec() const;
    // The same with numeric columns read as the server's text, for exactValue (Decimal.h).
    QSqlQuery execExact() const;
    // Runs it and returns the first column of the first row (numeric exactly), or a null QVariant.
    QVariant scalar() const;

private:
    QSqlQuery run(QSql::NumericalPrecisionPolicy precision) const;

    QString m_sql;
    QHash<QString, QVariant> m_params;
};

// The text of a statement kept as a Qt resource ":/sql/<name>.sql" beside the window that runs it.
QString sqlResource(const QString &name);

} // namespace norda::db
