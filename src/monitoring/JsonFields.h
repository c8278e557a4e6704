#pragma once

#include <QString>

namespace norda::monitoring {

// The value of the first member named campo (trimmed, case ignored) in a JSON object text, in
// document order: members holding an object are searched inside, members holding an array are
// searched in their first element when it is an object, and never match themselves. Strings come
// back unchanged, numbers as written, booleans as "true"/"false". Every character outside 7-bit
// ASCII reads as "?". Empty text when the text is not a JSON object or nothing matches.
QString getCamposJsonString(const QString &json, const QString &campo);

} // namespace norda::monitoring
