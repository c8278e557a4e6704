#include "TF_ImportacaoPathFindRotas.h"

#include "frame/Errors.h"
#include "frame/SharedRoutines.h"
#include "frame/ui/Dialogs.h"

#include <QFile>
#include <QFileInfo>

namespace norda {

using namespace routing::import;

TF_ImportacaoPathFindRotas::TF_ImportacaoPathFindRotas(QWidget *parent)
    : TF_ImportacaoRotas(QStringLiteral("F_ImportacaoPathFindRotas"), tr("Importação Pathfind Inconsistências"), parent)
{
}

int TF_ImportacaoPathFindRotas::processaRetorno(const QString &path, int codigoEmpresa)
{
    return importaArquivo(path, codigoEmpresa, PathfindVersion::Standard);
}

int TF_ImportacaoPathFindRotas::processaRetorno14_6(const QString &path, int codigoEmpresa)
{
    return importaArquivo(path, codigoEmpresa, PathfindVersion::Monitoring);
}

int TF_ImportacaoPathFindRotas::fimComInconsistencias()
{
    if (!m_ultimoIdRouteDiferente)
        return TF_ImportacaoRotas::fimComInconsistencias();
    ui::Dialogs::instance().error(tr("Atenção, todos os pedidos devem ter o mesmo idRoute."));
    return -1;
}

int TF_ImportacaoPathFindRotas::importaArquivo(const QString &path, int codigoEmpresa, PathfindVersion version)
{
    m_ultimoIdRouteDiferente = false;
    return importa(ImportProfile::pathfind(), [&] {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw NordaError(tr("Não foi possível ler o arquivo %1: %2").arg(path, file.errorString()));
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            throw NordaError(tr("Não foi possível ler o arquivo %1: %2").arg(path, file.errorString()));
        PathfindReturn retorno;
        try {
            retorno = readPathfindReturn(bytes, version);
        } catch (const PathfindHeaderError &e) {
            ui::Dialogs::instance().information(e.message());
            throw SilentAbort();
        }
        m_ultimoIdRouteDiferente = retorno.lastStopOffRoute;

        ReturnImport input;
        input.company = codigoEmpresa;
        input.fileName = QFileInfo(path).fileName();
        input.file = bytes;
        input.defaultFreight = buscaValorTabela("norda_ven.parametros", "frete_padrao", "codigo_empresa", codigoEmpresa);
        input.tollExpenseType = idTipoDespesaPedagio.toDouble() > 0 ? idTipoDespesaPedagio.toInt() : 0;
        const bool atualizaCoordenadas =
            buscaValorTabela("norda_ven.parametros", "atualizar_coordenadas_cliente", "codigo_empresa", codigoEmpresa)
                .toInt()
            == 1;
        for (const PathfindRoute &rota : std::as_const(retorno.routes)) {
            Route route;
            route.plate = rota.plate;
            route.distance = rota.distance;
            route.toll = rota.toll;
            route.deliveries = int(rota.deliveries);
            if (rota.path)
                route.path = *rota.path;
            for (const PathfindStop &parada : rota.stops) {
                RouteOrder order{parada.order, rota.plate, parada.loadingOrder, {}};
                order.linkPlate = parada.plate;
                if (atualizaCoordenadas)
                    order.coordinates = Coordinates{parada.client, parada.latitude, parada.longitude};
                if (version == PathfindVersion::Monitoring) {
                    order.monitoring = MonitoringRoute{parada.fileRouteId, parada.routeCode, parada.pointOfInterest};
                    if (!parada.onFileRoute)
                        order.refusal = tr("O idRoute \"%1\" do pedido é diferente do idRoute \"%2\" do arquivo.")
                                            .arg(parada.routeId, parada.fileRouteId);
                }
                route.orders << order;
            }
            input.routes << route;
        }
        return input;
    });
}

} // namespace norda
