#pragma once

#include <QCoreApplication>
#include <QJsonObject>
#include <QVariantMap>

namespace norda::monitoring {

class IntegracaoMonitoramento;
struct RequestStep;

// The load's billed trip at Ravex: "Envia" registers the trip, one delivery per order, every
// authorised invoice under its order's delivery and the invoice's items, storing each Ravex id on
// the suite's row. What already has an id, or what the lookups find at Ravex (the re-run after a
// lost answer), is not sent again. "Cancela" cancels the trip and, once Ravex confirmed, clears
// every id of the load in one transaction.
class RavexViagemFaturada {
    Q_DECLARE_TR_FUNCTIONS(norda::TF_IntegracaoMonitoramentoViagens)
public:
    explicit RavexViagemFaturada(IntegracaoMonitoramento &monitoramento) : m(monitoramento) {}

    void envia();
    void cancela();

    // Request bodies, from rows of Q_ViagemFaturada, Q_Entregas, Q_NotasFiscais, Q_ItensNotasFiscais.
    static QJsonObject corpoViagem(const QVariantMap &viagem, const QDateTime &inicio);
    static QJsonObject corpoEntrega(const QVariantMap &entrega);
    static QJsonObject corpoNota(const QVariantMap &nota);
    static QJsonObject corpoItem(const QVariantMap &item);

private:
    QVariantMap parametrosRomaneio() const;
    RequestStep passoRavex(const QString &recurso, const QString &pendente) const;

    bool localizarViagemFaturada(const QVariantMap &viagem);
    bool enviarViagemFaturada(const QVariantMap &viagem);
    bool entregas(const QString &viagem);
    bool localizarEntrega(const QString &viagem, const QVariantMap &entrega);
    // semConsulta: the load has another order of the same client, which the lookup cannot tell apart.
    bool enviarEntrega(const QString &viagem, const QVariantMap &entrega, bool semConsulta);
    bool notasFiscais();
    bool enviarNotasFiscais(const QVariantMap &nota);
    bool itensPendentes(const QVariantMap &nota, const QString &idNota);
    bool enviarItemNotaFiscal(const QVariantMap &nota, const QString &idNota, const QVariantMap &item);
    static void limpaIds(qlonglong romaneio);

    IntegracaoMonitoramento &m;
};

} // namespace norda::monitoring
