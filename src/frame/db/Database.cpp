/*
 * Keeps the name of the one attached connection in a function-local static and hands that Qt
 * connection out on request. connection throws when nothing is attached or the connection is
 * invalid or closed; it never opens one itself.
 */
#include "Database.h"

#include "frame/Errors.h"

namespace norda::db {

namespace {
QString &attachedName()
{
    static QString name;
    return name;
}
} // namespace

void Database::attach(const QString &connectionName) { attachedName() = connectionName; }
void Database::detach() { attachedName().clear(); }
bool Database::isAttached() { return !attachedName().isEmpty(); }
QString Database::connectionName() { return attachedName(); }

QSqlDatabase Database::connection()
{
    if (!isAttached())
        throw NordaError(QStringLiteral("Nenhuma conexão com o banco de dados."));
    QSqlDatabase db = QSqlDatabase::database(attachedName(), false);
    if (!db.isValid() || !db.isOpen())
        throw NordaError(QStringLiteral("Conexão \"%1\" com o banco de dados não está aberta.").arg(attachedName()));
    return db;
}

} // namespace norda::db
