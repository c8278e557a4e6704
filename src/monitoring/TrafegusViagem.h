#pragma once

#include <QCoreApplication>
#include <QJsonObject>
#include <QVariantMap>

namespace norda::monitoring {

class IntegracaoMonitoramento;
struct RequestStep;

// The load's trip at Trafegus: "Envia" makes sure the vehicle, the driver, the first ajudante and
// the carrier exist there (looked up, registered when absent, their ids stored), inserts the trip
// and confirms it; "Resolve" repeats the confirmation; "Cancela" cancels the trip. The load's
// STATUS_MONITORAMENTO follows: 1 inserted, 2 confirmed, 3 cancelled.
class TrafegusViagem {
    Q_DECLARE_TR_FUNCTIONS(norda::TF_IntegracaoMonitoramentoViagens)
public:
    explicit TrafegusViagem(IntegracaoMonitoramento &monitoramento) : m(monitoramento) {}

    void envia();
    void resolve();
    void cancela();

    // The trip document of the load: {"viagem":[{...}]}; the previews are the given time plus
    // 600 seconds and plus 24 hours.
    QJsonObject documentoViagem(const QDateTime &agora) const;

private:
    // A person of the crew as Trafegus registers them (driver or ajudante).
    struct Pessoa;

    QVariantMap romaneio() const;
    QVariantMap parametrosRomaneio() const;
    RequestStep passoTrafegus(const QString &recurso, const QString &progresso, const QString &pendente) const;

    bool buscarVeiculo(const QVariantMap &r);
    bool enviarVeiculo(const QVariantMap &r);
    bool buscarPessoa(const Pessoa &p);
    bool enviarPessoa(const Pessoa &p);
    bool buscarTransportador(const QVariantMap &viagem);
    bool enviarTransportador(const QVariantMap &viagem);
    bool inserirViagem();
    bool mudaStatusViagem(const QString &recurso, int novoStatus);

    IntegracaoMonitoramento &m;
};

} // namespace norda::monitoring
