/*
 * Client for one SOAP rpc/encoded service. invoke writes the request envelope with the operation's
 * named arguments, posts it through httpExchange with a fixed read time-out, and passes the body
 * and status to parseResponse. parseResponse turns the reply into a list of CepStruct, one per
 * item of the return array, or throws NordaError for a SOAP fault, an XML error or a reply without
 * the operation's response element. The constructor fixes the endpoint once; the query methods
 * only choose the operation name and arguments.
 */
#include "IKTXCep.h"

#include "HttpExchange.h"
#include "frame/Errors.h"

#include <QCoreApplication>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace norda::registry {
namespace {

constexpr auto soapEnv = "http://schemas.xmlsoap.org/soap/envelope/";
constexpr auto soapEnc = "http://schemas.xmlsoap.org/soap/encoding/";
constexpr auto xsd = "http://www.w3.org/2001/XMLSchema";
constexpr auto xsi = "http://www.w3.org/2001/XMLSchema-instance";
// Passed to httpExchange as the read time-out for each call.
constexpr int timeoutMs = 30000;

// Unknown element names are ignored, and fields absent from an item stay empty.
void setField(CepStruct &cep, QStringView name, const QString &value)
{
    if (name == u"cod_munic")
        cep.cod_munic = value;
    else if (name == u"cep")
        cep.cep = value;
    else if (name == u"endereco")
        cep.endereco = value;
    else if (name == u"uf")
        cep.uf = value;
    else if (name == u"nome_munic")
        cep.nome_munic = value;
    else if (name == u"bairro")
        cep.bairro = value;
}

NordaError malformada(const QString &why)
{
    return NordaError(QStringLiteral("Serviço de CEP: resposta inválida (%1).").arg(why));
}

} // namespace

// Scans start elements in document order. A Fault in the SOAP envelope namespace throws with its
// faultstring, which is empty if the fault has none. The response element is matched by local name
// only; below it, the first child is the array, each of its children is one item, and each
// grandchild is one field.
CepStructArray IKTXCep::parseResponse(const QByteArray &envelope, const QString &operation, int httpStatus)
{
    // PostgreSQL text cannot hold NUL: such a reply is refused before any value reaches a
    // statement (the XML reader also refuses a NUL character reference, &#0;).
    if (envelope.contains('\0'))
        throw malformada(QCoreApplication::translate("IKTXCep", "caractere nulo"));
    QXmlStreamReader xml(envelope);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"Fault" && xml.namespaceUri() == QLatin1String(soapEnv)) {
            QString faultString;
            while (xml.readNextStartElement())
                if (xml.name() == u"faultstring")
                    faultString = xml.readElementText();
                else
                    xml.skipCurrentElement();
            throw NordaError(QStringLiteral("Serviço de CEP: ") + faultString);
        }
        if (xml.name() == QString(operation + QStringLiteral("Response"))) {
            CepStructArray result;
            if (!xml.readNextStartElement())  // the return array
                throw NordaError(QStringLiteral("Serviço de CEP: resposta sem resultado."));
            while (xml.readNextStartElement()) {
                CepStruct cep;
                while (xml.readNextStartElement()) {
                    const QString name = xml.name().toString();
                    // SkipChildElements keeps the text of a field that holds nested elements
                    // instead of failing.
                    setField(cep, name, xml.readElementText(QXmlStreamReader::SkipChildElements));
                }
                result << cep;
            }
            // An XML error met inside the array drops the partial result and ends in the malformed
            // throw below.
            if (xml.hasError())
                break;
            return result;
        }
    }
    // Reached when the reply ends without the response element. An HTML error page, for example,
    // gives the unexpected-reply text with its HTTP status.
    throw xml.hasError() ? malformada(xml.errorString())
                         : NordaError(QStringLiteral("Serviço de CEP: resposta inesperada (HTTP %1).").arg(httpStatus));
}

IKTXCep::IKTXCep(const QString &serviceAddress)
{
    QString base = serviceAddress.trimmed();
    while (base.endsWith(u'/'))
        base.chop(1);
    if (!base.contains(QStringLiteral("://")))
        base.prepend(QStringLiteral("http://"));
    m_endpoint = base + QLatin1String(endpointPath);
}

CepStructArray IKTXCep::ConsultaCep(const QString &pHashAut, const QString &cep, const QString &pInfo) const
{
    return invoke(QStringLiteral("ConsultaCep"), {{"pHashAut", pHashAut}, {"cep", cep}, {"pInfo", pInfo}});
}

CepStructArray IKTXCep::ConsultaEndereco(const QString &pHashAut, const QString &endereco, const QString &bairro,
                                         const QString &nome_munic, const QString &uf, int limit,
                                         const QString &pInfo) const
{
    return invoke(QStringLiteral("ConsultaEndereco"),
                  {{"pHashAut", pHashAut},
                   {"endereco", endereco},
                   {"bairro", bairro},
                   {"nome_munic", nome_munic},
                   {"uf", uf},
                   {"limit", QString::number(limit), true},
                   {"pInfo", pInfo}});
}

// The four namespaces written before the first element are declared on Envelope. NS1 is declared
// on the operation element, and the arguments are written without a namespace.
CepStructArray IKTXCep::invoke(const QString &operation, const QList<Argument> &arguments) const
{
    QByteArray envelope;
    QXmlStreamWriter w(&envelope);
    w.writeStartDocument();
    w.writeNamespace(soapEnv, "SOAP-ENV");
    w.writeNamespace(xsd, "xsd");
    w.writeNamespace(xsi, "xsi");
    w.writeNamespace(soapEnc, "SOAP-ENC");
    w.writeStartElement(soapEnv, "Envelope");
    w.writeStartElement(soapEnv, "Body");
    w.writeAttribute(soapEnv, "encodingStyle", soapEnc);
    w.writeNamespace(nameSpace, "NS1");
    w.writeStartElement(nameSpace, operation);
    for (const Argument &a : arguments) {
        w.writeStartElement(a.name);
        w.writeAttribute(xsi, "type", a.integer ? "xsd:int" : "xsd:string");
        w.writeCharacters(a.value);
        w.writeEndElement();
    }
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();

    QNetworkRequest request{QUrl(m_endpoint)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("text/xml; charset=utf-8"));
    // The SOAPAction value is the service namespace and the operation joined by '#', in quotes.
    request.setRawHeader("SOAPAction", '"' + (QLatin1String(nameSpace) + u'#' + operation).toUtf8() + '"');
    const HttpResponse response = httpExchange(request, "POST", envelope, timeoutMs);
    // A reply carrying an HTTP error status still reaches parseResponse, where a SOAP fault in it
    // gives the message.
    if (!response.answered())
        throw NordaError(QStringLiteral("Serviço de CEP: ") + response.error);
    return parseResponse(response.body, operation, response.status);
}

} // namespace norda::registry
