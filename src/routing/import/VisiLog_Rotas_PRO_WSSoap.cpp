/*
 * Builds the Visilog route service's settings and authentication text, and calls its getRotasPer
 * operation over SOAP. visilogServiceSettings reads three configuration values, trimmed, and the
 * client keeps them. getRotasPer writes a request envelope with QXmlStreamWriter, posts it through
 * registry::soapPost with the namespace followed by the operation as SOAP action, and hands the
 * reply body to parseResponse, which returns the text of the operation's Result element. Any
 * NordaError raised on the way is raised again with the authentication text masked.
 */
#include "VisiLog_Rotas_PRO_WSSoap.h"

#include "frame/Errors.h"
#include "frame/SharedRoutines.h"
#include "registry/SoapCall.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace norda::routing::import {

namespace {

constexpr auto soapEnv = "http://schemas.xmlsoap.org/soap/envelope/";
// Passed to soapPost as its read timeout, in milliseconds.
constexpr int readTimeoutMs = 30000;
// A period's routes can run to megabytes; the answer is held whole.
constexpr registry::HttpBounds bounds{60000, 16 * 1024 * 1024};

// Free functions have no QObject::tr; every message here is translated under this one context.
QString tr(const char *text) { return QCoreApplication::translate("VisiLog_Rotas_PRO_WSSoap", text); }

// The service's name as handed to soapPost and soapSeekElement.
QString servico() { return tr("Serviço Visilog"); }

// Used for errors of the XML reader, whose text goes into the parentheses.
NordaError malformada(const QString &why) { return NordaError(tr("Serviço Visilog: resposta inválida (%1).").arg(why)); }

} // namespace

VisilogServiceSettings visilogServiceSettings()
{
    // The CA file may stay empty; only the address and namespace are required.
    VisilogServiceSettings settings{valorConfiguracao("VISILOG_WS_ENDERECO").toString().trimmed(),
                                    valorConfiguracao("VISILOG_WS_NAMESPACE").toString().trimmed(),
                                    valorConfiguracao("VISILOG_WS_CA_ARQUIVO").toString().trimmed()};
    if (settings.endereco.isEmpty() || settings.nameSpace.isEmpty())
        throw NordaError(tr("Serviço Visilog não configurado."));
    return settings;
}

QString textoSeacAut(const QString &usuario, const QString &senha)
{
    // QJsonObject writes its members sorted by name, which is the order the service reads them in.
    const QJsonObject aut{{QStringLiteral("AUT_CONTA"), 212},
                          {QStringLiteral("AUT_LOCAL"), QStringLiteral("001")},
                          {QStringLiteral("AUT_SENHA"), senha},
                          {QStringLiteral("AUT_USUARIO"), usuario}};
    // Wrapped in a one-element array and written compact; for user "u" and password "p":
    // [{"AUT_CONTA":212,"AUT_LOCAL":"001","AUT_SENHA":"p","AUT_USUARIO":"u"}].
    return QString::fromUtf8(QJsonDocument(QJsonArray{aut}).toJson(QJsonDocument::Compact));
}

VisiLog_Rotas_PRO_WSSoap::VisiLog_Rotas_PRO_WSSoap(VisilogServiceSettings settings) : m_settings(std::move(settings)) {}

QString VisiLog_Rotas_PRO_WSSoap::getRotasPer(const QString &SeacAut, const QString &Lote, const QString &status,
                                             const QString &codRota, const QString &dateI, const QString &dateF) const
{
    // One name serves the request element, the SOAP action and the expected Response and Result
    // elements.
    const QString operation = QStringLiteral("getRotasPer");
    QByteArray envelope;
    QXmlStreamWriter w(&envelope);
    w.writeStartDocument();
    w.writeNamespace(soapEnv, "soap");
    w.writeStartElement(soapEnv, "Envelope");
    w.writeStartElement(soapEnv, "Body");
    // Declared before the operation element so it and its arguments are written unprefixed in the
    // service namespace.
    w.writeDefaultNamespace(m_settings.nameSpace);
    w.writeStartElement(m_settings.nameSpace, operation);
    // Written in this order; an empty value still gets its element.
    const QList<QPair<QString, QString>> arguments{{QStringLiteral("SeacAut"), SeacAut}, {QStringLiteral("Lote"), Lote},
                                                   {QStringLiteral("status"), status},   {QStringLiteral("codRota"), codRota},
                                                   {QStringLiteral("dateI"), dateI},     {QStringLiteral("dateF"), dateF}};
    for (const auto &[name, value] : arguments)
        w.writeTextElement(m_settings.nameSpace, name, value);
    // Closes the operation, Body and Envelope, innermost first.
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();

    try {
        const registry::HttpResponse response = registry::soapPost(m_settings.endereco, m_settings.nameSpace + operation,
                                                                   envelope, servico(), readTimeoutMs,
                                                                   m_settings.caArquivo, bounds);
        // The HTTP status only goes into the message when the reply is not the expected envelope.
        return parseResponse(response.body, operation, response.status);
    } catch (const NordaError &e) {
        // A fault may quote the request: the authentication text is a credential.
        QString message = e.message();
        // Every occurrence of the authentication text is masked; an empty one is left alone.
        if (!SeacAut.isEmpty())
            message.replace(SeacAut, QStringLiteral("***"));
        throw NordaError(message);
    }
}

QString VisiLog_Rotas_PRO_WSSoap::parseResponse(const QByteArray &envelope, const QString &operation, int httpStatus)
{
    QXmlStreamReader xml(envelope);
    // When the Response element is not found, control falls through to the final throw.
    if (registry::soapSeekElement(xml, QString(operation + QStringLiteral("Response")), servico())) {
        // Its first child must be the Result element, such as getRotasPerResult for getRotasPer.
        if (!xml.readNextStartElement() || xml.name() != QString(operation + QStringLiteral("Result")))
            throw NordaError(tr("Serviço Visilog: resposta sem resultado."));
        const QString result = xml.readElementText();
        if (!xml.hasError())
            return result;
    }
    // A reader error gives the malformed-reply message; a well-formed but unexpected reply gives
    // the HTTP status.
    throw xml.hasError() ? malformada(xml.errorString())
                         : NordaError(tr("Serviço Visilog: resposta inesperada (HTTP %1).").arg(httpStatus));
}

} // namespace norda::routing::import
