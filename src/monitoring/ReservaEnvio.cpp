/*
 * Runs this session's claim on one object's send through named SQL statements under "monitoring/",
 * each bound with the object's word and its key. The constructor first runs EnvioOrfao on the
 * object and then tries the claim. If the claim is refused, it reads the send's state and the
 * session holding it. An unknown outcome ("I") is claimed over only after the re-send check
 * passes; anything else throws, naming the holder. The destructor releases the claim and marks it
 * unknown where this run, or an unsettled earlier send, leaves the outcome open.
 */
#include "ReservaEnvio.h"

#include "IntegracaoMonitoramento.h"
#include "frame/Errors.h"
#include "frame/SharedRoutines.h"
#include "frame/db/Statement.h"

#include <QSqlQuery>

namespace norda::monitoring {
namespace {

// The word bound as :objeto, one per enum value; the empty return is only reached for a value
// outside the three.
QString palavra(ReservaEnvio::Objeto objeto)
{
    switch (objeto) {
    case ReservaEnvio::Objeto::Pedido:
        return QStringLiteral("PEDIDO");
    case ReservaEnvio::Objeto::Romaneio:
        return QStringLiteral("ROMANEIO");
    case ReservaEnvio::Objeto::Equipamento:
        return QStringLiteral("EQUIPAMENTO");
    }
    return {};
}

// Every statement of the claim shares the :objeto and :chave binds; callers add their own binds to
// the returned statement before exec.
db::Statement comando(const char *nome, ReservaEnvio::Objeto objeto, qint64 chave)
{
    db::Statement s(db::sqlResource(QStringLiteral("monitoring/") + QString::fromLatin1(nome)));
    s.bind(QStringLiteral("objeto"), palavra(objeto)).bind(QStringLiteral("chave"), chave);
    return s;
}

} // namespace

QString ReservaEnvio::nome() const
{
    switch (m_objeto) {
    case Objeto::Pedido:
        return IntegracaoMonitoramento::tr("O pedido %1").arg(m_chave);
    case Objeto::Romaneio:
        return IntegracaoMonitoramento::tr("O romaneio %1").arg(m_chave);
    case Objeto::Equipamento:
        return IntegracaoMonitoramento::tr("O veículo %1").arg(m_chave);
    }
    return {};
}

// The claim counts as taken only when the statement yields a row. aceitaIncerto lets it take an
// object whose previous send has an unknown outcome.
bool ReservaEnvio::reserva(bool aceitaIncerto) const
{
    db::Statement s = comando("ReservaEnvio", m_objeto, m_chave);
    s.bind(QStringLiteral("operacao"), m_operacao).bind(QStringLiteral("aceita_incerto"), aceitaIncerto);
    return s.exec().next();
}

ReservaEnvio::ReservaEnvio(IntegracaoMonitoramento &integracao, Objeto objeto, qint64 chave, const QString &operacao,
                           Modo modo)
    : m(integracao), m_objeto(objeto), m_chave(chave), m_operacao(operacao), m_modo(modo)
{
    m.iniciaReserva();
    comando("EnvioOrfao", m_objeto, m_chave).exec();
    if (reserva(false))
        return;
    QString estado, outra;
    // When Q_EnvioMonitoramento yields no row, both texts stay empty: the state is then not "I",
    // and the refusal message shows an empty session.
    auto le = [&] {
        QSqlQuery q = comando("Q_EnvioMonitoramento", m_objeto, m_chave).exec();
        const bool tem = q.next();
        estado = tem ? q.value(0).toString() : QString();
        outra = tem ? q.value(1).toString() : QString();
    };
    le();
    // Envia mode needs confirmaReenvio to be set and to answer yes; if it is unset, the re-send is
    // refused. NaoCria mode skips the question and claims over the unknown outcome.
    if (estado == u"I") {
        m_eraIncerto = true;
        if (m_modo == Modo::Envia && !(m.confirmaReenvio && m.confirmaReenvio())) {
            m.vReenvioRecusado = true;
            throw NordaError(IntegracaoMonitoramento::tr("%1 não foi enviado novamente: o envio anterior pode ter chegado ao "
                                                         "serviço sem que a resposta voltasse.")
                                 .arg(nome()));
        }
        if (reserva(true))
            return;
        // Re-read so the refusal names whichever session holds the claim now.
        le();
    }
    m.vReservaRecusada = true;
    throw NordaError(IntegracaoMonitoramento::tr("%1 está em envio por outra sessão (%2): nada foi enviado.").arg(nome(), outra));
}

// A constructor that throws never reaches the destructor, so a refused claim releases nothing.
ReservaEnvio::~ReservaEnvio()
{
    try {
        // This is unknown when a step of this run may have reached the service. It is also unknown
        // when a NaoCria run took over an unknown outcome without settling it, so the earlier
        // doubt survives the release.
        const bool incerto = m.desfechoIncerto() || (m_eraIncerto && m_modo == Modo::NaoCria && !m.incertoResolvido());
        db::Statement s = comando("LiberaEnvio", m_objeto, m_chave);
        s.bind(QStringLiteral("incerto"), incerto);
        s.exec();
    } catch (const std::exception &) {
        // The connection is gone: the claim's session ended with it, which the next claim reads
        // as an unknown outcome.
    }
}

} // namespace norda::monitoring
