/*
 * Turns planner returns into a ReturnImport: Roadnet and Pathfind files, and Visilog service
 * answers. Each result holds the company, file name, bytes and default freight, plus one Route per
 * planned route with its orders. Company parameters are read from norda_ven.parametros on every
 * call, keyed by company. importadorDeArquivo pairs each file layout with its import profile and
 * reader, and fixes the Pathfind version and toll type when it is created.
 */
#include "ImportadoresRetorno.h"

#include "RoadnetReturnFile.h"
#include "VisiLog_Rotas_PRO_WSSoap.h"
#include "VisilogAnswer.h"
#include "frame/Errors.h"
#include "frame/SharedRoutines.h"
#include "routing/RoutingLayout.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace norda::routing::import {

namespace {

QString tr(const char *text) { return QCoreApplication::translate("norda::TF_ImportacaoRoadnetRotas", text); }

// Runs one table lookup per call, with no cache, so each parameter read reflects the current
// database.
QVariant parametro(int codigoEmpresa, SqlName campo)
{
    return buscaValorTabela("norda_ven.parametros", campo, "codigo_empresa", codigoEmpresa);
}

// Fills the fields shared by every reader, including the company's default freight.
ReturnImport retornoDaEmpresa(int codigoEmpresa, const QString &nomeArquivo, const QByteArray &bytes)
{
    ReturnImport input;
    input.company = codigoEmpresa;
    input.fileName = nomeArquivo;
    input.file = bytes;
    input.defaultFreight = fretePadrao(codigoEmpresa);
    return input;
}

} // namespace

QVariant fretePadrao(int codigoEmpresa) { return parametro(codigoEmpresa, "frete_padrao"); }

// Only a positive value gives a toll type; null, zero, negative and non-numeric values give 0. For
// example, "7" gives 7.
int tipoDespesaPedagio(const QVariant &parametro) { return parametro.toDouble() > 0 ? parametro.toInt() : 0; }

