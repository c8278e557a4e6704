/*
 * Tests the dispatch login window TF_ExpedicaoLogin and the shared routines senhaConfere,
 * roleDoLogin and usuarioBanco against real login roles of the test cluster. One TestDatabase
 * serves the whole test case. initTestCase makes a role with a known password, and createRole
 * records every role it makes so that cleanupTestCase can drop them as superuser before the
 * database goes. Roles made by data rows stay until then, so later rows see earlier ones. The
 * login helper fills the fields and clicks OK, while ScopedScriptedDialogs collects every message
 * the window shows so a test can check which texts appeared.
 */
#include "TestDatabase.h"
#include "frame/SharedRoutines.h"
#include "host/EmbeddedPostgres.h"
#include "frame/db/Statement.h"
#include "frame/ui/Dialogs.h"
#include "utility/TF_ExpedicaoLogin.h"

#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

using namespace norda;

// The dispatch login against a role of the test cluster, which asks it for its password.
class ExpedicaoLoginTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabase> database;
    // Roles belong to the whole PostgreSQL cluster, so putting the database name into this one
    // keeps runs on the same cluster apart.
    QString role;
    // Every role made so far, in order; its size also numbers the passwords in rolesOfAnyName.
    QStringList created;

    // A login role of the cluster, made by its superuser (the module's role may not make roles).
    void createRole(const QString &name, const QString &password)
    {
        // The name and the password go in as named values, the name quoted as an identifier and
        // the password as a literal, so names with quotes, spaces and accents are made exactly as
        // given.
        database->execAsSuperuser(QStringLiteral("CREATE ROLE :\"papel\" LOGIN PASSWORD :'senha';"),
                                  {{QStringLiteral("papel"), name}, {QStringLiteral("senha"), password}});
        created << name;
    }

    // Shows the window first, as a user would see it, and returns Current_User, which stays empty
    // when the login is refused.
    static QString login(TF_ExpedicaoLogin &window, const QString &usuario, const QString &senha)
    {
        window.show();
        window.findChild<QLineEdit *>(QStringLiteral("Usuario"))->setText(usuario);
        window.findChild<QLineEdit *>(QStringLiteral("Senha"))->setText(senha);
        window.findChild<QToolButton *>(QStringLiteral("B_OK"))->click();
        return window.Current_User;
    }

