#include "frame/Errors.h"
#include "host/Connection.h"
#include "host/EmbeddedPostgres.h"
#include "host/SchemaLoader.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using namespace norda::host;

class EmbeddedPostgresTest : public QObject {
    Q_OBJECT

    static QVariant scalar(QSqlDatabase db, const QString &sql)
    {
        QSqlQuery q(db);
        if (!q.exec(sql) || !q.next())
            return {};
        return q.value(0);
    }

private Q_SLOTS:
    void createsReusesAndStops()
    {
        QTemporaryDir root(QStringLiteral("/tmp/norda-ep-XXXXXX"));
        QVERIFY(root.isValid());
        QFile::setPermissions(root.path(), QFile::permissions(root.path()) | QFile::ExeOther);
        const QString dataDir = root.path() + QStringLiteral("/pgdata");
        {
            EmbeddedPostgres cluster(dataDir, {.durable = false});
            cluster.start();
            QVERIFY(cluster.isRunning());
            QSqlDatabase db = openSocketConnection(QStringLiteral("first"), cluster.socketDir(),
                                                   EmbeddedPostgres::superuser(), QStringLiteral("postgres"));
            // Socket only: no TCP listener.
            QCOMPARE(scalar(db, QStringLiteral("SHOW listen_addresses")).toString(), QString());
            QVERIFY(!applySchema(db).isEmpty());
            QVERIFY(applySchema(db).isEmpty());  // idempotent
            // A file changed after it was applied is refused, not silently skipped.
            QSqlQuery(db).exec(QStringLiteral("UPDATE norda.schema_version SET checksum = 'outro' WHERE file = '001_frame.sql'"));
            QVERIFY_THROWS_EXCEPTION(norda::NordaError, applySchema(db));
            QSqlQuery(db).exec(QStringLiteral("UPDATE norda.schema_version SET checksum = NULL WHERE file = '001_frame.sql'"));
            QVERIFY(applySchema(db).isEmpty());
            // Other roles sign in with their password, even over the private socket.
            QSqlQuery(db).exec(QStringLiteral("CREATE ROLE expedicao LOGIN PASSWORD 'certa'"));
            for (const auto &[password, accepted] : {std::pair{"certa", true}, std::pair{"errada", false}}) {
                QSqlDatabase user = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("user"));
                user.setHostName(cluster.socketDir());
                user.setDatabaseName(QStringLiteral("postgres"));
                user.setUserName(QStringLiteral("expedicao"));
                user.setPassword(QString::fromLatin1(password));
                QCOMPARE(user.open(), accepted);
                user.close();
                user = QSqlDatabase();
                QSqlDatabase::removeDatabase(QStringLiteral("user"));
            }
            db.close();
            QSqlDatabase::removeDatabase(QStringLiteral("first"));
        }
        // The object that started the server stopped it.
        EmbeddedPostgres again(dataDir, {.durable = false});
        QVERIFY(!again.isRunning());
        again.start();
        {
            QSqlDatabase db = openSocketConnection(QStringLiteral("second"), again.socketDir(),
                                                   EmbeddedPostgres::superuser(), QStringLiteral("postgres"));
            // Reused: the schema loaded by the first run is still there.
            QVERIFY(scalar(db, QStringLiteral("SELECT count(*) FROM norda.schema_version")).toInt() > 0);
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("second"));
        // A second object finds it running and leaves it to its owner.
        {
            EmbeddedPostgres visitor(dataDir, {.durable = false});
            visitor.start();
        }
        QVERIFY(again.isRunning());
        again.stop();
        QVERIFY(!again.isRunning());
    }
};

QTEST_GUILESS_MAIN(EmbeddedPostgresTest)
#include "tst_embedded_postgres.moc"
