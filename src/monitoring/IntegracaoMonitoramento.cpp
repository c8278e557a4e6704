/*
 * Holds one session with a trip-monitoring service, chosen by the LAYOUT_INTEGRACAO letter: "P"
 * Pathfind, "T" Trafegus or "X" Ravex. abreParametros loads company 1's parameters and the
 * service's API id. preparaOperacao checks the load's status against the pressed button and then
 * authenticates. passo runs each request step: it checks the step's resource, sends the request
 * with the stored authorization, judges the answer and logs it, sending failures through
 * falhaDoPasso. Everything shown or logged is masked against the passwords, tokens and credentials
 * collected during authentication, and executaBotao turns an aborted or failed button into one log
 * row built from the failure record.
 */
#include "IntegracaoMonitoramento.h"

#include "JsonFields.h"
#include "LeituraResposta.h"
#include "Mascara.h"
#include "frame/Errors.h"
#include "frame/FaultPoint.h"
#include "frame/SharedRoutines.h"
#include "frame/db/Statement.h"
#include "registry/HttpExchange.h"

#include <QJsonDocument>
#include <QNetworkRequest>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUrl>

namespace norda::monitoring {
namespace {

// A stored token stays usable for this many minutes after its resource's pointer, which a
// successful token row moves to the time of writing. A token obtained at 10:00 is reused until
// 12:00.
constexpr int validadeTokenMinutos = 120;
const QByteArray tipoJson = "application/json";

bool sucessoHttp(int status) { return status >= 200 && status <= 299; }

// Form encoding of the password grant: every value fully percent-encoded ("+" included).
QByteArray formulario(const QList<QPair<QString, QString>> &campos)
{
    // For example, {"username", "a b+c"} gives "username=a%20b%2Bc", with pairs joined by "&".
    QByteArray out;
    for (const auto &[nome, valor] : campos) {
        if (!out.isEmpty())
            out += '&';
        out += QUrl::toPercentEncoding(nome) + '=' + QUrl::toPercentEncoding(valor);
    }
    return out;
}

} // namespace

IntegracaoMonitoramento::IntegracaoMonitoramento(SaidaLog saida) : m_saida(std::move(saida)) {}

void IntegracaoMonitoramento::abreParametros()
{
    // The monitoring parameters are those of company 1, whichever company the work is for.
    QSqlQuery q = db::Statement(db::sqlResource(QStringLiteral("monitoring/Q_Parametros")))
                      .bind(QStringLiteral("codigo_empresa"), 1)
                      .exec();
    // The map is cleared first, so a missing row leaves it empty rather than holding an earlier
    // call's values.
    m_parametros.clear();
    if (q.next()) {
        const QSqlRecord row = q.record();
        // Names are upper-cased so lookups can use names such as "ID_API_RAVEX" whatever case the
        // driver reports.
        for (int i = 0; i < row.count(); ++i)
            m_parametros.insert(row.fieldName(i).toUpper(), row.value(i));
    }
    const QString servico = letra();
    const char *coluna = servico == u"P" ? "ID_API_CARGA_PATHFIND"
                       : servico == u"T" ? "ID_API_CARGA_TRAFEGUS"
                       : servico == u"X" ? "ID_API_RAVEX"
                                          : nullptr;
    // Any other letter leaves vIdApi as it was.
    if (coluna)
        vIdApi = parametro(QString::fromLatin1(coluna)).toInt();
}

QString IntegracaoMonitoramento::letra() const { return parametro(QStringLiteral("LAYOUT_INTEGRACAO")).toString(); }

// Fixed notation with no decimals, so load 1234 gives "1234".
QString IntegracaoMonitoramento::chaveRomaneio() const { return QString::number(vSequencialRomaneio, 'f', 0); }

// For example, with no load and order 5678 the key is "5678". With load 1234, the load is the key
// whatever the order.
QString IntegracaoMonitoramento::chaveDaFalha() const
{
    // An order's send (no load) is keyed by the order.
    return vSequencialRomaneio == 0 && vSequencialPedido != 0 ? QString::number(vSequencialPedido, 'f', 0) : chaveRomaneio();
}

QString IntegracaoMonitoramento::mascara(const QString &texto) const { return mascaraSegredos(texto, m_segredos); }

void IntegracaoMonitoramento::exibirLog(const QString &texto, CorLog cor)
{
    // With no output function the text is dropped; otherwise it is shown masked.
    if (m_saida)
        m_saida(mascara(texto), cor);
}

void IntegracaoMonitoramento::gravaLog(LogIntegracao log, const QDateTime &ponteiro)
{
    // Every free text of the row is masked before writing, the key included. The resource, kind,
    // status and API id are written as given.
    log.descricao = mascara(log.descricao);
    log.retorno = mascara(log.retorno);
    log.envio = mascara(log.envio);
    log.chave = mascara(log.chave);
    gravaLogIntegracao(log, ponteiro);
}

void IntegracaoMonitoramento::registraFalha(int status, const QString &recurso, const QString &envio,
                                            const QString &retorno, const QString &identificador)
{
    vStatusCode = status;
    vRecurso = recurso;
    vJsonEnvio = mascara(envio);
    vJsonRetorno = mascara(retorno);
    vIdentificador = identificador;
}

bool IntegracaoMonitoramento::preparaOperacao(const QString &letra, double idApi)
{
    // Authentication runs only when validation passed, and always against the "Authenticate"
    // resource.
    return ValidaParametrizacao(letra, idApi) && Autenticacao(QStringLiteral("Authenticate"), idApi);
}

bool IntegracaoMonitoramento::ValidaParametrizacao(const QString &servico, double idApi)
{
    Q_UNUSED(idApi);
    // The load's status, read for the company and load, decides together with actionButton (set by
    // executaBotao) which buttons are refused. idApi plays no part in this.
    const int status = db::Statement(db::sqlResource(QStringLiteral("monitoring/Q_ValidaStatusRomaneio")))
                           .bind(QStringLiteral("codigo_empresa"), vCodigoEmpresa)
                           .bind(QStringLiteral("sequencial_romaneio"), qlonglong(vSequencialRomaneio))
                           .scalar()
                           .toInt();
    bool resultado = true;
    // Each failed check records itself and goes on, so one call can show several red messages.
    // vErro is set here but never cleared.
    auto falha = [&](const QString &mensagem) {
        exibirLog(mensagem, CorLog::Vermelho);
        vErro = true;
        resultado = false;
    };
    const QString semApi = tr("Atenção, API para comunicação com sistema de monitoramento não parametrizada. "
                              "Verifique nos Parâmetros Comerciais, aba Sistema Monitoramento");
    const bool p = servico == u"P";
    const bool t = servico == u"T";
    if (p) {
        if (parametro(QStringLiteral("ID_API_CARGA_PATHFIND")).isNull())
            falha(semApi);
        else if (status != 3 && actionButton == u"Cancela")
            falha(tr("Atenção viagem não liberada!"));
    }
    if (t) {
        if (parametro(QStringLiteral("ID_API_CARGA_TRAFEGUS")).isNull())
            falha(semApi);
        else if (parametro(QStringLiteral("CODIGO_PGR_PADRAO")).isNull())
            falha(tr("Atenção, Código PGR Padrão para comunicação com sistema de monitoramento não parametrizada. "
                     "Verifique nos Parâmetros Comerciais, aba Sistema Monitoramento"));
        // For Trafegus, status 1 with "Envia" is refused with a pointer to Resolve, and status 3
        // with "Cancela" is refused as well.
        if (status == 1 && actionButton == u"Envia")
            falha(tr("Atenção Viagem Agendada, utilize a opção resolve!"));
        if (status == 3 && actionButton == u"Cancela")
            falha(tr("Atenção, Viagem Cancelada"));
    }
    if (servico == u"X" && parametro(QStringLiteral("ID_API_RAVEX")).isNull())
        falha(semApi);
    // These checks apply to both Pathfind and Trafegus, with a different text per service for the
    // same status and button.
    if (p || t) {
        if (status == 0 && actionButton == u"Resolve")
            falha(tr("Atenção, viagem não enviada, utilize o botão Envia"));
        if (status == 3 && (actionButton == u"Envia" || actionButton == u"Resolve"))
            falha(p ? tr("Viagem Liberada") : tr("Atenção Viagem Cancelada"));
        if (status == 2 && actionButton == u"Envia")
            falha(p ? tr("Viagem em Liberação, utilize a opção Resolve") : tr("Atenção Viagem Enviada!"));
    }
    if (p) {
        const QVariant semRota = db::Statement(db::sqlResource(QStringLiteral("monitoring/Q_ValidaRotaIdRomaneio")))
                                     .bind(QStringLiteral("sequencial_romaneio"), qlonglong(vSequencialRomaneio))
                                     .scalar();
        // A non-null result is the number of one of the load's orders that has no monitoring id.
        if (!semRota.isNull())
            falha(tr("Atenção, pedido ") + QString::number(semRota.toLongLong()) +
                  tr(" não possui id de monitoramento informado "));
        // The POI check runs only when nothing has failed before it.
        if (resultado && db::Statement(db::sqlResource(QStringLiteral("monitoring/Q_ValidaRotaMonitoramentoPOI")))
                             .bind(QStringLiteral("sequencial_romaneio"), qlonglong(vSequencialRomaneio))
                             .scalar()
                             .isNull())
            falha(tr("Atenção, pedido ") + tr(" não possui poi de monitoramento informado "));
    }
    return resultado;
}

bool IntegracaoMonitoramento::Autenticacao(const QString &nomeRecurso, double idApi)
{
    const RecursoIntegracao recurso = buscaRecurso(idApi, nomeRecurso);
    // The name is remembered so executaBotao can log a failure of a button other than "Envia"
    // under this resource.
    m_ultimoRecurso = recurso.nomeRecurso;
    // Secrets are collected before any output, so every later message and row has them masked.
    if (!recurso.senha.isEmpty())
        m_segredos << recurso.senha;
    if (!recurso.token.isEmpty())
        m_segredos << recurso.token;
    bool resultado = true;
    if (!recurso.temLogin()) {
        exibirLog(tr("Atenção, recurso login não parametrizado no Console de Integração"), CorLog::Vermelho);
        vErro = true;
        resultado = false;
    }
    // A resource that is not found comes back with an empty name and fails this comparison.
    if (recurso.nomeRecurso != nomeRecurso.toUpper()) {
        exibirLog(tr("Atenção, recurso ") + nomeRecurso + tr(" não parametrizado na API ") + QString::number(idApi, 'g', 15) +
                      tr(", verifique no console de Integração."),
                  CorLog::Vermelho);
        vErro = true;
        resultado = false;
    }
    const QString servico = letra();
    // Pathfind and Ravex stop on a configuration failure before any token request. Other services
    // go on to build their Basic credential even when the checks failed.
    if (!resultado && (servico == u"P" || servico == u"X"))
        return false;
    if (servico != u"P" && servico != u"X") {
        // For example, usuario "u" and senha "p" give the header "Basic dTpw".
        const QByteArray credencial = (recurso.usuario + u':' + recurso.senha).toUtf8().toBase64();
        m_segredos << QString::fromLatin1(credencial);  // a service that echoes the header shows it so
        m_autorizacao = "Basic " + credencial;
        return resultado;
    }
    const QDateTime agora = QDateTime::currentDateTime();
    // A stored token is reused only while the pointer is valid and less than validadeTokenMinutos
    // old. Otherwise a new token is requested.
    if (!recurso.token.isEmpty() && recurso.dataInicial.isValid() &&
        agora <= recurso.dataInicial.addSecs(validadeTokenMinutos * 60)) {
        accessToken = recurso.token;
    } else {
        QByteArray corpo;
        QByteArray tipo;
        QString envio;
        // Ravex takes a password grant as a form body, logged as "{}" so the password is not
        // written in the row. Pathfind takes a JSON body built from the operator, the user and the
        // uuid.
        if (servico == u"X") {
            corpo = formulario({{QStringLiteral("password"), recurso.senha},
                                {QStringLiteral("username"), recurso.usuario},
                                {QStringLiteral("grant_type"), QStringLiteral("password")}});
            tipo = "application/x-www-form-urlencoded";
            envio = QStringLiteral("{}");
        } else {
            const QJsonObject json{{QStringLiteral("operationCode"), recurso.operador},
                                   {QStringLiteral("userCode"), recurso.usuario},
                                   {QStringLiteral("uuid"), recurso.senha}};
            corpo = QJsonDocument(json).toJson(QJsonDocument::Compact);
            tipo = tipoJson;
            envio = QString::fromUtf8(corpo);
        }
        // The request goes without the Authorization header, since it is what obtains the token.
        const RespostaPasso resposta = envia(recurso.recurso, "POST", corpo, tipo, false);
        const QJsonValue campo = QJsonDocument::fromJson(resposta.texto.toUtf8())
                                     .object()
                                     .value(servico == u"X" ? QStringLiteral("access_token") : QStringLiteral("token"));
        const QString token = campo.isString() ? campo.toString().trimmed() : QString();
        // Success needs an answer that is a JSON object with a non-empty string token. A 2xx
        // answer without one counts as a failure.
        if (resposta.respondeu && resposta.json && !token.isEmpty()) {
            m_segredos << token;
            accessToken = token;
            gravaToken(recurso.idApi, token);
            // The row carries the answer's status, so a 2xx moves the pointer and restarts the
            // token's validity window.
            gravaLog({nomeRecurso, 0, QStringLiteral("Atualização Token"), resposta.texto, envio, chaveRomaneio(), resposta.status,
                      idApi});
        } else {
            registraFalha(resposta.respondeu ? resposta.status : 999, QStringLiteral("Authenticate"), envio, resposta.texto,
                          QStringLiteral("Validação Token Pendente"));
            exibirLog(tr("Erro ao executar ") + resposta.texto, CorLog::Vermelho);
            vErro = true;
            resultado = false;
            // Status 999 leaves the pointer, and with it the age of the old token, unchanged.
            gravaLog({nomeRecurso, 0, QStringLiteral("Atualização Token Falha"), resposta.texto, envio, chaveRomaneio(), 999, idApi});
        }
    }
    // With no token there is no authorization, so later requests go without the header.
    m_autorizacao = accessToken.isEmpty() ? QByteArray() : "Bearer " + accessToken.toUtf8();
    return resultado;
}

RecursoIntegracao IntegracaoMonitoramento::recursoDoPasso(const RequestStep &step)
{
    exibirLog(step.progresso, CorLog::Preto);
    const RecursoIntegracao recurso = buscaRecurso(vIdApi, step.recurso);
    m_ultimoRecurso = recurso.nomeRecurso;
    // Both checks fill the failure record with status 999 and the step's label, then abort with
    // SilentAbort without writing a log row.
    if (!recurso.temLogin()) {
        registraFalha(999, step.rotulo, QString(), QString(), QStringLiteral("Autenticação Pendente"));
        exibirLog(tr("Atenção, recurso login não parametrizado no Console de Integração"), CorLog::Vermelho);
        throw SilentAbort();
    }
    if (recurso.nomeRecurso != step.recurso.toUpper()) {
        registraFalha(999, step.rotulo, QString(), QString(), QStringLiteral("Recurso Pendente"));
        exibirLog(tr("Atenção, recurso ") + step.recurso + tr(" não parametrizado na API ") + QString::number(vIdApi) +
                      tr(", verifique no console de Integração."),
                  CorLog::Vermelho);
        throw SilentAbort();
    }
    return recurso;
}

RespostaPasso IntegracaoMonitoramento::envia(const QString &url, const QByteArray &metodo, const QByteArray &corpo,
                                             const QByteArray &tipoCorpo, bool autenticado,
                                             const QList<QPair<QByteArray, QByteArray>> &cabecalhos)
{
    // Strict parsing plus the scheme test reject anything but an absolute http or https address
    // before sending. The result is then unanswered, with the message as its text.
    const QUrl destino(url, QUrl::StrictMode);
    if (!destino.isValid() || (destino.scheme() != u"http" && destino.scheme() != u"https"))
        return {false, 0, tr("Endereço inválido: ") + url, false};
    QNetworkRequest request(destino);
    request.setRawHeader("Accept", "application/json, text/plain;q=0.9, text/html;q=0.8, */*;q=0.5");
    request.setHeader(QNetworkRequest::ContentTypeHeader, tipoCorpo);
    if (autenticado && !m_autorizacao.isEmpty())
        request.setRawHeader("Authorization", m_autorizacao);
    for (const auto &[nome, valor] : cabecalhos)
        request.setRawHeader(nome, valor);
    // Redirects are followed within the same origin only, so credentials never travel elsewhere.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    const registry::HttpResponse http =
        registry::httpExchange(request, metodo, corpo, tempoLimiteMs, {}, registry::HttpBounds{tempoLimiteMs, 1024 * 1024});
    RespostaPasso resposta;
    resposta.respondeu = http.answered();
    // This flag records whether the request may have reached the service even without an answer.
    // passo uses it to mark outcomes as uncertain.
    resposta.talvezChegou = http.mayHaveArrived;
    resposta.status = http.status;
    // The text is the body when the service answered and the transport's error otherwise. json is
    // true only for a body that parses as a JSON object.
    resposta.texto = http.answered() ? QString::fromUtf8(http.body) : http.error;
    resposta.json = http.answered() && QJsonDocument::fromJson(http.body).isObject();
    return resposta;
}

QString IntegracaoMonitoramento::urlDoPasso(const RequestStep &step, const QString &recurso)
{
    QString url = recurso;
    for (const auto &[marcador, valor] : step.substituicoes)
        url.replace(marcador, QString::fromLatin1(QUrl::toPercentEncoding(valor)));
    if (!step.sufixo.isNull())
        url += QString::fromLatin1(QUrl::toPercentEncoding(step.sufixo));
    return url + step.consulta;
}

bool IntegracaoMonitoramento::passo(const RequestStep &step)
{
    const RecursoIntegracao recurso = recursoDoPasso(step);
    const QString url = urlDoPasso(step, recurso.recurso);
    // A non-empty corpoLista is sent as a JSON array; otherwise the object corpo is sent, and an
    // empty object gives "{}".
    const QByteArray corpo = step.corpoLista.isEmpty() ? QJsonDocument(step.corpo).toJson(QJsonDocument::Compact)
                                                       : QJsonDocument(step.corpoLista).toJson(QJsonDocument::Compact);
    const QString envio = QString::fromUtf8(corpo);
    // For lookups, and for steps that ask for it, the log shows the URL instead of the body.
    const QString envioLog = step.logEnviaUrl || step.registraResposta ? url : envio;

    QList<QPair<QByteArray, QByteArray>> cabecalhos;
    // Trafegus requests carry the application code from the system configuration. A missing code
    // aborts before any request is made.
    if (letra() == u"T") {
        const QString aplicacao = valorConfiguracao("CODIGO_APLICACAO_TRAFEGUS").toString().trimmed();
        if (aplicacao.isEmpty()) {
            registraFalha(999, step.rotulo, QString(), QString(), step.pendente);
            exibirLog(tr("Atenção, código de aplicação Trafegus não parametrizado nas configurações do sistema."),
                      CorLog::Vermelho);
            throw SilentAbort();
        }
        cabecalhos << qMakePair(QByteArray("X-App-Trafegus"), aplicacao.toUtf8());
    }

    // Both flags are reset so they describe only this request.
    m_encontrado = false;
    m_falhaGravada = false;
    m_ultimaResposta = envia(url, step.metodo, corpo, tipoJson, true, cabecalhos);
    const RespostaPasso &resposta = m_ultimaResposta;
    faultPoint("monitoring.passo.respondeu");  // the service answered; nothing of it stored yet
    // The answer is judged for the service letter, giving success, error, id, uncertainty and
    // detail. A lookup's row below uses 999 when a 2xx answer could not be read.
    const LeituraResposta leitura = leResposta(resposta, step, letra());
    // A lookup's row is written as its answer arrives; an answer that cannot be read is no success.
    if (step.registraResposta && resposta.respondeu)
        gravaLog({step.recurso, step.tipoLog, step.descricaoLog.value_or(QString()), resposta.texto, envioLog,
                  step.chaveLog.value_or(QString()), leitura.erro && sucessoHttp(resposta.status) ? 999 : resposta.status,
                  double(vIdApi)});
    // Only requests that change the service, meaning anything but GET, can have an uncertain
    // outcome. A lost GET is a plain failure.
    const bool mudaServico = step.metodo != "GET";
    if (!leitura.sucesso)
        return falhaDoPasso(step, resposta, envio, leitura.erro, leitura.detalhe.value_or(resposta.texto),
                            mudaServico && (resposta.talvezChegou || leitura.incerto));
    // The step's own reader runs only after the common checks pass. Any error text it returns
    // fails the step as an error.
    if (step.leResposta && !step.leResposta(resposta.texto.toUtf8()).isEmpty())
        return falhaDoPasso(step, resposta, envio, true, resposta.texto, mudaServico);
    const qint64 id = leitura.id;
    try {
        // gravaId stores the id the service gave. If it throws, the failure is built with
        // respondeu false, so its row gets status 999.
        if (step.gravaId)
            step.gravaId(id);
    } catch (const std::exception &e) {
        // The failure row keeps the id the service gave, so the record can be repaired by hand.
        RespostaPasso falhaGravacao = resposta;
        falhaGravacao.texto = errorMessage(e) + QStringLiteral(" ") +
                              (step.exigeId ? QStringLiteral("(") + step.campoId + QStringLiteral(": ") + QString::number(id) +
                                                  QStringLiteral(") ")
                                            : QString()) +
                              resposta.texto;
        falhaGravacao.respondeu = false;
        return falhaDoPasso(step, falhaGravacao, envio, true, falhaGravacao.texto, mudaServico);
    }
    m_encontrado = true;
    if (!step.mensagemSucesso.isEmpty())
        exibirLog(step.mensagemSucesso, CorLog::Verde);
    // Lookups already wrote their row above. Other steps write a success row only when
    // registraSucesso asks for it.
    if (!step.registraResposta && step.registraSucesso) {
        // A fetch (no id due) logs the first id its answer carries, if any.
        const QString idTexto = step.exigeId ? QString::number(id) : idDaResposta(resposta.texto, step);
        gravaLog({step.recurso, step.tipoLog, step.descricaoLog.value_or(idTexto), resposta.texto, envioLog,
                  step.chaveLog.value_or(idTexto), resposta.status, double(vIdApi)});
    }
    return true;
}

bool IntegracaoMonitoramento::falhaDoPasso(const RequestStep &step, const RespostaPasso &resposta, const QString &envio,
                                           bool erro, const QString &detalhe, bool incerto)
{
    // A failure is never logged as a success: an answer with a success status that failed the
    // step's test counts as a failure without a usable answer.
    const int status = resposta.respondeu && !sucessoHttp(resposta.status) ? resposta.status : 999;
    // Where the service has no lookup, a lost answer leaves the object in an unknown state: said
    // in red, in its log row, and kept by the send's claim so it is not sent again unasked.
    const bool desconhecido = incerto && step.semConsulta;
    // An answer of 404 keeps 404, while a 200 refused by the step's test, or no answer at all,
    // gives 999. An unknown outcome prefixes the pending identifier so the console tells it apart.
    registraFalha(status, step.rotulo, envio, resposta.texto,
                  desconhecido ? QStringLiteral("Resultado Desconhecido - ") + step.pendente : step.pendente);
    if (desconhecido) {
        m_desfechoIncerto = true;
        exibirLog(tr("Resultado desconhecido: o envio pode ter chegado ao serviço sem que a resposta voltasse. "
                     "Confira no serviço antes de enviar novamente."),
                  CorLog::Vermelho);
    }
    // A NaoEncontrado refusal that is not an error leaves vErro alone.
    if (step.marcaErro && !(step.recusa == RequestStep::Recusa::NaoEncontrado && !erro))
        vErro = true;
    // Every failed step writes its row, so the console lists it as pending.
    auto gravaFalha = [&] {
        gravaLog({step.recurso, step.tipoLog, vIdentificador, vJsonRetorno, vJsonEnvio,
                  step.chaveLog.value_or(chaveDaFalha()), vStatusCode, double(vIdApi)});
        m_falhaGravada = true;
    };
    // An error writes its row and then follows step.erro: Aborta throws, and anything else returns
    // false.
    if (erro) {
        exibirLog(step.mensagemFalha.arg(resposta.texto), CorLog::Vermelho);
        gravaFalha();
        if (step.erro == RequestStep::Erro::Aborta)
            throw SilentAbort();
        return false;
    }
    const QString mensagem = (step.mensagemRecusa.isEmpty() ? step.mensagemFalha : step.mensagemRecusa).arg(detalhe);
    // Refusals follow step.recusa. NaoEncontrado returns true with no message and no row, and
    // m_encontrado stays false.
    switch (step.recusa) {
    case RequestStep::Recusa::Aborta:
        exibirLog(mensagem, CorLog::Vermelho);
        gravaFalha();
        throw SilentAbort();
    case RequestStep::Recusa::RetornaFalso:
        exibirLog(mensagem, CorLog::Vermelho);
        gravaFalha();
        return false;
    case RequestStep::Recusa::RetornaFalsoSilencioso:
        gravaFalha();
        return false;
    case RequestStep::Recusa::NaoEncontrado:
        return true;
    }
    // Reached only for a recusa value outside the cases above.
    return false;
}

bool IntegracaoMonitoramento::executaBotao(const QString &acao, const std::function<void()> &operacao)
{
    // The failure record is cleared so that a row written below holds only what this button's
    // operation recorded.
    actionButton = acao;
    m_falhaGravada = false;
    vRecurso.clear();
    vJsonEnvio.clear();
    vJsonRetorno.clear();
    vIdentificador.clear();
    QString mensagem;
    try {
        operacao();
        return true;
    } catch (const SilentAbort &) {
        // The failed step filled the failure record; its response text stays in the log row,
        // written by the step itself when it got that far.
        mensagem = tr("Operação abortada.");
        // A step that already wrote its row needs no second one, so only the message is shown.
        if (m_falhaGravada) {
            exibirLog(mensagem, CorLog::Preto);
            return false;
        }
    } catch (const std::exception &e) {
        mensagem = errorMessage(e);
        // Any other exception becomes the record's answer text, masked, with status 999.
        vJsonRetorno = mascara(mensagem);
        vStatusCode = 999;
    }
    exibirLog(mensagem, CorLog::Preto);
    // "Envia" logs under the resource the failed step recorded; other buttons log under the last
    // resource looked up. With no resource known, nothing is written.
    const QString recurso = acao == u"Envia" ? vRecurso : m_ultimoRecurso;
    if (recurso.isEmpty())
        return false;
    try {
        // A failure while writing this row is only shown, so the button still returns false
        // instead of throwing.
        gravaLog({recurso, 0, vIdentificador, vJsonRetorno, vJsonEnvio, chaveRomaneio(), vStatusCode, double(vIdApi)});
    } catch (const std::exception &e) {
        exibirLog(errorMessage(e), CorLog::Vermelho);
    }
    return false;
}

} // namespace norda::monitoring
