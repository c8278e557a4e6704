#include "HttpExchange.h"

#include "HttpOnce.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QSslError>

namespace norda::registry {

HttpExchangeInFlight::HttpExchangeInFlight(QNetworkAccessManager &manager, QNetworkRequest request,
                                           const QByteArray &verb, const QByteArray &body, int readTimeoutMs,
                                           const QString &caFile, const HttpBounds &bounds, QObject *parent)
    : QObject(parent), m_where(request.url().toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery)),
      m_readTimeoutMs(readTimeoutMs), m_bounds(bounds)
{
    if (verb != "GET" && verb != "HEAD") {
        // Qt Network may send a request again: one that changes the server goes through httpExchange.
        m_response.error = QStringLiteral("Requisição %1 não permitida em paralelo.").arg(QString::fromLatin1(verb));
        m_finished = true;
        return;
    }
    if (request.url().scheme() == u"https") {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
        if (!caFile.isEmpty() && !tls.addCaCertificates(caFile, QSsl::Pem)) {
            m_response.error = QStringLiteral("Arquivo de autoridades certificadoras inválido: %1").arg(caFile);
            m_finished = true;
            return;
        }
        request.setSslConfiguration(tls);
    }
    request.setTransferTimeout(readTimeoutMs);
    if (!request.attribute(QNetworkRequest::RedirectPolicyAttribute).isValid())
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);

    manager.setAutoDeleteReplies(false);
    m_reply = manager.sendCustomRequest(request, verb, body);
    connect(m_reply, &QNetworkReply::finished, this, &HttpExchangeInFlight::conclude);
    connect(m_reply, &QNetworkReply::sslErrors, this, [this](const QList<QSslError> &errors) {
        for (const QSslError &e : errors)
            m_tlsErrors += (m_tlsErrors.isEmpty() ? QString() : QStringLiteral("; ")) + e.errorString();
    });
    m_deadline.setSingleShot(true);
    connect(&m_deadline, &QTimer::timeout, this, [this] { stop(Limit::Deadline); });
    m_deadline.start(bounds.deadlineMs);
    connect(m_reply, &QNetworkReply::metaDataChanged, this, [this] {
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > m_bounds.maxBodyBytes)
            stop(Limit::Size);
    });
    // What is buffered is the body as the caller gets it (decompressed), so this bounds memory too.
    connect(m_reply, &QNetworkReply::readyRead, this, [this] {
        if (m_reply->bytesAvailable() > m_bounds.maxBodyBytes)
            stop(Limit::Size);
    });
    if (m_reply->isFinished())
        QMetaObject::invokeMethod(this, &HttpExchangeInFlight::conclude, Qt::QueuedConnection);
}

HttpExchangeInFlight::~HttpExchangeInFlight()
{
    if (m_reply) {
        m_reply->disconnect(this);
        if (!m_reply->isFinished())
            m_reply->abort();
        delete m_reply;
    }
}

void HttpExchangeInFlight::abort() { stop(Limit::Aborted); }

void HttpExchangeInFlight::stop(Limit limit)
{
    if (m_finished || m_exceeded != Limit::None || !m_reply)
        return;
    m_exceeded = limit;
    m_reply->abort();  // finishes the reply, which concludes
}

void HttpExchangeInFlight::conclude()
{
    if (m_finished)
        return;
    m_finished = true;
    m_deadline.stop();
    QNetworkReply *reply = m_reply;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Errors below the HTTP range (connection lost mid-body, TLS, time-out) void even an answer
    // whose status line arrived: its body may be cut short.
    const QNetworkReply::NetworkError failure = reply->error();
    const bool transportFailed = failure != QNetworkReply::NoError && failure < QNetworkReply::ContentAccessDenied;
    HttpResponse &response = m_response;
    if (m_exceeded == Limit::Deadline) {
        response.error = QCoreApplication::translate("HttpExchange", "Tempo total esgotado (%1 ms) em %2")
                             .arg(m_bounds.deadlineMs)
                             .arg(m_where);
    } else if (m_exceeded == Limit::Size) {
        response.error = QCoreApplication::translate("HttpExchange", "Resposta maior que %1 bytes em %2")
                             .arg(m_bounds.maxBodyBytes)
                             .arg(m_where);
    } else if (m_exceeded == Limit::Aborted) {
        response.error = QCoreApplication::translate("HttpExchange", "Consulta cancelada em %1").arg(m_where);
    } else if (status.isValid() && !transportFailed) {
        response.status = status.toInt();
        response.body = reply->readAll();
        // A close-delimited body cut short is caught by the caller's reading; one that announced
        // its length must bring exactly that many bytes (unless compressed: the length announced
        // is then of the encoded body).
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && reply->rawHeader("Content-Encoding").isEmpty() && length.toLongLong() != response.body.size())
            response.error = QCoreApplication::translate("HttpExchange", "Resposta incompleta (%1 de %2 bytes) em %3")
                                 .arg(response.body.size())
                                 .arg(length.toLongLong())
                                 .arg(m_where);
    } else if (reply->error() == QNetworkReply::OperationCanceledError) {
        response.error = QStringLiteral("Tempo de leitura esgotado (%1 ms) em %2").arg(m_readTimeoutMs).arg(m_where);
    } else if (!m_tlsErrors.isEmpty()) {
        response.error = QStringLiteral("Certificado do servidor recusado: ") + m_tlsErrors;
    } else {
        response.error = reply->errorString();
    }
    if (!response.error.isEmpty()) {
        response.status = 0;
        response.body.clear();
    }
    Q_EMIT finished();
}

HttpResponse httpExchange(QNetworkRequest request, const QByteArray &verb, const QByteArray &body, int readTimeoutMs,
                          const QString &caFile, const HttpBounds &bounds)
{
    // Qt Network sends a request again when the connection closes before an answer, whatever its
    // verb; a request that changes the server must not reach it twice.
    if (verb != "GET" && verb != "HEAD")
        return httpExchangeOnce(request, verb, body, readTimeoutMs, caFile, bounds);
    QNetworkAccessManager manager;
    HttpExchangeInFlight exchange(manager, std::move(request), verb, body, readTimeoutMs, caFile, bounds);
    if (!exchange.isFinished()) {
        QEventLoop loop;
        QObject::connect(&exchange, &HttpExchangeInFlight::finished, &loop, &QEventLoop::quit);
        loop.exec(QEventLoop::ExcludeUserInputEvents);
        // Left before the answer: every event loop was told to end (the program stops).
        exchange.abort();
    }
    return exchange.response();
}

} // namespace norda::registry