private Q_SLOTS:
    void initTestCase()
    {
        database = std::make_unique<test::TestDatabase>();
        role = QStringLiteral("expedicao_") + database->databaseName();
        createRole(role, QStringLiteral("Senha-Certa"));
        // A wrong password must already fail before any test leans on the role.
        QVERIFY(!senhaConfere(role, QStringLiteral("x")));
    }
    void cleanupTestCase()
    {
        // IF EXISTS keeps the cleanup going when a role is already gone.
        for (const QString &name : std::as_const(created))
            database->execAsSuperuser(QStringLiteral("DROP ROLE IF EXISTS :\"papel\";"), {{QStringLiteral("papel"), name}});
        database.reset();
    }

    // Names as the server keeps them: upper case and quotes only where the role was made so.
    void rolesOfAnyName_data()
    {
        QTest::addColumn<QString>("papel");
        QTest::addColumn<QString>("digitado");
        QTest::addColumn<bool>("aceita");
        // The upper-cased database name keeps these names apart from other runs.
        const QString sufixo = database->databaseName().toUpper();
        QTest::newRow("upper case") << "ZECA_" + sufixo << "ZECA_" + sufixo << true;
        QTest::newRow("quotes and accents") << "D'ÁVILA \"Z\" " + sufixo << "D'ÁVILA \"Z\" " + sufixo << true;
        // The upper-case row's role already exists, so the typed upper-case name resolves to that
        // role and not to this lower-case one, and this role's password is refused.
        QTest::newRow("lower case, typed in upper") << "zeca_" + sufixo.toLower() << "ZECA_" + sufixo << false;
        // No role has exactly the typed name, so the typed name resolves to the role that differs
        // from it only in case.
        QTest::newRow("mixed case, typed in upper") << "Mixto_" + sufixo << "MIXTO_" + sufixo << true;
    }
    // The lower-case row runs after the upper-case one: both roles exist, and the exact name wins.
    void rolesOfAnyName()
    {
        QFETCH(QString, papel);
        QFETCH(QString, digitado);
        QFETCH(bool, aceita);
        // The number in a password is the count of roles made before this one; it is read back
        // after the append, hence the minus one. In the first row, created holds one role, so the
        // new role gets Certa-1 and Certa-1 is typed. In the lower-case row the new role gets
        // Certa-3, but the upper-case role the name resolves to wants Certa-1.
        createRole(papel, QStringLiteral("Certa-") + QString::number(created.size()));
        const QString senha = QStringLiteral("Certa-") + QString::number(created.size() - 1);
        ui::ScopedScriptedDialogs dialogs;
        TF_ExpedicaoLogin window;
        login(window, digitado, senha);
        QCOMPARE(window.Conectou, aceita);
        // roleDoLogin tells which role a typed name resolves to; it equals the row's role exactly
        // when the login is accepted.
        QCOMPARE(roleDoLogin(digitado) == papel, aceita);
    }

    void acceptedPassword()
    {
        ui::ScopedScriptedDialogs dialogs;
        TF_ExpedicaoLogin window;
        window.show();
        // The user field starts out filled with the module's database user.
        QCOMPARE(window.findChild<QLineEdit *>(QStringLiteral("Usuario"))->text(), usuarioBanco());
        // Whichever role confirmed the password, the window reports the module's user as
        // Current_User, not the typed role.
        QCOMPARE(login(window, role.toUpper(), QStringLiteral("Senha-Certa")), usuarioBanco());
        QVERIFY(window.Conectou);
        QCOMPARE(window.Codigo_User, codigoUsuarioBanco());
        QVERIFY(!window.isVisible());
        QVERIFY(dialogs->calls.isEmpty());
        // On success the window hides, shows no message and clears the password field.
        QVERIFY(window.findChild<QLineEdit *>(QStringLiteral("Senha"))->text().isEmpty());
    }

    void refusedPassword_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("senha");
        // This differs from the right password only in case, so the comparison is case-sensitive.
        QTest::newRow("wrong password") << role << "senha-certa";
        QTest::newRow("no such user") << "ninguem_aqui" << "Senha-Certa";
        QTest::newRow("empty password") << role << "";
    }
    void refusedPassword()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, senha);
        ui::ScopedScriptedDialogs dialogs;
        TF_ExpedicaoLogin window;
        QCOMPARE(login(window, usuario, senha), QString());
        QVERIFY(!window.Conectou);
        QVERIFY(!window.isVisible());
        // Every refusal shows the same single error, so the message never tells whether the user
        // or the password was wrong.
        QCOMPARE(dialogs->texts(ui::Dialogs::Kind::Error), QStringList{"Senha e usuário não combinam !"});
    }

    // Every role the window can confirm gives its own password: the module's own user too, and a
    // right password lying in PGPASSWORD or a pgpass file does not stand in for a wrong one typed.
    void everyRoleGivesItsPassword_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("senha");
        QTest::addColumn<QString>("guardadaEm");  // where the right password also lies: "", PGPASSWORD, PGPASSFILE
        QTest::addColumn<bool>("aceita");
        // The module's own password is read from the cluster's login password file, to build the
        // rows in which it is the right one.
        QFile file(test::TestDatabase::cluster().loginPasswordFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString propria = QString::fromUtf8(file.readAll()).trimmed();
        const QString modulo = usuarioBanco();
        QTest::newRow("own user, wrong") << modulo << "errada" << "" << false;
        QTest::newRow("own user, right") << modulo << propria << "" << true;
        QTest::newRow("own user, wrong, right in PGPASSWORD") << modulo << "errada" << "PGPASSWORD:" + propria << false;
        QTest::newRow("own user, wrong, right in pgpass") << modulo << "errada" << "PGPASSFILE:" + propria << false;
        QTest::newRow("other role, wrong, right in PGPASSWORD") << role << "errada" << "PGPASSWORD:Senha-Certa" << false;
        QTest::newRow("other role, wrong, right in pgpass") << role << "errada" << "PGPASSFILE:Senha-Certa" << false;
        // The cluster superuser is refused whatever is typed.
        QTest::newRow("cluster superuser") << host::EmbeddedPostgres::superuser() << "qualquer" << "" << false;
    }
    void everyRoleGivesItsPassword()
    {
        QFETCH(QString, usuario);
        QFETCH(QString, senha);
        QFETCH(QString, guardadaEm);
        QFETCH(bool, aceita);
        QTemporaryDir dir;
        // Everything after the first colon is the password, so a password that holds a colon stays
        // whole.
        const QString variable = guardadaEm.section(u':', 0, 0);
        const QString right = guardadaEm.section(u':', 1);
        if (variable == u"PGPASSFILE") {
            QFile pgpass(dir.filePath(QStringLiteral("pgpass")));
            QVERIFY(pgpass.open(QIODevice::WriteOnly));
            // Wildcards for host, port, database and user make this line match any connection.
            pgpass.write(("*:*:*:*:" + right + "\n").toUtf8());
            pgpass.close();
            // libpq ignores a password file that group or others can read, so the file must be
            // owner-only to be used at all.
            QVERIFY(pgpass.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
            qputenv("PGPASSFILE", pgpass.fileName().toLocal8Bit());
        } else if (variable == u"PGPASSWORD") {
            qputenv("PGPASSWORD", right.toUtf8());
        }
        // Unsets both variables at the end of the row even when a check fails and returns early,
        // so no row leaks its password into the next.
        const auto restore = qScopeGuard([] {
            qunsetenv("PGPASSFILE");
            qunsetenv("PGPASSWORD");
        });
        QCOMPARE(senhaConfere(usuario, senha), aceita);
        if (!guardadaEm.isEmpty())
            QVERIFY(senhaConfere(usuario, right));  // the stored password itself is right
    }

    void cancelAndEscape()
    {
        ui::ScopedScriptedDialogs dialogs;
        // Both ways of leaving share one dialog scope, so the final check covers both.
        for (bool escape : {false, true}) {
            TF_ExpedicaoLogin window;
            window.show();
            if (escape)
                QTest::keyClick(&window, Qt::Key_Escape);
            else
                window.findChild<QToolButton *>(QStringLiteral("B_Cancela"))->click();
            QVERIFY(!window.isVisible());
            // Escape and the cancel button both reject the dialog, without connecting and without
            // any message.
            QCOMPARE(window.result(), int(QDialog::Rejected));
            QVERIFY(!window.Conectou);
        }
        QVERIFY(dialogs->calls.isEmpty());
    }

    void leavingTheFields()
    {
        ui::ScopedScriptedDialogs dialogs;
        TF_ExpedicaoLogin window;
        window.show();
        auto *usuario = window.findChild<QLineEdit *>(QStringLiteral("Usuario"));
        auto *senha = window.findChild<QLineEdit *>(QStringLiteral("Senha"));
        // Sends a focus-out straight to the field, as leaving it with Tab would.
        auto leave = [](QLineEdit *edit) {
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QCoreApplication::sendEvent(edit, &out);
        };
        usuario->setText(role);
        leave(usuario);
        // Leaving the user field turns its text to upper case.
        QCOMPARE(usuario->text(), role.toUpper());
        leave(senha);  // empty: no OK
        QVERIFY(window.isVisible());
        senha->setText(QStringLiteral("Senha-Certa"));
        // Leaving a filled password field acts as OK: the window closes, connected.
        leave(senha);
        QVERIFY(!window.isVisible());
        QVERIFY(window.Conectou);
        QVERIFY(dialogs->calls.isEmpty());
    }
};

QTEST_MAIN(ExpedicaoLoginTest)
#include "tst_expedicao_login.moc"
