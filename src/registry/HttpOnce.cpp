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

QString tr(const char *text) { return QCoreApplication::translate("HttpExchange", text); }

enum class Limite { Nenhum, Prazo, Leitura, Tamanho };

// One hop of the exchange: a request on its own connection, run by libcurl in a worker thread.
struct Salto {
    QByteArray url;
    QByteArray metodo;
    QByteArray corpo;
    QList<QByteArray> cabecalhos;  // "Name: value"
    QString caArquivo;
    int leituraMs = 0;
    qint64 maxCorpo = 0;
    qint64 prazo = 0;  // ms since `relogio` started

    // Results.
    CURLcode codigo = CURLE_OK;
    long status = 0;
    QByteArray resposta;
    QHash<QByteArray, QByteArray> cabecalhosResposta;  // lower-case names, final answer only
    bool enviou = false;                                // request bytes left this client
    Limite excedido = Limite::Nenhum;
    char erro[CURL_ERROR_SIZE] = {};

    const QElapsedTimer *relogio = nullptr;
    qint64 ultimaAtividade = 0;
    curl_off_t movidos = -1;
};

size_t recebeCorpo(char *dados, size_t tamanho, size_t n, void *usuario)
{
    auto *s = static_cast<Salto *>(usuario);
    const size_t total = tamanho * n;
    if (s->resposta.size() + qint64(total) > s->maxCorpo) {
        s->excedido = Limite::Tamanho;
        return 0;  // aborts the transfer
    }
    s->resposta.append(dados, qsizetype(total));
    return total;
}

size_t recebeCabecalho(char *dados, size_t tamanho, size_t n, void *usuario)
{
    auto *s = static_cast<Salto *>(usuario);
    const size_t total = tamanho * n;
    const QByteArray linha = QByteArray(dados, qsizetype(total)).trimmed();
    if (linha.startsWith("HTTP/")) {
        s->cabecalhosResposta.clear();  // a new status line: the headers of an interim answer go
    } else if (const qsizetype dois = linha.indexOf(':'); dois > 0) {
        s->cabecalhosResposta.insert(linha.left(dois).trimmed().toLower(), linha.mid(dois + 1).trimmed());
        if (linha.left(dois).trimmed().compare("content-length", Qt::CaseInsensitive) == 0 &&
            linha.mid(dois + 1).trimmed().toLongLong() > s->maxCorpo) {
            s->excedido = Limite::Tamanho;
            return 0;
        }
    }
    return total;
}

int progresso(void *usuario, curl_off_t, curl_off_t baixados, curl_off_t, curl_off_t enviados)
{
    auto *s = static_cast<Salto *>(usuario);
    const qint64 agora = s->relogio->elapsed();
    if (baixados + enviados != s->movidos) {
        s->movidos = baixados + enviados;
        s->ultimaAtividade = agora;
    }
    if (agora >= s->prazo)
        s->excedido = Limite::Prazo;
    else if (agora - s->ultimaAtividade >= s->leituraMs)
        s->excedido = Limite::Leitura;
    return s->excedido == Limite::Nenhum ? 0 : 1;
}

void executa(Salto &s)
{
    CURL *easy = curl_easy_init();
    CURLM *multi = curl_multi_init();
    curl_slist *lista = nullptr;
    for (const QByteArray &c : s.cabecalhos)
        lista = curl_slist_append(lista, c.constData());
    curl_easy_setopt(easy, CURLOPT_URL, s.url.constData());
    curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, s.metodo.constData());
    if (s.metodo == "GET" || s.metodo == "HEAD") {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
        curl_easy_setopt(easy, CURLOPT_NOBODY, s.metodo == "HEAD" ? 1L : 0L);
    } else {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, s.corpo.constData());
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, curl_off_t(s.corpo.size()));
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, lista);
    curl_easy_setopt(easy, CURLOPT_HTTP_VERSION, long(CURL_HTTP_VERSION_1_1));
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A connection of its own, closed afterwards: libcurl only retries a request on a reused one.
    curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
    curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_PROXY, "");  // as Qt Network: no proxy from the environment
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    const QByteArray ca = s.caArquivo.toLocal8Bit();
    if (!ca.isEmpty()) {
        // The file's authorities next to the system's (the folder of hashed certificates).
        curl_easy_setopt(easy, CURLOPT_CAINFO, ca.constData());
        curl_easy_setopt(easy, CURLOPT_CAPATH, "/etc/ssl/certs");
    }
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, long(s.leituraMs));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, recebeCorpo);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &s);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, recebeCabecalho);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, &s);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, progresso);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &s);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, s.erro);
    s.ultimaAtividade = s.relogio->elapsed();

    curl_multi_add_handle(multi, easy);
    int ativos = 1;
    while (ativos > 0) {
        if (curl_multi_perform(multi, &ativos) != CURLM_OK)
            break;
        if (ativos > 0)
            curl_multi_poll(multi, nullptr, 0, 20, nullptr);  // wakes at least every 20 ms for the limits
    }
    int restantes = 0;
    s.codigo = CURLE_RECV_ERROR;
    while (CURLMsg *msg = curl_multi_info_read(multi, &restantes))
        if (msg->msg == CURLMSG_DONE)
            s.codigo = msg->data.result;
    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &s.status);
    long tamanhoPedido = 0;
    curl_easy_getinfo(easy, CURLINFO_REQUEST_SIZE, &tamanhoPedido);
    s.enviou = tamanhoPedido > 0;
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
    curl_multi_cleanup(multi);
    curl_slist_free_all(lista);
}

