#pragma once

#include <QObject>

struct pg_conn;

namespace norda::db {

class Dataset;

// Opens a dataset without blocking the event loop, on the module's own connection: the statement
// is sent through the connection's libpq handle without waiting for it, the event loop runs
// (windows repaint; keeping user input away is the caller's part) until the server's whole result
// has arrived, and the dataset then holds it with the values and types every other statement is
// read with (ResultRows.h). While it waits, cancel() asks the server to cancel the statement.
class BackgroundOpen : public QObject {
    Q_OBJECT
public:
    explicit BackgroundOpen(QObject *parent = nullptr);

    // True when the rows are in the dataset; false when the statement was cancelled (the dataset
    // is then closed). The dataset's previous rows are let go once the statement has left, while
    // the server works. A failure throws DatabaseError as Dataset::open does. Inside a transaction,
    // or while the connection is still busy with another result (a query still streaming its
    // rows), the dataset is opened the usual way.
    bool open(Dataset &dataset);
    bool isRunning() const { return m_connection != nullptr; }
    // Asks the server to cancel the running statement; nothing when none runs.
    void cancel();

Q_SIGNALS:
    // The statement has left for the server; cancel() works from here on.
    void started();

private:
    pg_conn *m_connection = nullptr;
    bool m_cancelRequested = false;
};

} // namespace norda::db
