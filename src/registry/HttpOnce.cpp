/*
 * Sends one changing HTTP request with libcurl so that it leaves the client once, following
 * redirects hop by hop. httpExchangeOnce builds the header list and then, for each hop, fills a
 * Hop and hands it to performWaiting, which runs perform in a worker thread while the caller's
 * event loop keeps spinning. Inside perform, the callbacks takeBody, takeHeader and progress write
 * the body, the final headers and any breached bound into that same Hop. Back in the loop, the
 * Hop's outcome becomes an HttpResponse error or answer, or a next hop with a rewritten method,
 * body, headers and URL. One QElapsedTimer spans every hop, so the deadline bounds the whole
 * exchange.
 */
#include "HttpOnce.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QUrl>

#include <curl/curl.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace norda::registry {
namespace {

// Messages are looked up under the "HttpExchange" translation context, not one named after this
// file.
QString tr(const char *text) { return QCoreApplication::translate("HttpExchange", text); }

// Which bound stopped the transfer: Size is set by takeBody or takeHeader, and Deadline or Idle by
// progress. None means libcurl ended the transfer by itself.
enum class Limit { None, Deadline, Idle, Size };

// One hop of the exchange: a request on its own connection, run by libcurl in a worker thread.
struct Hop {
    QByteArray url;
    QByteArray method;
    QByteArray body;
    QList<QByteArray> headers;  // "Name: value"
    QString caFile;
    // Used both as libcurl's connect time-out and as the longest gap without moved bytes before
    // progress reports Idle.
    int idleMs = 0;
    qint64 maxBody = 0;
    qint64 deadline = 0;  // ms since `clock` started

    // Results.
    CURLcode code = CURLE_OK;
    long status = 0;
    QByteArray answer;
    QHash<QByteArray, QByteArray> answerHeaders;  // lower-case names, final answer only
    // Derived from CURLINFO_REQUEST_SIZE being above zero, and feeds HttpResponse::mayHaveArrived.
    bool sent = false;                            // request bytes left this client
    Limit exceeded = Limit::None;
    char errorText[CURL_ERROR_SIZE] = {};

    // Owned by httpExchangeOnce and shared by every hop, so deadline compares against time since
    // the first hop began.
    const QElapsedTimer *clock = nullptr;
    qint64 lastActivity = 0;
    // Starts at -1 so that the first progress call, where down + up is at least 0, always counts
    // as activity.
    curl_off_t moved = -1;
};

// libcurl write callback. Returning fewer bytes than given aborts the transfer. With maxBody 1000,
// 900 bytes kept and a 200-byte chunk, 1100 > 1000 sets Size and returns 0.
size_t takeBody(char *data, size_t size, size_t n, void *user)
{
    auto *h = static_cast<Hop *>(user);
    const size_t total = size * n;
    if (h->answer.size() + qint64(total) > h->maxBody) {
        h->exceeded = Limit::Size;
        return 0;  // aborts the transfer
    }
    h->answer.append(data, qsizetype(total));
    return total;
}

// libcurl header callback, called once per line, status lines included. On a repeated header name,
// insert keeps only the last value.
size_t takeHeader(char *data, size_t size, size_t n, void *user)
{
    auto *h = static_cast<Hop *>(user);
    const size_t total = size * n;
    const QByteArray line = QByteArray(data, qsizetype(total)).trimmed();
    if (line.startsWith("HTTP/")) {
        h->answerHeaders.clear();  // a new status line: the headers of an interim answer go
    } else if (const qsizetype colon = line.indexOf(':'); colon > 0) {
        h->answerHeaders.insert(line.left(colon).trimmed().toLower(), line.mid(colon + 1).trimmed());
        // A declared Content-Length above maxBody stops the hop before any body byte is read.
        if (line.left(colon).trimmed().compare("content-length", Qt::CaseInsensitive) == 0 &&
            line.mid(colon + 1).trimmed().toLongLong() > h->maxBody) {
            h->exceeded = Limit::Size;
            return 0;
        }
    }
    return total;
}

// Returning nonzero makes libcurl abort. Any change in the byte total restarts the idle gap; with
// idleMs 5000 and the last change at 1000 ms, a call at 6000 ms sets Idle. Deadline is tested
// first, so it wins when both bounds are reached.
int progress(void *user, curl_off_t, curl_off_t down, curl_off_t, curl_off_t up)
{
    auto *h = static_cast<Hop *>(user);
    const qint64 now = h->clock->elapsed();
    if (down + up != h->moved) {
        h->moved = down + up;
        h->lastActivity = now;
    }
    if (now >= h->deadline)
        h->exceeded = Limit::Deadline;
    else if (now - h->lastActivity >= h->idleMs)
        h->exceeded = Limit::Idle;
    return h->exceeded == Limit::None ? 0 : 1;
}

// Drives a single easy handle through a multi handle, so control returns at least every 20 ms. The
// Hop gets its results: code, status, sent, and whatever the callbacks recorded.
void perform(Hop &h)
{
    CURL *easy = curl_easy_init();
    CURLM *multi = curl_multi_init();
    curl_slist *list = nullptr;
    for (const QByteArray &c : h.headers)
        list = curl_slist_append(list, c.constData());
    curl_easy_setopt(easy, CURLOPT_URL, h.url.constData());
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, h.method.constData());
    // GET and HEAD send no body. Any other verb sends the body with an explicit size, so libcurl
    // never measures it as a C string and bytes after a NUL are kept.
    if (h.method == "GET" || h.method == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(easy, CURLOPT_NOBODY, h.method == "HEAD" ? 1L : 0L);
    } else {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, h.body.constData());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(h.body.size()));
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, list);
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A connection of its own, closed afterwards: libcurl only retries a request on a reused one.
    curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    // Redirects come back to httpExchangeOnce, which applies the request's policy and strips
    // credentials itself.
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_PROXY, "");  // as Qt Network: no proxy from the environment
    // Keeps libcurl from using signals for its time-outs, which matters in the worker thread.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    const QByteArray ca = h.caFile.toLocal8Bit();
    if (!ca.isEmpty()) {
        // The file's authorities next to the system's (the folder of hashed certificates).
        curl_easy_setopt(easy, CURLOPT_CAINFO, ca.constData());
        curl_easy_setopt(easy, CURLOPT_CAPATH, "/etc/ssl/certs");
    }
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, long(h.idleMs));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, takeBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &h);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, takeHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &h);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, progress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &h);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, h.errorText);
    // The idle gap of each hop counts from its own start, not from the shared clock's start.
    h.lastActivity = h.clock->elapsed();

    curl_multi_add_handle(multi, easy);
    int running = 1;
    while (running > 0) {
        if (curl_multi_perform(multi, &running) != CURLM_OK)
            break;
        if (running > 0)
            curl_multi_poll(multi, nullptr, 0, 20, nullptr);  // wakes at least every 20 ms for the limits
    }
    int left = 0;
    // Stays a receive error when no DONE message arrives, for instance when curl_multi_perform
    // failed.
    h.code = CURLE_RECV_ERROR;
    while (CURLMsg *msg = curl_multi_info_read(multi, &left))
        if (msg->msg == CURLMSG_DONE)
            h.code = msg->data.result;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &h.status);
    long requestSize = 0;
    curl_easy_getinfo(easy, CURLINFO_REQUEST_SIZE, &requestSize);
    h.sent = requestSize > 0;
    // The easy handle leaves the multi handle before either is freed; the header list is freed
    // last, after libcurl no longer uses it.
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);
    curl_slist_free_all(list);
}

