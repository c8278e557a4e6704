#include "Decimal.h"

#include <QLocale>

#include <charconv>
#include <cmath>

namespace norda::db {

namespace {

// Far from 1 a double overflows or loses its digits, however few they are.
constexpr qsizetype kDoubleRange = 300;

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// "-12.50", "7": digits with an optional sign and fraction, as the server writes numeric values.
bool isPlainDecimal(const QString &text)
{
    qsizetype i = text.startsWith(u'-') ? 1 : 0;
    const qsizetype wholeStart = i;
    while (i < text.size() && isAsciiDigit(text[i]))
        ++i;
    if (i == wholeStart)
        return false;
    if (i == text.size())
        return true;
    if (text[i] != u'.' || i + 1 == text.size())
        return false;
    for (++i; i < text.size(); ++i)
        if (!isAsciiDigit(text[i]))
            return false;
    return true;
}

int significantDigits(const QString &text)
{
    qsizetype first = 0;
    while (first < text.size() && (text[first] == u'-' || text[first] == u'0' || text[first] == u'.'))
        ++first;
    qsizetype last = text.size();
    if (text.contains(u'.'))
        while (last > first && (text[last - 1] == u'0' || text[last - 1] == u'.'))
            --last;
    else
        while (last > first && text[last - 1] == u'0')
            --last;
    int digits = 0;
    for (qsizetype i = first; i < last; ++i)
        digits += isAsciiDigit(text[i]) ? 1 : 0;
    return digits;
}

void registerConversions()
{
    static const bool registered = [] {
        QMetaType::registerConverter<Decimal, double>([](const Decimal &d) { return d.toDouble(); });
        QMetaType::registerConverter<Decimal, float>([](const Decimal &d) { return float(d.toDouble()); });
        QMetaType::registerConverter<Decimal, qlonglong>([](const Decimal &d) { return d.toLongLong(); });
        QMetaType::registerConverter<Decimal, qulonglong>([](const Decimal &d) { return qulonglong(d.toLongLong()); });
        QMetaType::registerConverter<Decimal, int>([](const Decimal &d) { return int(d.toLongLong()); });
        QMetaType::registerConverter<Decimal, uint>([](const Decimal &d) { return uint(d.toLongLong()); });
        QMetaType::registerConverter<Decimal, QString>([](const Decimal &d) { return d.text(); });
        QMetaType::registerConverter<Decimal, QByteArray>([](const Decimal &d) { return d.text().toLatin1(); });
        QMetaType::registerConverter<Decimal, bool>([](const Decimal &d) { return d.toDouble() != 0; });
        return true;
    }();
    Q_UNUSED(registered);
}

// The double of a plain decimal text (isPlainDecimal): correctly rounded, as QLocale::c() reads
// it, without the locale's general parsing (the lists read tens of thousands of these).
double plainDecimalToDouble(const QString &text)
{
    char digits[kDoubleRange];
    for (qsizetype i = 0; i < text.size(); ++i)
        digits[i] = char(text[i].unicode());
    double value = 0;
    std::from_chars(digits, digits + text.size(), value);
    return value;
}

} // namespace

double Decimal::toDouble() const { return QLocale::c().toDouble(m_text); }

qlonglong Decimal::toLongLong() const
{
    bool exact = false;
    const qlonglong whole = m_text.toLongLong(&exact);
    return exact ? whole : qRound64(toDouble());
}

QVariant numericValue(const QString &serverText)
{
    if (!isPlainDecimal(serverText)) {
        if (serverText == u"Infinity" || serverText == u"-Infinity")
            return serverText.startsWith(u'-') ? -qInf() : qInf();
        return QLocale::c().toDouble(serverText);  // NaN
    }
    if (significantDigits(serverText) <= 15 && serverText.size() <= kDoubleRange)
        return plainDecimalToDouble(serverText);
    registerConversions();
    return QVariant::fromValue(Decimal(serverText));
}

QVariant exactValue(QVariant read, QMetaType fieldType)
{
    if (fieldType.id() == QMetaType::Double && read.typeId() == QMetaType::QString && !read.isNull())
        return numericValue(read.toString());
    return read;
}

bool isDecimal(const QVariant &value) { return value.metaType() == QMetaType::fromType<Decimal>(); }

QString decimalText(const QVariant &value)
{
    if (value.isNull())
        return {};
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
        return value.toString();
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        if (!std::isfinite(d))
            return {};
        QString text = QString::number(d, 'f', QLocale::FloatingPointShortest);
        return text == u"-0" ? QStringLiteral("0") : text;
    }
    default:
        return isDecimal(value) ? value.value<Decimal>().text() : QString();
    }
}

} // namespace norda::db
