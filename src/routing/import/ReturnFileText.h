#pragma once

#include <QByteArray>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace norda::routing::import {

// What the return file readers share: lines, fields and numbers as the planners write them.

// The lines of a Windows-1252 text, ended by CR LF or LF; an end of line at the end of the text
// starts no further line. A NUL byte makes it no text: ReturnFileError names its line.
QStringList returnFileLines(const QByteArray &bytes);

// The field without the blanks and control characters around it.
QStringView trimmedField(QStringView field);

// A decimal number with "." as separator: optional sign, digits, fraction, exponent. None for any
// other text (a blank one included) and for a number too large to hold.
std::optional<double> decimalNumber(QStringView text);

// An order number: a decimal number (as decimalNumber reads it) that is whole and fits an order
// key. None for any other text, so that "200510.5" is never taken for order 200510.
std::optional<double> orderNumber(QStringView text);

} // namespace norda::routing::import
