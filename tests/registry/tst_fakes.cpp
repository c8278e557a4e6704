/*
 * Tests the test helpers through registry::httpExchange. It covers FakeServer answering by path,
 * recording each request, delaying replies and serving TLS under a TestAuthority. It also covers
 * the norda-fakes executable, found through NORDA_BIN_DIR. The process tests read /proc through
 * running() and send POSIX signals, so they need Linux.
 */
#include "FakeServer.h"
#include "TestAuthority.h"
#include "registry/HttpExchange.h"
#include "registry/IKTXCep.h"

#include <QProcess>

#include <QElapsedTimer>
#include <QTimer>
#include <QFile>
#include <QScopeGuard>
#include <QRegularExpression>
#include <QtTest>

#include <csignal>

using namespace norda;
using fakes::FakeReply;
using fakes::FakeServer;

class FakesTest : public QObject {
    Q_OBJECT

    static registry::HttpResponse get(const QUrl &url, int timeoutMs = 5000, const QString &caFile = {})
    {
        // A plain GET with a 5-second default timeout; an empty caFile gives no extra authority.
        return registry::httpExchange(QNetworkRequest(url), "GET", {}, timeoutMs, caFile);
    }

    // Alive and not a zombie waiting to be reaped.
    static bool running(qint64 pid)
    {
        // No stat file means no such process.
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return false;
        const QByteArray line = stat.readAll();
        // The state letter follows the last ") ", because the command name in parentheses may
        // itself hold spaces or a ")". With "123 (sh) S ..." the match is at 7 and the state at 9,
        // giving 'S'. A missing match gives -1 + 2 = 1, which the state > 1 test rejects; 'Z' is a
        // zombie and 'X' a dead process.
        const qsizetype state = line.lastIndexOf(") ") + 2;
        return state > 1 && state < line.size() && line[state] != 'Z' && line[state] != 'X';
    }

private Q_SLOTS:
    void answersAsToldAndRecordsWhatItReceived()
    {
        FakeServer server;
        QVERIFY(server.listenLocal() > 0);
        // A status other than 200 and an extra header check that the reply goes out exactly as
        // given.
        server.answer(QStringLiteral("/a"), FakeReply{201, "created", {{"Content-Type", "text/plain"}, {"X-Id", "7"}}, 0});

        // An encoded ampersand and a UTF-8 ç in the query must come back decoded from the recorded
        // request.
        QNetworkRequest request(server.url(QStringLiteral("/a?x=1%262&y=%C3%A7")));
        request.setRawHeader("grupo", "G1");
        const registry::HttpResponse answer = registry::httpExchange(request, "POST", "payload", 5000);
        QVERIFY2(answer.answered(), qPrintable(answer.error));
        QCOMPARE(answer.status, 201);
        QCOMPARE(answer.body, QByteArray("created"));

        // A path with no reply gets 404 and is still recorded, which makes two requests in all.
        const registry::HttpResponse missing = get(server.url(QStringLiteral("/nothing")));
        QCOMPARE(missing.status, 404);

        QCOMPARE(server.received().size(), 2);
        const fakes::ReceivedRequest first = server.receivedOn(QStringLiteral("/a")).at(0);
        QCOMPARE(first.method, QByteArray("POST"));
        QCOMPARE(first.query.queryItemValue(QStringLiteral("x"), QUrl::FullyDecoded), QStringLiteral("1&2"));
        QCOMPARE(first.query.queryItemValue(QStringLiteral("y"), QUrl::FullyDecoded), QStringLiteral("ç"));
        // The header was set as "grupo" and is looked up as "GRUPO", so header lookup ignores
        // case.
        QCOMPARE(first.header("GRUPO"), QByteArray("G1"));
        QCOMPARE(first.body, QByteArray("payload"));
    }

    void delayedAnswerKeepsTheEventLoopRunning()
    {
        FakeServer server;
        server.listenLocal();
        // The timer at 100 ms must fire during the 400 ms wait, which shows that httpExchange
        // keeps the event loop running while it waits.
        server.answer(QStringLiteral("/slow"), FakeReply{200, "late", {}, 400});
        bool tickedMeanwhile = false;
        QTimer::singleShot(100, [&] { tickedMeanwhile = true; });
        QElapsedTimer clock;
        clock.start();
        const registry::HttpResponse answer = get(server.url(QStringLiteral("/slow")));
        QCOMPARE(answer.body, QByteArray("late"));
        QVERIFY(clock.elapsed() >= 400);
        QVERIFY(tickedMeanwhile);
    }

    void clientThatGivesUpLeavesTheServerWorking()
    {
        FakeServer server;
        server.listenLocal();
        server.answer(QStringLiteral("/slow"), FakeReply{200, "late", {}, 600});
        server.answer(QStringLiteral("/fast"), FakeReply{200, "ok", {}, 0});
        // The client gives up at 150 ms, long before the 600 ms reply falls due.
        const registry::HttpResponse timedOut = get(server.url(QStringLiteral("/slow")), 150);
        QVERIFY(!timedOut.answered());
        QVERIFY2(timedOut.error.contains(QStringLiteral("Tempo de leitura esgotado")), qPrintable(timedOut.error));
        QTest::qWait(700);  // the late answer falls due after the client is gone
        // After its reply to a client that has left, the server still answers the next request.
        QCOMPARE(get(server.url(QStringLiteral("/fast"))).body, QByteArray("ok"));
    }

