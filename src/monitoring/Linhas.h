#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <functional>

namespace norda::db {
class Statement;
}

namespace norda::monitoring {

// Rows of a statement as maps from upper-case column names to values.
QList<QVariantMap> linhas(const db::Statement &statement);

// Rows of the monitoring statement sql/<nome>.sql with the parameters bound by name.
QList<QVariantMap> consultaSql(const char *nome, const QVariantMap &parametros);

// Write-back of an id by the monitoring statement <statement> (parameters :id and :chave) into
// exactly one row; a row that is gone raises.
std::function<void(qint64)> gravaIdSql(const char *statement, const QVariant &chave);

// Write-back of a step that moves the load to a new STATUS_MONITORAMENTO once it succeeded.
std::function<void(qint64)> gravaStatusMonitoramento(qlonglong romaneio, int status);

// A value as the JSON string the services take: empty for null, numbers with "." and no grouping
// (never the machine's locale), dates and times as ISO 8601 with milliseconds and "Z" (the stored
// value taken as universal time, unconverted).
QString textoJson(const QVariant &value);

} // namespace norda::monitoring
