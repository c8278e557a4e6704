#pragma once

#include "frame/TF_Global_Form5.h"

class QLabel;
class QLineEdit;
class QToolButton;

namespace norda {

// Base of the small question windows: "&OK" and "&Cancela" on the white tool bar, both closing
// the window; Enter moves to the next field and Esc clicks "&Cancela".
class TFilter : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TFilter(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // Adds a flat bold navy button to the right of the tool bar's buttons.
    QToolButton *addToolButton(const QString &objectName, const QString &caption);

    QToolButton *B_OK;
    QToolButton *B_Cancela;
};

// Whether the password is the database user's: a second, short-lived connection to the same server
// and database as the module's, under that user. The password is neither kept nor logged.
bool senhaConfere(const QString &usuario, const QString &senha);

// The role a name typed in the login window stands for. The window shows names in upper case and
// PostgreSQL keeps a role's name as created (folded to lower case unless it was quoted): the role
// of exactly that name, else the one it folds to, else the only role that differs from it in
// letter case alone; the name as typed when none is found.
QString roleDoLogin(const QString &digitado);

// Asks for a database user's password and tells the caller whether it was accepted (Conectou).
class TF_ExpedicaoLogin : public TFilter {
    Q_OBJECT
public:
    explicit TF_ExpedicaoLogin(QWidget *parent = nullptr);

    bool Conectou = false;
    QString Current_User;
    int Codigo_User = 0;

public Q_SLOTS:
    void FormShow();
    void B_OKClick();

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *Label1;
    QLineEdit *Usuario;
    QLineEdit *Senha;
    QLabel *Image1;
};

} // namespace norda
