#pragma once

#include <QString>
#include <QtGlobal>

namespace norda::monitoring {

class IntegracaoMonitoramento;

// This session's claim on the send of one object to a monitoring service, taken (and committed)
// before the first request and held until the operation ends, so two sessions never send the same
// object at once: the second is refused by name. A previous send of unknown outcome (its answer was
// lost, or its session ended mid-way) is sent again only when the operation re-sends and the
// integration's confirmaReenvio agrees; operations that do not create the object go on and leave
// the unknown outcome as it was, unless they settle it (a cancelled trip). At the end the claim is removed, or kept as "outcome unknown"
// when a step of this run may have reached the service without a usable answer.
class ReservaEnvio {
public:
    enum class Objeto { Pedido, Romaneio, Equipamento };
    enum class Modo { Envia, NaoCria };

    ReservaEnvio(IntegracaoMonitoramento &m, Objeto objeto, qint64 chave, const QString &operacao, Modo modo);
    ~ReservaEnvio();
    ReservaEnvio(const ReservaEnvio &) = delete;
    ReservaEnvio &operator=(const ReservaEnvio &) = delete;

private:
    bool reserva(bool aceitaIncerto) const;
    QString nome() const;

    IntegracaoMonitoramento &m;
    Objeto m_objeto;
    qint64 m_chave;
    QString m_operacao;
    Modo m_modo;
    bool m_eraIncerto = false;
};

} // namespace norda::monitoring
