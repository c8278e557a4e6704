#include "Mascara.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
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

// Hex digits of either case, as a pattern.
QString hexa(uint valor, int digitos)
{
    QString out;
    for (const QChar d : QStringLiteral("%1").arg(valor, digitos, 16, QLatin1Char('0')))
        out += d.isLetter() ? QStringLiteral("[%1%2]").arg(d.toLower(), d.toUpper()) : QString(d);
    return out;
}

// A pattern that matches the secret however it was written: each character as itself, percent-
// encoded (its UTF-8 bytes; a blank also as the "+" of a form), or JSON-escaped ("\/", "\u00XX"),
// in any mix, as encoders differ in what they leave alone.
QRegularExpression formasDoSegredo(const QString &segredo)
{
    QString padrao;
    for (const QChar c : segredo) {
        QStringList formas{QRegularExpression::escape(QString(c)), QStringLiteral("\\\\u") + hexa(c.unicode(), 4)};
        QString porcento;
        for (const char byte : QString(c).toUtf8())
            porcento += u'%' + hexa(uchar(byte), 2);
        formas << porcento;
        if (c == u' ')
            formas << QStringLiteral("\\+");
        if (c == u'/')
            formas << QStringLiteral("\\\\/");
        padrao += QStringLiteral("(?:") + formas.join(u'|') + u')';
    }
    return QRegularExpression(padrao);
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
            out.replace(formasDoSegredo(segredo), oculto);
    return out;
}

} // namespace norda::monitoring
