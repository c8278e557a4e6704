/*
 * Reads and writes the integration console's rows for one API resource. buscaRecurso loads a
 * resource's credentials, token and pointer. gravaToken stores a new token on the API.
 * gravaLogIntegracao writes a log row whose outcome is chosen by situacaoPorStatus from the HTTP
 * status, and that outcome also decides whether the resource's pointer moves. The pointer is
 * written as "yyyy-MM-dd HH:mm:ss", the same format buscaRecurso parses back, so a pointer written
 * here reads as a valid dataInicial on the next lookup.
 */
#include "ConsoleIntegracao.h"

#include "frame/SharedRoutines.h"
#include "frame/db/Statement.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace norda::monitoring {

RecursoIntegracao buscaRecurso(double idApi, const QString &nomeRecurso)
{
    QSqlQuery q = db::Statement(db::sqlResource(QStringLiteral("monitoring/Q_ParametrosIntegracao")))
                      .bind(QStringLiteral("nome_recurso"), nomeRecurso)
                      .bind(QStringLiteral("id_integracao_api"), idApi)
                      .exec();
    RecursoIntegracao r;
    // With no row, the default record comes back with encontrado false and an invalid dataInicial.
    if (!q.next())
        return r;
    const QSqlRecord row = q.record();
    auto text = [&](const char *field) { return row.value(QString::fromLatin1(field)).toString(); };
    r.encontrado = true;
    r.idApi = row.value(QStringLiteral("id_integracao_api")).toDouble();
    r.integracao = text("integracao");
    r.operador = text("operador");
    r.usuario = text("usuario");
    r.senha = text("senha");
    r.token = text("token");
    r.nomeRecurso = text("nome_recurso");
    r.recurso = text("recurso");
    r.idRecurso = row.value(QStringLiteral("id_integracao_recurso")).toDouble();
    // Text that is empty or not in exactly this format gives an invalid QDateTime, which callers
    // take as a pointer never moved.
    r.dataInicial = QDateTime::fromString(text("datainicial"), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    return r;
}

void gravaToken(double idApi, const QString &token)
{
    db::Statement(db::sqlResource(QStringLiteral("monitoring/AtualizaToken")))
        .bind(QStringLiteral("token"), token)
        .bind(QStringLiteral("id_integracao_api"), idApi)
        .exec();
}

QString palavraTipo(int tipo)
{
    switch (tipo) {
    case 0: return QStringLiteral("INCLUSÃO");
    case 1: return QStringLiteral("ALTERAÇÃO");
    case 2: return QStringLiteral("CONSULTA");
    case 3: return QStringLiteral("EXCLUSÃO");
    case 4: return QStringLiteral("PATCH");
    default: return {};
    }
}

Situacao situacaoPorStatus(int status)
{
    auto t = [](const char *text) { return QString::fromUtf8(text); };
    // The ranges are inclusive: 204 is concluded and needs nothing, 404 is a client-side pending
    // and 503 a server-side one. Statuses between the ranges, such as 415 or 450, and anything
    // below 200 fall to the unknown text, which also needs resolving.
    if (status >= 200 && status <= 299)
        return {t("Integração Concluida"), false};
    if (status >= 300 && status <= 414)
        return {t("Integração Pendente (Cliente)"), true};
    if (status >= 500 && status <= 511)
        return {t("Integração Pendente (Servidor)"), true};
    if (status == 999)
        return {t("Integração Pendente (Falha)"), true};
    return {t("ERRO DESCONHECIDO"), true};
}

QString textoDataHora(const QDateTime &when)
{
    return when.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

void gravaLogIntegracao(const LogIntegracao &log, const QDateTime &ponteiro)
{
    const QString palavra = palavraTipo(log.tipo);
    // With descricao "Atualização Token" and tipo 0, the identifier reads "Atualização Token
    // INCLUSÃO". An empty description leaves only the kind word.
    const QString identificador = log.descricao.isEmpty() ? palavra : log.descricao + u' ' + palavra;
    const Situacao situacao = situacaoPorStatus(log.status);
    const RecursoIntegracao recurso = buscaRecurso(log.idApi, log.recurso);
    // The row is keyed by the resource's id, so the resource is looked up first. An unknown
    // resource writes nothing and moves no pointer.
    if (!recurso.encontrado)
        return;
    const QDateTime agora = QDateTime::currentDateTime();
    // The row's id comes from the norda_mat.sq_integracao_log sequence. Its time stamp is the
    // current time in the console's text, not the pointer.
    db::Statement(db::sqlResource(QStringLiteral("monitoring/InsereLogIntegracao")))
        .bind(QStringLiteral("id_integracao_log"), qlonglong(proximoSequencial(QStringLiteral("norda_mat.sq_integracao_log"))))
        .bind(QStringLiteral("id_integracao_recurso"), qlonglong(recurso.idRecurso))
        .bind(QStringLiteral("timestamp_log"), textoDataHora(agora))
        .bind(QStringLiteral("identificador"), identificador)
        .bind(QStringLiteral("chave"), log.chave)
        .bind(QStringLiteral("situacao"), situacao.texto)
        .bind(QStringLiteral("json_envio"), log.envio)
        .bind(QStringLiteral("json_retorno"), log.retorno)
        .bind(QStringLiteral("mensagem_retorno"), log.retorno)
        .bind(QStringLiteral("resolve_integracao"), situacao.resolve ? 1 : 0)
        .exec();
    // A pending outcome stops here and leaves the pointer where it was.
    if (situacao.resolve)
        return;
    db::Statement(db::sqlResource(QStringLiteral("monitoring/AtualizaPonteiro")))
        .bind(QStringLiteral("ponteiro_integracao"),
              (ponteiro.isValid() ? ponteiro : agora).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
        .bind(QStringLiteral("id_integracao_recurso"), qlonglong(recurso.idRecurso))
        .exec();
}

} // namespace norda::monitoring
