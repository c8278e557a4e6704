#include "TextHelpers.h"

#include <string_view>

namespace norda {

namespace {

// Accented letters and their plain replacements, in the order they are applied; a capital stays a
// capital. Letters not listed (ê, Ê, î, û, ...) stay as they are.
constexpr char16_t kAccented[] = u"áàãâäÁÀÃÂÄéèÉÈíìÍÌóòöõôÓÒÖÕÔúùüÚÙÜçÇñÑ";
constexpr char16_t kPlain[] = u"aaaaaAAAAAeeEEiiIIoooooOOOOOuuuUUUcCnN";

// Characters removed on request. The full stop, hyphen, slash, apostrophe and blank stay.
constexpr char16_t kSpecials[] = u"<>!@#$%¨&*()_+={}[]?;:,|*\"~^´`¨æÆø£Øƒªº¿®½¼ßµþýÝ";

static_assert(sizeof(kAccented) == sizeof(kPlain));
static_assert(sizeof(kAccented) / sizeof(char16_t) - 1 == 38);
static_assert(sizeof(kSpecials) / sizeof(char16_t) - 1 == 48);

} // namespace

QString soNumeros(const QString &text)
{
    QString out;
    for (QChar c : text)
        if (c >= u'0' && c <= u'9')
            out += c;
    return out;
}

QString removeAcentos(const QString &text, bool removeSpecials)
{
    // One pass: a plain replacement is never accented nor special, so the order of the lists does
    // not change the result.
    if (text.isEmpty())
        return text;
    const std::u16string_view acentuadas(kAccented), especiais(kSpecials);
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const size_t acento = acentuadas.find(c.unicode());
        if (acento != std::u16string_view::npos)
            c = QChar(kPlain[acento]);
        else if (removeSpecials && especiais.find(c.unicode()) != std::u16string_view::npos)
            continue;
        out += c;
    }
    return out;
}

QString espacos(int count) { return count > 0 ? QString(count, u' ') : QString(); }

QString primeirosCaracteres(const QString &text, int count)
{
    qsizetype end = 0;
    for (int n = 0; n < count && end < text.size(); ++n)
        end += text.at(end).isHighSurrogate() && end + 1 < text.size() && text.at(end + 1).isLowSurrogate() ? 2 : 1;
    return text.left(end);
}

QString trocaCaractere(const QString &text, QChar character, QChar replacement)
{
    QString out = text;
    return out.replace(character, replacement);
}

QVariant nvlVariant(const QVariant &value, const QVariant &fallback)
{
    return value.isNull() ? fallback : value;
}

QString substituiTexto(const QString &text, const QString &searched, const QString &replacement)
{
    if (searched.isEmpty())
        return text;
    QString out;
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(searched); at >= 0; at = text.indexOf(searched, from)) {
        out += QStringView(text).mid(from, at - from);
        out += replacement;
        from = at + searched.size();
    }
    out += QStringView(text).mid(from);
    return out;
}

} // namespace norda
