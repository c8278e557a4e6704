#pragma once

#include "RegistroEnvio.h"
#include "routing/writers/ExportProgress.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class QObject;

namespace norda::db {
class Dataset;
}

namespace norda::routing {

// The export of marked orders to a company's route planner, by its layout code: 1 fixed-width order
// and client text files; 2 order and client workbooks and the client register; 5 the Roadnet files;
// 3 and any other code the REMESSA files. It has no widgets: the caller passes the rows to export
// (rows of an order list with the pending list's fields) and a progress panel.
//
// The files and the register always cover the same orders, the rows passed. The export is all or
// nothing, also across crashes: every file is complete and on disk under a temporary name (which
// reserves its final name, the first free one) before the orders (and clients) are registered
// together with the export's journal row, in one transaction; only then are the files moved into
// place (DiarioExportacao). The registration claims the orders: orders another session exported
// (or, for a re-send, registered again) since the list was read stop the export with a message
// naming them and their files. When a file fails, a value does not fit its field, or the
// registration fails or is refused, the files are removed and nothing is registered. An export cut
// short after its registration is completed by the next export or opening of the routing window,
// which executa() runs first.
class OrderExport {
public:
    struct Resultado {
        QStringList arquivos;    // full paths of the files written, in the order written
        QString arquivoPedidos;  // the file the orders are registered with
        QString arquivoClientes; // the workbook the clients are registered with (layout 2)
        int pedidos = 0;         // orders registered
        int clientes = 0;        // clients registered (layout 2)
        QList<int> linhas;       // lines of each file of `arquivos` (data rows of a workbook)
    };

    OrderExport(int codigoEmpresa, int layout, QString pasta, const db::Dataset &lista, QList<int> linhas,
                writers::ExportProgress &progress = writers::ExportProgress::none());

    // Runs the export. Refusals (no export folder, no order for layouts 3 and 5, orders another
    // session took since the list was read) end in SilentAbort,
    // failures the user was told about (a file not written, registration pending or unknown) in
    // FailureTold; other errors propagate. With no row in layouts 1 and 2
    // nothing happens and an empty result comes back. The success texts go to the progress's
    // `concluido` once the orders are registered.
    Resultado executa();

    // Refuses an export of no order: shows "OPERAÇÃO NÃO PERMITIDA! É necessário selecionar ao menos
    // um pedido. ...", hides the progress and throws SilentAbort.
    static void exigePedidoMarcado(int marcados, writers::ExportProgress &progress);

    // Makes this export a re-send of orders already sent (rows of the sent list, with the file each
    // is registered to): the same files and register as a first export, the orders' register rows
    // updated in place while still registered to the listed files; for layout 2 every
    // client of the orders goes again ("A") whatever its register says, with at most 15 characters
    // of the house number in both workbooks.
    OrderExport &comoReenvio()
    {
        m_reenvio = true;
        return *this;
    }

    // The rows among `linhas` whose selection mark SELECIONADO is 1, in the same order.
    static QList<int> linhasMarcadas(const db::Dataset &lista, const QList<int> &linhas);

private:
    Resultado exportaConformeLayout();
    Resultado exportaTexto();
    Resultado exportaPlanilhas();
    Resultado exportaRemessa();
    Resultado exportaRoadnet();
    // Layouts whose files are written from queries over the scratch list: checks the folder, lists
    // the orders for the queries, writes the files with `grava` (which is given the queries' owner)
    // and registers the orders of the rows.
    Resultado exportaPorConsultas(const std::function<void(Resultado &, writers::ExportProgress &, QObject &)> &grava);
    void listaPedidosParaArquivos();
    // For a re-send, the file each order's row showed in the list (the registration takes only rows
    // still so registered); null for a first export.
    const ArquivosListados *reenvio();

    int m_codigoEmpresa;
    int m_layout;
    QString m_pasta;
    const db::Dataset &m_lista;
    QList<int> m_linhas;
    writers::ExportProgress &m_progress;
    bool m_reenvio = false;
    ArquivosListados m_arquivosListados;
};

} // namespace norda::routing
