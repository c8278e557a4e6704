#include "TF_Erro.h"

#include "Errors.h"
#include "db/Statement.h"
#include "ui/Dialogs.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QToolButton>

namespace norda {

TF_Erro::TF_Erro(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Mensagem"));
    Image1 = new QLabel(this);
    Image2 = new QLabel(this);
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setReadOnly(true);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(tr("&OK"));
    PopupMenu1 = new QMenu(this);
    Copiarinformaestcnicas1 = PopupMenu1->addAction(tr("Copiar informações técnicas"));
    Fechar1 = PopupMenu1->addAction(tr("Fechar"));
}

void TF_Erro::Translate(QObject *, const std::exception &exception) { showMessage(errorMessage(exception)); }

void TF_Erro::showMessage(const QString &raw)
{
    sMensagemTecnica = raw;
    Memo1->setPlainText(db::Statement(QStringLiteral("select norda.pkg_erro_mensagem_erro(:1) mensagem"))
                            .bind(QStringLiteral("1"), raw)
                            .scalar()
                            .toString());
    ui::Dialogs::instance().showModal(this);
}

void TF_Erro::showAccountingInconsistencies() {}
void TF_Erro::SpeedButton1Click() { accept(); }
void TF_Erro::Copiarinformaestcnicas1Click() {}

} // namespace norda