// Runs the hop in a worker thread while this thread's event loop goes on without user input.
void performWaiting(Hop &h)
{
    // The worker posts quit to this thread's loop. The done check keeps the loop from being
    // entered again once the worker is finished.
    QEventLoop loop;
    std::atomic<bool> done = false;
    std::thread worker([&] {
        perform(h);
        done = true;
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    // A loop that ends at once (-1) was told so with every other one (the program stops): the
    // answer is still awaited, without a loop to spin.
    while (!done && loop.exec(QEventLoop::ExcludeUserInputEvents) >= 0) {
    }
    // Joins before returning, because the worker refers to h and loop, which live on this stack.
    worker.join();
}

bool sameOrigin(const QUrl &a, const QUrl &b)
{
    const auto port = [](const QUrl &u) { return u.port(u.scheme() == u"https" ? 443 : 80); };
    return a.scheme() == b.scheme() && a.host() == b.host() && port(a) == port(b);
}

// A request header ("Name: value") that carries credentials.
bool isCredential(const QByteArray &header)
{
    // Without a colon, indexOf gives -1 and left(-1) yields the whole header as its name.
    const QByteArray name = header.left(header.indexOf(':')).trimmed().toLower();
    return name == "authorization" || name == "proxy-authorization" || name == "cookie";
}

} // namespace

// Builds the headers once, then loops over hops until an answer, an error or a refused redirect
// returns.
HttpResponse httpExchangeOnce(const QNetworkRequest &request, const QByteArray &verb, const QByteArray &body,
                              int readTimeoutMs, const QString &caFile, const HttpBounds &bounds)
{
    static std::once_flag initialised;
    // curl_global_init runs once per process; call_once keeps concurrent first calls from racing.
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    // Without the attribute, the policy is Manual and no redirect is followed.
    const auto policy = request.attribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy)
                            .value<QNetworkRequest::RedirectPolicy>();
    // An empty "Expect:" removes the header libcurl would otherwise add for a body.
    QList<QByteArray> requestHeaders{"Expect:"};  // the body goes with the request, no interim answer
    bool hasType = false;
    for (const QByteArray &name : request.rawHeaderList()) {
        requestHeaders << name + ": " + request.rawHeader(name);
        hasType = hasType || name.compare("Content-Type", Qt::CaseInsensitive) == 0;
    }
    if (!hasType)
        requestHeaders << "Content-Type:";  // libcurl would name a form otherwise

    QElapsedTimer clock;
    clock.start();
    QUrl url = request.url();
    QByteArray method = verb;
    QByteArray payload = body;
    HttpResponse response;
    // A 301, 302 or 303 answered the changing request itself: it may have been acted on, so a
    // later hop that brings no answer leaves its outcome unknown.
    bool acted = false;
    for (int hops = 0;; ++hops) {
        // User info and query are left out of every message built from this.
        const QString where = url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);
        Hop h;
        h.url = url.toEncoded();
        h.method = method;
        h.body = payload;
        h.headers = requestHeaders;
        h.caFile = caFile;
        h.idleMs = readTimeoutMs;
        h.maxBody = bounds.maxBodyBytes;
        h.deadline = bounds.deadlineMs;
        h.clock = &clock;
        performWaiting(h);

        response = {};
        // A failed hop counts as possibly arrived if its bytes left or an earlier hop was acted
        // on. A success resets it to false.
        response.mayHaveArrived = h.sent || acted;
        // The callbacks' limits are tested before h.code, because an abort they cause only
        // surfaces as a generic libcurl error.
        if (h.exceeded == Limit::Deadline) {
            response.error = tr("Tempo total esgotado (%1 ms) em %2").arg(bounds.deadlineMs).arg(where);
        } else if (h.exceeded == Limit::Size) {
            response.error = tr("Resposta maior que %1 bytes em %2").arg(bounds.maxBodyBytes).arg(where);
        } else if (h.exceeded == Limit::Idle || h.code == CURLE_OPERATION_TIMEDOUT) {
            response.error = tr("Tempo de leitura esgotado (%1 ms) em %2").arg(readTimeoutMs).arg(where);
        } else if (h.code == CURLE_PEER_FAILED_VERIFICATION || h.code == CURLE_SSL_CACERT_BADFILE) {
            response.error = tr("Certificado do servidor recusado: ") + QString::fromUtf8(h.errorText);
            // Verification fails before the request is sent, so only an earlier hop can have been
            // acted on.
            response.mayHaveArrived = acted;
        } else if (h.code == CURLE_GOT_NOTHING) {
            response.error = tr("Conexão encerrada pelo servidor sem resposta em %1").arg(where);
        } else if (h.code != CURLE_OK) {
            const QString reason = h.errorText[0] ? QString::fromUtf8(h.errorText) : QString::fromUtf8(curl_easy_strerror(h.code));
            response.error = reason + QStringLiteral(" (") + where + u')';
        } else if (const QByteArray size = h.answerHeaders.value("content-length");
                   !size.isEmpty() && size.toLongLong() != h.answer.size()) {
            response.error = tr("Resposta incompleta (%1 de %2 bytes) em %3").arg(h.answer.size()).arg(size.toLongLong()).arg(where);
        } else {
            response.status = int(h.status);
            response.body = h.answer;
            response.mayHaveArrived = false;
        }
        if (!response.error.isEmpty())
            return response;

        // Redirects, as the request's policy allows.
        const bool redirect = response.status == 301 || response.status == 302 || response.status == 303 ||
                              response.status == 307 || response.status == 308;
        const QByteArray location = h.answerHeaders.value("location");
        if (!redirect || location.isEmpty() || policy == QNetworkRequest::ManualRedirectPolicy ||
            policy == QNetworkRequest::UserVerifiedRedirectPolicy)
            return response;
        // A POST answered with 303 was handled by the server, so acted becomes true. A 307 or 308
        // repeats the request, and a GET or HEAD changes nothing.
        acted = acted || (response.status != 307 && response.status != 308 && method != "GET" && method != "HEAD");
        // A relative Location is resolved against the current hop's URL.
        const QUrl target = url.resolved(QUrl::fromEncoded(location));
        // Only http and https targets pass. Under SameOrigin the scheme, host and port must match;
        // otherwise only an https-to-http step is refused.
        const bool allowed = (target.scheme() == u"http" || target.scheme() == u"https") &&
                             (policy == QNetworkRequest::SameOriginRedirectPolicy
                                  ? sameOrigin(url, target)
                                  : !(url.scheme() == u"https" && target.scheme() == u"http"));
        if (!allowed) {
            response = {};
            response.mayHaveArrived = acted;
            response.error = tr("Redirecionamento recusado para %1").arg(target.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery));
            return response;
        }
        // With maximumRedirectsAllowed 3, redirects are followed at hops 0 and 1, and the one at
        // hop 2 gives the error (3 >= 3).
        if (hops + 1 >= request.maximumRedirectsAllowed()) {
            response = {};
            response.mayHaveArrived = acted;
            response.error = tr("Redirecionamentos demais em %1").arg(where);
            return response;
        }
        if (response.status != 307 && response.status != 308) {
            method = "GET";
            payload.clear();
        }
        // Credentials belong to their origin: another one gets the request without them.
        if (!sameOrigin(url, target))
            requestHeaders.removeIf([](const QByteArray &header) { return isCredential(header); });
        url = target;
    }
}

} // namespace norda::registry
