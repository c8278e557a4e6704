#pragma once

#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QString>

#include "frame/Errors.h"

namespace norda::host {

// NORDA_DB_ROLE names a role that does not exist or is not granted to the signed-in user.
class RoleRefused : public NordaError {
public:
    using NordaError::NordaError;
};

// What the suite's host does after it connects: the optional role (NORDA_DB_ROLE; PostgreSQL
// grants roles by membership, so no role password is involved), the connection's formats and the
// default company. The role's name is a bound value, taken exactly as written.
void prepareSuiteSession(QSqlDatabase db, int company);

// Writes the hand-over rows "*BDE*<name>" = value of norda.norda_session, in the given order.
void writeHandOver(QSqlDatabase db, const QList<QPair<QString, QString>> &parameters);

} // namespace norda::host
