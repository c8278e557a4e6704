// The exchange of a request that changes a peer (POST, PUT, PATCH, DELETE) against a loopback
// stand-in: it reaches the peer once whatever happens to the answer (closed connection, time-out),
// says whether it may have arrived, and keeps the rules of every exchange: HTTPS verified, the
// redirect policy, the time limits. A GET may be sent again on a fresh connection (Qt Network).

#include "FakeServer.h"
#include "TestAuthority.h"
#include "registry/HttpExchange.h"

#include <QElapsedTimer>
#include <QNetworkAccessManager>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <ctime>

using namespace norda;
using fakes::FakeReply;
using fakes::FakeServer;

// Each slot runs httpExchange or HttpExchangeInFlight against FakeServer objects on loopback and
// then checks both sides: the HttpResponse fields (answered(), status, body, error,
// mayHaveArrived) and what each server recorded. Every server is a local of its slot, so nothing
// carries over from one test function to the next.
class RequisicaoUnicaTest : public QObject {
    Q_OBJECT

    static QNetworkRequest pedido(const QUrl &url, QNetworkRequest::RedirectPolicy politica = QNetworkRequest::ManualRedirectPolicy)
    {
        // Every slot sends this request. It carries a JSON content type and a bearer credential,
        // whose value the tests look for in error texts and in forwarded headers. The default
        // ManualRedirectPolicy means that only the redirect slots let the exchange follow a
        // Location.
        QNetworkRequest r(url);
        r.setRawHeader("Content-Type", "application/json");
        r.setRawHeader("Authorization", "Bearer segredo");
        r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, politica);
        return r;
    }

