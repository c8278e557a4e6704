/*
 * A login dialog that checks a user name and password by opening a throwaway clone of the
 * application's database connection with them. TFilter supplies the OK and Cancel toolbar buttons
 * and the keys: Escape cancels and Enter moves to the next field. TF_ExpedicaoLogin fills in the
 * name when shown, upper-cases it when that field is left, and presses OK when focus leaves a
 * non-empty password field. B_OKClick rejects the dialog first, maps the typed name to a role,
 * keeps the outcome in Conectou, and sets or clears Current_User.
 */
#include "TF_ExpedicaoLogin.h"

#include "frame/SharedRoutines.h"
#include "frame/db/Database.h"
#include "frame/db/Statement.h"
#include "frame/ui/Dialogs.h"
#include "frame/ui/Guard.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSqlDatabase>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>
#include <QUuid>
#include <QVBoxLayout>

namespace norda {

TFilter::TFilter(QWidget *parent) : TF_Global_Form5(parent)
{
    // OK gets no handler here; TF_ExpedicaoLogin connects it. Cancel rejects the dialog.
    B_OK = addToolButton(QStringLiteral("B_OK"), tr("&OK"));
    B_Cancela = addToolButton(QStringLiteral("B_Cancela"), tr("&Cancela"));
    connect(B_Cancela, &QToolButton::clicked, this, &QDialog::reject);
}

QToolButton *TFilter::addToolButton(const QString &objectName, const QString &caption)
{
    toolBar()->addSeparator();
    auto *button = new QToolButton(toolBar());
    button->setObjectName(objectName);
    button->setText(caption);
    button->setMinimumSize(70, 26);
    button->setAutoRaise(true);
    button->setStyleSheet(QStringLiteral("QToolButton { color: navy; font-weight: bold; }"));
    toolBar()->addWidget(button);
    return button;
}

void TFilter::keyPressEvent(QKeyEvent *event)
{
    // Escape goes through the Cancel button, so it ends the dialog exactly as a click does.
    if (event->key() == Qt::Key_Escape) {
        B_Cancela->click();
        return;
    }
    // Return and Enter only move focus, so they never trigger a default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        focusNextChild();
        return;
    }
    TF_Global_Form5::keyPressEvent(event);
}

bool senhaConfere(const QString &usuario, const QString &senha)
{
    // An empty password would let libpq fall back to PGPASSWORD or ~/.pgpass.
    if (usuario.isEmpty() || senha.isEmpty())
        return false;
    // A fresh name per call, so the clone never replaces another connection registered under the
    // same name.
    const QString name = QStringLiteral("Database_Login_") + QUuid::createUuid().toString(QUuid::Id128);
    bool accepted = false;
    {
        QSqlDatabase login = QSqlDatabase::cloneDatabase(db::Database::connection(), name);
        login.setUserName(usuario);
        login.setPassword(senha);
        accepted = login.open();
        login.close();
    }
    QSqlDatabase::removeDatabase(name);
    return accepted;
}

QString roleDoLogin(const QString &digitado)
{
    const QVariant role = db::Statement(db::sqlResource(QStringLiteral("utility/RoleDoLogin")))
                              .bind(QStringLiteral("NOME"), digitado)
                              .scalar();
    // With no matching role, the typed name itself is used as the role.
    return role.isNull() ? digitado : role.toString();
}

TF_ExpedicaoLogin::TF_ExpedicaoLogin(QWidget *parent) : TFilter(parent)
{
    setObjectName(QStringLiteral("F_ExpedicaoLogin"));
    setWindowTitle(tr("Login"));
    setFixedSize(353, 144);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);

    Label1 = new QLabel(tr("Digite o nome do usuário e a senha"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Usuario = new QLineEdit(this);
    Usuario->setObjectName(QStringLiteral("Usuario"));
    Senha = new QLineEdit(this);
    Senha->setObjectName(QStringLiteral("Senha"));
    Senha->setEchoMode(QLineEdit::Password);
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setPixmap(style()->standardIcon(QStyle::SP_DialogYesButton).pixmap(32, 32));

    auto *fields = new QFormLayout;
    auto *lUsuario = new QLabel(tr("&Usuário"), this);
    lUsuario->setBuddy(Usuario);
    auto *lSenha = new QLabel(tr("&Senha"), this);
    lSenha->setBuddy(Senha);
    fields->addRow(Label1);
    fields->addRow(lUsuario, Usuario);
    fields->addRow(lSenha, Senha);
    auto *row = new QHBoxLayout;
    row->addWidget(Image1, 0, Qt::AlignTop);
    row->addLayout(fields, 1);
    workLayout()->addLayout(row);

    Usuario->installEventFilter(this);
    Senha->installEventFilter(this);
    ui::connectGuarded(B_OK, &QToolButton::clicked, this, &TF_ExpedicaoLogin::B_OKClick);
}

void TF_ExpedicaoLogin::showEvent(QShowEvent *event)
{
    TFilter::showEvent(event);
    ui::guarded([this] { FormShow(); });
}

void TF_ExpedicaoLogin::FormShow()
{
    // Each show resets Conectou, puts the database user in the name field and focuses the
    // password.
    Usuario->setText(usuarioBanco());
    Senha->setFocus();
    Conectou = false;
}

bool TF_ExpedicaoLogin::eventFilter(QObject *watched, QEvent *event)
{
    // The reason is only read from focus events; any other event gets OtherFocusReason, which the
    // test below ignores.
    const auto reason = event->type() == QEvent::FocusOut ? static_cast<QFocusEvent *>(event)->reason() : Qt::OtherFocusReason;
    // Leaving the field, not the window losing activation or a popup opening.
    if (event->type() == QEvent::FocusOut && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
        if (watched == Usuario)
            Usuario->setText(Usuario->text().toUpper());
        else if (watched == Senha && !Senha->text().isEmpty() && isVisible())
            B_OK->click();
    }
    return TFilter::eventFilter(watched, event);
}

void TF_ExpedicaoLogin::B_OKClick()
{
    // The password is copied and the field cleared before anything else. The dialog's result is
    // always Rejected, so success is recorded only in Conectou.
    const QString senha = Senha->text();
    Senha->clear();
    reject();
    // The password is checked against the role found for the typed name, not against the typed
    // name itself.
    Conectou = senhaConfere(roleDoLogin(Usuario->text()), senha);
    if (Conectou) {
        Current_User = usuarioBanco();
        Codigo_User = codigoUsuarioBanco();
        return;
    }
    // On failure the error is shown, Current_User is cleared and focus returns to the now empty
    // password field.
    ui::Dialogs::instance().error(tr("Senha e usuário não combinam !"));
    Current_User.clear();
    Senha->setFocus();
}

} // namespace norda
