/*
 * Turns the server's numeric text into values that lose no digits, and does exact arithmetic on
 * such texts. numericValue keeps plain texts of at most 15 significant digits as doubles and wraps
 * the rest in Decimal, whose QMetaType converters are registered on first use so that a QVariant
 * holding one converts like a number. exactValue applies this to text values of double-typed
 * columns. Arithmetic and comparison go through aligned, which pads two numbers to one shape so
 * both become digit-by-digit work.
 */
#include "Decimal.h"

#include <QLocale>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace norda::db {

namespace {

// Far from 1 a double overflows or loses its digits, however few they are.
constexpr qsizetype kDoubleRange = 300;

bool isAsciiDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// "-12.50", "7": digits with an optional sign and fraction, as the server writes numeric values.
bool isPlainDecimal(const QString &text)
{
    // Only "-" is accepted as a sign, a whole digit is required and a point must be followed by
    // digits: "-12.50" and "7" pass, ".5", "5." and "+1" fail.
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
    // Leading sign, zeros and point are not significant: "-0.00120" starts at the 1.
    while (first < text.size() && (text[first] == u'-' || text[first] == u'0' || text[first] == u'.'))
        ++first;
    qsizetype last = text.size();
    if (text.contains(u'.'))
        while (last > first && (text[last - 1] == u'0' || text[last - 1] == u'.'))
            --last;
    else
        while (last > first && text[last - 1] == u'0')
            --last;
    // Only digits between first and last count, the point excluded: "10.01" gives 4, "1200" gives
    // 2, "-0.00120" gives 2.
    int digits = 0;
    for (qsizetype i = first; i < last; ++i)
        digits += isAsciiDigit(text[i]) ? 1 : 0;
    return digits;
}

// A plain decimal text's sign and digits (whole then fraction, without the point), padded so
// that two numbers' digits line up.
struct AlignedDigits {
    bool negative = false;
    QString digits;
};

struct AlignedPair {
    AlignedDigits left;
    AlignedDigits right;
    qsizetype fractionLength = 0;
};

// Example: "-1.5" and "12.25" split into wholes "1"/"12" and fractions "5"/"25", padded to "0150"
// and "1225" with fractionLength 2; equal-length digit strings then compare as the numbers do.
AlignedPair aligned(const QString &left, const QString &right)
{
    struct Parts {
        bool negative;
        QString whole;
        QString fraction;
    };
    const auto split = [](const QString &text) {
        const bool negative = text.startsWith(u'-');
        const QString unsignedText = negative ? text.mid(1) : text;
        const qsizetype point = unsignedText.indexOf(u'.');
        return Parts{negative, point < 0 ? unsignedText : unsignedText.left(point),
                     point < 0 ? QString() : unsignedText.mid(point + 1)};
    };
    const Parts l = split(left);
    const Parts r = split(right);
    const qsizetype whole = std::max(l.whole.size(), r.whole.size());
    const qsizetype fraction = std::max(l.fraction.size(), r.fraction.size());
    const auto pad = [&](const Parts &p) {
        return AlignedDigits{p.negative, p.whole.rightJustified(whole, u'0') + p.fraction.leftJustified(fraction, u'0')};
    };
    return {pad(l), pad(r), fraction};
}

bool isZero(const QString &digits)
{
    return std::all_of(digits.begin(), digits.end(), [](QChar c) { return c == u'0'; });
}

// Digits of two magnitudes of one length: a + b, or a - b when a >= b; a carry widens the result.
QString addMagnitudes(const QString &a, const QString &b, bool subtract)
{
    // Digits run from the right; a column below 0 borrows (carry -1) and above 9 carries 1.
    // Example: "100" minus "010" gives 0, then 9 with a borrow, then 0: "090".
    QString result(a.size(), u'0');
    int carry = 0;
    for (qsizetype i = a.size() - 1; i >= 0; --i) {
        int digit = a[i].unicode() - u'0' + (subtract ? -1 : 1) * (b[i].unicode() - u'0') + carry;
        carry = digit < 0 ? -1 : digit > 9 ? 1 : 0;
        digit -= carry * 10;
        result[i] = QChar(u'0' + digit);
    }
    return carry > 0 ? QStringLiteral("1") + result : result;
}

void registerConversions()
{
    // A function-local static runs its initializer once, so the converters are registered a single
    // time however often numericValue calls this.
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
    // The caller keeps the text within kDoubleRange characters, the size of this buffer; the text
    // is ASCII, so each character copies to one char.
    char digits[kDoubleRange];
    for (qsizetype i = 0; i < text.size(); ++i)
        digits[i] = char(text[i].unicode());
    double value = 0;
    std::from_chars(digits, digits + text.size(), value);
    return value;
}

} // namespace

