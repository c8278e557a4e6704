#pragma once

#include <QCoreApplication>
#include <QVariantMap>

namespace norda::monitoring {

class IntegracaoMonitoramento;

// Registers at Ravex a vehicle (its fleet type first, its owner looked up as a carrier) or a sales
// order with everything it refers to (the client's group and reference point, the products, the
// order and its items), storing each Ravex id in the suite's own row; anything that already has
// an id is not sent again, so a failed run can simply be repeated.
class RavexCadastros {
    Q_DECLARE_TR_FUNCTIONS(norda::TF_IntegracaoMonitoramentoViagens)
public:
    explicit RavexCadastros(IntegracaoMonitoramento &monitoramento) : m(monitoramento) {}

    // "Envia Carga": one vehicle of the fleet.
    void enviaVeiculo(int codigoEquipamento);
    // "Envia Pedido": the order m.vSequencialPedido of the company m.vCodigoEmpresa; marks it sent
    // when every item has its Ravex id.
    void enviaPedido();
    // Refuses (NordaError naming the order and what it lacks) an order whose registration would
    // send an empty reference: a client without a client type.
    void conferePedido();

private:
    QVariantMap pedido();

    bool enviarTipoVeiculo(const QVariantMap &tipo);
    bool localizarTransportadora(const QVariantMap &veiculo);
    bool enviarVeiculoRavex(const QVariantMap &veiculo);
    bool enviarGrupoReferencia(const QVariantMap &pedido);
    bool enviarPontoReferencia(const QVariantMap &pedido);
    bool enviarProdutos(const QVariantMap &item);
    bool enviarPedido(const QVariantMap &pedido);
    bool enviarItensPedido(const QVariantMap &item);
    void marcaPedidoEnviado();

    IntegracaoMonitoramento &m;
};

} // namespace norda::monitoring
