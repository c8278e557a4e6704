/*
 * Opens a transaction on the module's connection in the constructor. It ends either through
 * commit() or, when destroyed while still open, through a rollback. m_open decides which of the
 * two happens.
 */
#include "Transaction.h"

#include "Database.h"
#include "Statement.h"
#include "frame/Errors.h"

#include <QSqlError>

namespace norda::db {

Transaction::Transaction()
{
    QSqlDatabase db = Database::connection();
    if (!db.transaction())
        throw DatabaseError(db.lastError().databaseText(), QStringLiteral("BEGIN"));
    m_open = true;
}

Transaction::~Transaction()
{
    if (!m_open)
        return;
    try {
        Database::connection().rollback();
    } catch (const NordaError &) {
        // The connection is gone; the server has dropped the transaction with it.
    }
    dropLeftoverStatements();
}

void Transaction::commit()
{
    QSqlDatabase db = Database::connection();
    // Cleared before the commit is tried, so that after a failed commit the destructor does not
    // roll back a second time.
    m_open = false;
    if (!db.commit()) {
        const QString failure = db.lastError().databaseText();
        dropLeftoverStatements();
        throw DatabaseError(failure, QStringLiteral("COMMIT"));
    }
    dropLeftoverStatements();
}

} // namespace norda::db
