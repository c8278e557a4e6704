#include "SchemaLoader.h"

#include "frame/Errors.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>

namespace norda::host {

namespace {

QString readResource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw NordaError(QStringLiteral("Recurso %1 não encontrado.").arg(path));
    return QString::fromUtf8(file.readAll());
}

void exec(QSqlDatabase db, const QString &sql, const QString &what)
{
    QSqlQuery query(db);
    if (!query.exec(sql))
        throw DatabaseError(QStringLiteral("%1: %2").arg(what, query.lastError().databaseText()), sql);
}

} // namespace

void runScript(QSqlDatabase db, const QString &sql, const QString &what) { exec(db, sql, what); }

QStringList applySchema(QSqlDatabase db)
{
    // Checked first rather than "IF NOT EXISTS", which makes the server print a notice every start.
    QSqlQuery known(db);
    if (!known.exec(QStringLiteral("SELECT to_regclass('norda.schema_version') IS NOT NULL")) || !known.next())
        throw DatabaseError(known.lastError().databaseText(), known.lastQuery());
    if (!known.value(0).toBool())
        exec(db, QStringLiteral("CREATE SCHEMA IF NOT EXISTS norda;"
                                "CREATE TABLE norda.schema_version ("
                                " file text PRIMARY KEY, applied_at timestamp NOT NULL DEFAULT localtimestamp)"),
             QStringLiteral("schema_version"));

    const QStringList files = QDir(QStringLiteral(":/db/schema")).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    QStringList applied;
    for (const QString &file : files) {
        if (!db.transaction())
            throw DatabaseError(db.lastError().databaseText(), QStringLiteral("BEGIN"));
        try {
            exec(db, QStringLiteral("LOCK TABLE norda.schema_version IN EXCLUSIVE MODE"), file);
            QSqlQuery seen(db);
            seen.prepare(QStringLiteral("SELECT 1 FROM norda.schema_version WHERE file = ?"));
            seen.addBindValue(file);
            if (!seen.exec())
                throw DatabaseError(seen.lastError().databaseText(), seen.lastQuery());
            if (!seen.next()) {
                exec(db, readResource(QStringLiteral(":/db/schema/") + file), file);
                QSqlQuery record(db);
                record.prepare(QStringLiteral("INSERT INTO norda.schema_version (file) VALUES (?)"));
                record.addBindValue(file);
                if (!record.exec())
                    throw DatabaseError(record.lastError().databaseText(), record.lastQuery());
                applied << file;
            }
            if (!db.commit())
                throw DatabaseError(db.lastError().databaseText(), QStringLiteral("COMMIT"));
        } catch (...) {
            db.rollback();
            throw;
        }
    }
    return applied;
}

void loadDemoData(QSqlDatabase db, int orders, const QString &exportRoot)
{
    exec(db, readResource(QStringLiteral(":/db/demo/demo_data.sql")), QStringLiteral("demo_data.sql"));
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT norda.demo_generate(?, ?)"));
    query.addBindValue(orders);
    query.addBindValue(exportRoot);
    if (!query.exec())
        throw DatabaseError(query.lastError().databaseText(), query.lastQuery());
}

} // namespace norda::host
