/*
 * Asks a company's NF-e document manager over HTTP about a taxpayer's state registration, keeps
 * replies that are verdicts in a one-day database cache, and turns the reply into a Resultado.
 * antecipaConsultas reads the settings and the cache for a whole list, sends the uncached
 * documents concurrently and keeps it all in a Rodada until encerraConsultas. ConsultaCadastro
 * then takes a reply from that run first, else from the cache, else from one HTTP exchange.
 * ConsultaCNPJ drives ConsultaCadastro and maps the return status to the verdict; status 112 walks
 * every registration block through registrationsOutcome.
 */
#include "CadastroSefaz.h"

#include "CepFormat.h"
#include "EnvioSimultaneo.h"
#include "ReplyText.h"
#include "RespostaCadastro.h"
#include "frame/Errors.h"
#include "frame/TextHelpers.h"
#include "frame/db/Statement.h"
#include "frame/db/Transaction.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QHash>
#include <QSet>
#include <QSqlQuery>
#include <QUrl>

namespace norda::registry {
namespace {

// Named statements live under the registry/ resource prefix, so sql("CacheRemove") loads
// "registry/CacheRemove".
QString sql(const char *name) { return db::sqlResource(QStringLiteral("registry/") + QLatin1String(name)); }

// Statuses that say the taxpayer is not registered as such in the state (by CNPJ or by CPF): the
// client is exempt. Every other status but 111/112 (service stopped, misuse, rejected request…)
// says nothing about the client, so the order counts as not consulted.
bool naoContribuinte(const QString &cStat) { return cStat == u"259" || cStat == u"264"; }

QString nomeCidade(const QString &cMun, const QString &uf)
{
    // After trimming, the whole code must parse as an integer: " 123 " queries 123, while "12a" or
    // an empty code returns an empty name without touching the database.
    bool numeric = false;
    const qlonglong code = cMun.trimmed().toLongLong(&numeric);
    if (!numeric)
        return {};
    return db::Statement(sql("CidadeIbge")).bind(QStringLiteral("cMun"), code).bind(QStringLiteral("uf"), uf).scalar().toString();
}

// Street (with complement), number, district, town and postal code (digits only) of a registration.
void leEndereco(const QString &registration, TXMLCadastro &reply)
{
    const QString complemento = decodificaHtml(GetValueTag(QStringLiteral("xCpl"), registration));
    reply.Endereco = decodificaHtml(GetValueTag(QStringLiteral("xLgr"), registration));
    if (!complemento.isEmpty())
        reply.Endereco += QStringLiteral(", ") + complemento;
    reply.Numero = GetValueTag(QStringLiteral("nro"), registration);
    reply.Bairro = decodificaHtml(GetValueTag(QStringLiteral("xBairro"), registration));
    // The town is read only when the tag is present, so a reply without xMun leaves Cidade empty.
    reply.Cidade = FindString(QStringLiteral("<xMun>"), registration)
                       ? decodificaHtml(GetValueTag(QStringLiteral("xMun"), registration))
                       : QString();
    // An empty or "-" town falls back to the name found by code and state, which needs UF already
    // set: leCadastro must run before leEndereco, as both callers do.
    if ((reply.Cidade.isEmpty() || reply.Cidade == u"-") && FindString(QStringLiteral("<cMun>"), registration))
        reply.Cidade = nomeCidade(GetValueTag(QStringLiteral("cMun"), registration), reply.UF);
    // The postal code stays digits only here; ConsultaCNPJ and registrationsOutcome add the
    // hyphen.
    reply.CEP = soNumeros(GetValueTag(QStringLiteral("CEP"), registration));
}

// Status, name, numbers and regime of a registration block.
void leCadastro(const QString &registration, TXMLCadastro &reply)
{
    reply.SituacaoCadastro = GetValueTag(QStringLiteral("cSit"), registration);
    reply.Nome = decodificaHtml(GetValueTag(QStringLiteral("xNome"), registration));
    reply.Fantasia = decodificaHtml(GetValueTag(QStringLiteral("xFant"), registration));
    reply.CNPJ = GetValueTag(QStringLiteral("CNPJ"), registration);
    reply.IE = GetValueTag(QStringLiteral("IE"), registration);
    reply.UF = GetValueTag(QStringLiteral("UF"), registration);
    reply.RegimeApuracao = GetValueTag(QStringLiteral("xRegApur"), registration);
    reply.CNAE = GetValueTag(QStringLiteral("CNAE"), registration);
}

struct EdocConfiguracao {
    QString cnpj, host, grupo, usuario, senha, caArquivo;
    int porta = 0;
    int simultaneas = 1;
};

// Only the first row is read, by column position 0 to 7, so the statement's column order must
// match these assignments; no row means no configuration.
bool leConfiguracao(EdocConfiguracao &config)
{
    QSqlQuery query = db::Statement(sql("EdocConfiguracao")).exec();
    if (!query.next())
        return false;
    config.cnpj = query.value(0).toString();
    config.host = query.value(1).toString();
    config.porta = query.value(2).toInt();
    config.grupo = query.value(3).toString();
    config.usuario = query.value(4).toString();
    config.senha = query.value(5).toString();
    config.caArquivo = query.value(6).toString();
    config.simultaneas = query.value(7).toInt();
    return true;
}

QString enderecoBase(const EdocConfiguracao &config)
{
    const QString host = config.host.trimmed();
    const QString base = host.left(4) == u"http" ? host : QStringLiteral("http://") + host;
    return base + u':' + QString::number(config.porta);
}

// Each query value is percent-encoded, so an '&' or '=' in a group or document cannot split the
// query string.
QString encoded(const QString &value) { return QString::fromLatin1(QUrl::toPercentEncoding(value)); }

QNetworkRequest pedidoCadastro(const EdocConfiguracao &config, const QString &documento, const QString &uf)
{
    QUrl url(enderecoBase(config) + QStringLiteral("/ManagerAPIWeb/nfe/conscad"));
    // StrictMode is used because every value was already encoded above.
    url.setQuery(QStringLiteral("grupo=") + encoded(config.grupo) + QStringLiteral("&cnpj=") + encoded(config.cnpj) +
                     QStringLiteral("&CNPJConsCad=") + encoded(documento) + QStringLiteral("&UF=") + encoded(uf),
                 QUrl::StrictMode);
    // ConsultaCadastro's NordaError handler turns this into MotivoRetorno.
    if (!url.isValid())
        throw NordaError(QStringLiteral("Endereço do Manager eDoc inválido."));
    QNetworkRequest request(url);
    request.setRawHeader("encode", "true");
    request.setRawHeader("cnpj", config.cnpj.toUtf8());
    request.setRawHeader("grupo", config.grupo.toUtf8());
    // Basic authentication carries base64 of "usuario:senha".
    request.setRawHeader("Authorization", "Basic " + (config.usuario + u':' + config.senha).toUtf8().toBase64());
    return request;
}

// The newline keeps document and state apart: ("12","3SP") gives "12\n3SP" and ("123","SP") gives
// "123\nSP", so the two keys never collide.
QString chave(const QString &documento, const QString &uf) { return documento + u'\n' + uf; }

QString cacheDoDia(const QString &documento, const QString &uf)
{
    return db::Statement(sql("CacheCadastro"))
        .bind(QStringLiteral("pCNPJ"), documento)
        .bind(QStringLiteral("pUF"), uf)
        .scalar()
        .toString();
}

bool ehExcecao(const QString &xml)
{
    return FindString(QStringLiteral("EXCEPTION"), xml) || FindString(QStringLiteral("EspdManNFeException"), xml);
}

// A reply kept for a day: a verdict about the client, whole, and short enough.
bool guardaNoCache(const QString &xml)
{
    // The length limit is maxCachedLength, 4000 characters; manager error texts are never cached.
    if (ehExcecao(xml) || xml.size() > CadastroSefaz::maxCachedLength)
        return false;
    const RespostaCadastro resposta = leRespostaCadastro(xml);
    return resposta.completa && resposta.definitiva();
}

// Purge old entries, replace the entry of the document and state: all or nothing.
void gravaCache(const QString &documento, const QString &uf, const QString &xml)
{
    db::Transaction transaction;
    // The purge runs on every write, so stale entries leave only when something new is cached.
    db::Statement(sql("CacheExpurga")).exec();
    db::Statement(sql("CacheRemove")).bind(QStringLiteral("pCNPJ"), documento).bind(QStringLiteral("pUF"), uf).exec();
    db::Statement(sql("CacheInsere"))
        .bind(QStringLiteral("pCNPJ"), documento)
        .bind(QStringLiteral("pUF"), uf)
        .bind(QStringLiteral("pXML"), xml)
        .exec();
    transaction.commit();
}

// A registration's status decides only when the reply carries one.
int veredito(const QString &cSit)
{
    if (cSit.isEmpty())
        return CadastroSefaz::NaoConsultado;
    // Only "1" is enabled; any other non-empty status, such as "0", counts as blocked.
    return cSit == u"1" ? CadastroSefaz::Habilitado : CadastroSefaz::Bloqueado;
}

} // namespace

// The settings of the run and, by document and state, the reply found in the cache or the answer
// that came (cached: whether that text is in the cache now).
struct CadastroSefaz::Rodada {
    struct Obtida {
        HttpResponse resposta;
        bool guardada = false;
    };
    EdocConfiguracao config;
    // Keyed by chave(documento, uf), so a lookup must build the key the same way.
    QHash<QString, Obtida> obtidas;
};

CadastroSefaz::CadastroSefaz() = default;
CadastroSefaz::~CadastroSefaz() = default;

// Without a run, ConsultaCadastro reads the settings and the cache again on every call.
void CadastroSefaz::encerraConsultas() { m_rodada.reset(); }

// The body of an answer, or why there is none.
QString CadastroSefaz::leResposta(const HttpResponse &response)
{
    if (!response.answered()) {
        // The flag is set only here and is cleared at the start of each ConsultaCadastro.
        m_semResposta = true;
        throw NordaError(response.error);
    }
    // Any non-2xx answer becomes an error such as "HTTP 404".
    if (response.status < 200 || response.status >= 300)
        throw NordaError(QStringLiteral("HTTP %1").arg(response.status));
    // The reply is kept in rows, and PostgreSQL text cannot hold NUL: such a reply is malformed.
    if (response.body.contains('\0'))
        throw NordaError(QCoreApplication::translate("CadastroSefaz", "Resposta da Sefaz incompleta ou malformada."));
    return QString::fromUtf8(response.body);
}

bool CadastroSefaz::antecipaConsultas(const QList<Documento> &documentos)
{
    // The previous run is dropped first, so a failure below leaves no run and queries fall back to
    // direct reads.
    m_rodada.reset();
    // A database failure here is left to each order's query, which reports it as before.
    auto rodada = std::make_unique<Rodada>();
    QList<Documento> pedir;
    try {
        // Returning true means not cancelled, even though nothing was prepared.
        if (!leConfiguracao(rodada->config))
            return true;  // each query reports the missing configuration
        QSet<QString> vistos;
        for (const Documento &d : documentos) {
            const QString k = chave(d.documento, d.uf);
            // Duplicates are skipped, so [(A,SP),(A,SP),(B,RJ)] sends at most two requests.
            if (vistos.contains(k))
                continue;
            vistos.insert(k);
            const QString cached = cacheDoDia(d.documento, d.uf);
            // A cached verdict is stored as if it were a 200 answer with guardada set, and
            // ConsultaCadastro then reuses it without asking.
            if (leRespostaCadastro(cached).definitiva())
                rodada->obtidas.insert(k, {HttpResponse{200, cached.toUtf8(), {}}, true});
            else
                pedir << d;
        }
    } catch (const std::exception &) {
        return true;
    }
    // The run is installed only after the settings and every cache read succeeded.
    m_rodada = std::move(rodada);
    if (onConsultas)
        onConsultas(0, int(pedir.size()));
    const EdocConfiguracao &config = m_rodada->config;
    // m_envio points at this local sender; the scope guard clears it on every exit, so
    // cancelaConsultas never reaches it after it is gone.
    EnvioSimultaneo envio(config.simultaneas, readTimeoutMs, config.caArquivo);
    m_envio = &envio;
    const auto fim = qScopeGuard([this] { m_envio = nullptr; });
    int feitas = 0;
    return envio.envia(
        int(pedir.size()), [&](int i) { return pedidoCadastro(config, pedir[i].documento, pedir[i].uf); },
        [&](int i, const HttpResponse &response) {
            const Documento &d = pedir[i];
            Rodada::Obtida obtida{response, false};
            try {
                // This applies the checks of leResposta without throwing, so a failed answer gives
                // empty text and is not cached.
                const QString xml = response.answered() && response.status >= 200 && response.status < 300 &&
                                            !response.body.contains('\0')
                                        ? QString::fromUtf8(response.body)
                                        : QString();
                if (guardaNoCache(xml)) {
                    gravaCache(d.documento, d.uf, xml);
                    obtida.guardada = true;
                }
            } catch (const std::exception &) {
                // The query of this document writes the cache again and reports the failure.
            }
            // Failed answers are recorded too, so ConsultaCadastro reports their error through
            // leResposta instead of asking again.
            m_rodada->obtidas.insert(chave(d.documento, d.uf), obtida);
            if (onConsultas)
                onConsultas(++feitas, int(pedir.size()));
        });
}

void CadastroSefaz::cancelaConsultas()
{
    // This has an effect only while antecipaConsultas is sending.
    if (m_envio)
        m_envio->cancela();
}

void CadastroSefaz::progress(const QString &text) const
{
    if (onProgress)
        onProgress(text);
}

void CadastroSefaz::Inicializa() { XMLCadastro = TXMLCadastro{}; }

void CadastroSefaz::ConsultaCadastro(const QString &documento, const QString &uf, TXMLCadastro &reply)
{
    m_semResposta = false;
    EdocConfiguracao config;
    if (m_rodada) {
        config = m_rodada->config;
    } else if (!leConfiguracao(config)) {
        reply.SituacaoCadastro.clear();
        reply.SituacaoRetorno.clear();
        reply.MotivoRetorno = QStringLiteral("Parametros NFE não configurado para a empresa");
        return;
    }
    // What the run already holds for the document: its cached reply, or the answer that came.
    const Rodada::Obtida *obtida = nullptr;
    if (m_rodada) {
        const auto it = m_rodada->obtidas.constFind(chave(documento, uf));
        if (it != m_rodada->obtidas.constEnd())
            obtida = &*it;
    }
    // A run entry that is not cached yields no cached text, so its stored answer goes through
    // leResposta below instead of starting a new request; without a run entry, the day's cache is
    // read.
    QString cached = obtida ? (obtida->guardada ? QString::fromUtf8(obtida->resposta.body) : QString())
                            : cacheDoDia(documento, uf);
    // Only verdicts are cached; an entry that is none (kept by an older version) is asked again.
    if (!leRespostaCadastro(cached).definitiva())
        cached.clear();

    try {
        if (!cached.isEmpty()) {
            reply.XML = cached;
        } else {
            reply.XML = leResposta(obtida ? obtida->resposta
                                          : httpExchange(pedidoCadastro(config, documento, uf), "GET", {}, readTimeoutMs,
                                                         config.caArquivo));
        }
        if (ehExcecao(reply.XML)) {
            reply.SituacaoCadastro.clear();
            reply.SituacaoRetorno.clear();
            QString motivo = reply.XML;
            // The markers are removed case-insensitively, so "EXCEPTION|Falha;" is reported as
            // "Falha".
            for (const char *word : {"EspdManNFeException", "EXCEPTION", "|", ";"})
                motivo.remove(QLatin1String(word), Qt::CaseInsensitive);
            reply.MotivoRetorno = motivo;
            return;
        }
        const RespostaCadastro resposta = leRespostaCadastro(reply.XML);
        if (!resposta.completa) {
            reply.SituacaoCadastro.clear();
            reply.SituacaoRetorno.clear();
            reply.MotivoRetorno = QCoreApplication::translate("CadastroSefaz", "Resposta da Sefaz incompleta ou malformada.");
            return;
        }
        // Only a freshly fetched reply is written, so a cache or run hit is not stored twice.
        if (cached.isEmpty() && guardaNoCache(reply.XML))
            gravaCache(documento, uf, reply.XML);
        reply.SituacaoRetorno = resposta.cStat;
        reply.MotivoRetorno = resposta.xMotivo;
        // Only the first registration block fills the reply; registrationsOutcome walks the rest
        // when the status is 112.
        const QString registration = resposta.registros.value(0);
        leCadastro(registration, reply);
        leEndereco(registration, reply);
    } catch (const NordaError &e) {
        reply.SituacaoCadastro.clear();
        reply.SituacaoRetorno.clear();
        reply.MotivoRetorno = e.message();
    }
}

// The company code argument is not used.
int CadastroSefaz::ConsultaCNPJ(double, const QString &cnpj, const QString &uf)
{
    progress(QStringLiteral("Incializando variáveis de ambiente"));
    Inicializa();
    progress(QStringLiteral("Manager eDoc Consultando Sefaz"));
    TXMLCadastro reply;
    try {
        ConsultaCadastro(cnpj, uf, reply);
        XMLCadastro.XML = reply.XML;
        progress(QStringLiteral("Analisando retorno"));
        XMLCadastro.SituacaoRetorno = reply.SituacaoRetorno;
        XMLCadastro.MotivoRetorno = reply.MotivoRetorno;
        progress(QStringLiteral("Retorno: ") + reply.SituacaoRetorno + QStringLiteral(" - ") + reply.MotivoRetorno);
    } catch (const std::exception &) {
        // An exception leaves SituacaoRetorno empty, which ends in NaoConsultado below.
        XMLCadastro.SituacaoRetorno.clear();
        progress(QStringLiteral("Conexão com eDoc falhou"));
    }

    if (XMLCadastro.SituacaoRetorno == u"111") {
        // Only status 111 copies the whole reply, with its registration and address fields, into
        // XMLCadastro.
        XMLCadastro = reply;
        XMLCadastro.CEP = cepComHifen(XMLCadastro.CEP);
        return veredito(XMLCadastro.SituacaoCadastro);
    }
    // At this point XMLCadastro holds only the XML and return fields; registrationsOutcome fills
    // the rest from the blocks.
    if (XMLCadastro.SituacaoRetorno == u"112")
        return registrationsOutcome(cnpj);
    return naoContribuinte(XMLCadastro.SituacaoRetorno) ? Isento : NaoConsultado;
}

// Several registrations: the first one that is the client's own or is enabled decides, else the last.
int CadastroSefaz::registrationsOutcome(const QString &cnpj)
{
    // The client's own registration from the database is compared with the digits of each block's
    // IE.
    const QString inscricaoCliente =
        db::Statement(sql("InscricaoCliente")).bind(QStringLiteral("CNPJ"), cnpj).scalar().toString();
    int result = NaoConsultado;  // no registration block: nothing to judge by
    // With blocks whose cSit values are 0, 1 and 0, the loop stops at the second block and returns
    // Habilitado; with no match, the last block decides. XMLCadastro keeps the fields of the last
    // block read.
    for (const QString &block : leRespostaCadastro(XMLCadastro.XML).registros) {
        leCadastro(block, XMLCadastro);
        // The address is updated only by blocks that have one, so an earlier block's address can
        // remain.
        if (block.contains(QStringLiteral("<ender>"))) {
            leEndereco(block, XMLCadastro);
            XMLCadastro.CEP = cepComHifen(XMLCadastro.CEP);
        }
        result = veredito(XMLCadastro.SituacaoCadastro);
        if ((!inscricaoCliente.isEmpty() && soNumeros(XMLCadastro.IE) == inscricaoCliente) ||
            XMLCadastro.SituacaoCadastro == u"1")
            break;
    }
    return result;
}

} // namespace norda::registry
