#include "HttpExchange.h"

#include "HttpOnce.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QSslError>
#include <QTimer>

namespace norda::registry {

HttpResponse httpExchange(QNetworkRequest request, const QByteArray &verb, const QByteArray &body, int readTimeoutMs,
                          const QString &caFile, const HttpBounds &bounds)
{
    // Qt Network sends a request again when the connection closes before an answer, whatever its
    // verb; a request that changes the server must not reach it twice.
    if (verb != "GET" && verb != "HEAD")
        return httpExchangeOnce(request, verb, body, readTimeoutMs, caFile, bounds);
    HttpResponse response;
    if (request.url().scheme() == u"https") {
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
        if (!caFile.isEmpty() && !tls.addCaCertificates(caFile, QSsl::Pem)) {
            response.error = QStringLiteral("Arquivo de autoridades certificadoras inválido: %1").arg(caFile);
            return response;
        }
        request.setSslConfiguration(tls);
    }
    request.setTransferTimeout(readTimeoutMs);
    if (!request.attribute(QNetworkRequest::RedirectPolicyAttribute).isValid())
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);

    QNetworkAccessManager manager;
    manager.setAutoDeleteReplies(false);
    QNetworkReply *reply = manager.sendCustomRequest(request, verb, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QString tlsErrors;
    QObject::connect(reply, &QNetworkReply::sslErrors, reply, [&](const QList<QSslError> &errors) {
        for (const QSslError &e : errors)
            tlsErrors += (tlsErrors.isEmpty() ? QString() : QStringLiteral("; ")) + e.errorString();
    });
    enum class Limit { None, Deadline, Size } exceeded = Limit::None;
    auto stop = [&](Limit limit) {
        if (exceeded == Limit::None) {
            exceeded = limit;
            reply->abort();
        }
    };
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, reply, [&] { stop(Limit::Deadline); });
    deadline.start(bounds.deadlineMs);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [&] {
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > bounds.maxBodyBytes)
            stop(Limit::Size);
    });
    // What is buffered is the body as the caller gets it (decompressed), so this bounds memory too.
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
        if (reply->bytesAvailable() > bounds.maxBodyBytes)
            stop(Limit::Size);
    });
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    deadline.stop();

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Errors below the HTTP range (connection lost mid-body, TLS, time-out) void even an answer
    // whose status line arrived: its body may be cut short.
    const QNetworkReply::NetworkError failure = reply->error();
    const bool transportFailed = failure != QNetworkReply::NoError && failure < QNetworkReply::ContentAccessDenied;
    const QString where = request.url().toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);
    if (exceeded == Limit::Deadline) {
        response.error = QCoreApplication::translate("HttpExchange", "Tempo total esgotado (%1 ms) em %2")
                             .arg(bounds.deadlineMs)
                             .arg(where);
    } else if (exceeded == Limit::Size) {
        response.error = QCoreApplication::translate("HttpExchange", "Resposta maior que %1 bytes em %2")
                             .arg(bounds.maxBodyBytes)
                             .arg(where);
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
                                 .arg(where);
    } else if (reply->error() == QNetworkReply::OperationCanceledError) {
        response.error = QStringLiteral("Tempo de leitura esgotado (%1 ms) em %2").arg(readTimeoutMs).arg(where);
    } else if (!tlsErrors.isEmpty()) {
        response.error = QStringLiteral("Certificado do servidor recusado: ") + tlsErrors;
    } else {
        response.error = reply->errorString();
    }
    if (!response.error.isEmpty()) {
        response.status = 0;
        response.body.clear();
    }
    delete reply;
    return response;
}

} // namespace norda::registry
