#include "Mascara.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace norda::monitoring {
namespace {

const QString oculto = QStringLiteral("***");

bool campoSecreto(const QString &name)
{
    static const QSet<QString> nomes{QStringLiteral("access_token"), QStringLiteral("refresh_token"),
                                     QStringLiteral("token"),        QStringLiteral("password"),
                                     QStringLiteral("senha"),        QStringLiteral("uuid")};
    return nomes.contains(name.trimmed().toLower());
}

QJsonValue mascara(const QJsonValue &value, int depth);

QJsonObject mascara(QJsonObject object, int depth)
{
    for (auto it = object.begin(); it != object.end(); ++it)
        it.value() = campoSecreto(it.key()) && !it.value().isNull() ? QJsonValue(oculto) : mascara(it.value(), depth + 1);
    return object;
}

QJsonValue mascara(const QJsonValue &value, int depth)
{
    if (depth > 64)
        return value;
    if (value.isObject())
        return mascara(value.toObject(), depth);
    if (value.isArray()) {
        QJsonArray array = value.toArray();
        for (auto it = array.begin(); it != array.end(); ++it)
            *it = mascara(QJsonValue(*it), depth + 1);
        return array;
    }
    return value;
}

} // namespace

QString mascaraSegredos(const QString &text, const QStringList &segredos)
{
    QString out = text;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    if (document.isObject()) {
        const QJsonObject masked = mascara(document.object(), 0);
        if (masked != document.object())
            out = QString::fromUtf8(QJsonDocument(masked).toJson(QJsonDocument::Compact));
    } else if (document.isArray()) {
        const QJsonArray masked = mascara(document.array(), 0).toArray();
        if (masked != document.array())
            out = QString::fromUtf8(QJsonDocument(masked).toJson(QJsonDocument::Compact));
    }
    for (const QString &segredo : segredos)
        if (!segredo.isEmpty() && segredo != oculto)
            out.replace(segredo, oculto);
    return out;
}

} // namespace norda::monitoring
