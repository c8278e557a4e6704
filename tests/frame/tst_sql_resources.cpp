// Prepares every SQL statement compiled into the module against the real schema, so that a typo
// in a table, a column or the syntax fails here and not in front of a user; the server holds the
// text as written but for the numbered placeholders.

#include "TestDatabase.h"
#include "frame/db/NamedSql.h"

#include <QDirIterator>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

namespace {

// Empty when the numbered text differs from the written one only where a ":name" became "$k".
QString differenceOutsidePlaceholders(const QString &written, const norda::db::NamedSql &parsed)
{
    // A placeholder name runs over letters, digits and underscores after the ':'.
    auto isName = [](QChar c) { return c.isLetterOrNumber() || c == u'_'; };
    qsizetype i = 0;
    qsizetype j = 0;
    int placeholders = 0;
    const QString &numbered = parsed.numbered;
    // Both texts are walked in step, and any character that matches advances both.
    while (i < written.size() && j < numbered.size()) {
        if (written[i] == numbered[j]) {
            ++i;
            ++j;
            continue;
        }
        // A mismatch is allowed only where the written text has ':' and the numbered text has '$'.
        // For "k = :codigo)" against "k = $1)", "codigo" and "1" are skipped, and ")" matches
        // again.
        if (written[i] != u':' || numbered[j] != u'$')
            return QStringLiteral("at %1: %2").arg(i).arg(written.mid(i, 40));
        const qsizetype nameStart = ++i;
        while (i < written.size() && isName(written[i]))
            ++i;
        const qsizetype numberStart = ++j;
        while (j < numbered.size() && numbered[j].isDigit())
            ++j;
        ++placeholders;
        // The k-th placeholder met must be "$k", and the k-th parsed name must equal the written
        // name in upper case, so each occurrence gets its own number.
        if (numbered.mid(numberStart, j - numberStart).toInt() != placeholders
            || parsed.names.value(placeholders - 1) != written.mid(nameStart, i - nameStart).toUpper())
            return QStringLiteral("placeholder %1 at %2").arg(placeholders).arg(nameStart);
    }
    // Both texts must be used up, and every parsed name must have been met.
    if (i != written.size() || j != numbered.size() || placeholders != parsed.names.size())
        return QStringLiteral("end");
    return {};
}

} // namespace

class SqlResourcesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyStatementPrepares()
    {
        norda::test::TestDatabase database;
        int checked = 0;
        QStringList failures;
        // Walks every .sql resource under ":/sql", including subdirectories.
        QDirIterator it(QStringLiteral(":/sql"), {QStringLiteral("*.sql")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString sql = QString::fromUtf8(file.readAll());
            QSqlQuery query(database.db());
            const norda::db::NamedSql parsed = norda::db::parseNamedSql(sql);
            // PREPARE parses and plans the statement without running it, so a wrong table, column
            // or syntax fails without touching data.
            const QString prepare = QStringLiteral("PREPARE resource_check AS ") + parsed.numbered;
            if (const QString difference = differenceOutsidePlaceholders(sql, parsed); !difference.isEmpty())
                failures << path + QStringLiteral(": text changed ") + difference;
            if (!query.exec(prepare)) {
                failures << path + QStringLiteral(": ") + query.lastError().databaseText();
            } else {
                QSqlQuery held(database.db());
                held.exec(QStringLiteral("SELECT statement FROM pg_prepared_statements WHERE name = 'resource_check'"));
                // The server's stored text must equal the whole PREPARE text that was sent.
                if (!held.next() || held.value(0).toString() != prepare)
                    failures << path + QStringLiteral(": the server holds other text");
                // The name is freed so the next file can prepare under it.
                query.exec(QStringLiteral("DEALLOCATE resource_check"));
            }
            ++checked;
        }
        // All failures are gathered and reported at once, so one run lists every bad file.
        if (!failures.isEmpty())
            QFAIL(qPrintable(failures.join(u'\n')));
        qInfo("%d statements prepared", checked);
    }
};

QTEST_GUILESS_MAIN(SqlResourcesTest)
#include "tst_sql_resources.moc"
