#include "frame/Errors.h"
#include "host/Connection.h"
#include "host/EmbeddedPostgres.h"
#include "host/SchemaLoader.h"

#include <QScopeGuard>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>
#include <unistd.h>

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

    static mode_t mode(const QString &path)
    {
        struct stat st {};
        return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
    }

    // Whether a role signs in with this password (empty: none given).
    static bool signsIn(const EmbeddedPostgres &cluster, const QString &role, const QString &password)
    {
        bool accepted = false;
        {
            QSqlDatabase user = QSqlDatabase::addDatabase(QStringLiteral("QPSQL"), QStringLiteral("user"));
            user.setHostName(cluster.socketDir());
            user.setDatabaseName(QStringLiteral("postgres"));
            user.setUserName(role);
            user.setPassword(password);
            accepted = user.open();
            user.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("user"));
        return accepted;
    }

    // A data folder long enough to put the socket into /tmp.
    static QString longDataDir(const QTemporaryDir &root)
    {
        return root.path() + QStringLiteral("/") + QString(90, u'd') + QStringLiteral("/pgdata");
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
            // The superuser makes the program's databases, owned by the program's role.
            cluster.createDatabase(QStringLiteral("norda"));
            QSqlDatabase db = cluster.connect(QStringLiteral("first"), QStringLiteral("norda"));
            QCOMPARE(scalar(db, QStringLiteral("SELECT pg_get_userbyid(datdba) FROM pg_database WHERE datname = 'norda'")).toString(),
                     EmbeddedPostgres::loginRole());
            // Socket only: no TCP listener.
            QCOMPARE(scalar(db, QStringLiteral("SHOW listen_addresses")).toString(), QString());
            QVERIFY(!applySchema(db).isEmpty());
            QVERIFY(applySchema(db).isEmpty());  // idempotent
            // A file changed after it was applied is refused, not silently skipped.
            QSqlQuery(db).exec(QStringLiteral("UPDATE norda.schema_version SET checksum = 'outro' WHERE file = '001_frame.sql'"));
            QVERIFY_THROWS_EXCEPTION(norda::NordaError, applySchema(db));
            QSqlQuery(db).exec(QStringLiteral("UPDATE norda.schema_version SET checksum = NULL WHERE file = '001_frame.sql'"));
            QVERIFY(applySchema(db).isEmpty());
            // The program's role is an ordinary one; its password lies in the data folder, for
            // the server's user only.
            QCOMPARE(scalar(db, QStringLiteral("SELECT current_user")).toString(), EmbeddedPostgres::loginRole());
            QCOMPARE(scalar(db, QStringLiteral("SELECT rolsuper FROM pg_roles WHERE rolname = current_user")).toBool(), false);
            QCOMPARE(mode(cluster.loginPasswordFile()), mode_t(0600));
            QFile file(cluster.loginPasswordFile());
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QString password = QString::fromUtf8(file.readAll()).trimmed();
            QVERIFY(password.size() >= 32);
            // Every role signs in with its password, the program's own and the superuser too.
            cluster.runAsSuperuser(QStringLiteral("postgres"), QStringLiteral("CREATE ROLE :\"papel\" LOGIN PASSWORD :'senha';"),
                                   {{QStringLiteral("papel"), QStringLiteral("expedicao")}, {QStringLiteral("senha"), QStringLiteral("certa")}});
            QVERIFY(signsIn(cluster, QStringLiteral("expedicao"), QStringLiteral("certa")));
            QVERIFY(!signsIn(cluster, QStringLiteral("expedicao"), QStringLiteral("errada")));
            QVERIFY(signsIn(cluster, EmbeddedPostgres::loginRole(), password));
            QVERIFY(!signsIn(cluster, EmbeddedPostgres::loginRole(), QStringLiteral("errada")));
            QVERIFY(!signsIn(cluster, EmbeddedPostgres::loginRole(), QString()));
            QVERIFY(!signsIn(cluster, EmbeddedPostgres::superuser(), QString()));
            QVERIFY(!signsIn(cluster, EmbeddedPostgres::superuser(), QStringLiteral("qualquer")));
            QFile superuserFile(cluster.superuserPasswordFile());
            QVERIFY(superuserFile.open(QIODevice::ReadOnly));
            QVERIFY(signsIn(cluster, EmbeddedPostgres::superuser(), QString::fromUtf8(superuserFile.readAll()).trimmed()));
            QCOMPARE(mode(cluster.superuserPasswordFile()), mode_t(0600));
            // The superuser's scripts reach this cluster only, whatever server the caller's own
            // PG* settings name (its password would go there otherwise).
            {
                QTcpServer elsewhere;
                QVERIFY(elsewhere.listen(QHostAddress::LocalHost));
                QTemporaryDir services;
                QFile service(services.filePath(QStringLiteral("pg_service.conf")));
                QVERIFY(service.open(QIODevice::WriteOnly));
                service.write("[elsewhere]\nhostaddr=127.0.0.1\nport=" + QByteArray::number(elsewhere.serverPort()) + '\n');
                service.close();
                const QList<QPair<QByteArray, QByteArray>> settings{
                    {"PGSERVICEFILE", QFile::encodeName(service.fileName())}, {"PGSERVICE", "elsewhere"},
                    {"PGHOSTADDR", "127.0.0.1"}, {"PGCONNECT_TIMEOUT", "3"}, {"PGSSLMODE", "disable"}};
                for (const auto &[name, value] : settings)
                    qputenv(name.constData(), value);
                const auto restore = qScopeGuard([&] {
                    for (const auto &setting : settings)
                        qunsetenv(setting.first.constData());
                });
                cluster.runAsSuperuser(QStringLiteral("postgres"), QStringLiteral("SELECT 1;"));
                QVERIFY(!elsewhere.waitForNewConnection(100));
                // The program's own connections too.
                qunsetenv("PGSERVICE");
                qputenv("PGHOSTADDR", "127.0.0.2");
                {
                    QSqlDatabase own = cluster.connect(QStringLiteral("own"), QStringLiteral("postgres"));
                    QCOMPARE(scalar(own, QStringLiteral("SELECT 7")).toInt(), 7);
                }
                QSqlDatabase::removeDatabase(QStringLiteral("own"));
            }
            // A failed statement's values stay out of the server's log.
            QSqlQuery failing(db);
            failing.prepare(QStringLiteral("SELECT 1 / 0 WHERE ? <> ''"));
            failing.addBindValue(QStringLiteral("valor-secreto-42"));
            QVERIFY(!failing.exec());
            QFile log(dataDir + QStringLiteral("/server.log"));
            QVERIFY(log.open(QIODevice::ReadOnly));
            QVERIFY(!log.readAll().contains("valor-secreto-42"));
            db.close();
            QSqlDatabase::removeDatabase(QStringLiteral("first"));
        }
        // The object that started the server stopped it.
        EmbeddedPostgres again(dataDir, {.durable = false});
        QVERIFY(!again.isRunning());
        again.start();
        {
            QSqlDatabase db = again.connect(QStringLiteral("second"), QStringLiteral("norda"));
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

    // The program's role cannot become superuser, nor make roles or databases, nor run programs or
    // touch files as the server; a cluster of an earlier version, whose role could, is brought to
    // these rules when it starts.
    void loginRoleHasLeastPrivilege()
    {
        QTemporaryDir root(QStringLiteral("/tmp/norda-ep-XXXXXX"));
        QVERIFY(root.isValid());
        QFile::setPermissions(root.path(), QFile::permissions(root.path()) | QFile::ExeOther);
        EmbeddedPostgres cluster(root.path() + QStringLiteral("/pgdata"), {.durable = false});
        cluster.start();
        const QStringList refused{
            QStringLiteral("GRANT pg_execute_server_program TO norda"),
            QStringLiteral("GRANT pg_read_server_files TO current_user"),
            QStringLiteral("CREATE ROLE intruso LOGIN SUPERUSER PASSWORD 'x'"),
            QStringLiteral("CREATE ROLE intruso"),
            QStringLiteral("ALTER ROLE norda CREATEROLE"),
            QStringLiteral("CREATE DATABASE outro"),
            QStringLiteral("CREATE TEMP TABLE saida (t text); COPY saida FROM PROGRAM 'id'"),
            QStringLiteral("COPY (SELECT 1) TO '/tmp/norda-ep-copia'"),
        };
        auto check = [&] {
            {
                QSqlDatabase db = cluster.connect(QStringLiteral("least"), QStringLiteral("postgres"));
                for (const QString &statement : refused) {
                    QSqlQuery query(db);
                    bool ok = true;
                    for (const QString &part : statement.split(QStringLiteral("; ")))
                        ok = ok && query.exec(part);
                    QVERIFY2(!ok, qPrintable(statement));
                }
                QCOMPARE(scalar(db, QStringLiteral("SELECT rolcreaterole OR rolcreatedb OR rolsuper FROM pg_roles "
                                                   "WHERE rolname = current_user")).toBool(), false);
                QCOMPARE(scalar(db, QStringLiteral("SELECT count(*) FROM pg_auth_members WHERE member = "
                                                   "(SELECT oid FROM pg_roles WHERE rolname = current_user)")).toInt(), 0);
                db.close();
            }
            QSqlDatabase::removeDatabase(QStringLiteral("least"));
        };
        check();
        QVERIFY(!QFile::exists(QStringLiteral("/tmp/norda-ep-copia")));

        // What an earlier version made: the role with CREATEROLE and CREATEDB, which it used to
        // grant itself the server-program role and to make a role of its own with CREATEROLE.
        cluster.runAsSuperuser(QStringLiteral("postgres"), QStringLiteral(
            "ALTER ROLE norda CREATEROLE CREATEDB; GRANT pg_execute_server_program TO norda;"
            "CREATE ROLE ajudante CREATEROLE; GRANT pg_write_server_files TO ajudante;"));
        cluster.stop();
        // ... whose superuser had no password and signed in by peer.
        QVERIFY(QFile::remove(cluster.superuserPasswordFile()));
        QFile hba(cluster.dataDir() + QStringLiteral("/pg_hba.conf"));
        QVERIFY(hba.open(QIODevice::WriteOnly | QIODevice::Truncate));
        hba.write("local all postgres peer\nlocal all all scram-sha-256\n");
        hba.close();
        cluster.start();
        QCOMPARE(mode(cluster.superuserPasswordFile()), mode_t(0600));
        check();
        {
            QSqlDatabase db = cluster.connect(QStringLiteral("helper"), QStringLiteral("postgres"));
            QCOMPARE(scalar(db, QStringLiteral("SELECT rolcreaterole FROM pg_roles WHERE rolname = 'ajudante'")).toBool(), false);
            QCOMPARE(scalar(db, QStringLiteral("SELECT count(*) FROM pg_auth_members WHERE roleid::regrole::text IN "
                                               "('pg_execute_server_program', 'pg_read_server_files', 'pg_write_server_files')")).toInt(), 0);
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("helper"));

        // Another superuser than the cluster's own says the cluster was taken over: refused.
        cluster.runAsSuperuser(QStringLiteral("postgres"), QStringLiteral("CREATE ROLE dono SUPERUSER;"));
        cluster.stop();
        try {
            cluster.start();
            QFAIL("a cluster with a second superuser was started");
        } catch (const norda::NordaError &e) {
            QVERIFY2(e.message().contains(QStringLiteral("dono")), qPrintable(e.message()));
        }
        QVERIFY(!cluster.isRunning());
    }

    // The socket folder of a long data path has a predictable name in /tmp: a link or a folder
    // open to others planted there is refused before anything is created or changed.
    void plantedSocketFolderIsRefused_data()
    {
        QTest::addColumn<bool>("link");
        QTest::newRow("symbolic link") << true;
        QTest::newRow("folder open to others") << false;
    }
    void plantedSocketFolderIsRefused()
    {
        QFETCH(bool, link);
        QTemporaryDir root(QStringLiteral("/tmp/norda-ep-XXXXXX"));
        QTemporaryDir victim(QStringLiteral("/tmp/norda-victim-XXXXXX"));
        QVERIFY(root.isValid() && victim.isValid());
        QVERIFY(QFile::setPermissions(victim.path(), QFile::permissions(victim.path()) | QFile::ExeOther | QFile::ReadOther));
        const mode_t before = mode(victim.path());
        EmbeddedPostgres cluster(longDataDir(root), {.durable = false});
        QVERIFY(cluster.socketDir().startsWith(QStringLiteral("/tmp/norda-pg-")));
        const QByteArray planted = QFile::encodeName(cluster.socketDir());
        QVERIFY(link ? ::symlink(QFile::encodeName(victim.path()).constData(), planted.constData()) == 0
                     : ::mkdir(planted.constData(), 0755) == 0 && ::chmod(planted.constData(), 0755) == 0);
        const auto removePlanted = qScopeGuard([&] { link ? ::unlink(planted.constData()) : ::rmdir(planted.constData()); });
        QVERIFY_THROWS_EXCEPTION(norda::NordaError, cluster.start());
        QCOMPARE(mode(victim.path()), before);
        QVERIFY(!QFile::exists(cluster.dataDir() + QStringLiteral("/PG_VERSION")));
    }

    // Run as root, the server's user must pass through every folder above the data folder; a
    // closed one is named in the refusal and left as it was.
    void closedParentFolderIsNotTakenOver()
    {
        if (geteuid() != 0)
            QSKIP("only root hands the cluster to another system user");
        QTemporaryDir parent(QStringLiteral("/tmp/norda-closed-XXXXXX"));
        QVERIFY(parent.isValid());
        QVERIFY(QFile::setPermissions(parent.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
        EmbeddedPostgres cluster(parent.path() + QStringLiteral("/pgdata"), {.durable = false});
        try {
            cluster.start();
            QFAIL("started inside a folder the server's user cannot enter");
        } catch (const norda::NordaError &e) {
            QVERIFY2(e.message().contains(parent.path() + u';'), qPrintable(e.message()));
        }
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(parent.path()).constData(), &st), 0);
        QCOMPARE(st.st_uid, uid_t(0));
        QCOMPARE(st.st_mode & 07777, mode_t(0700));
    }
};

QTEST_GUILESS_MAIN(EmbeddedPostgresTest)
#include "tst_embedded_postgres.moc"
