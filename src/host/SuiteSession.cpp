#include "SuiteSession.h"

#include <QSqlError>
#include <QSqlQuery>

namespace norda::host {

namespace {

void exec(QSqlDatabase db, const QString &sql, const QVariantList &values = {})
{
    QSqlQuery query(db);
    if (!query.prepare(sql))
        throw DatabaseError(query.lastError().databaseText(), sql);
    for (const QVariant &v : values)
        query.addBindValue(v);
    if (!query.exec())
        throw DatabaseError(query.lastError().databaseText(), sql);
}

} // namespace

void prepareSuiteSession(QSqlDatabase db, int company)
{
    const QString role = qEnvironmentVariable("NORDA_DB_ROLE");
    if (!role.isEmpty()) {
        // SET ROLE takes no parameters; set_config does the same with the name bound.
        try {
            exec(db, QStringLiteral("SELECT set_config('role', ?, false)"), QVariantList{role});
        } catch (const DatabaseError &) {
            throw RoleRefused(QStringLiteral("O papel \"%1\" de NORDA_DB_ROLE não existe ou não foi concedido ao usuário "
                                             "conectado.").arg(role));
        }
    }
    exec(db, QStringLiteral("SELECT norda.set_nls_parameters()"));
    // The module's statements are short searches and writes: compiling one (JIT) costs more than
    // it saves, and the order lists' true row estimates would cross the compile threshold.
    exec(db, QStringLiteral("SELECT set_config('jit', 'off', false)"));
    exec(db, QStringLiteral("SELECT norda.pkg_norda_set_empresa(?)"), QVariantList{company});
}

void writeHandOver(QSqlDatabase db, const QList<QPair<QString, QString>> &parameters)
{
    exec(db, QStringLiteral("DELETE FROM norda.norda_session WHERE name LIKE '*BDE*%'"));
    int order = 0;
    for (const auto &[name, value] : parameters)
        exec(db, QStringLiteral("INSERT INTO norda.norda_session (name, c_value, n_value) VALUES (?, ?, ?)"),
             QVariantList{QString(QStringLiteral("*BDE*") + name), value, ++order});
}

} // namespace norda::host
