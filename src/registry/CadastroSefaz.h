#pragma once

#include "TXMLCadastro.h"

#include <functional>

namespace norda::registry {

// The registration query through the company's NF-e document manager (no widgets): the reply
// cache of one day, the request, and the reading of the reply.
class CadastroSefaz {
public:
    // Outcomes of ConsultaCNPJ.
    enum Resultado {
        Isento = -1,      // not registered as a taxpayer in the state (status 259 or 264)
        Habilitado = 0,
        Bloqueado = 1,
        UFSemWebservice = 2,
        NaoConsultado = 9  // the query failed, or its reply judged no registration
    };

    static constexpr int readTimeoutMs = 12000;
    static constexpr int maxCachedLength = 4000;

    // Receives each progress text (the single query window shows it and repaints).
    std::function<void(const QString &)> onProgress;

    // Empties every field of XMLCadastro.
    void Inicializa();
    // One query of a taxpayer number in a state; fills XMLCadastro and returns a Resultado.
    int ConsultaCNPJ(double codigoEmpresa, const QString &cnpj, const QString &uf);
    // Asks the document manager, or the cache, and reads the reply. A failure leaves
    // SituacaoRetorno empty and the reason in MotivoRetorno.
    void ConsultaCadastro(const QString &documento, const QString &uf, TXMLCadastro &reply);

    TXMLCadastro XMLCadastro;

private:
    void progress(const QString &text) const;
    int registrationsOutcome(const QString &cnpj);
};

} // namespace norda::registry
