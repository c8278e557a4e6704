#pragma once

#include "ConsoleIntegracao.h"
#include "RequestStep.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>

namespace norda::monitoring {

enum class CorLog { Preto, Verde, Vermelho, Destaque };

// The widget-free core of the trip-monitoring window: its state, the service parameters, the
// validation before an operation, the authentication per service, the request frame every outward
// step runs through, and the integration log. Log lines go to the window through a callback.
class IntegracaoMonitoramento {
    Q_DECLARE_TR_FUNCTIONS(norda::TF_IntegracaoMonitoramentoViagens)
public:
    using SaidaLog = std::function<void(const QString &texto, CorLog cor)>;

    explicit IntegracaoMonitoramento(SaidaLog saida);

    // Work set by the caller.
    int vCodigoEmpresa = 0;
    double vSequencialRomaneio = 0;
    double vSequencialPedido = 0;
    QString vForm;

    // Chosen at show time and kept while an operation runs.
    int vIdApi = 0;
    int vStatusCode = 0;
    double vCodigoCliente = 0;
    double vSequencialTipoCliente = 0;
    double vSequencialProduto = 0;
    double vSequencialItemPedido = 0;
    double vSequencialNota = 0;
    double vSequencialItemNota = 0;
    QString accessToken;
    QString actionButton;
    QString vIdRota;
    bool vExisteTransportadora = false;
    bool vErro = false;
    bool vViagemFaturada = false;

    // Limit of one request without data moving, and of the whole exchange.
    int tempoLimiteMs = 30000;
    // Asked before an object whose previous send has an unknown outcome is sent again (the window
    // asks the user); unset, such an object is refused and vReenvioRecusado set.
    std::function<bool()> confirmaReenvio;
    bool vReenvioRecusado = false;
    bool vReservaRecusada = false;  // another session holds the object (ReservaEnvio)

    // Failure record of the last failed step.
    QString vRecurso;
    QString vJsonEnvio;
    QString vJsonRetorno;
    QString vIdentificador;

    // Reads the service parameters (always company 1's row) and picks vIdApi by the service letter.
    void abreParametros();
    QString letra() const;
    QVariant parametro(const QString &campo) const { return m_parametros.value(campo.toUpper()); }

    bool ValidaParametrizacao(const QString &letra, double idApi);
    bool Autenticacao(const QString &nomeRecurso, double idApi);
    // What every operation does first: the validation, then the authentication ("Authenticate").
    bool preparaOperacao(const QString &letra, double idApi);

    // Runs one step through the request frame: resource checks (silent abort when the resource or
    // its login is missing), the request, the success test, the id write-back, the log line and
    // row, and the step's failure handling. True: go on.
    bool passo(const RequestStep &step);
    // The reply read by the last passo(): whether a lookup found what it looked for.
    bool encontrado() const { return m_encontrado; }
    // The last reply text of passo().
    const RespostaPasso &ultimaResposta() const { return m_ultimaResposta; }
    // A claimed send starts (ReservaEnvio): no step has an unknown outcome yet.
    void iniciaReserva()
    {
        m_desfechoIncerto = false;
        m_incertoResolvido = false;
        vReenvioRecusado = false;
        vReservaRecusada = false;
    }
    // A step without a lookup at the service may have reached it without a usable answer.
    bool desfechoIncerto() const { return m_desfechoIncerto; }
    // The operation settled what an earlier unknown outcome left open (a cancelled trip).
    void resolveIncerto() { m_incertoResolvido = true; }
    bool incertoResolvido() const { return m_incertoResolvido; }

    // The button handlers' frame: sets actionButton, empties the failure record, runs the
    // operation, and turns whatever it raises into a black line and a failure log row. False when
    // the operation was cut short that way.
    bool executaBotao(const QString &acao, const std::function<void()> &operacao);

    void exibirLog(const QString &texto, CorLog cor);
    // Writes a log row with every secret masked; a success moves the pointer to ponteiro (null: now).
    void gravaLog(LogIntegracao log, const QDateTime &ponteiro = {});
    QString chaveRomaneio() const;
    // Key of a failure row: the load, or the order when the work is an order's.
    QString chaveDaFalha() const;

private:
    RecursoIntegracao recursoDoPasso(const RequestStep &step);
    RespostaPasso envia(const QString &url, const QByteArray &metodo, const QByteArray &corpo, const QByteArray &tipoCorpo,
                        bool autenticado, const QList<QPair<QByteArray, QByteArray>> &cabecalhos = {});
    static QString urlDoPasso(const RequestStep &step, const QString &recurso);
    bool falhaDoPasso(const RequestStep &step, const RespostaPasso &resposta, const QString &envio, bool erro,
                      const QString &detalhe, bool incerto);
    void registraFalha(int status, const QString &recurso, const QString &envio, const QString &retorno,
                       const QString &identificador);
    QString mascara(const QString &texto) const;

    SaidaLog m_saida;
    QVariantMap m_parametros;
    QString m_ultimoRecurso;
    QStringList m_segredos;
    QByteArray m_autorizacao;  // Authorization header of every later request
    bool m_encontrado = false;
    bool m_desfechoIncerto = false;
    bool m_incertoResolvido = false;
    bool m_falhaGravada = false;  // the failed step wrote its own log row
    RespostaPasso m_ultimaResposta;
};

} // namespace norda::monitoring
