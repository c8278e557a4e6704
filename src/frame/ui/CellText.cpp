#include "CellText.h"

#include "frame/FormatSettings.h"
#include "frame/db/Decimal.h"

#include <QCollator>
#include <QDate>
#include <QDateTime>

#include <algorithm>

namespace norda::ui {

bool isNumericValue(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Double:
    case QMetaType::Float:
        return true;
    default:
        return db::isDecimal(value);
    }
}

QString cellText(const QVariant &value, const QString &displayFormat)
{
    // Null is tested before any type, so a null number shows empty rather than as zero.
    if (value.isNull())
        return {};
    const FormatSettings &formats = FormatSettings::current();
    // Tested before isNumericValue, which is also true for a Decimal, so the formatter receives
    // the Decimal's exact text rather than a double.
    if (db::isDecimal(value))
        return displayFormat.isEmpty() ? formats.formatNumber(db::decimalText(value))
                                       : formats.formatFloat(displayFormat, db::decimalText(value));
    if (isNumericValue(value))
        return displayFormat.isEmpty() ? formats.formatNumber(value.toDouble())
                                       : formats.formatFloat(displayFormat, value.toDouble());
    if (value.typeId() == QMetaType::QDate)
        return formats.formatDate(value.toDate());
    if (value.typeId() == QMetaType::QDateTime)
        return formats.formatDateTime(value.toDateTime());
    return value.toString();
}

namespace {

// Rank of a value's kind, so that values of different kinds still order consistently.
int kindRank(const QVariant &value)
{
    if (value.isNull())
        return 0;
    if (isNumericValue(value))
        return 1;
    if (value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QDateTime)
        return 2;
    return 3;
}

QDateTime asDateTime(const QVariant &value)
{
    // A bare date becomes midnight of its day, so it compares equal to a date-time at midnight of
    // that day and before any later time on it.
    return value.typeId() == QMetaType::QDate ? value.toDate().startOfDay() : value.toDateTime();
}

} // namespace

bool cellLessThan(const QVariant &left, const QVariant &right)
{
    // Kinds are compared first. A null sorts before every number, numbers before dates, and dates
    // before texts, whatever the values.
    const int leftRank = kindRank(left);
    const int rightRank = kindRank(right);
    if (leftRank != rightRank)
        return leftRank < rightRank;
    switch (leftRank) {
    case 0:
        // Two nulls are equal; returning false for both orders keeps the ordering strict, as
        // sorting requires.
        return false;
    case 1:
        if (db::isDecimal(left) || db::isDecimal(right)) {
            const QString leftText = db::decimalText(left);
            const QString rightText = db::decimalText(right);
            // When either side gives an empty decimal text, the pair falls back to comparing
            // doubles below.
            if (!leftText.isEmpty() && !rightText.isEmpty())
                return db::compareDecimalTexts(leftText, rightText) < 0;
        }
        return left.toDouble() < right.toDouble();
    case 2:
        return asDateTime(left) < asDateTime(right);
    default: {
        // Built once on first use and then shared. Numeric mode orders digit runs by value, so
        // "item2" sorts before "item10".
        static const QCollator collator = [] {
            QCollator c;
            c.setCaseSensitivity(Qt::CaseInsensitive);
            c.setNumericMode(true);
            return c;
        }();
        return collator.compare(left.toString(), right.toString()) < 0;
    }
    }
}

QVariant cellSum(const QVariantList &values)
{
    // The exact path is taken only when at least one value is a Decimal. Nulls are skipped there.
    if (std::any_of(values.begin(), values.end(), db::isDecimal)) {
        QString sum = QStringLiteral("0");
        bool exact = true;
        for (const QVariant &value : values) {
            if (value.isNull())
                continue;
            const QString text = db::decimalText(value);
            // Once any value gives an empty text, exact stays false and nothing more is added. The
            // whole list is then summed again as doubles below.
            exact = exact && !text.isEmpty();
            if (exact)
                sum = db::addDecimalTexts(sum, text);
        }
        if (exact)
            return QVariant::fromValue(db::Decimal(sum));
    }
    double sum = 0;
    for (const QVariant &value : values)
        sum += value.toDouble();
    return sum;
}

} // namespace norda::ui
