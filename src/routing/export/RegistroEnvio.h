#pragma once

#include "ExportRecords.h"
#include "frame/Errors.h"

#include <QHash>
#include <QList>
#include <QString>

namespace norda::db {
class Dataset;
}

namespace norda::routing {

// Scratch-list key under which an export lists its orders for the planner files' queries.
constexpr int kChavePedidosMarcados = 1;

// Lists SEQUENCIAL_PEDIDO of the given rows of an order list under the key (emptied first), in the
// given order; returns how many were listed.
int gravaPedidosMarcados(const db::Dataset &lista, const QList<int> &linhas);

// The file each order of a re-send's list was registered to when the list was read, by order number.
using ArquivosListados = QHash<int, QString>;

// The registration found orders another session took since the list was read: message() names
// each order and the file it is registered to now. A refusal: nothing is changed, and a list
// searched again is the way on.
class PedidosTomados : public Refusal {
public:
    using Refusal::Refusal;
};

// One order as the register takes it: its number and the states it is registered with.
struct PedidoEnviado {
    int numero;
    QString situacaoPedido;
    QString situacaoIntegracao;
};

// The register of sent orders, NORDA_VEN.PEDIDO_INTEGRACAO: each order's row gets the record's
// states and the file name. The registration claims the orders: a first export (`reenvio` null)
// takes only orders that have no row yet (still pending); a re-send takes only rows still
// registered to the file its list showed (`reenvio`), updated in place. Rows are taken in the order
// of the order keys. When any order is not taken, throws PedidosTomados and the caller rolls back:
// nothing of the export may stay. One statement for the whole list; the caller holds the
// transaction that also covers the clients. Each returns the numbers of the orders registered.
QList<int> registraPedidosEnviados(const QList<PedidoEnviado> &pedidos, const QString &nomeArquivo,
                                   const ArquivosListados *reenvio);
QList<int> registraPedidosEnviados(const QList<TPedidoRoteirizador> &pedidos, const QString &nomeArquivo,
                                   const ArquivosListados *reenvio);
QList<int> registraPedidosEnviados(const QList<TPedidoRastreador> &pedidos, const QString &nomeArquivo,
                                   const ArquivosListados *reenvio);

// The orders of the given rows of an order list as the register takes them (SITUACAO, sent "E"),
// each order once, in the order of the rows: the same as the records of any layout give.
QList<PedidoEnviado> pedidosDaLista(const db::Dataset &lista, const QList<int> &linhas);

// The register of sent clients (NORDA_VEN.CLIENTE_INTEGRACAO), by client code; returns the codes.
QList<int> registraClientesEnviados(const QList<TClienteRastreador> &clientes, const QString &nomeArquivo);

// SITUACAO_INTEGRACAO of the registered clients among the codes, by code; one statement.
QHash<int, QString> situacaoClientesIntegrados(const QList<int> &codigosCliente);

} // namespace norda::routing
