#include "Statement.h"

#include "Database.h"
#include "NamedSql.h"
#include "frame/Errors.h"

#include <QFile>
#include <QSqlError>

namespace norda::db {

Statement::Statement(QString sql) : m_sql(std::move(sql)) {}

Statement &Statement::bind(const QString &name, const QVariant &value)
{
    m_params.insert(name.toUpper(), value);
    return *this;
}

QSqlQuery Statement::exec() const
{
    const NamedSql parsed = parseNamedSql(m_sql);
    QSqlQuery query = moduleQuery();
    auto fail = [&](const QSqlError &error) {
        const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
        throw DatabaseError(text.trimmed(), m_sql);
    };
    if (!query.prepare(parsed.positional))
        fail(query.lastError());
    for (const QString &name : parsed.names) {
        const auto it = m_params.constFind(name);
        query.addBindValue(it == m_params.constEnd() ? QVariant() : *it);
    }
    if (!query.exec())
        fail(query.lastError());
    return query;
}

QSqlQuery moduleQuery()
{
    QSqlQuery query(Database::connection());
    query.setForwardOnly(true);
    query.setNumericalPrecisionPolicy(QSql::LowPrecisionDouble);
    return query;
}

QVariant Statement::scalar() const
{
    QSqlQuery query = exec();
    return query.next() ? query.value(0) : QVariant();
}

QString sqlResource(const QString &name)
{
    QFile file(QStringLiteral(":/sql/%1.sql").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        throw NordaError(QStringLiteral("Recurso SQL \"%1\" não encontrado.").arg(name));
    return QString::fromUtf8(file.readAll());
}

} // namespace norda::db
