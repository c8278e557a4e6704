#pragma once

#include <QByteArray>
#include <QNetworkRequest>
#include <QString>

namespace norda::registry {

struct HttpResponse {
    int status = 0;       // HTTP status; 0 when no answer came
    QByteArray body;
    QString error;        // why no answer came (connection, TLS, time-out); empty when one did

    bool answered() const { return error.isEmpty(); }
};

// Sends one request and waits for the whole answer while the event loop keeps running.
// readTimeoutMs bounds the time without any data moving. HTTPS verifies the server against the
// system's authorities plus, when caFile is not empty, the authorities of that PEM file.
// Error texts never carry the request's headers (credentials travel only there). Redirects are not
// followed unless the request sets its own redirect policy.
HttpResponse httpExchange(QNetworkRequest request, const QByteArray &verb, const QByteArray &body,
                          int readTimeoutMs, const QString &caFile = {});

} // namespace norda::registry
