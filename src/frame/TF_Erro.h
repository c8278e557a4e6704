#pragma once

#include <QDialog>
#include <exception>

class QLabel;
class QMenu;
class QAction;
class QPlainTextEdit;
class QToolButton;

namespace norda {

// The module's one error window: shows the suite's user text for a raw error and keeps the raw
// text for support. Accounting errors ("CTB_ONLINE") open the accounting inconsistency window.
class TF_Erro : public QDialog {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget *parent = nullptr);

    // Handler of every exception that escapes a window of the module.
    void Translate(QObject *sender, const std::exception &exception);

    QString sMensagemTecnica;

public Q_SLOTS:
    void SpeedButton1Click();
    void Copiarinformaestcnicas1Click();

private:
    void showMessage(const QString &raw);
    void showAccountingInconsistencies();

    QLabel *Image1;
    QLabel *Image2;
    QPlainTextEdit *Memo1;
    QToolButton *SpeedButton1;
    QMenu *PopupMenu1;
    QAction *Copiarinformaestcnicas1;
    QAction *Fechar1;
};

} // namespace norda
