#pragma once

#include "ExportProgress.h"

#include <QString>

namespace norda::db {
class Dataset;
}

namespace norda::routing::writers {

// The planner file writers. Each one closes and reopens its query (binding CODIGO_EMPRESA to the
// company, except for initial-load queries and vehicles), creates the folder when missing, writes
// "<PREFIX>-dd-mm-yyyy.txt" (server date; "_1", "_2", ... when the name is taken) and returns the
// file's full path. A file appears only complete: it is written under a temporary name beside it.
// Progress goes to `progress`, which the writer hides when it ends.
//
// A writer that fails shows "Não foi possível gerar o arquivo de remessa para ... \rOcorreu o
// seguinte erro: " with the error's text, leaves no file and throws SilentAbort: the caller must
// not go on as if the planner had the file (nothing is to be registered).

// REMESSA_CLIENTE, 237 characters a client. Shows nothing on success.
QString geraRemessaCliente(const QString &pasta, int codigoEmpresa, db::Dataset &qryCliente,
                           ExportProgress &progress = ExportProgress::none());
// REMESSA_CLIENTE with coordinates written with a decimal comma. Shows "Arquivo gerado com sucesso!".
QString geraRemessaClienteRoadnet(const QString &pasta, int codigoEmpresa, db::Dataset &qryCliente,
                                  ExportProgress &progress = ExportProgress::none());

// REMESSA_PRODUTO, 153 characters a product. With cargaInicial the query takes no company and
// "Arquivo gerado com sucesso!" is shown.
QString geraRemessaProduto(const QString &pasta, int codigoEmpresa, bool cargaInicial, db::Dataset &qryProduto,
                           ExportProgress &progress = ExportProgress::none());
// REMESSA_PRODUTO as "code;description;" lines. Shows "Arquivo gerado com sucesso!".
QString geraRemessaProdutoRoadnet(const QString &pasta, int codigoEmpresa, bool cargaInicial, db::Dataset &qryProduto,
                                  ExportProgress &progress = ExportProgress::none());

// REMESSA_PEDIDO: per order a 118-character part followed by 68 characters per item. qryItens
// holds the item rows of all the orders (SEQUENCIAL_PEDIDO tells whose), in file order within
// each order. Shows "Arquivos gerados com sucesso!".
QString geraRemessaPedido(const QString &pasta, int codigoEmpresa, db::Dataset &qryPedido, db::Dataset &qryItens,
                          ExportProgress &progress = ExportProgress::none());
// Roadnet "Pedido" and "Produto" files, written side by side (items numbered across the whole
// file); returns both paths. Both files appear, or neither. Shows "Arquivos gerados com sucesso!".
struct ArquivosRoadnet {
    QString pedido;
    QString produto;
};
ArquivosRoadnet geraPedidoProdutoRoadnet(const QString &pasta, int codigoEmpresa, db::Dataset &qryPedido,
                                 db::Dataset &qryItens, ExportProgress &progress = ExportProgress::none());

// REMESSA_VEICULO, 71 characters a vehicle. Shows "Arquivo gerado com sucesso!".
QString geraRemessaVeiculo(const QString &pasta, db::Dataset &qryVeiculo,
                           ExportProgress &progress = ExportProgress::none());

} // namespace norda::routing::writers
