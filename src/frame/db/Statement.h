#pragma once

#include <QHash>
#include <QSqlQuery>
#include <QString>
#include <QVariant>

namespace norda::db {

// One statement with named parameters, run on the module's connection.
// Values are bound typed (numbers as numbers, dates as dates); a null QVariant binds NULL.
class Statement {
public:
    explicit Statement(QString sql);

    Statement &bind(const QString &name, const QVariant &value);
    const QString &sql() const { return m_sql; }

    // Runs the statement; throws DatabaseError with the server's text on failure.
    QSqlQuery exec() const;
    // Runs it and returns the first column of the first row, or a null QVariant.
    QVariant scalar() const;

private:
    QString m_sql;
    QHash<QString, QVariant> m_params;
};

// A query on the module's connection, read as every statement of the module is read (forward
// only, numbers as Statement::exec reads them).
QSqlQuery moduleQuery();

// The text of a statement kept as a Qt resource ":/sql/<name>.sql" beside the window that runs it.
QString sqlResource(const QString &name);

} // namespace norda::db
