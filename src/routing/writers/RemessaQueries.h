#pragma once

class QObject;

namespace norda::db {
class Dataset;
}

namespace norda::routing::writers {

// The export's queries for the planner files, read from the scratch list NORDA.CLAUSULA_IN:
// clients, products, orders and their items under key 1 (parameter CODIGO_EMPRESA), vehicles
// under key 2 (no parameter).
enum class RemessaQuery { Cliente, Produto, Pedido, ItensPedido, Veiculo };

// The query (qryRemessaCliente, qryRemessaProduto, qryRemessaPedido, qryRemessaItensPedido,
// qryRemessaVeiculo), not yet open; the writers open it.
db::Dataset *createRemessaQuery(RemessaQuery query, QObject *parent);

} // namespace norda::routing::writers
