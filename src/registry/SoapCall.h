#pragma once

#include "HttpExchange.h"

#include <QByteArray>
#include <QString>

class QXmlStreamReader;

namespace norda::registry {

// What the SOAP 1.1 clients share: posting an envelope and finding the operation's answer in the
// reply.

// Posts the envelope (UTF-8 XML) to the endpoint with its SOAPAction and gives the answer; raises
// NordaError, the service's label before the reason, when no answer came (connection, TLS,
// time-out, bounds). Redirects are not followed; HTTPS verifies the server (caFile as httpExchange).
HttpResponse soapPost(const QString &endpoint, const QString &soapAction, const QByteArray &envelope,
                      const QString &service, int readTimeoutMs, const QString &caFile = {},
                      const HttpBounds &bounds = {});

// Reads the reply on to the start of the body's element named `element` and returns true; a SOAP
// fault raises NordaError with the service's label and the fault's text. Returns false when the
// reply ends (or breaks) first: xml.hasError() then tells whether it was malformed.
bool soapSeekElement(QXmlStreamReader &xml, QStringView element, const QString &service);

} // namespace norda::registry