private Q_SLOTS:
    // Builds eight rows, two per changing verb. In one the server drops the connection after
    // reading the request (delay 0). In the other the answer is held 2000 ms, far past the 300 ms
    // read limit the slot passes.
    void servedThenLostReachesThePeerOnce_data()
    {
        QTest::addColumn<QByteArray>("verbo");
        QTest::addColumn<int>("atrasoMs");  // 0: the connection closes; else the answer comes too late
        for (const char *verbo : {"POST", "PUT", "PATCH", "DELETE"}) {
            QTest::addRow("%s dropped", verbo) << QByteArray(verbo) << 0;
            QTest::addRow("%s timed out", verbo) << QByteArray(verbo) << 2000;
        }
    }
    // Both loss modes must end the same way: no answer and no retry. The server must still have
    // read the request, so the caller learns it may have arrived.
    void servedThenLostReachesThePeerOnce()
    {
        QFETCH(QByteArray, verbo);
        QFETCH(int, atrasoMs);
        FakeServer server;
        server.listenLocal();
        int servidos = 0;
        // Counts handler calls on its own, next to received(), so a second delivery of the request
        // shows in two independent ways.
        server.answer(QStringLiteral("/cria"), [&](const fakes::ReceivedRequest &) {
            ++servidos;
            // The last field is true only when atrasoMs is 0, which makes the server close the
            // connection. Otherwise the 200 answer is released only after atrasoMs.
            FakeReply r{200, R"({"success":true,"data":5})", {}, atrasoMs, atrasoMs == 0};
            return r;
        });
        QElapsedTimer relogio;
        relogio.start();
        const registry::HttpResponse resposta =
            registry::httpExchange(pedido(server.url(QStringLiteral("/cria"))), verbo, R"({"a":1})", 300);
        // A dropped connection and a read time-out look alike to the caller: not answered, status
        // 0, empty body. mayHaveArrived is set because the peer had already taken the request.
        QVERIFY(!resposta.answered());
        QVERIFY(resposta.mayHaveArrived);
        QCOMPARE(resposta.status, 0);
        QVERIFY(resposta.body.isEmpty());
        QVERIFY2(resposta.error.contains(atrasoMs ? QStringLiteral("Tempo de leitura esgotado (300 ms)")
                                                  : QStringLiteral("Conexão encerrada pelo servidor sem resposta")),
                 qPrintable(resposta.error));
        // The error text must never echo the credential value sent in Authorization.
        QVERIFY(!resposta.error.contains(QStringLiteral("segredo")));
        // Let any re-send the client might make arrive before counting.
        QTest::qWait(100);
        // One handler call and one recorded request means the changing verb was not sent again on
        // a fresh connection after the loss.
        QCOMPARE(servidos, 1);
        QCOMPARE(server.received().size(), 1);
        // The single recorded request carries the caller's verb, body and Authorization header
        // unchanged.
        QCOMPARE(server.received().first().method, verbo);
        QCOMPARE(server.received().first().body, QByteArray(R"({"a":1})"));
        QCOMPARE(server.received().first().header("Authorization"), QByteArray("Bearer segredo"));
        // The read limit is 300 ms against a 2000 ms hold. Staying under 1500 ms, with the 100 ms
        // wait included, shows the exchange gave up at its own limit instead of waiting for the
        // late answer.
        QVERIFY(relogio.elapsed() < 1500);
    }

    // The exchanges that run side by side go through Qt Network, which may send a request again: one
    // that changes the peer is refused there before it leaves.
    void sideBySideExchangesTakeOnlyReadingVerbs()
    {
        FakeServer server;
        server.listenLocal();
        QNetworkAccessManager manager;
        // A POST through the side-by-side path is finished as soon as it is constructed, with no
        // answer. After 100 ms the server still has nothing recorded, so the request never left
        // the process.
        registry::HttpExchangeInFlight exchange(manager, pedido(server.url(QStringLiteral("/cria"))), "POST", "{}", 300);
        QVERIFY(exchange.isFinished());
        QVERIFY(!exchange.response().answered());
        QTest::qWait(100);
        QCOMPARE(server.received().size(), 0);
    }

    // Here the failure comes before any byte leaves, unlike the dropped and timed-out rows above.
    void requestThatNeverLeftIsNoUnknownOutcome()
    {
        // Nothing listens on port 1: the connection is refused.
        const registry::HttpResponse resposta =
            registry::httpExchange(pedido(QUrl(QStringLiteral("http://127.0.0.1:1/cria"))), "POST", "{}", 2000);
        // A refused connection is a failure that leaves mayHaveArrived false.
        QVERIFY(!resposta.answered());
        QVERIFY(!resposta.mayHaveArrived);
    }

    void answerAsReceived()
    {
        FakeServer server;
        server.listenLocal();
        server.answer(QStringLiteral("/cria"), FakeReply{201, "criado", {{"Content-Type", "text/plain"}}, 0, false});
        const registry::HttpResponse resposta = registry::httpExchange(pedido(server.url(QStringLiteral("/cria"))), "POST", "x", 2000);
        // An answered exchange returns the server's status and body as sent and never sets
        // mayHaveArrived.
        QVERIFY2(resposta.answered(), qPrintable(resposta.error));
        QCOMPARE(resposta.status, 201);
        QCOMPARE(resposta.body, QByteArray("criado"));
        QVERIFY(!resposta.mayHaveArrived);
        // The caller's Content-Type reaches the server unchanged. No Expect header is added, so
        // the body goes without a 100-continue round trip.
        QCOMPARE(server.received().first().header("Content-Type"), QByteArray("application/json"));
        QVERIFY(server.received().first().header("Expect").isEmpty());
    }

    void bodyBounds()
    {
        FakeServer server;
        server.listenLocal();
        server.answer(QStringLiteral("/grande"), FakeReply{200, QByteArray(5000, 'x'), {}, 0, false});
        // The second value of HttpBounds, 1000, is the response-size cap tested here. The
        // 5000-byte body goes past it, and the error names the cap. The 2000 before it is the read
        // limit.
        const registry::HttpResponse resposta = registry::httpExchange(pedido(server.url(QStringLiteral("/grande"))), "POST", "x",
                                                                       2000, {}, registry::HttpBounds{30000, 1000});
        QVERIFY2(resposta.error.contains(QStringLiteral("Resposta maior que 1000 bytes")), qPrintable(resposta.error));
    }

    void redirects_data()
    {
        // Each row gives the redirect status and whether Location points at the second server. The
        // expected verb on /novo is empty for redirects that must be refused.
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("outraOrigem");
        QTest::addColumn<QByteArray>("verboSeguinte");  // empty: not followed
        QTest::newRow("307 same origin: same request again") << 307 << false << QByteArray("POST");
        QTest::newRow("303 same origin: a GET") << 303 << false << QByteArray("GET");
        QTest::newRow("307 other origin: refused") << 307 << true << QByteArray();
        QTest::newRow("303 other origin: refused") << 303 << true << QByteArray();
        QTest::newRow("302 other origin: refused") << 302 << true << QByteArray();
    }
    void redirects()
    {
        QFETCH(int, status);
        QFETCH(bool, outraOrigem);
        QFETCH(QByteArray, verboSeguinte);
        FakeServer server, outro;
        server.listenLocal();
        outro.listenLocal();
        // The second server differs only by port, which is enough to make it another origin.
        // Same-origin rows redirect to the first server itself.
        FakeServer &destino = outraOrigem ? outro : server;
        server.answer(QStringLiteral("/velho"),
                      FakeReply{status, {}, {{"Location", destino.url(QStringLiteral("/novo")).toEncoded()}}, 0, false});
        destino.answer(QStringLiteral("/novo"), FakeReply{200, "ok", {}, 0, false});
        // Uses SameOriginRedirectPolicy instead of the manual default, so same-origin Locations
        // are followed.
        const registry::HttpResponse resposta = registry::httpExchange(
            pedido(server.url(QStringLiteral("/velho")), QNetworkRequest::SameOriginRedirectPolicy), "POST", "corpo", 2000);
        if (verboSeguinte.isEmpty()) {
            QVERIFY(!resposta.answered());
            QVERIFY(resposta.error.contains(QStringLiteral("Redirecionamento recusado")));
            // A refused cross-origin redirect sends nothing to the other server.
            QCOMPARE(outro.received().size(), 0);
            // A 307 says the request was not acted on; after a 302 or 303 it may have been.
            QCOMPARE(resposta.mayHaveArrived, status != 307);
            return;
        }
        QVERIFY2(resposta.answered(), qPrintable(resposta.error));
        QCOMPARE(resposta.body, QByteArray("ok"));
        // In the followed case there is one request at /velho and one at /novo. The second is a
        // POST again after 307 and a GET after 303, as the rows say.
        QCOMPARE(server.receivedOn(QStringLiteral("/velho")).size(), 1);
        QCOMPARE(server.receivedOn(QStringLiteral("/novo")).size(), 1);
        QCOMPARE(server.receivedOn(QStringLiteral("/novo")).first().method, verboSeguinte);
    }

    // A redirect the policy lets go to another origin takes the request there without its
    // credentials; within the origin they stay.
    void credentialsStayWithTheirOrigin()
    {
        FakeServer server, outro;
        server.listenLocal();
        outro.listenLocal();
        // The first hop leaves for the other port. Its second hop is a relative Location, so it
        // stays on that other origin.
        server.answer(QStringLiteral("/velho"), FakeReply{307, {}, {{"Location", outro.url(QStringLiteral("/novo")).toEncoded()}}, 0, false});
        outro.answer(QStringLiteral("/novo"), FakeReply{307, {}, {{"Location", "/fim"}}, 0, false});
        outro.answer(QStringLiteral("/fim"), FakeReply{200, "ok", {}, 0, false});
        // NoLessSafeRedirectPolicy lets the POST move between plain-HTTP loopback ports, which
        // SameOriginRedirectPolicy would refuse.
        QNetworkRequest r = pedido(server.url(QStringLiteral("/velho")), QNetworkRequest::NoLessSafeRedirectPolicy);
        r.setRawHeader("Cookie", "sessao=segredo");
        const registry::HttpResponse resposta = registry::httpExchange(r, "POST", "corpo", 2000);
        QVERIFY2(resposta.answered(), qPrintable(resposta.error));
        // The first request, still on its own origin, keeps the bearer credential.
        QCOMPARE(server.receivedOn(QStringLiteral("/velho")).first().header("Authorization"), QByteArray("Bearer segredo"));
        // Both requests on the other origin arrive as POST with Content-Type, but with neither
        // Authorization nor Cookie.
        for (const QString &caminho : {QStringLiteral("/novo"), QStringLiteral("/fim")}) {
            QCOMPARE(outro.receivedOn(caminho).size(), 1);
            QCOMPARE(outro.receivedOn(caminho).first().method, QByteArray("POST"));
            QCOMPARE(outro.receivedOn(caminho).first().header("Authorization"), QByteArray());
            QCOMPARE(outro.receivedOn(caminho).first().header("Cookie"), QByteArray());
            QCOMPARE(outro.receivedOn(caminho).first().header("Content-Type"), QByteArray("application/json"));
        }
    }

    void httpsVerifiesThePeer()
    {
        fakes::TestAuthority autoridade;
        FakeServer server;
        // The server certificate is issued by the test authority, so verification against system
        // trust alone fails.
        server.useTls(autoridade.serverCertificateFile(), autoridade.serverKeyFile());
        server.listenLocal();
        server.answer(QStringLiteral("/cria"), FakeReply{200, "ok", {}, 0, false});
        const QUrl url = server.url(QStringLiteral("/cria"));
        // Trusted through the extra authority: answered.
        const registry::HttpResponse confiavel = registry::httpExchange(pedido(url), "POST", "x", 5000, autoridade.caFile());
        QVERIFY2(confiavel.answered(), qPrintable(confiavel.error));
        // Unknown to the system and to an unrelated authority: refused before the request left.
        for (const QString &ca : {QString(), autoridade.unrelatedCaFile()}) {
            const registry::HttpResponse recusada = registry::httpExchange(pedido(url), "POST", "x", 5000, ca);
            QVERIFY(!recusada.answered());
            QVERIFY2(recusada.error.startsWith(QStringLiteral("Certificado do servidor recusado")), qPrintable(recusada.error));
            QVERIFY(!recusada.mayHaveArrived);
        }
        // Only the trusted exchange reached the handler.
        QCOMPARE(server.received().size(), 1);
    }

    void eventLoopRunsWhileWaiting()
    {
        FakeServer server;
        server.listenLocal();
        // The answer is held 300 ms while a timer ticks every 20 ms. That gives about 15 ticks if
        // the caller's event loop keeps running during the wait; requiring 5 leaves room for
        // scheduling.
        server.answer(QStringLiteral("/lento"), FakeReply{200, "ok", {}, 300, false});
        int batidas = 0;
        QTimer relogio;
        QObject::connect(&relogio, &QTimer::timeout, [&] { ++batidas; });
        relogio.start(20);
        const registry::HttpResponse resposta = registry::httpExchange(pedido(server.url(QStringLiteral("/lento"))), "POST", "x", 2000);
        QVERIFY2(resposta.answered(), qPrintable(resposta.error));
        QVERIFY2(batidas >= 5, qPrintable(QString::number(batidas)));
    }

    // The program told to stop (a stop signal ends every event loop) while a request is under
    // way: its answer is still awaited (the outcome must be known), without spinning a core.
    void stopOfTheProgramStillAwaitsTheAnswer()
    {
        FakeServer server;
        server.listenLocal();
        server.answer(QStringLiteral("/lento"), FakeReply{200, "ok", {}, 800, false});
        const QUrl url = server.url(QStringLiteral("/lento"));
        QThread thread;
        thread.start();
        // The server lives on its own thread so it can still answer after the main thread's event
        // loop has been told to exit.
        server.moveToThread(&thread);
        registry::HttpResponse resposta;
        std::clock_t cpu = 0;
        qint64 ms = 0;
        // Queued, so the exchange starts inside exec(). After 50 ms, exit(1) asks every loop to
        // end, while the server holds its answer for 800 ms.
        QTimer::singleShot(0, [&] {
            QTimer::singleShot(50, [] { QCoreApplication::exit(1); });
            const std::clock_t antes = std::clock();
            QElapsedTimer relogio;
            relogio.start();
            resposta = registry::httpExchange(pedido(url), "POST", "x", 3000);
            cpu = std::clock() - antes;
            ms = relogio.elapsed();
        });
        // exec() returns 1 only after this queued slot, the whole exchange included, has returned.
        QCOMPARE(QCoreApplication::exec(), 1);
        QThread *principal = QThread::currentThread();
        // moveToThread must run on the object's current thread. The move back is therefore done on
        // the worker, and the call blocks until it finishes, before the thread is stopped.
        QMetaObject::invokeMethod(&server, [&] { server.moveToThread(principal); }, Qt::BlockingQueuedConnection);
        thread.quit();
        thread.wait();
        QVERIFY2(resposta.answered(), qPrintable(resposta.error));
        QCOMPARE(resposta.body, QByteArray("ok"));
        // Converts clock() ticks of processor time to milliseconds. Requiring less than half the
        // elapsed wall time shows the wait after exit() blocks instead of spinning.
        const qint64 cpuMs = qint64(cpu) * 1000 / CLOCKS_PER_SEC;
        QVERIFY2(cpuMs < ms / 2, qPrintable(QStringLiteral("%1 ms of processor in %2 ms").arg(cpuMs).arg(ms)));
    }
};

QTEST_MAIN(RequisicaoUnicaTest)
#include "tst_requisicao_unica.moc"
