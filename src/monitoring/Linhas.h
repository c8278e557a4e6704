#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

namespace norda::db {
class Statement;
}

namespace norda::monitoring {

// Rows of a statement as maps from upper-case column names to values.
QList<QVariantMap> linhas(const db::Statement &statement);

// A value as the JSON string the services take: empty for null, numbers with "." and no grouping
// (never the machine's locale), dates and times as ISO 8601 with milliseconds and "Z" (the stored
// value taken as universal time, unconverted).
QString textoJson(const QVariant &value);

} // namespace norda::monitoring
