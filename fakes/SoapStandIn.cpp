/*
 * Helpers for SOAP handlers: readCall pulls the operation name and its child elements out of a
 * request envelope, envelope writes a SOAP 1.1 envelope around a body that a callback writes, and
 * fault uses envelope to build an HTTP 500 reply carrying a Fault element.
 */
#include "SoapStandIn.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace norda::fakes::soap {

namespace {
constexpr auto envelopeNs = "http://schemas.xmlsoap.org/soap/envelope/";
}

Call readCall(const QByteArray &envelope, const char *ns)
{
    Call call;
    QXmlStreamReader xml(envelope);
    while (!xml.atEnd()) {
        // Envelope and Body are in the envelope namespace and are passed over, so the first start
        // element in the service namespace is taken as the operation.
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.namespaceUri() == QLatin1String(ns)) {
            call.operation = xml.name().toString();
            while (xml.readNextStartElement()) {
                const QString name = xml.name().toString();
                // Only direct children are read, as text; when a name repeats, the last value
                // wins.
                call.arguments.insert(name, xml.readElementText());
            }
            // Stops after the first operation element; an envelope without one gives an empty
            // Call.
            break;
        }
    }
    return call;
}

QByteArray envelope(const Style &style, const std::function<void(QXmlStreamWriter &)> &body)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.writeStartDocument();
    // Declared before the first element, so every namespace sits on Envelope with the given
    // prefix.
    w.writeNamespace(envelopeNs, style.prefix);
    for (const auto &[uri, prefix] : style.namespaces)
        w.writeNamespace(uri, prefix);
    w.writeStartElement(envelopeNs, "Envelope");
    w.writeStartElement(envelopeNs, "Body");
    body(w);
    // Closes Body, then Envelope, after the callback has written its content.
    w.writeEndElement();
    w.writeEndElement();
    w.writeEndDocument();
    return out;
}

FakeReply fault(const Style &style, const QString &code, const QString &text)
{
    return FakeReply{500,
                     envelope(style,
                              [&](QXmlStreamWriter &w) {
                                  w.writeStartElement(envelopeNs, "Fault");
                                  w.writeTextElement("faultcode", code);
                                  w.writeTextElement("faultstring", text);
                                  w.writeEndElement();
                              }),
                     {{"Content-Type", "text/xml; charset=utf-8"}}};
}

} // namespace norda::fakes::soap
