#include "ImportadoresRetorno.h"

#include "RoadnetReturnFile.h"
#include "frame/Errors.h"
#include "frame/SharedRoutines.h"
#include "routing/RoutingLayout.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace norda::routing::import {

namespace {
QString tr(const char *text) { return QCoreApplication::translate("TF_ImportacaoRoadnetRotas", text); }
} // namespace

QByteArray leArquivoRetorno(const QString &caminho)
{
    QFile file(caminho);
    if (!file.open(QIODevice::ReadOnly))
        throw NordaError(tr("Não foi possível ler o arquivo %1: %2").arg(caminho, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw NordaError(tr("Não foi possível ler o arquivo %1: %2").arg(caminho, file.errorString()));
    return bytes;
}

std::optional<ImportadorArquivo> importadorDeArquivo(int /*codigoEmpresa*/, int layout)
{
    switch (layout) {
    case RoutingLayout::Roadnet: return ImportadorArquivo{&ImportProfile::roadnet(), leRetornoRoadnet};
    default: return std::nullopt;
    }
}

ReturnImport leRetornoRoadnet(const QString &caminho, const QByteArray &bytes, int codigoEmpresa)
{
    ReturnImport input;
    input.company = codigoEmpresa;
    input.fileName = QFileInfo(caminho).fileName();
    input.file = bytes;
    input.defaultFreight = buscaValorTabela("norda_ven.parametros", "frete_padrao", "codigo_empresa", codigoEmpresa);
    for (const QList<RoadnetStop> &stops : groupRoadnetRoutes(readRoadnetReturn(bytes))) {
        Route route;
        route.plate = stops.first().plate;
        route.distance = stops.first().distance;
        route.toll = 0;
        for (const RoadnetStop &stop : stops)
            route.orders << RouteOrder{stop.order, stop.plate, stop.loadingOrder, {}};
        input.routes << route;
    }
    return input;
}

} // namespace norda::routing::import
