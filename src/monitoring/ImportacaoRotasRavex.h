#pragma once

#include "RavexRotas.h"
#include "RequestStep.h"

#include <QCoreApplication>
#include <QList>

namespace norda::monitoring {

class IntegracaoMonitoramento;

// "Processa Retorno" for Ravex: fetches the routes planned in the 24 hours after the "obterRotas"
// pointer and makes each route a load of the company (a return header, the load with the route's
// vehicle, distance and Ravex id, and its orders in loading order) with the shared route import,
// one transaction per route. A route whose load exists already is not made twice: its orders on
// that load count as accepted, the others join it. The pointer moves only after a complete
// fetch, to the end of the window fetched (never past the time of the request).
class ImportacaoRotasRavex {
    Q_DECLARE_TR_FUNCTIONS(norda::TF_IntegracaoMonitoramentoViagens)
public:
    explicit ImportacaoRotasRavex(IntegracaoMonitoramento &monitoramento) : m(monitoramento) {}

    void obterRotas();
    // The loads the routes imported so far created (not those of routes imported before).
    const QList<qint64> &romaneiosCriados() const { return m_romaneiosCriados; }
    // The return headers the routes imported so far created, one per route not imported before.
    const QList<qint64> &retornosCriados() const { return m_retornosCriados; }

private:
    // Imports one route; false when one of its orders was refused (the fetch stops there).
    bool importaRota(const RotaRavex &rota, const QVariant &fretePadrao);
    QList<ItemRotaRavex> obterItensRota(const RotaRavex &rota);
    [[noreturn]] void falha(const QString &mensagem, const QString &retorno);

    IntegracaoMonitoramento &m;
    RespostaPasso m_respostaItens;
    QList<qint64> m_romaneiosCriados;
    QList<qint64> m_retornosCriados;
};

} // namespace norda::monitoring
