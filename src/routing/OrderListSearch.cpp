/*
 * Opens an order list through m_open behind a status line and a cancel button, holding back the
 * window's input meanwhile. search shows the line, moves focus to the button, sets a busy cursor
 * and installs the object as an application-wide event filter; a scope guard undoes all of this
 * however the open ends. eventFilter turns Esc and the window's close into cancel.
 */
#include "OrderListSearch.h"

#include "frame/db/Dataset.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QShortcutEvent>
#include <QToolButton>

namespace norda::routing {

OrderListSearch::OrderListSearch(QWidget *window) : QFrame(window), m_window(window)
{
    setObjectName(QStringLiteral("pnlPesquisa"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 2, 0, 2);
    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblPesquisa"));
    m_status->setStyleSheet(QStringLiteral("QLabel { color: navy; font-weight: bold; }"));
    m_cancel = new QToolButton(this);
    m_cancel->setObjectName(QStringLiteral("btnCancelarPesquisa"));
    m_cancel->setText(tr("Cancelar"));
    m_cancel->setToolTip(tr("Cancela a pesquisa no servidor"));
    m_cancel->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(m_status);
    layout->addWidget(m_cancel);
    layout->addStretch(1);
    connect(m_cancel, &QToolButton::clicked, this, &OrderListSearch::cancel);
    // The line keeps its place when hidden: showing and hiding it at every search would lay out
    // and repaint the whole window twice.
    QSizePolicy policy = sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    setSizePolicy(policy);
    hide();
}

bool OrderListSearch::search(db::Dataset &list)
{
    m_status->setText(tr("Pesquisando pedidos..."));
    m_cancel->show();
    show();
    // A QPointer, so that a widget deleted during the wait is not given focus again.
    const QPointer<QWidget> focused = QApplication::focusWidget();
    m_cancel->setFocus();
    QApplication::setOverrideCursor(Qt::BusyCursor);
    qApp->installEventFilter(this);
    // The guard runs on a normal return and on a throw alike; it hides only the button, and
    // whether the line stays is decided below.
    const auto restore = qScopeGuard([this, focused] {
        qApp->removeEventFilter(this);
        QApplication::restoreOverrideCursor();
        m_cancel->hide();
        if (focused)
            focused->setFocus();
    });
    bool opened = false;
    try {
        opened = m_open.open(list);
    } catch (...) {
        hide();
        throw;
    }
    if (opened)
        hide();
    else
        m_status->setText(tr("Pesquisa cancelada."));
    return opened;
}

bool OrderListSearch::eventFilter(QObject *watched, QEvent *event)
{
    // Input reaches a widget after its window: only the widget's copy is held back, so that the
    // cancel button still gets its own.
    switch (event->type()) {
    case QEvent::Close:
        // Only the watched window's close becomes a cancel; ignoring the event keeps the window
        // open.
        if (watched != m_window)
            return false;
        cancel();
        event->ignore();
        return true;
    case QEvent::KeyPress:
        if (watched->isWidgetType() && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            cancel();
            return true;
        }
        // Other keys reach the cancel button alone, so it can still be pressed from the keyboard.
        return watched->isWidgetType() && watched != m_cancel;
    case QEvent::Shortcut:
        if (static_cast<QShortcutEvent *>(event)->key() == QKeySequence(Qt::Key_Escape))
            cancel();
        // No shortcut runs during a search unless it is delivered to the cancel button.
        return watched != m_cancel;
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::Drop:
        return watched->isWidgetType() && watched != m_cancel;
    default:
        return false;
    }
}

} // namespace norda::routing
