#pragma once

#include "ExportRecords.h"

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

// The register of sent orders: each order's row in NORDA_VEN.PEDIDO_INTEGRACAO gets the record's
// states and the file name (updated in place when the order has one). One statement for the whole
// list; the caller holds the transaction that also covers the clients.
void registraPedidosEnviados(const QList<TPedidoRoteirizador> &pedidos, const QString &nomeArquivo);
void registraPedidosEnviados(const QList<TPedidoRoadnet> &pedidos, const QString &nomeArquivo);
void registraPedidosEnviados(const QList<TPedidoRastreador> &pedidos, const QString &nomeArquivo);

// The register of sent clients (NORDA_VEN.CLIENTE_INTEGRACAO), by client code.
void registraClientesEnviados(const QList<TClienteRastreador> &clientes, const QString &nomeArquivo);

// SITUACAO_INTEGRACAO of the registered clients among the codes, by code; one statement.
QHash<int, QString> situacaoClientesIntegrados(const QList<int> &codigosCliente);

} // namespace norda::routing
