/*
 * Formats dates and numbers using the settings of the single shared instance that current()
 * returns. readPicture parses a picture into its prefix, suffix, grouping and digit counts. The
 * double overload rounds with std::round and prints fixed text, while the text overload rounds
 * digit by digit in roundedDecimal. Both hand the fixed text to laidOut, which trims zeros, pads,
 * groups and adds the sign.
 */
#include "FormatSettings.h"

#include <algorithm>
#include <cmath>

namespace norda {

FormatSettings &FormatSettings::current()
{
    // The function-local static is created on the first call; any change made to it is seen by
    // every later caller.
    static FormatSettings settings;
    return settings;
}

QString FormatSettings::formatDate(const QDate &date) const
{
    return date.isValid() ? date.toString(shortDateFormat) : QString();
}

QString FormatSettings::formatDateTime(const QDateTime &dateTime) const
{
    if (!dateTime.isValid())
        return {};
    const QString date = formatDate(dateTime.date());
    // A value at exactly 00:00:00 prints only the date; any other time adds the time in
    // longTimeFormat.
    return dateTime.time() == QTime(0, 0) ? date : date + u' ' + dateTime.time().toString(longTimeFormat);
}

QString FormatSettings::formatNumber(double value) const
{
    QString text = QString::number(value, 'g', 15);
    // An exponent form falls back to six fixed places. 1e20 becomes
    // "100000000000000000000,000000", and 1e-7 becomes "0,000000".
    if (text.contains(u'e'))
        text = QString::number(value, 'f', 6);
    return text.replace(u'.', decimalSeparator);
}

namespace {

// A number picture read once: what surrounds the digits and how many digits it shows.
struct Picture {
    QString prefix;
    QString suffix;
    bool grouping = false;
    int minInt = 0;
    int maxFrac = 0;
    int minFrac = 0;
};

Picture readPicture(const QString &picture)
{
    auto isDigitChar = [](QChar c) { return c == u'#' || c == u'0' || c == u',' || c == u'.'; };
    qsizetype start = 0;
    // The scan stops at the first '#' or '0' and then steps back over any commas just before it.
    // For "Total:,0" this gives the prefix "Total:", the digits ",0" and grouping on.
    while (start < picture.size() && picture[start] != u'#' && picture[start] != u'0')
        ++start;
    while (start > 0 && picture[start - 1] == u',')
        --start;
    qsizetype end = start;
    while (end < picture.size() && isDigitChar(picture[end]))
        ++end;
    const QString digits = picture.mid(start, end - start);
    const qsizetype point = digits.indexOf(u'.');
    const QString intPart = point < 0 ? digits : digits.left(point);
    const QString fracPart = point < 0 ? QString() : digits.mid(point + 1);
    // Zeros before the point set minInt, all digits after it set maxFrac, and zeros after it set
    // minFrac. For example "#,##0.0#" gives grouping on, minInt 1, maxFrac 2 and minFrac 1.
    return {picture.left(start), picture.mid(end), intPart.contains(u','), int(intPart.count(u'0')),
            int(fracPart.count(u'0') + fracPart.count(u'#')), int(fracPart.count(u'0'))};
}

// Plain decimal digits without sign ("1234.5") rounded half away from zero to places digits after
// the point, as "whole.frac" ("1234.50"; no point when places is 0).
QString roundedDecimal(const QString &unsignedText, int places)
{
    const qsizetype point = unsignedText.indexOf(u'.');
    QString digits = point < 0 ? unsignedText : unsignedText.left(point);
    QString frac = point < 0 ? QString() : unsignedText.mid(point + 1);
    // Only the first dropped digit decides the rounding. "1234.565" at 2 places rounds up to
    // "1234.57". For "9.99" at 1 place, the carry runs through "99" to "00" and prepends 1, giving
    // "10.0".
    const bool roundUp = frac.size() > places && frac[places] >= u'5';
    frac = frac.left(places).leftJustified(places, u'0');
    digits += frac;
    for (qsizetype i = digits.size() - 1; roundUp && i >= 0; --i) {
        if (digits[i] != u'9') {
            digits[i] = QChar(digits[i].unicode() + 1);
            break;
        }
        digits[i] = u'0';
        if (i == 0)
            digits.prepend(u'1');
    }
    // whole is taken after the carry, because a prepended 1 makes the digits one longer.
    const qsizetype whole = digits.size() - places;
    return places > 0 ? digits.left(whole) + u'.' + digits.mid(whole) : digits;
}

// The fixed text ("1234.50") laid out by the picture: zeros, grouping, separators, sign.
QString laidOut(const FormatSettings &formats, const Picture &p, const QString &fixed, bool negative)
{
    QString whole = fixed.section(u'.', 0, 0);
    QString frac = p.maxFrac > 0 ? fixed.section(u'.', 1, 1) : QString();
    // Trailing zeros are dropped, but never below the required fractional digits.
    while (frac.size() > p.minFrac && frac.endsWith(u'0'))
        frac.chop(1);
    // A lone "0" is dropped when the picture requires no integer digit. For example "#.00" with
    // 0.5 gives ",50".
    if (whole == u"0" && p.minInt == 0)
        whole.clear();
    while (whole.size() < p.minInt)
        whole.prepend(u'0');
    if (p.grouping) {
        // Separators are inserted from the right: "1234567" becomes "1.234.567".
        for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
            whole.insert(i, formats.thousandSeparator);
    }
    QString text = whole;
    if (!frac.isEmpty())
        text += formats.decimalSeparator + frac;
    // A picture such as "#" with the value 0 would print nothing, so "0" is written instead.
    if (text.isEmpty())
        text = QStringLiteral("0");
    return p.prefix + (negative ? QStringLiteral("-") : QString()) + text + p.suffix;
}

} // namespace

QString FormatSettings::formatFloat(const QString &picture, double value) const
{
    const Picture p = readPicture(picture);
    const double scale = std::pow(10.0, p.maxFrac);
    // Rounding the magnitude gives half away from zero. The sign is kept only if the rounded value
    // is non-zero, so -0.001 with "0.00" prints "0,00" rather than "-0,00".
    const double rounded = std::round(std::fabs(value) * scale) / scale;
    return laidOut(*this, p, QString::number(rounded, 'f', p.maxFrac), value < 0 && rounded != 0);
}

QString FormatSettings::formatFloat(const QString &picture, const QString &decimal) const
{
    const Picture p = readPicture(picture);
    const bool negative = decimal.startsWith(u'-');
    const QString fixed = roundedDecimal(negative ? decimal.mid(1) : decimal, p.maxFrac);
    // The value counts as zero when the rounded text holds only zeros and a point, which keeps a
    // sign off values such as "-0.004" at two places.
    const bool zero = std::all_of(fixed.cbegin(), fixed.cend(), [](QChar c) { return c == u'0' || c == u'.'; });
    return laidOut(*this, p, fixed, negative && !zero);
}

QString FormatSettings::formatNumber(const QString &decimal) const
{
    QString text = decimal;
    // Zeros are trimmed only after a point, so "100" keeps its zeros. "-0.00" is trimmed to "-0"
    // and then becomes "0".
    if (text.contains(u'.')) {
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    if (text == u"-0")
        text = QStringLiteral("0");
    return text.replace(u'.', decimalSeparator);
}

} // namespace norda