// QLocale::c() reads the point as the decimal separator whatever the user's locale.
double Decimal::toDouble() const { return QLocale::c().toDouble(m_text); }

qlonglong Decimal::toLongLong() const
{
    bool exact = false;
    // toLongLong fails on a fraction or an integer beyond 64 bits, so "12.5" and a twenty-digit
    // integer take the double path below; "12.5" rounds to 13.
    const qlonglong whole = m_text.toLongLong(&exact);
    if (exact)
        return whole;
    // Beyond 64 bits the nearest it can hold (a double of that size has no integer to round to).
    constexpr double kLimit = 9223372036854775808.0;  // 2^63
    const double value = toDouble();
    if (value >= kLimit)
        return std::numeric_limits<qlonglong>::max();
    if (value <= -kLimit)
        return std::numeric_limits<qlonglong>::min();
    return qRound64(value);
}

QVariant numericValue(const QString &serverText)
{
    if (!isPlainDecimal(serverText)) {
        if (serverText == u"Infinity" || serverText == u"-Infinity")
            return serverText.startsWith(u'-') ? -qInf() : qInf();
        return QLocale::c().toDouble(serverText);  // NaN
    }
    // Example: "12345.6789" (9 significant digits) becomes a double; "0.1234567890123456" (16)
    // becomes a Decimal, as does any text longer than the buffer.
    if (significantDigits(serverText) <= 15 && serverText.size() <= kDoubleRange)
        return plainDecimalToDouble(serverText);
    // Registered before the first Decimal enters a QVariant, so its conversions work from then on.
    registerConversions();
    return QVariant::fromValue(Decimal(serverText));
}

QVariant exactValue(QVariant read, QMetaType fieldType)
{
    // Only a non-null text in a column the driver types as double is converted; nulls, integers,
    // dates and values already numeric pass unchanged.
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
        // 'f' with FloatingPointShortest gives the shortest digits that read back to the same
        // double, without exponent: 1e-6 gives "0.000001"; -0.0 would print "-0" and is made "0".
        QString text = QString::number(d, 'f', QLocale::FloatingPointShortest);
        return text == u"-0" ? QStringLiteral("0") : text;
    }
    default:
        return isDecimal(value) ? value.value<Decimal>().text() : QString();
    }
}

QString addDecimalTexts(const QString &left, const QString &right)
{
    // Example: "0.10" + "-1" aligns to "010" and "100" with fraction 2; signs differ and "010" <
    // "100", so they swap, 100 - 010 gives "090", and the result is "-0.90".
    auto [a, b, fraction] = aligned(left, right);
    if (a.negative != b.negative && a.digits < b.digits)
        std::swap(a, b);  // the larger magnitude first, so that it gives the sign
    const QString digits = addMagnitudes(a.digits, b.digits, a.negative != b.negative);
    const qsizetype wholeLength = digits.size() - fraction;
    qsizetype firstWhole = 0;
    // Leading zeros go, but one digit always stays before the point, so "090" with a 2-digit
    // fraction keeps its "0".
    while (firstWhole < wholeLength - 1 && digits[firstWhole] == u'0')
        ++firstWhole;
    // A zero result takes no sign: "-1" + "1" gives "0", not "-0".
    QString text = a.negative && !isZero(digits) ? QStringLiteral("-") : QString();
    text += digits.mid(firstWhole, wholeLength - firstWhole);
    if (fraction > 0)
        text += u'.' + digits.right(fraction);
    return text;
}

int compareDecimalTexts(const QString &left, const QString &right)
{
    const auto [a, b, fraction] = aligned(left, right);
    // A negative zero counts as zero, so "-0.0" equals "0".
    const bool aNegative = a.negative && !isZero(a.digits);
    const bool bNegative = b.negative && !isZero(b.digits);
    if (aNegative != bNegative)
        return aNegative ? -1 : 1;
    // With equal signs the padded digits compare as numbers; for two negatives the larger
    // magnitude is the smaller value, hence the flip.
    const int magnitude = QString::compare(a.digits, b.digits);
    return aNegative ? -magnitude : magnitude;
}

} // namespace norda::db
