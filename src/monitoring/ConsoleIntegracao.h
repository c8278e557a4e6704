#pragma once

#include <QDateTime>
#include <QString>

namespace norda::monitoring {

// A named resource of an API in the integration console (query Q_ParametrosIntegracao).
struct RecursoIntegracao {
    bool encontrado = false;
    double idApi = 0;
    QString integracao;
    QString operador;     // the API's dominio
    QString usuario;
    QString senha;
    QString token;
    QString nomeRecurso;  // upper case
    QString recurso;      // the API's url followed by the resource's path
    double idRecurso = 0;
    QDateTime dataInicial;  // the resource's pointer; null when never moved

    bool temLogin() const { return !usuario.isEmpty() && !senha.isEmpty(); }
};

RecursoIntegracao buscaRecurso(double idApi, const QString &nomeRecurso);
void gravaToken(double idApi, const QString &token);

// Kind word of a log row: 0 "INCLUSÃO", 1 "ALTERAÇÃO", 2 "CONSULTA", 3 "EXCLUSÃO", 4 "PATCH".
QString palavraTipo(int tipo);

// Outcome text of a log row by HTTP status (999: failed before or without an answer) and whether
// the outcome needs resolving.
struct Situacao {
    QString texto;
    bool resolve;
};
Situacao situacaoPorStatus(int status);

// One row of the integration log. Its texts are the console's data, kept in Portuguese whatever
// the user's language. The resource's pointer moves to the current time when the outcome is a
// success, and not at all after a failure (a failed token request must not make a stale token
// count as fresh, a failed fetch must not skip its window).
struct LogIntegracao {
    QString recurso;
    int tipo = 0;
    QString descricao;
    QString retorno;
    QString envio;
    QString chave;
    int status = 999;
    double idApi = 0;
};

// Writes the row (nothing when the API has no such resource). Texts are written as given: the
// caller masks secrets first. A success moves the pointer to ponteiro, or to the current time when
// ponteiro is null.
void gravaLogIntegracao(const LogIntegracao &log, const QDateTime &ponteiro = {});

// "dd/MM/yyyy hh:mm:ss", the console's time-stamp text.
QString textoDataHora(const QDateTime &when);

} // namespace norda::monitoring
