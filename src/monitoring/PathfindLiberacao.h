#pragma once

#include <QCoreApplication>
#include <QJsonArray>
#include <QString>

namespace norda::monitoring {

class IntegracaoMonitoramento;
struct RequestStep;

// The release of the load's planned route in the Pathfind API. STATUS_MONITORAMENTO: 0 not sent,
// 1 loading confirmed, 2 release requested, 3 released. "Envia" confirms the loaded points and
// requests the release (0 to 1 to 2); "Resolve" requests it again on 1 or checks it on 2 (to 3
// when done); "Cancela" reverts a release (3 to 0).
class PathfindLiberacao {
    Q_DECLARE_TR_FUNCTIONS(norda::TF_IntegracaoMonitoramentoViagens)
public:
    explicit PathfindLiberacao(IntegracaoMonitoramento &monitoramento) : m(monitoramento) {}

    void envia();
    void resolve();
    void cancela();

private:
    // The route of the load's first order; the other routes' points are reported and left out.
    QString rota(QJsonArray *pois = nullptr);
    RequestStep passoPathfind(const QString &recurso, const QString &progresso, const QString &pendente, int novoStatus) const;
    bool confirmarCarregamento();
    bool liberarViagem(const QString &recurso);
    bool consultarLiberacaoViagem();
    bool reverterLiberacaoViagem();

    IntegracaoMonitoramento &m;
};

} // namespace norda::monitoring
