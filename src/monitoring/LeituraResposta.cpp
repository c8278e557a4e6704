#include "LeituraResposta.h"

#include "JsonFields.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace norda::monitoring {
namespace {

bool sucessoHttp(int status) { return status >= 200 && status <= 299; }

} // namespace

QString idDaResposta(const QString &texto, const RequestStep &step)
{
    QString id = getCamposJsonString(texto, step.campoId);
    if (id.isEmpty() && !step.campoIdAlternativo.isEmpty())
        id = getCamposJsonString(texto, step.campoIdAlternativo);
    return id;
}

LeituraResposta leResposta(const RespostaPasso &resposta, const RequestStep &step, const QString &servico)
{
    LeituraResposta leitura;
    leitura.erro = !resposta.respondeu || resposta.status >= 500 || !resposta.json;
    if (!leitura.erro) {
        if (step.teste)
            leitura.sucesso = step.teste(resposta);
        else if (servico == u"T")
            // An error answer may carry ids of its own ("codigo" of the error): the status decides too.
            leitura.sucesso = sucessoHttp(resposta.status) && !idDaResposta(resposta.texto, step).isEmpty();
        else
            leitura.sucesso =
                resposta.status == 200 && getCamposJsonString(resposta.texto, QStringLiteral("success")) == u"true";
    }
    // A success must carry the new id; without one nothing could be stored and the next run would
    // register the record again.
    if (leitura.sucesso && step.exigeId) {
        bool numero = false;
        leitura.id = idDaResposta(resposta.texto, step).toLongLong(&numero);
        if (!numero || leitura.id <= 0) {
            leitura.sucesso = false;
            leitura.incerto = true;
            leitura.id = 0;
        }
    }
    if (resposta.respondeu && sucessoHttp(resposta.status) && !resposta.json)
        leitura.incerto = true;
    // A gateway that lost the service's answer (502) or waited for it in vain (504) passed the
    // request on: the service may have acted on it.
    if (resposta.respondeu && (resposta.status == 502 || resposta.status == 504))
        leitura.incerto = true;
    // Trafegus tells a success by its id alone.
    if (!leitura.erro && !leitura.sucesso && servico == u"T" && !step.teste && step.exigeId && sucessoHttp(resposta.status))
        leitura.incerto = true;
    if (!leitura.erro && !leitura.sucesso) {
        leitura.detalhe = step.detalheRecusa ? step.detalheRecusa(resposta) : std::optional<QString>(resposta.texto);
        leitura.erro = !leitura.detalhe.has_value();
    }
    return leitura;
}

std::optional<QString> erroTrafegus(const RespostaPasso &resposta, bool listaObrigatoria)
{
    const QJsonValue erro = QJsonDocument::fromJson(resposta.texto.toUtf8()).object().value(QStringLiteral("error"));
    if (erro.isArray())
        return QString::fromUtf8(QJsonDocument(erro.toArray()).toJson(QJsonDocument::Compact));
    if (listaObrigatoria || erro.isUndefined())
        return std::nullopt;
    if (erro.isObject())
        return QString::fromUtf8(QJsonDocument(erro.toObject()).toJson(QJsonDocument::Compact));
    return erro.isString() ? erro.toString() : erro.toVariant().toString();
}

std::optional<QString> statusPathfind(const RespostaPasso &resposta)
{
    const QJsonValue status = QJsonDocument::fromJson(resposta.texto.toUtf8()).object().value(QStringLiteral("status"));
    if (status.isUndefined() || status.isNull() || status.isObject() || status.isArray())
        return std::nullopt;
    return status.isString() ? status.toString() : status.toVariant().toString();
}

} // namespace norda::monitoring
