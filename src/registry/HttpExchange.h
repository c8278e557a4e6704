#pragma once

#include <QByteArray>
#include <QNetworkRequest>
#include <QObject>
#include <QString>
#include <QTimer>

class QNetworkAccessManager;
class QNetworkReply;

namespace norda::registry {

struct HttpResponse {
    int status = 0;       // HTTP status; 0 when no answer came
    QByteArray body;
    QString error;        // why no answer came (connection, TLS, time-out); empty when one did
    // No answer, yet the request left: the server may have acted on it (a connection closed or
    // timed out after sending). False when it never reached the server (no connection, TLS).
    bool mayHaveArrived = false;

    bool answered() const { return error.isEmpty(); }
};

// Bounds of one exchange besides the time without any data moving.
struct HttpBounds {
    int deadlineMs = 30000;             // the whole exchange, however slowly the data trickles
    qint64 maxBodyBytes = 1024 * 1024;  // the answer's body (replies of these services are kilobytes)
};

// Sends one request and waits for the whole answer while the event loop keeps running (user input
// waits). readTimeoutMs bounds the time without any data moving and `bounds` the whole exchange's
// time and the body's size; past any of them there is no answer. A body shorter or longer than the
// Content-Length the server announced is no answer either. HTTPS verifies the server against the
// system's authorities plus, when caFile is not empty, the authorities of that PEM file.
// Error texts never carry the request's headers (credentials travel only there). Redirects are not
// followed unless the request sets its own redirect policy. GET and HEAD go through Qt Network,
// which may send them again on a fresh connection; every other verb goes through httpExchangeOnce
// (HttpOnce.h) and leaves this client once.
HttpResponse httpExchange(QNetworkRequest request, const QByteArray &verb, const QByteArray &body,
                          int readTimeoutMs, const QString &caFile = {}, const HttpBounds &bounds = {});

// One exchange as httpExchange makes it (the same bounds, the same verdicts), without waiting: it
// runs on the caller's event loop through the caller's manager, so several can be in flight at
// once on one thread. finished() is emitted once, also after abort(); a CA file that cannot be
// read ends it in the constructor (isFinished() then, and no signal), and so does a verb other than
// GET or HEAD: Qt Network may send a request again, so one that changes the server goes through
// httpExchange, which sends it once.
class HttpExchangeInFlight : public QObject {
    Q_OBJECT
public:
    HttpExchangeInFlight(QNetworkAccessManager &manager, QNetworkRequest request, const QByteArray &verb,
                         const QByteArray &body, int readTimeoutMs, const QString &caFile = {},
                         const HttpBounds &bounds = {}, QObject *parent = nullptr);
    ~HttpExchangeInFlight() override;

    bool isFinished() const { return m_finished; }
    // The outcome, once finished.
    const HttpResponse &response() const { return m_response; }
    // Ends the exchange without an answer.
    void abort();

Q_SIGNALS:
    void finished();

private:
    enum class Limit { None, Deadline, Size, Aborted };
    void stop(Limit limit);
    void conclude();

    QNetworkReply *m_reply = nullptr;
    QString m_where;
    int m_readTimeoutMs;
    HttpBounds m_bounds;
    QTimer m_deadline;
    QString m_tlsErrors;
    Limit m_exceeded = Limit::None;
    bool m_finished = false;
    HttpResponse m_response;
};

} // namespace norda::registry
