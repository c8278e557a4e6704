#include "FormatSettings.h"

#include <cmath>

namespace norda {

FormatSettings &FormatSettings::current()
{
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
    return dateTime.time() == QTime(0, 0) ? date : date + u' ' + dateTime.time().toString(longTimeFormat);
}

QString FormatSettings::formatNumber(double value) const
{
    QString text = QString::number(value, 'g', 15);
    if (text.contains(u'e'))
        text = QString::number(value, 'f', 6);
    return text.replace(u'.', decimalSeparator);
}

QString FormatSettings::formatFloat(const QString &picture, double value) const
{
    auto isDigitChar = [](QChar c) { return c == u'#' || c == u'0' || c == u',' || c == u'.'; };
    qsizetype start = 0;
    while (start < picture.size() && picture[start] != u'#' && picture[start] != u'0')
        ++start;
    while (start > 0 && picture[start - 1] == u',')
        --start;
    qsizetype end = start;
    while (end < picture.size() && isDigitChar(picture[end]))
        ++end;
    const QString prefix = picture.left(start);
    const QString suffix = picture.mid(end);
    const QString digits = picture.mid(start, end - start);

    const qsizetype point = digits.indexOf(u'.');
    const QString intPart = point < 0 ? digits : digits.left(point);
    const QString fracPart = point < 0 ? QString() : digits.mid(point + 1);
    const bool grouping = intPart.contains(u',');
    const int minInt = int(intPart.count(u'0'));
    const int maxFrac = int(fracPart.count(u'0') + fracPart.count(u'#'));
    const int minFrac = int(fracPart.count(u'0'));

    const double scale = std::pow(10.0, maxFrac);
    const double rounded = std::round(std::fabs(value) * scale) / scale;
    QString fixed = QString::number(rounded, 'f', maxFrac);
    QString whole = fixed.section(u'.', 0, 0);
    QString frac = maxFrac > 0 ? fixed.section(u'.', 1, 1) : QString();
    while (frac.size() > minFrac && frac.endsWith(u'0'))
        frac.chop(1);
    if (whole == u"0" && minInt == 0)
        whole.clear();
    while (whole.size() < minInt)
        whole.prepend(u'0');
    if (grouping) {
        for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
            whole.insert(i, thousandSeparator);
    }
    QString text = whole;
    if (!frac.isEmpty())
        text += decimalSeparator + frac;
    if (text.isEmpty())
        text = QStringLiteral("0");
    const bool negative = value < 0 && rounded != 0;
    return prefix + (negative ? QStringLiteral("-") : QString()) + text + suffix;
}

} // namespace norda
