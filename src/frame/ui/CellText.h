#pragma once

#include <QString>
#include <QVariant>

namespace norda::ui {

// True for the numeric value types a query returns (integers, floating numbers, db::Decimal).
bool isNumericValue(const QVariant &value);

// The text a cell shows: numbers by the display format (plain when none; a Decimal digit for digit), dates in the short
// date format (with the time when it is not midnight), anything else as text; null is empty.
QString cellText(const QVariant &value, const QString &displayFormat = {});

// Order of cell values for sorting: nulls first, then numbers, dates and texts by their own kind
// (texts by the user's collation, ignoring case).
// Numbers are compared exactly when either is a db::Decimal.
bool cellLessThan(const QVariant &left, const QVariant &right);

// The sum of cell values: exact (a db::Decimal) when any of them is one, otherwise a double as the
// values' toDouble() add up.
QVariant cellSum(const QVariantList &values);

} // namespace norda::ui
