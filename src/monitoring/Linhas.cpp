#include "Linhas.h"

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