    void httpsIsVerifiedAgainstTheNamedAuthority()
    {
        const fakes::TestAuthority authority;
        FakeServer server;
        server.useTls(authority.serverCertificateFile(), authority.serverKeyFile());
        server.listenLocal();
        server.answer(QStringLiteral("/tls"), FakeReply{200, "secure", {}, 0});
        QCOMPARE(server.url().scheme(), QStringLiteral("https"));

        const registry::HttpResponse trusted = get(server.url(QStringLiteral("/tls")), 5000, authority.caFile());
        QVERIFY2(trusted.answered(), qPrintable(trusted.error));
        QCOMPARE(trusted.body, QByteArray("secure"));

        // Giving no authority at all and giving an unrelated authority must both refuse the
        // certificate.
        for (const QString &ca : {QString(), authority.unrelatedCaFile()}) {
            const registry::HttpResponse refused = get(server.url(QStringLiteral("/tls")), 5000, ca);
            QVERIFY(!refused.answered());
            QVERIFY2(refused.error.startsWith(QStringLiteral("Certificado do servidor recusado")), qPrintable(refused.error));
        }
        // Only the trusted exchange reaches the path, since a refused handshake never delivers a
        // request.
        QCOMPARE(server.receivedOn(QStringLiteral("/tls")).size(), 1);
    }

    void executableServesTheStandIns()
    {
        QProcess fakes;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The key, user and password used by the later calls must match these.
        env.insert(QStringLiteral("NORDA_FAKE_CEP_KEY"), QStringLiteral("k"));
        env.insert(QStringLiteral("NORDA_FAKE_EDOC_USER"), QStringLiteral("u"));
        env.insert(QStringLiteral("NORDA_FAKE_EDOC_PASSWORD"), QStringLiteral("p"));
        fakes.setProcessEnvironment(env);
        // Port 0: the stand-ins pick a free port and say which.
        fakes.start(qEnvironmentVariable("NORDA_BIN_DIR") + QStringLiteral("/norda-fakes"), {QStringLiteral("0")});
        QVERIFY(fakes.waitForStarted());
        QByteArray output;
        // Reads until the first line is complete, or until 5 s pass without output.
        while (!output.contains('\n') && fakes.waitForReadyRead(5000))
            output += fakes.readAllStandardOutput();
        const auto listening = QRegularExpression(QStringLiteral("listening on http://(\\S+)")).match(QString::fromUtf8(output));
        QVERIFY2(listening.hasMatch(), QByteArray(output + fakes.readAllStandardError()).constData());

        const QString base = listening.captured(1);
        // The key passed here must equal NORDA_FAKE_CEP_KEY.
        const registry::CepStructArray ceps = registry::IKTXCep(base).ConsultaCep(QStringLiteral("k"), QStringLiteral("01310100"), {});
        QCOMPARE(ceps.size(), 1);
        QCOMPARE(ceps.first().nome_munic, QStringLiteral("SAO PAULO"));

        QNetworkRequest request(QUrl(QStringLiteral("http://%1/ManagerAPIWeb/nfe/conscad?CNPJConsCad=11222333000181&UF=SP").arg(base)));
        // Basic credentials built from the user and password set above.
        request.setRawHeader("Authorization", "Basic " + QByteArray("u:p").toBase64());
        const registry::HttpResponse answer = registry::httpExchange(request, "GET", {}, 5000);
        QCOMPARE(answer.status, 200);
        QVERIFY(answer.body.contains("<cStat>111</cStat>"));

        fakes.kill();
        fakes.waitForFinished();
    }

    // A demo host that is killed takes its stand-ins with it.
    void executableEndsWithItsParent()
    {
        QProcess parent;
        // The shell gets the executable as $0, starts it in the background on port 0, prints its
        // pid and waits for it.
        parent.start(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), QStringLiteral("\"$0\" 0 & echo pid=$!; wait"),
                                                 qEnvironmentVariable("NORDA_BIN_DIR") + QStringLiteral("/norda-fakes")});
        QByteArray output;
        // Both the executable's listening line and the shell's pid line must arrive, in either
        // order.
        while (!(output.contains("listening") && output.contains("pid=")) && parent.waitForReadyRead(10000))
            output += parent.readAllStandardOutput();
        const auto pid = QRegularExpression(QStringLiteral("pid=(\\d+)")).match(QString::fromLatin1(output));
        QVERIFY2(pid.hasMatch() && output.contains("listening"), output.constData());
        const qint64 child = pid.captured(1).toLongLong();
        // Kills the executable if the test fails while it is still running.
        const auto noStray = qScopeGuard([child] {
            if (running(child))
                ::kill(pid_t(child), SIGKILL);
        });
        QVERIFY(running(child));
        ::kill(pid_t(parent.processId()), SIGKILL);
        // Killed by SIGKILL, the shell has no chance to pass anything on, so the executable must
        // notice on its own that its parent is gone.
        QVERIFY(parent.waitForFinished());
        // Polls for up to 5 s, since the executable ends some time after its parent.
        QTRY_VERIFY_WITH_TIMEOUT(!running(child), 5000);
    }
};

QTEST_MAIN(FakesTest)
#include "tst_fakes.moc"
