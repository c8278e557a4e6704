#pragma once

#include "frame/Errors.h"

#include <QString>
#include <functional>

namespace norda::routing::writers {

// Kind of a fixed-width field: "A" alphanumeric (blanks appended), "N" numeric (zeros prepended).
enum class Campo { A, N };

// The text with every character below U+0020 and every one of U+007F..U+009F as a blank: no line
// break or tabulation reaches a record.
QString semControles(const QString &text);

// A field of a semicolon-separated line: control characters as blanks and ";" as ",", so the line
// keeps its field count.
QString campoSeparado(const QString &text);

// The text, control characters blanked, padded with `pad` (in front or behind) until it is at
// least `width` characters long and cut to its first `width` characters. Characters are counted
// as they are written, one byte each in Windows-1252 (a character outside the code page becomes
// one "?"), never in UTF-16 units.
QString ajustaLargura(const QString &text, int width, const QString &pad, bool padNaFrente);

// The value without blanks at both ends, padded to the width by its kind and cut to its first
// width characters (ajustaLargura). Fillers and texts; numbers taken from data go through
// acrescentaNumero.
QString formataCampo(const QString &value, Campo kind, int width);
// The same field appended to a line being built.
void acrescentaCampo(QString &linha, const QString &value, Campo kind, int width);

// A number for a zero-padded field of `width` characters, appended to a line being built: digits
// with at most one decimal point. A longer value may lose decimals only (120.00 in 5 places is
// 120.0); a value with a sign, other characters, or more integer digits than the field holds is
// refused: `recusa` makes the refusal (valorForaDoFormato), only then.
void acrescentaNumero(QString &linha, const QString &value, int width, const std::function<Refusal()> &recusa);

// The refusal of a value that does not fit its field: names the record (such as "pedido 301"),
// the field and the value.
Refusal valorForaDoFormato(const QString &registro, const QString &campo, const QString &valor);

} // namespace norda::routing::writers
