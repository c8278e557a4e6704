#pragma once

#include "OrderSelection.h"
#include "frame/ui/DataGrid.h"
#include "routing/writers/ExportProgress.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

class QObject;

namespace norda::db {
class Dataset;
}

namespace norda::routing {

// The planner's master data sent as initial loads: product groups, vehicles and the clients of a
// period, written with the planner file writers. Nothing here has widgets: the routing window
// passes its lists, its export folder and its progress panel.

// Scratch-list keys the load queries read.
constexpr int kChaveVeiculosMarcados = 2;
constexpr int kChaveFamiliasMarcadas = 3;
constexpr int kChaveGruposMarcados = 4;

enum class InitialLoadQuery { Produtos, Veiculos, Clientes, ProdutosDaCarga };

// The query (qryProdutos, qryVeiculos, Q_CargaIinicialCliente, qryCargaInicialProduto), not yet open.
db::Dataset *createInitialLoadQuery(InitialLoadQuery query, QObject *parent);

// The grid columns of the product groups and of the clients of the period.
QList<ui::DataGrid::Column> productGroupColumns();
QList<ui::DataGrid::Column> initialClientColumns();

// The selection buttons of the product and vehicle grids: marks the rows (the grid's rows in
// display order) one by one with the progress caption of the action. An error hides the panel and
// is shown as "Ocorreu o seguinte erro: " with its text.
void marcaRegistros(db::Dataset &lista, const QList<int> &linhas, SelectionAction acao,
                    writers::ExportProgress &progress);

// Marked rows of the list that are not among the rows shown (hidden by the grid's filter).
int marcadosOcultos(const db::Dataset &lista, const QList<int> &linhasExibidas);

// Lists the families (key 3) and groups (key 4) of every marked row of the whole list; returns the
// number of marked rows (0 for a closed list).
int gravaFamiliasGruposMarcados(const db::Dataset &qryProdutos);
// Lists the codes of every marked vehicle of the whole list under key 2; returns how many.
int gravaVeiculosMarcados(const db::Dataset &qryVeiculos);

// Closes the client list, binds the company and the period and opens it again.
void abreClientesDoPeriodo(db::Dataset &clientes, const QVariant &codigoEmpresa, const QDate &de, const QDate &ate);

// The loads. Each returns the path of the file written, or an empty text when the user declined.
// Refusals and writer failures are shown and end in SilentAbort. `titulo` titles the questions.

// Products of the marked groups: REMESSA_PRODUTO, as "code;description;" lines for Roadnet.
QString cargaProdutos(int layout, const QString &pasta, int codigoEmpresa, const db::Dataset &qryProdutos,
                      db::Dataset &qryCargaInicialProduto, writers::ExportProgress &progress, const QString &titulo);
// The marked vehicles: REMESSA_VEICULO.
QString cargaVeiculos(const QString &pasta, const db::Dataset &qryVeiculos, writers::ExportProgress &progress,
                      const QString &titulo);
// The marked vehicles for their send through the trip-monitoring service (layout 4), in list
// order, after the vehicle load's question and check; empty when the user declined.
QList<int> veiculosParaEnvio(const db::Dataset &qryVeiculos, writers::ExportProgress &progress, const QString &titulo);
// The clients of the period, one line per delivery place: REMESSA_CLIENTE, with decimal-comma
// coordinates for Roadnet. A period without clients writes nothing and says so. The list is
// opened again for the period afterwards, also after a failure.
QString cargaClientes(int layout, const QString &pasta, int codigoEmpresa, db::Dataset &clientes, const QDate &de,
                      const QDate &ate, writers::ExportProgress &progress);

} // namespace norda::routing
