#pragma once

#include <QString>

namespace norda::registry {

// A postal code of digits as people write it: "01310100" -> "01310-100"; shorter texts stay as
// they are.
inline QString cepComHifen(const QString &cep)
{
    return cep.size() > 5 ? cep.left(5) + u'-' + cep.mid(5) : cep;
}

} // namespace norda::registry
