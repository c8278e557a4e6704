/*
 * Builds the borderless error dialog and routes each escaped exception. Translate takes the raw
 * message and either shows the server's user text in the memo or, for accounting errors, records
 * the inconsistencies, shows them in their own window and clears them. showMessage keeps the raw
 * text in sMensagemTecnica so the copy action can put both texts on the clipboard. Enter, Return
 * and OK all close the dialog through SpeedButton1Click.
 */
#include "TF_Erro.h"

#include "Errors.h"
#include "db/Dataset.h"
#include "db/Statement.h"
#include "db/Transaction.h"
#include "ui/Dialogs.h"
#include "ui/Guard.h"
#include "utility/TF_ProcessarContabilizacaoInconsistencia.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolButton>

#include <memory>

namespace norda {

namespace {

// Marker of the errors raised by the suite's online accounting.
const QString accountingMarker = QStringLiteral("CTB_ONLINE");

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Text, colour);
    palette.setColor(QPalette::ButtonText, colour);
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

} // namespace

TF_Erro::TF_Erro(QWidget *parent) : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    setWindowTitle(tr("Mensagem"));
    setFixedSize(479, 208);
    setAutoFillBackground(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    white.setColor(QPalette::Base, Qt::white);
    setPalette(white);

    // Background: a thin frame around the borderless window.
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    // Covers the whole fixed 479 by 208 client area, so it must come after setFixedSize. The style
    // sheet's border is the only frame the frameless window has.
    Image1->setGeometry(rect());
    Image1->setFrameShape(QFrame::Box);
    Image1->setStyleSheet(QStringLiteral("QLabel { border: 1px solid #1f3f7f; }"));

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(16, 40, 53, 57);
    Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));
    Image2->setAlignment(Qt::AlignCenter);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(84, 40, 305, 90);
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    setTextColour(Memo1, QColor(Qt::darkBlue));

    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(tr("&OK"));
    SpeedButton1->setGeometry(190, 160, 100, 25);
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setCursor(Qt::PointingHandCursor);
    SpeedButton1->setStyleSheet(QStringLiteral("QToolButton { color: navy; font-weight: bold; }"));
    ui::connectGuarded(SpeedButton1, &QToolButton::clicked, this, &TF_Erro::SpeedButton1Click);

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Copiarinformaestcnicas1 = PopupMenu1->addAction(tr("Copiar informações técnicas"));
    Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
    ui::connectGuarded(Copiarinformaestcnicas1, &QAction::triggered, this, &TF_Erro::Copiarinformaestcnicas1Click);
    Fechar1 = PopupMenu1->addAction(tr("Fechar"));
    Fechar1->setObjectName(QStringLiteral("Fechar1"));
    Fechar1->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
    // With a widget context, Enter and Return close the dialog only while the memo, which carries
    // these actions, has the focus.
    Fechar1->setShortcutContext(Qt::WidgetShortcut);
    ui::connectGuarded(Fechar1, &QAction::triggered, this, &TF_Erro::SpeedButton1Click);
    // The menu's short-cuts work while the text has the focus.
    Memo1->addActions(PopupMenu1->actions());
    Memo1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Memo1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu1->popup(Memo1->mapToGlobal(pos)); });
}

void TF_Erro::Translate(QObject *, const std::exception &exception)
{
    const QString raw = errorMessage(exception);
    // The marker is searched for anywhere in the raw text, not only at its start.
    if (raw.contains(accountingMarker))
        showAccountingInconsistencies();
    else
        showMessage(raw);
}

void TF_Erro::showMessage(const QString &raw)
{
    sMensagemTecnica = raw;
    // The raw text is bound as a parameter of the server's error package, and the single returned
    // column becomes the user text. A null result leaves the memo blank.
    Memo1->setPlainText(db::Statement(QStringLiteral("select norda.pkg_erro_mensagem_erro(:1) mensagem"))
                            .bind(QStringLiteral("1"), raw)
                            .scalar()
                            .toString());
    // Focusing the memo before the modal loop starts makes its Enter short-cuts and context menu
    // work at once.
    Memo1->setFocus();
    ui::Dialogs::instance().showModal(this);
}

void TF_Erro::showAccountingInconsistencies()
{
    // Runs before any window is built. If it fails, the exception leaves before the window and the
    // clean-up.
    db::Statement(QStringLiteral("SELECT norda_fis.pkg_inconsistencia_contabil_grava_inconsistencia()")).exec();

    // The list is always emptied afterwards, also when the window or its query fails; the first
    // failure is raised once the clean-up has run.
    std::exception_ptr failure;
    try {
        auto window = std::make_unique<TF_ProcessarContabilizacaoInconsistencia>();
        // Closing before opening forces a fresh read even if the window had already opened its
        // query. An empty result skips the window entirely.
        window->Q_Inconsistencia->close();
        window->Q_Inconsistencia->open();
        if (!window->Q_Inconsistencia->isEmpty())
            ui::Dialogs::instance().showModal(window.get());
    } catch (...) {
        failure = std::current_exception();
    }
    try {
        // Both clean-up statements share one transaction, which is committed only after both have
        // succeeded.
        db::Transaction transaction;
        db::Statement(QStringLiteral("SELECT norda_fis.pkg_inconsistencia_contabil_zera_inconsistencia()")).exec();
        db::Statement(QStringLiteral("DELETE FROM norda_fis.inconsistencia_contabilizacao")).exec();
        transaction.commit();
    } catch (...) {
        // A failure of the window is reported in preference to a failure of the clean-up.
        if (!failure)
            failure = std::current_exception();
    }
    if (failure)
        std::rethrow_exception(failure);
}

void TF_Erro::SpeedButton1Click() { accept(); }

void TF_Erro::Copiarinformaestcnicas1Click()
{
    // Puts the user's text and the raw server text under separate headings, so support sees both
    // together.
    QGuiApplication::clipboard()->setText(QStringLiteral("****** Mensagem Exibida ******\n") + Memo1->toPlainText()
                                          + QStringLiteral("\n\n****** Mensagem Técnica ******\n") + sMensagemTecnica
                                          + u'\n');
}

} // namespace norda
