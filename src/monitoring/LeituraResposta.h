#pragma once

#include "RequestStep.h"

#include <QString>
#include <optional>

namespace norda::monitoring {

// How the request frame reads one answer of a step, apart from any database or window work.
struct LeituraResposta {
    bool erro = false;     // no usable answer: none, a server error, a text that is not a JSON object
    bool sucesso = false;  // the step's (or the service's) success test passed, with its id when one is due
    qint64 id = 0;         // the id returned (0 when the step takes none)
    // A success status whose answer cannot be read, or a success without the id due: the service
    // may have done the work.
    bool incerto = false;
    // On a refusal, the text the step reports; nullopt when the refusal counts as an error.
    std::optional<QString> detalhe;
};

// servico is the monitoring service letter ("T" Trafegus: 2xx and the id field; "X" Ravex: 200 and
// success "true"; a step's own test wins over both).
LeituraResposta leResposta(const RespostaPasso &resposta, const RequestStep &step, const QString &servico);

// The id the answer carries: campoId, else campoIdAlternativo; empty when neither is present.
QString idDaResposta(const QString &texto, const RequestStep &step);

// Trafegus registrations: the reply's "error" member as JSON text (a string as it is); nullopt
// when the member is missing, or is not an array and listaObrigatoria.
std::optional<QString> erroTrafegus(const RespostaPasso &resposta, bool listaObrigatoria);

// The Pathfind API's top-level "status" text; nullopt when the reply has none.
std::optional<QString> statusPathfind(const RespostaPasso &resposta);

} // namespace norda::monitoring
