/*
 * Finds the first member with a given name in a JSON object text, in the order the text lists its
 * members. getCamposJsonString reduces the text to ASCII, has Qt check that it parses as an
 * object, and only then lets Walker scan the raw bytes. Walker moves one shared index through the
 * text and assumes the JSON is valid, so it steps over ':', '}' and ']' without checking them. For
 * {"a":{"id":1},"id":2} and campo "id", the result is "1", because a nested object is searched
 * before its later siblings.
 */
#include "JsonFields.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <optional>

namespace norda::monitoring {
namespace {

// Walks a text already known to be a valid JSON object, member by member in document order
// (QJsonObject keeps its members sorted by name, which would change which match is first).
class Walker {
public:
    Walker(const QByteArray &text, const QString &campo) : s(text), campo(campo) {}

    std::optional<QString> searchObject()
    {
        // The caller has already put i on the opening brace.
        ++i;  // '{'
        ws();
        if (at() == '}') {
            ++i;
            return std::nullopt;
        }
        for (;;) {
            ws();
            const QString key = decode(token());
            ws();
            ++i;  // ':'
            ws();
            // A member that holds an object or an array is searched inside and never compared with
            // its own key.
            if (at() == '{') {
                if (auto found = searchObject())
                    return found;
            } else if (at() == '[') {
                if (auto found = searchArray())
                    return found;
            } else {
                const QByteArray raw = token();
                if (key.trimmed().compare(campo, Qt::CaseInsensitive) == 0)
                    return scalarText(raw);
            }
            ws();
            if (at() == ',') {
                ++i;
                continue;
            }
            ++i;  // '}'
            return std::nullopt;
        }
    }

private:
    // Only the first element is searched, and only when it is an object.
    std::optional<QString> searchArray()
    {
        ++i;  // '['
        ws();
        if (at() == ']') {
            ++i;
            return std::nullopt;
        }
        if (at() == '{') {
            if (auto found = searchObject())
                return found;
        } else {
            // A first element that is not an object is skipped like any later element.
            skipValue();
        }
        ws();
        while (at() == ',') {
            ++i;
            ws();
            skipValue();
            ws();
        }
        ++i;  // ']'
        return std::nullopt;
    }

    // Skips one value of any kind. Inside an object, the key is skipped as a value, followed by
    // ':' and the member's value.
    void skipValue()
    {
        const char c = at();
        if (c == '{' || c == '[') {
            const char close = c == '{' ? '}' : ']';
            ++i;
            ws();
            if (at() == close) {
                ++i;
                return;
            }
            for (;;) {
                ws();
                skipValue();
                ws();
                if (c == '{' && at() == ':') {
                    ++i;
                    ws();
                    skipValue();
                    ws();
                }
                if (at() == ',') {
                    ++i;
                    continue;
                }
                ++i;  // close
                return;
            }
        }
        token();
    }

    // A string (with its quotes) or a bare literal, as written.
    QByteArray token()
    {
        const qsizetype start = i;
        if (at() == '"') {
            ++i;
            while (i < s.size() && s.at(i) != '"')
                i += s.at(i) == '\\' ? 2 : 1;
            ++i;
        } else {
            while (i < s.size() && !QByteArrayView(",}] \t\r\n").contains(s.at(i)))
                ++i;
        }
        return s.mid(start, i - start);
    }

    static QString decode(const QByteArray &stringToken)
    {
        // The token is wrapped in brackets because fromJson only reads an array or an object at
        // the top level.
        return QJsonDocument::fromJson('[' + stringToken + ']').array().first().toString();
    }

    static QString scalarText(const QByteArray &raw)
    {
        if (raw.startsWith('"'))
            return decode(raw);
        // JSON null comes back as empty text, the same as no match.
        if (raw == "null")
            return {};
        return QString::fromLatin1(raw);  // numbers as written, true, false
    }

    // Past the end this returns '\0', which matches no delimiter, so every loop stops there.
    char at() const { return i < s.size() ? s.at(i) : '\0'; }
    void ws()
    {
        while (i < s.size() && QByteArrayView(" \t\r\n").contains(s.at(i)))
            ++i;
    }

    const QByteArray &s;
    const QString &campo;
    qsizetype i = 0;
};

} // namespace

QString getCamposJsonString(const QString &json, const QString &campo)
{
    // Each character beyond 7-bit ASCII becomes one "?".
    QByteArray reduced;
    reduced.reserve(json.size());
    for (const QChar c : json)
        if (!c.isLowSurrogate())
            reduced += c.unicode() < 0x80 ? char(c.unicode()) : '?';
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(reduced, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return {};
    qsizetype start = 0;
    // Only whitespace can come before the object's brace, and the walk must start on that brace.
    while (start < reduced.size() && reduced.at(start) != '{')
        ++start;
    reduced.remove(0, start);
    return Walker(reduced, campo).searchObject().value_or(QString());
}

} // namespace norda::monitoring
