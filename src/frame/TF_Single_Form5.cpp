/*
 * Turns the common frame into a resizable working window. B_Sair leads the tool bar, Esc goes
 * through Sair1 to B_Sair, and an application-wide event filter turns Enter into moving the focus.
 * When Esc reaches one of this window's popups, the filter sets m_escapeDePopup for one event-loop
 * turn, so Sair1Click ignores that Esc. The filter is installed in the constructor and removed in
 * the destructor.
 */
#include "TF_Single_Form5.h"

#include "ui/Guard.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace norda {

TF_Single_Form5::TF_Single_Form5(QWidget *parent) : TF_Global_Form5(parent)
{
    setWindowFlags(Qt::Window | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);

    B_Sair = new QToolButton(ToolBar1);
    B_Sair->setObjectName(QStringLiteral("B_Sair"));
    B_Sair->setText(tr("&Sair"));
    B_Sair->setToolTip(tr("Fechar a tela"));
    B_Sair->setFixedSize(65, 26);
    B_Sair->setAutoRaise(true);
    B_Sair->setStyleSheet(QStringLiteral("QToolButton { color: navy; font-weight: bold; }"));
    // Inserting before the first existing action puts B_Sair at the far left. On an empty tool bar
    // value(0) is null and the button is appended instead.
    ToolBar1->insertWidget(ToolBar1->actions().value(0), B_Sair);
    ui::connectGuarded(B_Sair, &QToolButton::clicked, this, &TF_Single_Form5::B_SairClick);

    PopupMenu3 = new QMenu(this);
    PopupMenu3->setObjectName(QStringLiteral("PopupMenu3"));
    Sair1 = PopupMenu3->addAction(tr("&Sair"));
    Sair1->setObjectName(QStringLiteral("Sair1"));
    Sair1->setShortcut(QKeySequence(Qt::Key_Escape));
    Sair1->setShortcutContext(Qt::WindowShortcut);
    addAction(Sair1);
    setContextMenuPolicy(Qt::ActionsContextMenu);
    ui::connectGuarded(Sair1, &QAction::triggered, this, &TF_Single_Form5::Sair1Click);

    // Installed on the application, so key events of every widget, popups included, pass through
    // eventFilter before reaching their target.
    qApp->installEventFilter(this);
    FormCreate();
}

TF_Single_Form5::~TF_Single_Form5() { qApp->removeEventFilter(this); }

QToolButton *TF_Single_Form5::addToolButton(const QString &objectName, const QString &caption, const QString &hint)
{
    // Each new button gets its own divider first, so the tool bar reads divider, button, divider,
    // button.
    ToolBar1->addSeparator();
    auto *button = new QToolButton(ToolBar1);
    button->setObjectName(objectName);
    button->setText(caption);
    button->setToolTip(hint);
    button->setMinimumSize(70, 26);
    button->setAutoRaise(true);
    button->setStyleSheet(QStringLiteral("QToolButton { color: navy; font-weight: bold; }"));
    ToolBar1->addWidget(button);
    return button;
}

void TF_Single_Form5::B_SairClick() { close(); }

void TF_Single_Form5::Sair1Click()
{
    // The Esc that closed a drop-down or calendar of this window was meant for that popup only.
    if (!m_escapeDePopup)
        B_Sair->click();
}

void TF_Single_Form5::FormCreate() { QApplication::processEvents(); }

bool TF_Single_Form5::FormKeyPress(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter)
        return false;
    QWidget *focused = QApplication::focusWidget();
    if (auto *grid = qobject_cast<QAbstractItemView *>(focused)) {
        const QModelIndex current = grid->currentIndex();
        if (current.isValid() && grid->model()) {
            const int columns = grid->model()->columnCount(current.parent());
            // Wraps to column 0 after the last column: with 4 columns, Enter on column 3 moves to
            // column 0 of the same row.
            const int next = current.column() + 1 >= columns ? 0 : current.column() + 1;
            grid->setCurrentIndex(current.siblingAtColumn(next));
        }
        // Returns false, so the grid still receives the Enter after the current cell has moved.
        return false;
    }
    if (qobject_cast<QPlainTextEdit *>(focused) || qobject_cast<QTextEdit *>(focused))
        return false;
    focusNextChild();
    return true;
}

bool TF_Single_Form5::eventFilter(QObject *watched, QEvent *event)
{
    // An Esc delivered to an open popup of this window (a drop-down, a calendar) closes the popup
    // and also comes back as this window's Esc short-cut once the popup is gone: that one is
    // ignored until the key has been handled.
    if ((event->type() == QEvent::KeyPress || event->type() == QEvent::ShortcutOverride)
        && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape && watched->isWidgetType()) {
        const QWidget *popup = static_cast<QWidget *>(watched)->window();
        if (popup->windowType() == Qt::Popup && popup->parentWidget() && popup->parentWidget()->window() == this
            && !m_escapeDePopup) {
            m_escapeDePopup = true;
            // A zero-delay timer clears the flag only after the pending events, including the
            // re-delivered short-cut, have been handled.
            QTimer::singleShot(0, this, [this] { m_escapeDePopup = false; });
        }
    }
    // Only the focused widget's own key press counts, so an event propagated to a parent or
    // belonging to another window is not handled twice.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()
        && static_cast<QWidget *>(watched)->window() == this && watched == QApplication::focusWidget())
        return FormKeyPress(static_cast<QKeyEvent *>(event));
    return TF_Global_Form5::eventFilter(watched, event);
}

} // namespace norda
