#include "Statement.h"

#include "Database.h"
#include "Decimal.h"
#include "NamedSql.h"
#include "frame/Errors.h"

#include <QFile>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <QSqlRecord>

#include <atomic>

namespace norda::db {

namespace {

// A value as the driver writes it into EXECUTE: a quoted, escaped literal of its type, or NULL.
QString literal(const QSqlDriver *driver, const QVariant &value)
{
    if (isDecimal(value))
        return decimalText(value);
    QSqlField field(QString(), value.metaType());
    if (value.isNull())
        field.clear();
    else
        field.setValue(value);
    return driver->formatValue(field);
}

QString nextStatementName()
{
    static std::atomic<quint64> counter{0};
    return QStringLiteral("norda_stmt_%1").arg(++counter);
}

} // namespace

Statement::Statement(QString sql) : m_sql(std::move(sql)) {}

Statement &Statement::bind(const QString &name, const QVariant &value)
{
    m_params.insert(name.toUpper(), value);
    return *this;
}

QSqlQuery Statement::exec() const { return run(QSql::LowPrecisionDouble); }

QSqlQuery Statement::execExact() const { return run(QSql::HighPrecision); }

// Qt's own prepare would scan the text once more for "?" and ":name", knowing neither dollar
// quotes, E'' strings nor comments. So the text goes to the server through exec(QString), which
// sends it untouched: as it is, or as the body of our own PREPARE with the placeholders numbered.
// The values follow in EXECUTE as the driver's literals, which is how the driver binds them too.
QSqlQuery Statement::run(QSql::NumericalPrecisionPolicy precision) const
{
    const NamedSql parsed = parseNamedSql(m_sql);
    const QSqlDatabase connection = Database::connection();
    QSqlQuery query(connection);
    query.setNumericalPrecisionPolicy(precision);
    auto fail = [&](const QSqlError &error) {
        const QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
        throw DatabaseError(text.trimmed(), m_sql);
    };
    if (parsed.names.isEmpty()) {
        query.setForwardOnly(true);
        if (!query.exec(m_sql))
            fail(query.lastError());
        return query;
    }

    const QString name = nextStatementName();
    QSqlQuery control(connection);
    if (!control.exec(QStringLiteral("PREPARE ") + name + QStringLiteral(" AS ") + parsed.numbered))
        fail(control.lastError());
    QStringList values;
    values.reserve(parsed.names.size());
    for (const QString &param : parsed.names) {
        const auto it = m_params.constFind(param);
        values << literal(connection.driver(), it == m_params.constEnd() ? QVariant() : *it);
    }
    // The statement is dropped in the same round trip, once its rows are sent, so that they can be
    // read one by one. After an error the server skips the DEALLOCATE; it is sent again alone, and
    // inside a failed transaction the server refuses that too: the name then lives until the
    // connection closes, and no later statement reuses it.
    query.setForwardOnly(true);
    const QString deallocate = QStringLiteral("DEALLOCATE ") + name;
    if (!query.exec(QStringLiteral("EXECUTE ") + name + QStringLiteral(" (") + values.join(QStringLiteral(", "))
                    + QStringLiteral("); ") + deallocate)) {
        const QSqlError error = query.lastError();
        control.exec(deallocate);
        fail(error);
    }
    return query;
}

QVariant Statement::scalar() const
{
    QSqlQuery query = execExact();
    return query.next() ? exactValue(query.value(0), query.record().field(0).metaType()) : QVariant();
}

QString sqlResource(const QString &name)
{
    QFile file(QStringLiteral(":/sql/%1.sql").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        throw NordaError(QStringLiteral("Recurso SQL \"%1\" não encontrado.").arg(name));
    return QString::fromUtf8(file.readAll());
}

} // namespace norda::db
