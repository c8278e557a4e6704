/*
 * Tests host::prepareSuiteSession and the norda-host binary. With NORDA_DB_ROLE naming a role
 * granted to the login user, the session's current_user becomes that role and jit is off. A
 * missing or SQL-laden name throws RoleRefused naming the value, leaves current_user as it was and
 * runs nothing after the name. The host prints such a name on stderr and exits with 2. init gives
 * each test function a fresh TestDatabase and role, and cleanup undoes both.
 */
#include "TestDatabase.h"
#include "frame/db/Statement.h"
#include "host/EmbeddedPostgres.h"
#include "host/SuiteSession.h"

#include <QFile>
#include <QProcess>
#include <QtTest>

using namespace norda;

// The session the host prepares after connecting, NORDA_DB_ROLE above all.
class SuiteSessionTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabase> database;
    // "papel_" plus the test database's name; init creates this role and cleanup drops it.
    QString role;

    // Compared before and after prepareSuiteSession to see whether the role switch took effect.
    QString currentUser() const { return db::Statement(QStringLiteral("SELECT current_user")).scalar().toString(); }

private Q_SLOTS:
    void init()
    {
        database = std::make_unique<test::TestDatabase>();
        role = QStringLiteral("papel_") + database->databaseName();
        // A role the signed-in user is granted, with the rights the session routines need.
        database->execAsSuperuser(QStringLiteral("CREATE ROLE :\"papel\" NOLOGIN; GRANT :\"papel\" TO :\"login\";"),
                                  {{QStringLiteral("papel"), role}, {QStringLiteral("login"), host::EmbeddedPostgres::loginRole()}});
        database->exec(QStringLiteral(R"(
            DO $$ DECLARE s text; BEGIN
              FOR s IN SELECT nspname FROM pg_namespace WHERE nspname LIKE 'norda%' LOOP
                EXECUTE format('GRANT USAGE ON SCHEMA %I TO %1; GRANT ALL ON ALL TABLES IN SCHEMA %I TO %1;'
                               'GRANT ALL ON ALL SEQUENCES IN SCHEMA %I TO %1', s, s, s);
              END LOOP;
            END $$;)").arg(role));
    }
    void cleanup()
    {
        // The variable is unset first so the next test function does not start with this role
        // already set.
        qunsetenv("NORDA_DB_ROLE");
        // Returns the test connection to the login role before the role is dropped on the
        // superuser connection; DROP OWNED BY also revokes the grants made in init.
        database->exec(QStringLiteral("RESET ROLE"));
        database->execAsSuperuser(QStringLiteral("DROP OWNED BY :\"papel\"; DROP ROLE :\"papel\";"),
                                  {{QStringLiteral("papel"), role}});
        // Reset last, because the statements above still use the database.
        database.reset();
    }

    void grantedRoleIsAssumed()
    {
        const QString before = currentUser();
        // Set before the call, which takes the role name from this variable.
        qputenv("NORDA_DB_ROLE", role.toUtf8());
        host::prepareSuiteSession(database->db(), 1);
        QCOMPARE(currentUser(), role);
        // Guards against the comparison above passing only because the login user already had that
        // name.
        QVERIFY(before != role);
        // The session's other settings: no JIT compile of the module's statements.
        QCOMPARE(db::Statement(QStringLiteral("SELECT current_setting('jit')")).scalar().toString(), QStringLiteral("off"));
    }

    // A name is taken exactly as written, never as SQL: quotes do not open an identifier and
    // nothing after the name runs.
    void missingOrHostileRoleIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing") << "nao_existe";
        // "%1" is replaced by the granted role, so this is the real role wrapped in double quotes,
        // which must still be refused.
        QTest::newRow("quoted granted role") << "\"%1\"";
        QTest::newRow("statement after the name") << "%1; CREATE TABLE public.invadido ()";
        QTest::newRow("quoted statement") << "x\"; CREATE TABLE public.invadido (); --";
    }
    void missingOrHostileRoleIsRefused()
    {
        QFETCH(QString, name);
        const QString before = currentUser();
        // replace() changes name in place, so the message check below looks for the substituted
        // text, e.g. "papel_<database>; CREATE TABLE ...".
        qputenv("NORDA_DB_ROLE", name.replace(QStringLiteral("%1"), role).toUtf8());
        try {
            host::prepareSuiteSession(database->db(), 1);
            QFAIL("the role was accepted");
        } catch (const host::RoleRefused &e) {
            QVERIFY2(e.message().contains(name), qPrintable(e.message()));
        }
        QCOMPARE(currentUser(), before);
        // to_regclass returns NULL for a table that does not exist, so true means the text after
        // the name never ran.
        QCOMPARE(db::Statement(QStringLiteral("SELECT to_regclass('public.invadido') IS NULL")).scalar().toBool(), true);
    }

    // norda-host tells why and exits with status 2.
    void hostExitsWithTwo()
    {
        const host::EmbeddedPostgres &cluster = test::TestDatabase::cluster();
        QFile passwordFile(cluster.loginPasswordFile());
        QVERIFY(passwordFile.open(QIODevice::ReadOnly));
        QProcess hostProcess;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // libpq reads the login password from PGPASSWORD; the file's trailing newline is trimmed
        // off.
        environment.insert(QStringLiteral("PGPASSWORD"), QString::fromUtf8(passwordFile.readAll()).trimmed());
        environment.insert(QStringLiteral("NORDA_DB_ROLE"), QStringLiteral("nao_existe"));
        hostProcess.setProcessEnvironment(environment);
        hostProcess.start(qEnvironmentVariable("NORDA_BIN_DIR") + QStringLiteral("/norda-host"),
                          {QStringLiteral("--db"), QStringLiteral("host=%1 dbname=%2 user=%3")
                                                       .arg(cluster.socketDir(), database->databaseName(),
                                                            host::EmbeddedPostgres::loginRole())});
        // Waits at most 120000 ms (two minutes); on timeout waitForFinished returns false and the
        // test fails.
        QVERIFY(hostProcess.waitForFinished(120000));
        const QByteArray errors = hostProcess.readAllStandardError();
        QVERIFY2(errors.contains("nao_existe"), errors.constData());
        QCOMPARE(hostProcess.exitCode(), 2);
    }
};

// QTEST_GUILESS_MAIN uses a QCoreApplication, since no widget is shown.
QTEST_GUILESS_MAIN(SuiteSessionTest)
#include "tst_suite_session.moc"
