#pragma once

#include "routing/export/OrderExport.h"

#include <QList>
#include <QString>

namespace norda::db {
class Dataset;
}

namespace norda::routing {

// "&Gerar" on the sent list: asks for confirmation and re-exports the marked rows among `linhas`
// (the sent grid's rows in display order) in the company's layout, through the very export the
// pending orders take (OrderExport in its re-send form): the same files, every file complete
// before the orders' register rows are updated in place, in one transaction; a failure leaves the
// earlier register rows as they were. Returns what was written and registered; an empty result
// when the user declined.
OrderExport::Resultado reenviaPedidos(int codigoEmpresa, int layout, const QString &pasta, const db::Dataset &enviados,
                                      const QList<int> &linhas, writers::ExportProgress &progress);

} // namespace norda::routing
