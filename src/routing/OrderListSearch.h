#pragma once

#include "frame/db/BackgroundOpen.h"

#include <QFrame>

class QLabel;
class QToolButton;

namespace norda::db {
class Dataset;
}

namespace norda::routing {

// The search line of the routing window's order lists. While a list's statement runs at the
// server it says so ("Pesquisando pedidos...", busy cursor) and offers "Cancelar", which cancels
// the statement at the server; Esc and closing the window cancel too. Meanwhile the window
// repaints but takes no other click or key: the connection is busy, and a second search or an
// export must not start in the middle. A cancelled search leaves the list empty and says so until
// the next search; a finished one hides the line.
class OrderListSearch : public QFrame {
    Q_OBJECT
public:
    // A hidden line for the window's layout; the window is the one whose input waits.
    explicit OrderListSearch(QWidget *window);

    // Opens the list; false when the user cancelled. Errors propagate as Dataset::open's do.
    bool search(db::Dataset &list);
    bool isSearching() const { return m_open.isRunning(); }
    void cancel() { m_open.cancel(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *m_window;
    QLabel *m_status;
    QToolButton *m_cancel;
    db::BackgroundOpen m_open;
};

} // namespace norda::routing
