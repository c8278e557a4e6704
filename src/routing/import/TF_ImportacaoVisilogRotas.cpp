#include "TF_ImportacaoVisilogRotas.h"

#include "VisilogAnswer.h"
#include "frame/SharedRoutines.h"

namespace norda {

using namespace routing::import;

TF_ImportacaoVisilogRotas::TF_ImportacaoVisilogRotas(int codigoEmpresa, QWidget *parent)
    : TF_ImportacaoRotas(QStringLiteral("F_ImportacaoVisilogRotas"), tr("Importação de Rotas Visilog"), parent),
      m_codigoEmpresa(codigoEmpresa)
{
}

int TF_ImportacaoVisilogRotas::processaRetorno(const QString &resposta)
{
    return importa(ImportProfile::visilog(), [&] {
        ReturnImport input;
        input.company = m_codigoEmpresa;
        input.fileName = QStringLiteral("WSVisilog.txt");
        input.defaultFreight =
            buscaValorTabela("norda_ven.parametros", "frete_padrao", "codigo_empresa", m_codigoEmpresa);
        for (const VisilogRoute &visilog : readVisilogAnswer(resposta.toUtf8())) {
            Route route;
            route.plate = visilog.plate;
            route.distance = 0;
            route.vehiclePlate = visilog.plate;
            if (visilog.plate.isEmpty())
                route.refusal = tr("Placa não Cadastrada para a Rota: ") + visilog.code;
            for (const VisilogOrder &order : visilog.orders) {
                RouteOrder placed{order.order, visilog.plate, order.loadingOrder, order.route};
                if (order.route.isNull())
                    placed.placementError =
                        tr("O pedido %1 da rota não tem o campo PED_ROTA.").arg(QString::number(order.order, 'g', 17));
                route.orders << placed;
            }
            input.routes << route;
        }
        return input;
    });
}

} // namespace norda
