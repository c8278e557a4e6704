#pragma once

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>
#include <QJsonObject>
#include <QUrlQuery>
#include <functional>

namespace norda::fakes {

using HeaderList = QList<QPair<QByteArray, QByteArray>>;

// What the server answers on one path.
struct FakeReply {
    int status = 200;
    QByteArray body;
    HeaderList headers;  // Content-Length is added; Content-Type only when given here
    int delayMs = 0;     // the answer leaves after this delay, without blocking the event loop
    bool drop = false;   // the connection is closed instead of answering
};

// A JSON answer with its status: the body as given, or the object written compact.
FakeReply jsonReply(int status, const QByteArray &body);
FakeReply jsonReply(int status, const QJsonObject &object);

// Scripted answers of a stand-in's request families (a family is the stand-in's name for one kind
// of request). `instead` answers without serving; `afterServing` replaces the answer of a request
// that was served (a registration counted): the answer lost (drop) or spoilt, as a peer that did
// the work and then failed to say so.
struct FamilyScripts {
    QHash<QString, QList<FakeReply>> instead;
    QHash<QString, QList<FakeReply>> afterServing;

    FakeReply run(const QString &family, const std::function<FakeReply()> &serve);
    void clear()
    {
        instead.clear();
        afterServing.clear();
    }
};

// What the server received.
struct ReceivedRequest {
    QByteArray method;
    QString path;  // as sent: percent-encoded
    QUrlQuery query;
    HeaderList headers;
    QByteArray body;

    // Value of a header, case-insensitive; empty when absent.
    QByteArray header(const QByteArray &name) const;
};

// A loopback HTTP(S) stand-in for an outside service. Each path gets a handler (or a fixed reply);
// a path without one answers 404. Every request is recorded in arrival order.
class FakeServer : public QAbstractHttpServer {
    Q_OBJECT
public:
    using Handler = std::function<FakeReply(const ReceivedRequest &)>;

    explicit FakeServer(QObject *parent = nullptr);

    // Serves HTTPS with this certificate chain and key (PEM files); call before listen().
    void useTls(const QString &certificateFile, const QString &keyFile);
    // Listens on 127.0.0.1; port 0 picks a free one. Returns the port; throws when it cannot listen.
    quint16 listenLocal(quint16 port = 0);
    quint16 port() const { return m_port; }
    // "http(s)://127.0.0.1:<port>" followed by the path.
    QUrl url(const QString &path = {}) const;

    void answer(const QString &path, const FakeReply &reply);
    void answer(const QString &path, Handler handler);
    // Handler for every path that starts with prefix and has no handler of its own; the longest
    // prefix wins.
    void answerPrefix(const QString &prefix, Handler handler);
    void clearAnswers()
    {
        m_handlers.clear();
        m_prefixHandlers.clear();
    }

    const QList<ReceivedRequest> &received() const { return m_received; }
    QList<ReceivedRequest> receivedOn(const QString &path) const;
    void clearReceived() { m_received.clear(); }

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    const Handler *handlerFor(const QString &path) const;

    QHash<QString, Handler> m_handlers;
    QHash<QString, Handler> m_prefixHandlers;
    QList<ReceivedRequest> m_received;
    quint16 m_port = 0;
    bool m_tls = false;
};

} // namespace norda::fakes
