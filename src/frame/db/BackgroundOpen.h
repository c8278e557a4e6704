#pragma once

#include <QObject>

struct pg_conn;

namespace norda::db {

class Dataset;

// Opens a dataset without blocking the event loop, on the module's own connection: the statement
// is declared as a held cursor through the connection's libpq handle without waiting for it, the
// event loop runs (windows repaint; keeping user input away is the caller's part) until the server
// holds the whole result, and the dataset then reads it with one FETCH through the driver, exactly
// as every other statement is read. While it waits, cancel() asks the server to cancel the
// statement.
class BackgroundOpen : public QObject {
    Q_OBJECT
public:
    explicit BackgroundOpen(QObject *parent = nullptr);

    // True when the rows are in the dataset; false when the statement was cancelled (the dataset
    // is then closed). The dataset's previous rows are let go once the statement has left, while
    // the server works. A failure throws DatabaseError as Dataset::open does. Inside a transaction,
    // or while the connection is still busy with another result, the dataset is opened the usual
    // way (a held cursor would only run at its FETCH there).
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
