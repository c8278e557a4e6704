#pragma once

#include <QString>

namespace norda::routing {

// Fixed-width fields of the planners' files. Both pad the text with `pad` until it is at least
// `width` long (completaEsquerda in front, completaDireita behind) and then keep its first `width`
// characters, so a longer text is cut and keeps its beginning. Control characters become blanks and
// characters are counted as written (one Windows-1252 byte each): see writers::ajustaLargura.
QString completaEsquerda(const QString &text, int width, const QString &pad);
QString completaDireita(const QString &text, int width, const QString &pad);

} // namespace norda::routing
