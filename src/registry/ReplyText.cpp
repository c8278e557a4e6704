/*
 * Plain-text helpers for reading replies. FindString is a case-sensitive contains, GetValueTag
 * slices text between literal tags, and decodificaHtml scans for '&' ... ';' references and looks
 * each up through resolve in a lazily built table of entity names.
 */
#include "ReplyText.h"

#include <QHash>
#include <array>

namespace norda::registry {

bool FindString(const QString &sub, const QString &text)
{
    return text.contains(sub, Qt::CaseSensitive);
}

// Open and close are searched independently from the start. For "<a>x</a>", from is 3 and end is
// 4, giving "x"; a close that appears before the open gives empty.
QString GetValueTag(const QString &tag, const QString &xml)
{
    const QString open = u'<' + tag + u'>';
    const QString close = QStringLiteral("</") + tag + u'>';
    const qsizetype start = xml.indexOf(open);
    const qsizetype end = xml.indexOf(close);
    if (start < 0 || end < 0)
        return {};
    const qsizetype from = start + open.size();
    return end > from ? xml.mid(from, end - from) : QString();
}

namespace {

// Named entities: the XML five and the Latin-1 set (code points 160 to 255, in order).
const QHash<QString, char32_t> &entities()
{
    // A function-local static, so the table is built once, on first use.
    static const QHash<QString, char32_t> table = [] {
        static constexpr std::array<const char *, 96> latin1{
            "nbsp", "iexcl", "cent", "pound", "curren", "yen", "brvbar", "sect", "uml", "copy", "ordf", "laquo",
            "not", "shy", "reg", "macr", "deg", "plusmn", "sup2", "sup3", "acute", "micro", "para", "middot",
            "cedil", "sup1", "ordm", "raquo", "frac14", "frac12", "frac34", "iquest", "Agrave", "Aacute", "Acirc",
            "Atilde", "Auml", "Aring", "AElig", "Ccedil", "Egrave", "Eacute", "Ecirc", "Euml", "Igrave", "Iacute",
            "Icirc", "Iuml", "ETH", "Ntilde", "Ograve", "Oacute", "Ocirc", "Otilde", "Ouml", "times", "Oslash",
            "Ugrave", "Uacute", "Ucirc", "Uuml", "Yacute", "THORN", "szlig", "agrave", "aacute", "acirc", "atilde",
            "auml", "aring", "aelig", "ccedil", "egrave", "eacute", "ecirc", "euml", "igrave", "iacute", "icirc",
            "iuml", "eth", "ntilde", "ograve", "oacute", "ocirc", "otilde", "ouml", "divide", "oslash", "ugrave",
            "uacute", "ucirc", "uuml", "yacute", "thorn", "yuml"};
        QHash<QString, char32_t> t{{"amp", U'&'}, {"lt", U'<'}, {"gt", U'>'}, {"quot", U'"'}, {"apos", U'\''}};
        for (std::size_t i = 0; i < latin1.size(); ++i)
            t.insert(QString::fromLatin1(latin1[i]), char32_t(160 + i));
        return t;
    }();
    return table;
}

// The character a reference body ("#205", "#xCD", "amp") stands for; 0 when none.
char32_t resolve(QStringView body)
{
    if (body.startsWith(u'#')) {
        bool ok = false;
        const bool hex = body.size() > 1 && (body.at(1) == u'x' || body.at(1) == u'X');
        const uint code = body.mid(hex ? 2 : 1).toUInt(&ok, hex ? 16 : 10);
        // Zero, surrogates and values above 0x10FFFF resolve to 0. A bare "#x" with no digits
        // fails toUInt and also gives 0.
        return ok && code > 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF) ? char32_t(code) : 0;
    }
    // The lookup is case-sensitive: "Iacute" and "iacute" are different characters.
    return entities().value(body.toString(), 0);
}

} // namespace

QString decodificaHtml(const QString &text)
{
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype amp = text.indexOf(u'&', i);
        if (amp < 0) {
            out += QStringView(text).mid(i);
            break;
        }
        out += QStringView(text).mid(i, amp - i);
        const qsizetype semi = text.indexOf(u';', amp + 1);
        // The reference body must be 1 to 9 characters. In "&amp;", amp is 0 and semi is 4, so the
        // body is "amp".
        const char32_t c = semi > amp + 1 && semi - amp <= 10 ? resolve(QStringView(text).mid(amp + 1, semi - amp - 1)) : 0;
        if (c == 0) {
            out += u'&';
            // Only the '&' is consumed, so the text after an unknown reference is copied as
            // written.
            i = amp + 1;
            continue;
        }
        // fromUcs4 writes a surrogate pair for code points above 0xFFFF.
        out += QString::fromUcs4(&c, 1);
        i = semi + 1;
    }
    return out;
}

} // namespace norda::registry