// Runs the hop in a worker thread while this thread's event loop goes on without user input.
void executaEsperando(Salto &s)
{
    QEventLoop loop;
    std::atomic<bool> pronto = false;
    std::thread trabalho([&] {
        executa(s);
        pronto = true;
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    });
    while (!pronto)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    trabalho.join();
}

bool mesmaOrigem(const QUrl &a, const QUrl &b)
{
    return a.scheme() == b.scheme() && a.host() == b.host() && a.port(a.scheme() == u"https" ? 443 : 80) == b.port(b.scheme() == u"https" ? 443 : 80);
}

} // namespace

HttpResponse httpExchangeOnce(const QNetworkRequest &request, const QByteArray &verb, const QByteArray &body,
                              int readTimeoutMs, const QString &caFile, const HttpBounds &bounds)
{
    static std::once_flag iniciado;
    std::call_once(iniciado, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    const auto politica = request.attribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy)
                              .value<QNetworkRequest::RedirectPolicy>();
    QList<QByteArray> cabecalhos{"Expect:"};  // the body goes with the request, no interim answer
    bool temTipo = false;
    for (const QByteArray &nome : request.rawHeaderList()) {
        cabecalhos << nome + ": " + request.rawHeader(nome);
        temTipo = temTipo || nome.compare("Content-Type", Qt::CaseInsensitive) == 0;
    }
    if (!temTipo)
        cabecalhos << "Content-Type:";  // libcurl would name a form otherwise

    QElapsedTimer relogio;
    relogio.start();
    QUrl url = request.url();
    QByteArray metodo = verb;
    QByteArray corpo = body;
    HttpResponse response;
    for (int saltos = 0;; ++saltos) {
        const QString onde = url.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery);
        Salto s;
        s.url = url.toEncoded();
        s.metodo = metodo;
        s.corpo = corpo;
        s.cabecalhos = cabecalhos;
        s.caArquivo = caFile;
        s.leituraMs = readTimeoutMs;
        s.maxCorpo = bounds.maxBodyBytes;
        s.prazo = bounds.deadlineMs;
        s.relogio = &relogio;
        executaEsperando(s);

        response = {};
        response.mayHaveArrived = s.enviou;
        if (s.excedido == Limite::Prazo) {
            response.error = tr("Tempo total esgotado (%1 ms) em %2").arg(bounds.deadlineMs).arg(onde);
        } else if (s.excedido == Limite::Tamanho) {
            response.error = tr("Resposta maior que %1 bytes em %2").arg(bounds.maxBodyBytes).arg(onde);
        } else if (s.excedido == Limite::Leitura || s.codigo == CURLE_OPERATION_TIMEDOUT) {
            response.error = tr("Tempo de leitura esgotado (%1 ms) em %2").arg(readTimeoutMs).arg(onde);
        } else if (s.codigo == CURLE_PEER_FAILED_VERIFICATION || s.codigo == CURLE_SSL_CACERT_BADFILE) {
            response.error = tr("Certificado do servidor recusado: ") + QString::fromUtf8(s.erro);
            response.mayHaveArrived = false;
        } else if (s.codigo == CURLE_GOT_NOTHING) {
            response.error = tr("Conexão encerrada pelo servidor sem resposta em %1").arg(onde);
        } else if (s.codigo != CURLE_OK) {
            const QString motivo = s.erro[0] ? QString::fromUtf8(s.erro) : QString::fromUtf8(curl_easy_strerror(s.codigo));
            response.error = motivo + QStringLiteral(" (") + onde + u')';
        } else if (const QByteArray tamanho = s.cabecalhosResposta.value("content-length");
                   !tamanho.isEmpty() && tamanho.toLongLong() != s.resposta.size()) {
            response.error = tr("Resposta incompleta (%1 de %2 bytes) em %3").arg(s.resposta.size()).arg(tamanho.toLongLong()).arg(onde);
        } else {
            response.status = int(s.status);
            response.body = s.resposta;
            response.mayHaveArrived = false;
        }
        if (!response.error.isEmpty())
            return response;

        // Redirects, as the request's policy allows.
        const bool redireciona = response.status == 301 || response.status == 302 || response.status == 303 ||
                                 response.status == 307 || response.status == 308;
        const QByteArray local = s.cabecalhosResposta.value("location");
        if (!redireciona || local.isEmpty() || politica == QNetworkRequest::ManualRedirectPolicy ||
            politica == QNetworkRequest::UserVerifiedRedirectPolicy)
            return response;
        const QUrl destino = url.resolved(QUrl::fromEncoded(local));
        const bool permitido = (destino.scheme() == u"http" || destino.scheme() == u"https") &&
                               (politica == QNetworkRequest::SameOriginRedirectPolicy
                                    ? mesmaOrigem(url, destino)
                                    : !(url.scheme() == u"https" && destino.scheme() == u"http"));
        if (!permitido) {
            response = {};
            response.error = tr("Redirecionamento recusado para %1").arg(destino.toString(QUrl::RemoveUserInfo | QUrl::RemoveQuery));
            return response;
        }
        if (saltos + 1 >= request.maximumRedirectsAllowed()) {
            response = {};
            response.error = tr("Redirecionamentos demais em %1").arg(onde);
            return response;
        }
        if (response.status != 307 && response.status != 308) {
            metodo = "GET";
            corpo.clear();
        }
        url = destino;
    }
}

} // namespace norda::registry
