#pragma once

#include "export/OrderExport.h"

#include <QString>
#include <QStringList>

namespace norda::routing {

// The message that ends an export: the export's own success text, then the folder, each file
// written with its number of lines, the number of orders registered and the orders the SEFAZ step
// took out of the export (blocked clients).
QString exportReport(const QString &sucesso, const OrderExport::Resultado &resultado, const QStringList &retirados);

// The folder the export's files were written to.
QString exportFolder(const OrderExport::Resultado &resultado);

} // namespace norda::routing
