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

// The message that ends an initial load, in the same form: its success text ("Arquivo gerado com
// sucesso!" when the writer has none), the folder, the file with its number of lines and the
// number of records the load carries.
QString loadReport(const QString &sucesso, const QString &arquivo, int registros);

} // namespace norda::routing
