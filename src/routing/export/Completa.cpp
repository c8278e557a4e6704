#include "Completa.h"

namespace norda::routing {

QString completaEsquerda(const QString &text, int width, const QString &pad)
{
    QString result = text;
    while (!pad.isEmpty() && result.size() < width)
        result.prepend(pad);
    return result.left(width);
}

QString completaDireita(const QString &text, int width, const QString &pad)
{
    QString result = text;
    while (!pad.isEmpty() && result.size() < width)
        result.append(pad);
    return result.left(width);
}

} // namespace norda::routing
