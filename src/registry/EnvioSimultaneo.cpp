#include "EnvioSimultaneo.h"

#include "frame/Errors.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <algorithm>
#include <memory>

namespace norda::registry {

struct EnvioSimultaneo::Lane {
    QNetworkAccessManager manager;
    std::unique_ptr<HttpExchangeInFlight> exchange;
    int item = -1;
};

EnvioSimultaneo::EnvioSimultaneo(int simultaneos, int readTimeoutMs, QString caFile)
    : m_simultaneos(std::clamp(simultaneos, 1, maximo)), m_readTimeoutMs(readTimeoutMs), m_caFile(std::move(caFile))
{
}

EnvioSimultaneo::~EnvioSimultaneo() = default;

// Starts the lane's next item; false when none is left. Items refused before sending are answered
// at once and the lane goes on with the following one.
bool EnvioSimultaneo::proximo(Lane &lane)
{
    while (!m_cancelado && m_seguinte < m_total) {
        const int item = m_seguinte++;
        QNetworkRequest request;
        try {
            request = (*m_pedido)(item);
        } catch (const NordaError &e) {
            HttpResponse refused;
            refused.error = e.message();
            ++m_respondidos;
            (*m_resposta)(item, refused);
            continue;
        }
        lane.item = item;
        lane.exchange = std::make_unique<HttpExchangeInFlight>(lane.manager, request, "GET", QByteArray(),
                                                               m_readTimeoutMs, m_caFile);
        if (lane.exchange->isFinished()) {
            ++m_respondidos;
            (*m_resposta)(item, lane.exchange->response());
            continue;
        }
        Lane *self = &lane;
        QObject::connect(lane.exchange.get(), &HttpExchangeInFlight::finished, lane.exchange.get(), [this, self] {
            // Handed on after the exchange's own signal has returned: the next one replaces it.
            QMetaObject::invokeMethod(
                &self->manager,
                [this, self] {
                    if (m_cancelado || !self->exchange)
                        return;
                    const int done = self->item;
                    const HttpResponse response = self->exchange->response();
                    ++m_respondidos;
                    (*m_resposta)(done, response);
                    if (!proximo(*self) && m_respondidos == m_total && m_espera)
                        m_espera->quit();
                },
                Qt::QueuedConnection);
        });
        return true;
    }
    lane.exchange.reset();
    return false;
}

bool EnvioSimultaneo::envia(int total, const Pedido &pedido, const Resposta &resposta)
{
    m_total = total;
    m_seguinte = 0;
    m_respondidos = 0;
    m_cancelado = false;
    m_pedido = &pedido;
    m_resposta = &resposta;
    m_lanes.clear();
    for (int i = 0; i < std::min(m_simultaneos, total); ++i)
        m_lanes.push_back(std::make_unique<Lane>());
    for (auto &lane : m_lanes)
        proximo(*lane);
    if (!m_cancelado && m_respondidos < m_total) {
        QEventLoop espera;
        m_espera = &espera;
        espera.exec();
        m_espera = nullptr;
        // Left before every answer came: every event loop was told to end (the program stops).
        m_cancelado = m_cancelado || m_respondidos < m_total;
    }
    m_lanes.clear();  // drops what is still in flight
    m_pedido = nullptr;
    m_resposta = nullptr;
    return !m_cancelado;
}

void EnvioSimultaneo::cancela()
{
    m_cancelado = true;
    if (m_espera)
        m_espera->quit();
}

} // namespace norda::registry