QByteArray leArquivoRetorno(const QString &caminho)
{
    QFile file(caminho);
    // Both an open failure and a failed read throw NordaError naming the path and Qt's error text.
    if (!file.open(QIODevice::ReadOnly))
        throw NordaError(tr("Não foi possível ler o arquivo %1: %2").arg(caminho, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw NordaError(tr("Não foi possível ler o arquivo %1: %2").arg(caminho, file.errorString()));
    return bytes;
}

std::optional<ImportadorArquivo> importadorDeArquivo(int codigoEmpresa, int layout)
{
    // Returns nullopt for any layout except Roadnet and Pathfind. btnConferirRetornoClick treats
    // nullopt as nothing to preview.
    switch (layout) {
    case RoutingLayout::Roadnet: return ImportadorArquivo{&ImportProfile::roadnet(), leRetornoRoadnet};
    case RoutingLayout::Pathfind: {
        const PathfindVersion versao = versaoPathfind(codigoEmpresa);
        // The version and toll type are read once, when the importer is built, and the reader
        // lambda captures them.
        const int tipoDespesa = tipoDespesaPedagio(parametro(codigoEmpresa, "id_tipo_despesa_pedagio"));
        return ImportadorArquivo{&ImportProfile::pathfind(),
                                 [versao, tipoDespesa](const QString &caminho, const QByteArray &bytes, int empresa) {
                                     return leRetornoPathfind(caminho, bytes, empresa, versao, tipoDespesa);
                                 }};
    }
    default: return std::nullopt;
    }
}

ReturnImport leRetornoRoadnet(const QString &caminho, const QByteArray &bytes, int codigoEmpresa)
{
    ReturnImport input = retornoDaEmpresa(codigoEmpresa, QFileInfo(caminho).fileName(), bytes);
    // Each group becomes one route whose plate and distance come from the group's first stop, so
    // every group must have at least one stop. The toll is set to 0.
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

PathfindVersion versaoPathfind(int codigoEmpresa)
{
    // The Monitoring version applies only when trip monitoring is 1 and the integration layout is
    // "P". Every other combination reads as Standard.
    const bool monitoraPelaPathfind = parametro(codigoEmpresa, "utiliza_monitoramento_viagem").toInt() == 1
        && parametro(codigoEmpresa, "layout_integracao").toString() == u"P";
    return monitoraPelaPathfind ? PathfindVersion::Monitoring : PathfindVersion::Standard;
}

ReturnImport leRetornoPathfind(const QString &caminho, const QByteArray &bytes, int codigoEmpresa,
                               PathfindVersion versao, int tipoDespesaPedagio)
{
    const auto trPathfind = [](const char *text) {
        return QCoreApplication::translate("norda::TF_ImportacaoPathFindRotas", text);
    };
    const PathfindReturn retorno = readPathfindReturn(bytes, versao);
    ReturnImport input = retornoDaEmpresa(codigoEmpresa, QFileInfo(caminho).fileName(), bytes);
    input.tollExpenseType = tipoDespesaPedagio;
    // The end message is set only when the reader flags the last stop as off the route.
    if (retorno.lastStopOffRoute)
        input.endMessage = trPathfind("Atenção, todos os pedidos devem ter o mesmo idRoute.");
    // Client coordinates go with the orders only when this parameter is 1.
    const bool atualizaCoordenadas = parametro(codigoEmpresa, "atualizar_coordenadas_cliente").toInt() == 1;
    for (const PathfindRoute &rota : retorno.routes) {
        Route route;
        route.plate = rota.plate;
        route.distance = rota.distance;
        route.toll = rota.toll;
        route.deliveries = int(rota.deliveries);
        if (rota.path)
            route.path = *rota.path;
        for (const PathfindStop &parada : rota.stops) {
            // The order carries the route's plate. The stop's own plate goes in linkPlate.
            RouteOrder order{parada.order, rota.plate, parada.loadingOrder, {}};
            order.linkPlate = parada.plate;
            if (atualizaCoordenadas)
                order.coordinates = Coordinates{parada.client, parada.latitude, parada.longitude};
            if (versao == PathfindVersion::Monitoring) {
                order.monitoring = MonitoringRoute{parada.fileRouteId, parada.routeCode, parada.pointOfInterest};
                // In the Monitoring version, a stop outside the file's route is kept but refused,
                // and the refusal names both route ids.
                if (!parada.onFileRoute)
                    order.refusal = trPathfind("O idRoute \"%1\" do pedido é diferente do idRoute \"%2\" do arquivo.")
                                        .arg(parada.routeId, parada.fileRouteId);
            }
            route.orders << order;
        }
        input.routes << route;
    }
    return input;
}

ReturnImport leRetornoVisilog(const QString &resposta, int codigoEmpresa)
{
    const auto trVisilog = [](const char *text) {
        return QCoreApplication::translate("norda::TF_ImportacaoVisilogRotas", text);
    };
    // A service answer has no bytes, so it gets a fixed file name.
    ReturnImport input = retornoDaEmpresa(codigoEmpresa, QStringLiteral("WSVisilog.txt"), {});
    for (const VisilogRoute &visilog : readVisilogAnswer(resposta.toUtf8())) {
        Route route;
        route.plate = visilog.plate;
        route.distance = 0;
        route.vehiclePlate = visilog.plate;
        // A route with an empty plate is still imported, refused with the route's code in the
        // message.
        if (visilog.plate.isEmpty())
            route.refusal = trVisilog("Placa não Cadastrada para a Rota: ") + visilog.code;
        for (const VisilogOrder &order : visilog.orders) {
            RouteOrder placed{order.order, visilog.plate, order.loadingOrder, order.route};
            // An order with a null route is kept, but with a placement error. Formatting with 'g'
            // and 17 digits shows the order number as a whole, for example 123456.
            if (order.route.isNull())
                placed.placementError =
                    trVisilog("O pedido %1 da rota não tem o campo PED_ROTA.").arg(QString::number(order.order, 'g', 17));
            route.orders << placed;
        }
        input.routes << route;
    }
    return input;
}

QString buscaRotasVisilog(const QString &usuario, const QString &senha, const QString &dataInicial,
                          const QString &dataFinal)
{
    const QString resposta = VisiLog_Rotas_PRO_WSSoap(visilogServiceSettings())
                                 .getRotasPer(textoSeacAut(usuario, senha), {}, {}, {}, dataInicial, dataFinal);
    // An answer starting with 'T' loses its first two characters; any other answer is returned
    // unchanged.
    return resposta.startsWith(u'T') ? resposta.mid(2) : resposta;
}

} // namespace norda::routing::import
