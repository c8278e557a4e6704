/*
 * Brings a database up to the program's schema and optionally fills it with demo data. applySchema
 * makes sure the bookkeeping table norda.schema_version exists with its checksum column. It then
 * runs each .sql file of the :/db/schema resource folder in name order, each in its own
 * transaction, and records the file's SHA-256 so an applied file that later changes is refused.
 * loadDemoData runs the demo script, calls the generator, vacuums the generated tables and writes
 * sample return files into the companies' export folders. runScript exposes the same throwing
 * executor to other code.
 */
#include "SchemaLoader.h"

#include "frame/Errors.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSaveFile>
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

// Every failure becomes a DatabaseError carrying the server's text prefixed with what was being
// done, plus the SQL that failed.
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
    // Two booleans in one row: whether the table exists (to_regclass yields null rather than an
    // error when it does not) and whether it already has the checksum column.
    if (!known.exec(QStringLiteral("SELECT to_regclass('norda.schema_version') IS NOT NULL,"
                                   " EXISTS (SELECT 1 FROM information_schema.columns WHERE table_schema = 'norda'"
                                   " AND table_name = 'schema_version' AND column_name = 'checksum')"))
        || !known.next())
        throw DatabaseError(known.lastError().databaseText(), known.lastQuery());
    // Three cases: no table gets one with the checksum column; a table without the column gets it
    // added; a table with both is left alone.
    if (!known.value(0).toBool())
        exec(db, QStringLiteral("CREATE SCHEMA IF NOT EXISTS norda;"
                                "CREATE TABLE norda.schema_version ("
                                " file text PRIMARY KEY, newlyAppliedat timestamp NOT NULL DEFAULT localtimestamp,"
                                " checksum text)"),
             QStringLiteral("schema_version"));
    else if (!known.value(1).toBool())
        exec(db, QStringLiteral("ALTER TABLE norda.schema_version ADD COLUMN checksum text"), QStringLiteral("schema_version"));

    // Name order decides application order, so "010_x.sql" runs before "020_y.sql", but "10_x.sql"
    // would run before "9_y.sql".
    const QStringList files = QDir(QStringLiteral(":/db/schema")).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    QStringList newlyApplied;
    for (const QString &file : files) {
        // A failing file rolls back only itself: files before it stay committed and recorded, and
        // the next start resumes at the failed one.
        if (!db.transaction())
            throw DatabaseError(db.lastError().databaseText(), QStringLiteral("BEGIN"));
        try {
            // The exclusive lock makes a second process doing the same wait until the first
            // commits, after which it finds the row and skips the script instead of running it
            // twice.
            exec(db, QStringLiteral("LOCK TABLE norda.schema_version IN EXCLUSIVE MODE"), file);
            const QString script = readResource(QStringLiteral(":/db/schema/") + file);
            const QString checksum = QString::fromLatin1(
                QCryptographicHash::hash(script.toUtf8(), QCryptographicHash::Sha256).toHex());
            QSqlQuery seen(db);
            seen.prepare(QStringLiteral("SELECT coalesce(checksum, '') FROM norda.schema_version WHERE file = ?"));
            seen.addBindValue(file);
            if (!seen.exec())
                throw DatabaseError(seen.lastError().databaseText(), seen.lastQuery());
            const bool alreadyApplied = seen.next();
            // An empty value means the row was written before checksums were kept (coalesce turns
            // null into ''), so it is trusted and filled in below.
            const QString recorded = alreadyApplied ? seen.value(0).toString() : QString();
            // An applied file never changes: what it ran is in the database already, and a change
            // would silently not reach it. Changes go into a new file.
            if (alreadyApplied && !recorded.isEmpty() && recorded != checksum)
                throw NordaError(QStringLiteral("O arquivo de esquema %1 mudou depois de aplicado a este banco; "
                                                "mudanças vão em um arquivo novo.").arg(file));
            if (!alreadyApplied)
                exec(db, script, file);
            // Inserts the row for a new file, or, through the upsert, fills the checksum of an old
            // row that had none.
            if (!alreadyApplied || recorded.isEmpty()) {
                QSqlQuery record(db);
                record.prepare(QStringLiteral("INSERT INTO norda.schema_version (file, checksum) VALUES (?, ?)"
                                              " ON CONFLICT (file) DO UPDATE SET checksum = excluded.checksum"));
                record.addBindValue(file);
                record.addBindValue(checksum);
                if (!record.exec())
                    throw DatabaseError(record.lastError().databaseText(), record.lastQuery());
            }
            // Only files run in this call are returned; backfilled ones are not.
            if (!alreadyApplied)
                newlyApplied << file;
            if (!db.commit())
                throw DatabaseError(db.lastError().databaseText(), QStringLiteral("COMMIT"));
        } catch (...) {
            // Any exception, including the changed-checksum error, undoes this file's transaction
            // before it propagates.
            db.rollback();
            throw;
        }
    }
    return newlyApplied;
}

