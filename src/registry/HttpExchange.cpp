#include "HttpExchange.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QSslError>

namespace norda::registry {

HttpResponse httpExchange(QNetworkRequest request, const QByteArray &verb, const QByteArray &body, int readTimeoutMs,
                          const QString &caFile)
{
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
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);

    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    // Errors below the HTTP range (connection lost mid-body, TLS, time-out) void even an answer
    // whose status line arrived: its body may be cut short.
    const QNetworkReply::NetworkError failure = reply->error();
    const bool transportFailed = failure != QNetworkReply::NoError && failure < QNetworkReply::ContentAccessDenied;
    if (status.isValid() && !transportFailed) {
        response.status = status.toInt();
        response.body = reply->readAll();
    } else if (reply->error() == QNetworkReply::OperationCanceledError) {
        response.error = QStringLiteral("Tempo de leitura esgotado (%1 ms) em %2")
                             .arg(readTimeoutMs)
                             .arg(request.url().toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery));
    } else if (!tlsErrors.isEmpty()) {
        response.error = QStringLiteral("Certificado do servidor recusado: ") + tlsErrors;
    } else {
        response.error = reply->errorString();
    }
    if (!response.error.isEmpty())
        response.status = 0;
    delete reply;
    return response;
}

} // namespace norda::registry
