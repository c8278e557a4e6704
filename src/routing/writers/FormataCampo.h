#pragma once

#include <QString>

namespace norda::routing::writers {

// Kind of a fixed-width field: "A" alphanumeric (blanks appended), "N" numeric (zeros prepended).
enum class Campo { A, N };

// The value without blanks at both ends, padded to the width by its kind and cut to its first
// width characters (a long number keeps its leading digits). Widths count characters, so a
// character outside the code page still takes one place.
QString formataCampo(const QString &value, Campo kind, int width);

} // namespace norda::routing::writers