namespace {

// Returns the demo user can process: for the Roadnet company one that imports and one whose
// inconsistencies are listed, for the Pathfind company one that imports. Written whole into the
// company's export folder.
void writeDemoReturns(QSqlDatabase db, const QString &exportRoot)
{
    const struct {
        const char *folder;
        const char *name;
        const char *function;
    } returns[] = {{"empresa_5", "RetornoRoadnet-demo.txt", "SELECT norda.demo_retorno_roadnet(false)"},
                   {"empresa_5", "RetornoRoadnet-inconsistente.txt", "SELECT norda.demo_retorno_roadnet(true)"},
                   {"empresa_3", "RetornoPathfind-demo.txt", "SELECT norda.demo_retorno_pathfind()"}};
    // mkpath creates any missing parents and succeeds when the folder already exists; QSaveFile
    // writes to a temporary file and renames it on commit, so a failed run never leaves a
    // half-written return file.
    for (const auto &demoReturn : returns) {
        const QDir folder(exportRoot + u'/' + QLatin1String(demoReturn.folder));
        if (!folder.mkpath(QStringLiteral(".")))
            throw NordaError(QStringLiteral("Pasta não criada: ") + folder.path());
        QSqlQuery query(db);
        // Each demo function returns the whole file as one value in one row; no row is treated as
        // a failure.
        if (!query.exec(QLatin1String(demoReturn.function)) || !query.next())
            throw DatabaseError(query.lastError().databaseText(), query.lastQuery());
        const QByteArray content = query.value(0).toByteArray();
        QSaveFile file(folder.filePath(QLatin1String(demoReturn.name)));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit())
            throw NordaError(QStringLiteral("Arquivo não gravado: %1: %2").arg(file.fileName(), file.errorString()));
    }
}

} // namespace

void loadDemoData(QSqlDatabase db, int orders, const QString &exportRoot)
{
    // The demo script runs before the generator is called, and the order count and export root
    // reach the generator as bound values, not text in the SQL.
    exec(db, readResource(QStringLiteral(":/db/demo/demo_data.sql")), QStringLiteral("demo_data.sql"));
    QSqlQuery query(db);
    query.prepare(QStringLiteral("SELECT norda.demo_generate(?, ?)"));
    query.addBindValue(orders);
    query.addBindValue(exportRoot);
    if (!query.exec())
        throw DatabaseError(query.lastError().databaseText(), query.lastQuery());
    // The generator writes each order twice (insert, then its fate); a live database's autovacuum
    // would have removed the dead versions and marked the pages visible before anyone searched.
    exec(db, QStringLiteral("VACUUM (ANALYZE) norda_ven.pedido, norda_ven.item_pedido, norda_ven.pedido_integracao"),
         QStringLiteral("VACUUM"));
    // The return files are written last, after the orders and the vacuum.
    writeDemoReturns(db, exportRoot);
}

} // namespace norda::host
