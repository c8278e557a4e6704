#pragma once

#include "HttpExchange.h"

#include <functional>
#include <memory>
#include <vector>

class QEventLoop;

namespace norda::registry {

// Sends a list of GET requests, at most `simultaneos` at a time, on the caller's thread, and waits
// for all of them while the event loop runs (user input too, so that a Cancel button works). Each
// lane has a network manager of its own: the toolkit opens at most six connections per host and
// manager, which would otherwise queue a seventh lane behind the others. Every exchange keeps the
// bounds of httpExchange.
class EnvioSimultaneo {
public:
    static constexpr int maximo = 32;

    // The request of item i; a NordaError it throws is that item's answer (no request leaves).
    using Pedido = std::function<QNetworkRequest(int i)>;
    // The answer of item i, in arrival order.
    using Resposta = std::function<void(int i, const HttpResponse &response)>;

    EnvioSimultaneo(int simultaneos, int readTimeoutMs, QString caFile);
    ~EnvioSimultaneo();

    // Sends items 0..total-1 in order and returns when every one has its answer (true), or when
    // cancela() was called (false): then nothing more is sent and the exchanges in flight are
    // dropped without an answer.
    bool envia(int total, const Pedido &pedido, const Resposta &resposta);
    // Stops a running envia(); callable from any handler that runs meanwhile.
    void cancela();

private:
    struct Lane;
    bool proximo(Lane &lane);

    int m_simultaneos;
    int m_readTimeoutMs;
    QString m_caFile;
    int m_total = 0;
    int m_seguinte = 0;
    int m_respondidos = 0;
    bool m_cancelado = false;
    const Pedido *m_pedido = nullptr;
    const Resposta *m_resposta = nullptr;
    QEventLoop *m_espera = nullptr;
    std::vector<std::unique_ptr<Lane>> m_lanes;
};

} // namespace norda::registry
