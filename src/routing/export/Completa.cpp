/*
 * Thin wrappers over writers::ajustaLargura, whose last argument puts the padding in front (true)
 * or behind (false).
 */
#include "Completa.h"

#include "routing/writers/FormataCampo.h"

namespace norda::routing {

QString completaEsquerda(const QString &text, int width, const QString &pad)
{
    return writers::ajustaLargura(text, width, pad, true);
}

QString completaDireita(const QString &text, int width, const QString &pad)
{
    return writers::ajustaLargura(text, width, pad, false);
}

} // namespace norda::routing
