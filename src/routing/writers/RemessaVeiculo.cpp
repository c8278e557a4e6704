/*
 * Writes REMESSA_VEICULO, one fixed-width line per vehicle, from the vehicle query opened with no
 * company parameter.
 */
#include "RemessaTexts.h"
#include "RemessaWriters.h"
#include "WriterFrame.h"

#include <QDir>

namespace norda::routing::writers {

namespace {

QString linhaVeiculo(const Registro &r)
{
    // 71 = 20+15+3+9+4+3+7+10, the 4, 3 and 7 being blank numeric fields. An oversized number is
    // refused with the record named "veículo <plate>".
    return r.campo("NUMERO_PLACA", Campo::A, 20) + r.campo("CODIGO", Campo::N, 15) + r.campo("SITUACAO", Campo::N, 3)
        + r.campo("CAPACIDADE_CARGA", Campo::N, 9) + formataCampo({}, Campo::N, 4) + formataCampo({}, Campo::N, 3)
        + formataCampo({}, Campo::N, 7) + r.campo("CAPACIDADE_M3", Campo::N, 10);
}

} // namespace

QString geraRemessaVeiculo(const QString &pasta, db::Dataset &qryVeiculo, ExportProgress &progress)
{
    return executaGerador({RemessaTexts::falhaVeiculos(), RemessaTexts::arquivoGerado(),
                           QDir(pasta).filePath(QStringLiteral("REMESSA_VEICULO"))},
                          progress, [&] {
        QueryAberta query(qryVeiculo, std::nullopt);
        return gravaLinhas(pasta, QStringLiteral("REMESSA_VEICULO"), *query, progress, linhaVeiculo);
    });
}

} // namespace norda::routing::writers
