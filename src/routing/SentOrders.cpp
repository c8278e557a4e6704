/*
 * Asks the user to confirm, then runs an OrderExport in its re-send form over only the marked rows
 * among linhas. A declined question returns a default-constructed result.
 */
#include "SentOrders.h"

#include "export/OrderExport.h"
#include "frame/ui/Dialogs.h"

#include <QCoreApplication>

namespace norda::routing {

OrderExport::Resultado reenviaPedidos(int codigoEmpresa, int layout, const QString &pasta, const db::Dataset &enviados,
                                      const QList<int> &linhas, writers::ExportProgress &progress)
{
    if (!ui::Dialogs::instance().question(QCoreApplication::translate(
            "SentOrders", "Confima a geração dos Arquivos de Remessa para os pedidos selecionados?")))
        return {};
    return OrderExport(codigoEmpresa, layout, pasta, enviados, OrderExport::linhasMarcadas(enviados, linhas), progress)
        .comoReenvio()
        .executa();
}

} // namespace norda::routing
