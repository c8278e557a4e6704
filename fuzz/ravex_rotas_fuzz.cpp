// Feeds arbitrary bytes to the readers of the Ravex route answers: an answer is either usable,
// with routes that have an id and a finite distance and items with positive order numbers, or
// refused with a reason and no items. Nothing else may happen.

#include "monitoring/RavexRotas.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace norda::monitoring;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const auto rotas = leRotasRavex(bytes);
    if (!rotas.valida() && !rotas.itens.isEmpty())
        std::abort();
    for (const RotaRavex &r : rotas.itens)
        if (r.id.isEmpty() || !std::isfinite(r.distanciaKm))
            std::abort();
    const auto itens = leItensRotaRavex(bytes);
    if (!itens.valida() && !itens.itens.isEmpty())
        std::abort();
    for (const ItemRotaRavex &i : itens.itens)
        if (i.numero <= 0)
            std::abort();
    return 0;
}
