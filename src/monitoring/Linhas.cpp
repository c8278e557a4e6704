#include "Linhas.h"

#include "frame/Errors.h"
#include "frame/db/Statement.h"

#include <QDateTime>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>

namespace norda::monitoring {

QList<QVariantMap> linhas(const db::Statement &statement)
{
    QSqlQuery q = statement.exec();
    QList<QVariantMap> out;
    while (q.next()) {
        const QSqlRecord row = q.record();
        QVariantMap map;
        for (int i = 0; i < row.count(); ++i)
            map.insert(row.fieldName(i).toUpper(), row.value(i));
        out << map;
    }
    return out;
}

QList<QVariantMap> consultaSql(const char *nome, const QVariantMap &parametros)
{
    db::Statement statement(db::sqlResource(QStringLiteral("monitoring/") + QString::fromLatin1(nome)));
    for (auto it = parametros.cbegin(); it != parametros.cend(); ++it)
        statement.bind(it.key(), it.value());
    return linhas(statement);
}

std::function<void(qint64)> gravaIdSql(const char *statement, const QVariant &chave)
{
    const QString sql = db::sqlResource(QStringLiteral("monitoring/") + QString::fromLatin1(statement));
    return [sql, chave](qint64 id) {
        QSqlQuery q = db::Statement(sql).bind(QStringLiteral("id"), id).bind(QStringLiteral("chave"), chave).exec();
        if (q.numRowsAffected() != 1)
            throw NordaError(QStringLiteral("Registro %1 não encontrado para gravar o id %2.").arg(chave.toString()).arg(id));
    };
}

std::function<void(qint64)> gravaStatusMonitoramento(qlonglong romaneio, int status)
{
    return [romaneio, status](qint64) {
        db::Statement(db::sqlResource(QStringLiteral("monitoring/GravaStatusMonitoramento")))
            .bind(QStringLiteral("status"), status)
            .bind(QStringLiteral("chave"), romaneio)
            .exec();
    };
}

QString textoJson(const QVariant &value)
{
    if (value.isNull() || !value.isValid())
        return {};
    switch (value.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return QString::number(value.toDouble(), 'f', 6).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
    case QMetaType::QDate:
        return value.toDate().startOfDay().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'"));
    case QMetaType::QDateTime:
        return value.toDateTime().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'"));
    default:
        return value.toString();
    }
}

} // namespace norda::monitoring
