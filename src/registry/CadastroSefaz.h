#pragma once

#include "HttpExchange.h"
#include "TXMLCadastro.h"

#include <QList>
#include <functional>
#include <memory>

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

    CadastroSefaz();
    ~CadastroSefaz();

    static constexpr int readTimeoutMs = 12000;
    static constexpr int maxCachedLength = 4000;

    // Receives each progress text (the single query window shows it and repaints).
    std::function<void(const QString &)> onProgress;

    // A taxpayer number in a state: what the document manager is asked about.
    struct Documento {
        QString documento;
        QString uf;
    };
    // Asks the document manager about every distinct document of the list that has no reply of the
    // day in the cache, each once, up to the company's edoc_consultas_simultaneas at a time.
    // Replies that are verdicts go to the cache as they arrive. Until encerraConsultas(), the
    // settings, the cached replies and every answer of the run are kept, and ConsultaCadastro of
    // this object uses them instead of reading or asking again. Returns false when
    // cancelaConsultas() stopped it: nothing more was sent, what was in flight was dropped, the
    // verdicts received stay in the cache.
    bool antecipaConsultas(const QList<Documento> &documentos);
    void cancelaConsultas();
    void encerraConsultas();
    // Progress of antecipaConsultas: answers received of the documents asked about.
    std::function<void(int feitas, int total)> onConsultas;
    // Whether the last ConsultaCadastro found the document manager unreachable (no HTTP answer).
    bool semResposta() const { return m_semResposta; }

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
    QString leResposta(const HttpResponse &response);

    struct Rodada;  // what antecipaConsultas keeps for the run
    std::unique_ptr<Rodada> m_rodada;
    class EnvioSimultaneo *m_envio = nullptr;
    bool m_semResposta = false;
};

} // namespace norda::registry
