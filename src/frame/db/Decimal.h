#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <utility>

namespace norda::db {

// A numeric value as the server wrote it ("12345678901234567890123.45"), kept for the values a
// double cannot hold digit for digit. A QVariant holding one converts to double, integers and
// text like a number does; the text and the integers that fit are exact.
class Decimal {
public:
    Decimal() = default;
    explicit Decimal(QString text) : m_text(std::move(text)) {}

    const QString &text() const { return m_text; }
    double toDouble() const;
    // Exact for an integer that fits; otherwise the double rounded, and beyond 64 bits the largest
    // (or smallest) integer.
    qlonglong toLongLong() const;
    friend bool operator==(const Decimal &, const Decimal &) = default;

private:
    QString m_text;
};

// The value of a numeric column from the server's text: a double when its 15 significant digits
// or fewer say it all (every caller's arithmetic and type checks work as before) and it is within
// a double's range, otherwise a Decimal. "NaN" and "Infinity" become doubles.
QVariant numericValue(const QString &serverText);

// A value read by a query with numeric columns as the server's text, made a number; fieldType is
// the column's type as the driver reports it (double for numeric columns). Others pass unchanged.
QVariant exactValue(QVariant read, QMetaType fieldType);

bool isDecimal(const QVariant &value);

// The plain decimal text of a number ("-0.000001", point as separator, no grouping): a Decimal's
// own text, an integer's digits, a double's shortest exact form; empty for anything else.
QString decimalText(const QVariant &value);

// Exact arithmetic on plain decimal texts (decimalText's form): the sum, with the longer of the two
// fractions ("0.10" + "-1" = "-0.90"), and the order (negative, zero or positive as `left` is less
// than, equal to or greater than `right`; "1.50" equals "1.5").
QString addDecimalTexts(const QString &left, const QString &right);
int compareDecimalTexts(const QString &left, const QString &right);

} // namespace norda::db
