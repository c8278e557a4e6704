/*
 * Shared SOAP 1.1 helpers. soapPost posts an envelope through httpExchange and throws when no
 * answer came. soapSeekElement then advances a reader to the wanted element, throwing on a SOAP
 * fault first.
 */
#include "SoapCall.h"

#include "frame/Errors.h"

#include <QUrl>
#include <QXmlStreamReader>

namespace norda::registry {

namespace {
constexpr auto soapEnv = "http://schemas.xmlsoap.org/soap/envelope/";
}

HttpResponse soapPost(const QString &endpoint, const QString &soapAction, const QByteArray &envelope,
                      const QString &service, int readTimeoutMs, const QString &caFile, const HttpBounds &bounds)
{
    QNetworkRequest request{QUrl(endpoint)};
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("text/xml; charset=utf-8"));
    request.setRawHeader("SOAPAction", '"' + soapAction.toUtf8() + '"');
    // Only a missing answer throws; an HTTP error status comes back in the response for the caller
    // to read.
    HttpResponse response = httpExchange(request, "POST", envelope, readTimeoutMs, caFile, bounds);
    if (!response.answered())
        throw NordaError(service + QStringLiteral(": ") + response.error);
    return response;
}

bool soapSeekElement(QXmlStreamReader &xml, QStringView element, const QString &service)
{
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
            throw NordaError(service + QStringLiteral(": ") + faultString);
        }
        // Matched by local name only, in any namespace.
        if (xml.name() == element)
            return true;
    }
    return false;
}

} // namespace norda::registry
