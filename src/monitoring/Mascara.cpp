#include "Mascara.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QHash>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>

#include <algorithm>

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

// The ways a JSON, URL or XML writer may spell one character (a UTF-16 pair for characters beyond
// the first plane) besides itself, as patterns.
QStringList escritas(QStringView c, uint codigo)
{
    QString unicode;
    for (const QChar unidade : c)
        unicode += QStringLiteral("\\\\u") + hexa(unidade.unicode(), 4);
    QString porcento;
    for (const char byte : c.toUtf8())
        porcento += u'%' + hexa(uchar(byte), 2);
    QStringList formas{QRegularExpression::escape(c.toString()), unicode, porcento,
                       QStringLiteral("&#0*%1;").arg(codigo), QStringLiteral("&#[xX]0*") + hexa(codigo, 1) + u';'};
    static const QHash<uint, QStringList> curtas{
        {' ', {QStringLiteral("\\+")}},
        {'/', {QStringLiteral("\\\\/")}},
        {'"', {QStringLiteral("\\\\\""), QStringLiteral("&quot;")}},
        {'\\', {QStringLiteral("\\\\\\\\")}},
        {'&', {QStringLiteral("&amp;")}},
        {'<', {QStringLiteral("&lt;")}},
        {'>', {QStringLiteral("&gt;")}},
        {'\'', {QStringLiteral("&apos;")}},
        {'\b', {QStringLiteral("\\\\b")}},
        {'\f', {QStringLiteral("\\\\f")}},
        {'\n', {QStringLiteral("\\\\n")}},
        {'\r', {QStringLiteral("\\\\r")}},
        {'\t', {QStringLiteral("\\\\t")}}};
    formas << curtas.value(codigo);
    return formas;
}

// A pattern that matches the secret however it was written: each character as itself, percent-
// encoded (its UTF-8 bytes; a blank also as the "+" of a form), JSON-escaped ("\/", "\"", "\\",
// "\u00XX") or as an XML/HTML entity, in any mix, as encoders differ in what they leave alone.
QRegularExpression formasDoSegredo(const QString &segredo)
{
    QString padrao;
    for (qsizetype i = 0; i < segredo.size(); ++i) {
        const bool par = segredo.at(i).isHighSurrogate() && i + 1 < segredo.size() && segredo.at(i + 1).isLowSurrogate();
        const QStringView c = QStringView(segredo).mid(i, par ? 2 : 1);
        const uint codigo = par ? QChar::surrogateToUcs4(segredo.at(i), segredo.at(i + 1)) : segredo.at(i).unicode();
        i += par ? 1 : 0;
        padrao += QStringLiteral("(?:") + escritas(c, codigo).join(u'|') + u')';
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
    // The password of an address's user part ("https://user:password@host/", also "https:\/\/" as
    // JSON writers may escape it).
    static const QRegularExpression senhaDoEndereco(
        QStringLiteral("(\\b[A-Za-z][A-Za-z0-9+.-]*:(?://|\\\\/\\\\/)[^/\\\\?#@\\s:]*:)[^/\\\\?#@\\s]+@"));
    out.replace(senhaDoEndereco, QStringLiteral("\\1***@"));
    // The longest first, so that a secret holding a shorter one is hidden whole.
    QStringList porTamanho = segredos;
    std::stable_sort(porTamanho.begin(), porTamanho.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    for (const QString &segredo : std::as_const(porTamanho))
        if (!segredo.isEmpty() && segredo != oculto) {
            const QRegularExpression formas = formasDoSegredo(segredo);
            if (formas.isValid())
                out.replace(formas, oculto);
            else
                out.replace(segredo, oculto);  // not valid UTF-16 (a lone surrogate): as written at least
        }
    return out;
}

} // namespace norda::monitoring
