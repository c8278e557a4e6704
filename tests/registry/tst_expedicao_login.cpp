#include "TestDatabase.h"
#include "frame/SharedRoutines.h"
#include "frame/db/Statement.h"
#include "frame/ui/Dialogs.h"
#include "utility/TF_ExpedicaoLogin.h"

#include <QLineEdit>
#include <QToolButton>
#include <QtTest>

using namespace norda;

// The dispatch login against a role of the test cluster, which asks it for its password.
class ExpedicaoLoginTest : public QObject {
    Q_OBJECT
    std::unique_ptr<test::TestDatabase> database;
    QString role;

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
        database->exec(QStringLiteral("CREATE ROLE %1 LOGIN PASSWORD 'Senha-Certa'").arg(role));
        // The private cluster asks every role but its own superuser for a password.
        QVERIFY(!senhaConfere(role, QStringLiteral("x")));
    }
    void cleanupTestCase()
    {
        database->exec(QStringLiteral("DROP ROLE IF EXISTS %1").arg(role));
        database.reset();
    }

    void acceptedPassword()
    {
        ui::ScopedScriptedDialogs dialogs;
        TF_ExpedicaoLogin window;
        window.show();
        QCOMPARE(window.findChild<QLineEdit *>(QStringLiteral("Usuario"))->text(), usuarioBanco());
        QCOMPARE(login(window, role.toUpper(), QStringLiteral("Senha-Certa")), usuarioBanco());
        QVERIFY(window.Conectou);
        QCOMPARE(window.Codigo_User, codigoUsuarioBanco());
        QVERIFY(!window.isVisible());
        QVERIFY(dialogs->calls.isEmpty());
        QVERIFY(window.findChild<QLineEdit *>(QStringLiteral("Senha"))->text().isEmpty());
    }

    void refusedPassword_data()
    {
        QTest::addColumn<QString>("usuario");
        QTest::addColumn<QString>("senha");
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
        QCOMPARE(dialogs->texts(ui::Dialogs::Kind::Error), QStringList{"Senha e usuário não combinam !"});
    }

    void cancelAndEscape()
    {
        ui::ScopedScriptedDialogs dialogs;
        for (bool escape : {false, true}) {
            TF_ExpedicaoLogin window;
            window.show();
            if (escape)
                QTest::keyClick(&window, Qt::Key_Escape);
            else
                window.findChild<QToolButton *>(QStringLiteral("B_Cancela"))->click();
            QVERIFY(!window.isVisible());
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
        auto leave = [](QLineEdit *edit) {
            QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
            QCoreApplication::sendEvent(edit, &out);
        };
        usuario->setText(role);
        leave(usuario);
        QCOMPARE(usuario->text(), role.toUpper());
        leave(senha);  // empty: no OK
        QVERIFY(window.isVisible());
        senha->setText(QStringLiteral("Senha-Certa"));
        leave(senha);
        QVERIFY(!window.isVisible());
        QVERIFY(window.Conectou);
        QVERIFY(dialogs->calls.isEmpty());
    }
};

QTEST_MAIN(ExpedicaoLoginTest)
#include "tst_expedicao_login.moc"
