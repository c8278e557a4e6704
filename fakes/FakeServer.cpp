/*
 * Serves scripted HTTP(S) answers on loopback. Handlers are registered per exact path or per
 * prefix; handleRequest records each request, looks up a handler and sends its FakeReply at once,
 * later through a timer, or drops the connection instead. Requests accumulate in m_received until
 * clearReceived, and receivedOn filters them by path. FamilyScripts lets a handler replace what it
 * would serve, one queued reply per request.
 */
#include "FakeServer.h"

#include <QJsonDocument>

#include <QFile>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QMetaEnum>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QTcpSocket>
#include <QTimer>
#include <memory>
#include <stdexcept>

namespace norda::fakes {

FakeReply jsonReply(int status, const QByteArray &body)
{
    // drop is set explicitly, so a JSON reply always answers.
    return FakeReply{status, body, {{"Content-Type", "application/json"}}, 0, false};
}

FakeReply jsonReply(int status, const QJsonObject &object)
{
    return jsonReply(status, QJsonDocument(object).toJson(QJsonDocument::Compact));
}

// An instead entry is consumed without calling serve, so no work is done; otherwise serve runs
// with its side effects and an afterServing entry, if any, replaces its answer. Each queued reply
// is used once, front first, and operator[] leaves an empty list for an unknown family, which
// means no script.
FakeReply FamilyScripts::run(const QString &family, const std::function<FakeReply()> &serve)
{
    if (QList<FakeReply> &queue = instead[family]; !queue.isEmpty())
        return queue.takeFirst();
    FakeReply served = serve();
    if (QList<FakeReply> &queue = afterServing[family]; !queue.isEmpty())
        return queue.takeFirst();
    return served;
}

QByteArray ReceivedRequest::header(const QByteArray &name) const
{
    // When a header repeats, the first occurrence is returned.
    for (const auto &[key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

FakeServer::FakeServer(QObject *parent) : QAbstractHttpServer(parent) {}

void FakeServer::useTls(const QString &certificateFile, const QString &keyFile)
{
    QFile certFile(certificateFile);
    QFile key(keyFile);
    if (!certFile.open(QIODevice::ReadOnly) || !key.open(QIODevice::ReadOnly))
        throw std::runtime_error("fake server: cannot read the TLS certificate or key");
    // Only the first certificate in the PEM file is used; the key is read as RSA, so any other key
    // is null and this throws.
    const QList<QSslCertificate> chain = QSslCertificate::fromData(certFile.readAll(), QSsl::Pem);
    const QSslKey privateKey(key.readAll(), QSsl::Rsa, QSsl::Pem);
    if (chain.isEmpty() || privateKey.isNull())
        throw std::runtime_error("fake server: invalid TLS certificate or key");
    sslSetup(chain.first(), privateKey);
    // m_tls only changes the scheme url() reports.
    m_tls = true;
}

quint16 FakeServer::listenLocal(quint16 port)
{
    // listen returns the bound port or 0 on failure; with port 0 a free port is chosen and kept
    // for port() and url().
    m_port = listen(QHostAddress::LocalHost, port);
    if (m_port == 0)
        throw std::runtime_error("fake server: cannot listen on 127.0.0.1");
    return m_port;
}

QUrl FakeServer::url(const QString &path) const
{
    // Before listenLocal succeeds the URL carries port 0.
    return QUrl(QStringLiteral("%1://127.0.0.1:%2%3").arg(m_tls ? "https" : "http").arg(m_port).arg(path));
}

void FakeServer::answer(const QString &path, const FakeReply &reply)
{
    // The reply is copied into the handler, so every request on this path gets the same answer.
    m_handlers.insert(path, [reply](const ReceivedRequest &) { return reply; });
}

void FakeServer::answer(const QString &path, Handler handler)
{
    m_handlers.insert(path, std::move(handler));
}

void FakeServer::answerPrefix(const QString &prefix, Handler handler)
{
    m_prefixHandlers.insert(prefix, std::move(handler));
}

const FakeServer::Handler *FakeServer::handlerFor(const QString &path) const
{
    // An exact path wins over every prefix handler.
    const auto exact = m_handlers.constFind(path);
    if (exact != m_handlers.constEnd())
        return &*exact;
    const Handler *best = nullptr;
    qsizetype bestLength = -1;
    // Longest prefix wins: with "/a" and "/a/b" registered, "/a/b/c" goes to "/a/b"; two different
    // prefixes of equal length cannot both match one path, so the choice is unique.
    for (auto it = m_prefixHandlers.constBegin(); it != m_prefixHandlers.constEnd(); ++it)
        if (path.startsWith(it.key()) && it.key().size() > bestLength) {
            best = &it.value();
            bestLength = it.key().size();
        }
    return best;
}

QList<ReceivedRequest> FakeServer::receivedOn(const QString &path) const
{
    QList<ReceivedRequest> out;
    for (const ReceivedRequest &r : m_received)
        if (r.path == path)
            out << r;
    return out;
}

static void writeReply(QHttpServerResponder &responder, const FakeReply &reply)
{
    responder.writeStatusLine(QHttpServerResponder::StatusCode(reply.status));
    for (const auto &[key, value] : reply.headers)
        responder.writeHeader(key, value);
    // Content-Length always comes from the body size.
    responder.writeHeader("Content-Length", QByteArray::number(reply.body.size()));
    responder.writeBody(reply.body);
}

bool FakeServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    ReceivedRequest received;
    // The method's enum key, e.g. Get, upper-cased to GET.
    received.method = QByteArray(QMetaEnum::fromType<QHttpServerRequest::Method>().valueToKey(int(request.method())))
                          .toUpper();
    received.path = request.url().path(QUrl::FullyEncoded);  // a percent-encoded "/" stays one
    received.query = request.query();
    received.headers = request.headers();
    received.body = request.body();
    // Recorded before dispatch, so requests answered 404 or dropped are counted too.
    m_received << received;

    const Handler *handler = handlerFor(received.path);
    const FakeReply reply = handler ? (*handler)(received) : FakeReply{404, "not found", {}, 0};
    if (reply.drop) {
        socket->abort();
        return true;
    }

    // Shared so the delayed lambda can keep the responder alive after this function returns.
    auto responder = std::make_shared<QHttpServerResponder>(makeResponder(request, socket));
    if (reply.delayMs <= 0) {
        writeReply(*responder, reply);
        return true;
    }
    // The socket may be gone (the client gave up) by the time the answer is due.
    QTimer::singleShot(reply.delayMs, this, [responder, reply, alive = QPointer<QTcpSocket>(socket)] {
        if (alive && alive->state() == QAbstractSocket::ConnectedState)
            writeReply(*responder, reply);
    });
    return true;
}

void FakeServer::missingHandler(const QHttpServerRequest &, QTcpSocket *) {}

} // namespace norda::fakes
