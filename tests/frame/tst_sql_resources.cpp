// Prepares every SQL statement compiled into the module against the real schema, so that a typo
// in a table, a column or the syntax fails here and not in front of a user.

#include "TestDatabase.h"
#include "frame/db/NamedSql.h"

#include <QDirIterator>
#include <QSqlError>
#include <QSqlQuery>
#include <QtTest>

class SqlResourcesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyStatementPrepares()
    {
        norda::test::TestDatabase database;
        int checked = 0;
        QStringList failures;
        QDirIterator it(QStringLiteral(":/sql"), {QStringLiteral("*.sql")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString sql = QString::fromUtf8(file.readAll());
            QSqlQuery query(database.db());
            if (!query.exec(QStringLiteral("PREPARE resource_check AS ") + norda::db::parseNamedSql(sql).numbered))
                failures << path + QStringLiteral(": ") + query.lastError().databaseText();
            else
                query.exec(QStringLiteral("DEALLOCATE resource_check"));
            ++checked;
        }
        if (!failures.isEmpty())
            QFAIL(qPrintable(failures.join(u'\n')));
        qInfo("%d statements prepared", checked);
    }
};

QTEST_GUILESS_MAIN(SqlResourcesTest)
#include "tst_sql_resources.moc"
