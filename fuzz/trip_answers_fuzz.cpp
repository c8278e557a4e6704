// Feeds arbitrary answers (a status and a body) to the request frame's reading as the trip steps of
// the three services use it: a Trafegus registration (2xx and its id field, its error list), a
// Pathfind release check (the "status" text) and a Ravex billed-trip send ("success" and "data", else
// "id"). A reading is a success with a positive id where one is due, a refusal with its text, or an
// error; never two of these, never a crash.

#include "monitoring/LeituraResposta.h"

#include <QJsonDocument>
#include <cstdint>
#include <cstdlib>

using namespace norda::monitoring;

namespace {

void confere(const LeituraResposta &l, bool exigeId)
{
    if (l.sucesso && (l.erro || l.detalhe.has_value()))
        std::abort();
    if (l.sucesso && exigeId && l.id <= 0)
        std::abort();
    if (!l.sucesso && !l.erro && !l.detalhe.has_value())
        std::abort();
    // An answer whose outcome is unknown is never a success.
    if (l.sucesso && l.incerto)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    RespostaPasso resposta;
    resposta.respondeu = (data[0] & 1) != 0;
    resposta.status = 100 + (data[1] % 5) * 100 + (data[0] >> 1) % 30;
    const QByteArray corpo(reinterpret_cast<const char *>(data + 2), qsizetype(size - 2));
    resposta.texto = QString::fromUtf8(corpo);
    resposta.json = QJsonDocument::fromJson(resposta.texto.toUtf8()).isObject();

    RequestStep trafegus;
    trafegus.campoId = QStringLiteral("codigo_veiculo");
    trafegus.detalheRecusa = [](const RespostaPasso &r) { return erroTrafegus(r, true); };
    confere(leResposta(resposta, trafegus, QStringLiteral("T")), true);

    RequestStep pathfind;
    pathfind.exigeId = false;
    pathfind.teste = [](const RespostaPasso &r) { return statusPathfind(r) == QStringLiteral("DONE"); };
    pathfind.detalheRecusa = &statusPathfind;
    confere(leResposta(resposta, pathfind, QStringLiteral("P")), false);

    RequestStep ravex;
    ravex.campoIdAlternativo = QStringLiteral("id");
    confere(leResposta(resposta, ravex, QStringLiteral("X")), true);
    return 0;
}
