#pragma once

#include <QList>
#include <QMetaType>
#include <QStringList>
#include <QVariant>

struct pg_result;

namespace norda::db {

// The rows of a statement as a dataset holds them: the server's column names, each column's value
// type and the values, numbers exact (Decimal.h).
struct ResultRows {
    QStringList fields;
    QList<QMetaType> types;
    QList<QVariantList> rows;
};

// The rows of a libpq result (text format, UTF-8 client encoding), typed and valued as Qt's
// PostgreSQL driver gives them to every other statement of the module, so that a dataset read
// either way holds the same values.
ResultRows readResultRows(const pg_result *result);

} // namespace norda::db
