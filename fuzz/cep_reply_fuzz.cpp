// The postal-code service's SOAP reply reader: any envelope gives a result list or NordaError,
// never a crash, a sanitizer report or a value holding NUL.
#include "frame/Errors.h"
#include "registry/IKTXCep.h"

#include <cstdint>
#include <cstdlib>

using namespace norda;
using namespace norda::registry;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray envelope(reinterpret_cast<const char *>(data), qsizetype(size));
    for (const QString &operation : {QStringLiteral("ConsultaCep"), QStringLiteral("ConsultaEndereco")}) {
        try {
            for (const CepStruct &c : IKTXCep::parseResponse(envelope, operation, 200))
                for (const QString *v : {&c.cod_munic, &c.cep, &c.endereco, &c.uf, &c.nome_munic, &c.bairro})
                    if (v->contains(QChar(u'\0')))
                        std::abort();
        } catch (const NordaError &) {
        }
    }
    return 0;
}
