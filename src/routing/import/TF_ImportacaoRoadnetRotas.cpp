#include "TF_ImportacaoRoadnetRotas.h"

#include "RoadnetReturnFile.h"
#include "frame/Errors.h"
#include "frame/SharedRoutines.h"

#include <QFile>
#include <QFileInfo>

namespace norda {

using namespace routing::import;

TF_ImportacaoRoadnetRotas::TF_ImportacaoRoadnetRotas(QWidget *parent)
    : TF_ImportacaoRotas(QStringLiteral("F_ImportacaoRoadnetRotas"), tr("Importação Roadnet Inconsistências"), parent)
{
}

int TF_ImportacaoRoadnetRotas::processaRetorno(const QString &path, int codigoEmpresa)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw NordaError(tr("Não foi possível ler o arquivo %1: %2").arg(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw NordaError(tr("Não foi possível ler o arquivo %1: %2").arg(path, file.errorString()));

    return importa(ImportProfile::roadnet(), [&] {
        ReturnImport input;
        input.company = codigoEmpresa;
        input.fileName = QFileInfo(path).fileName();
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
    });
}

} // namespace norda
