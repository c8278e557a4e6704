#pragma once

#include "FakeServer.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>

class QXmlStreamWriter;

namespace norda::fakes::soap {

// What a SOAP stand-in needs of a request and writes in its answers: the operation and arguments
// of a request, the envelope of an answer and a fault answer.

struct Call {
    QString operation;
    QHash<QString, QString> arguments;
};

// The operation element of the request's body (its first element in the service's namespace
// `ns`) and its arguments by name.
Call readCall(const QByteArray &envelope, const char *ns);

// The envelope's own namespace is declared under `prefix`, then the further namespaces as
// (uri, prefix) pairs.
struct Style {
    const char *prefix;
    QList<QPair<const char *, const char *>> namespaces;
};

// A SOAP 1.1 envelope whose body `body` writes.
QByteArray envelope(const Style &style, const std::function<void(QXmlStreamWriter &)> &body);

// A fault answer (HTTP 500, XML in UTF-8) with its fault code ("soap:Client") and text.
FakeReply fault(const Style &style, const QString &code, const QString &text);

} // namespace norda::fakes::soap
