#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>
#include <functional>
#include <optional>

namespace norda::monitoring {

struct RespostaPasso;

// One outward request of an operation, described as data; IntegracaoMonitoramento::passo runs it
// through the one request frame.
struct RequestStep {
    // What the step does when the service answers but refuses (status or success test fails, or a
    // success carries no id), and when it fails without a usable answer (no answer, a server error,
    // a text that is not a JSON object, a failed write-back).
    enum class Recusa {
        Aborta,                // red message, then the silent abort
        RetornaFalso,          // red message, result false
        RetornaFalsoSilencioso,  // result false, no message
        NaoEncontrado,         // result true; the caller reads encontrado() as false
    };
    enum class Erro { Aborta, RetornaFalso };

    QString recurso;    // resource name in the console
    QString rotulo;     // label of the failure record
    QString pendente;   // identifier of the failure record
    QString progresso;  // black line before the request
    QByteArray metodo = "POST";
    // Placeholders of the resource path (":id_pedido") and their values; values are percent-encoded.
    QList<QPair<QString, QString>> substituicoes;
    // Appended to the resource URL: a path value (percent-encoded here) or a ready query text.
    QString sufixo;
    QString consulta;
    QJsonObject corpo;
    QJsonArray corpoLista;  // sent instead of corpo when not empty

    QString campoId = QStringLiteral("data");  // reply field holding the new id
    QString campoIdAlternativo;                 // read when campoId is absent
    bool exigeId = true;                        // false: a success carries no id (gravaId gets 0)
    // Replaces the service's success test (status and reply fields) when set.
    std::function<bool(const RespostaPasso &)> teste;
    // The text a refusal reports ("%1" of mensagemRecusa); nullopt turns the refusal into a failure
    // without a usable answer. The response text when unset.
    std::function<std::optional<QString>(const RespostaPasso &)> detalheRecusa;
    std::function<void(qint64 id)> gravaId;     // write-back of the id; runs before the green line
    // Reads a successful reply; a non-empty text says why it is unusable, and the step then fails
    // as without a usable answer.
    std::function<QString(const QByteArray &resposta)> leResposta;
    QString mensagemSucesso;                     // green line; none when empty
    QString mensagemFalha;                       // red line, "%1" is the response text
    QString mensagemRecusa;                      // red line of a refusal; mensagemFalha when empty
    Recusa recusa = Recusa::Aborta;
    Erro erro = Erro::Aborta;

    // Any failure sets vErro (later steps of the operation are skipped).
    bool marcaErro = false;

    // Log row (of kind tipoLog) on success: description and key; nullopt means the id returned. A
    // step whose success is only known after the caller's own work writes its row itself
    // (registraSucesso false).
    int tipoLog = 0;
    bool registraSucesso = true;
    std::optional<QString> descricaoLog;
    std::optional<QString> chaveLog;
    // The row is written as soon as an answer arrives, whatever it says (lookups), not on success.
    bool registraResposta = false;
    // The row's sent text is the request URL instead of the body.
    bool logEnviaUrl = false;
    // The service has no lookup for what this step creates: when the request may have reached it
    // without a usable answer, the operation's outcome is unknown (ReservaEnvio keeps it so) and
    // the object is not sent again without the user's word.
    bool semConsulta = false;
};

// What came back from one request.
struct RespostaPasso {
    bool respondeu = false;  // an answer (any status) arrived
    int status = 0;
    QString texto;           // the response text, or why no answer came
    bool json = false;       // the text is a JSON object
    bool talvezChegou = false;  // no answer, yet the request left: the service may have acted on it
};

} // namespace norda::monitoring
