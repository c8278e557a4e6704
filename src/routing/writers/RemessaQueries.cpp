/*
 * Builds the Dataset for one export query: the enum picks a name, which also selects the SQL
 * resource "routing/writers/<name>", for example "routing/writers/qryRemessaPedido". The Dataset
 * comes back unopened; QueryAberta opens it.
 */
#include "RemessaQueries.h"

#include "frame/db/Dataset.h"
#include "frame/db/Statement.h"

namespace norda::routing::writers {

db::Dataset *createRemessaQuery(RemessaQuery query, QObject *parent)
{
    QString name;
    switch (query) {
    case RemessaQuery::Cliente: name = QStringLiteral("qryRemessaCliente"); break;
    case RemessaQuery::Produto: name = QStringLiteral("qryRemessaProduto"); break;
    case RemessaQuery::Pedido: name = QStringLiteral("qryRemessaPedido"); break;
    case RemessaQuery::ItensPedido: name = QStringLiteral("qryRemessaItensPedido"); break;
    case RemessaQuery::Veiculo: name = QStringLiteral("qryRemessaVeiculo"); break;
    }
    return new db::Dataset(name, db::sqlResource(QStringLiteral("routing/writers/") + name), parent);
}

} // namespace norda::routing::writers
