/*
 * Builds the preview of a return import. confereRetorno runs the full RouteImport with a preview
 * hook, which the import calls where it would commit. The hook reads back the loads stored so far
 * through cargasDosRomaneios, which turns the load numbers into one CargaConferida each with a
 * single query. mesmaCarga compares two loads on everything except their number.
 */
#include "ConferenciaRetorno.h"

#include "frame/db/Statement.h"

#include <QSqlQuery>
#include <QStringList>

namespace norda::routing::import {

bool CargaConferida::mesmaCarga(const CargaConferida &outra) const
{
    return placa == outra.placa && capacidade == outra.capacidade && distancia == outra.distancia
        && pedagio == outra.pedagio && pedidos == outra.pedidos && peso == outra.peso && volumes == outra.volumes;
}

// An empty input returns an empty list without running the query.
QList<CargaConferida> cargasDosRomaneios(const QList<qint64> &romaneios)
{
    QList<CargaConferida> cargas;
    if (romaneios.isEmpty())
        return cargas;
    QStringList numeros;
    for (qint64 romaneio : romaneios)
        numeros << QString::number(romaneio);
    QSqlQuery linhas = db::Statement(db::sqlResource(QStringLiteral("routing/import/qryConferenciaCargas")))
                           .bind(QStringLiteral("ROMANEIOS"), QString(u'{' + numeros.join(u',') + u'}'))
                           .exec();
    while (linhas.next()) {
        const qint64 romaneio = linhas.value(0).toLongLong();
        // Rows are grouped by consecutive load number, so the query must return each load's rows
        // together. For rows (10,a), (10,b), (12,c) this gives two loads, with the header of each
        // taken from its first row.
        if (cargas.isEmpty() || cargas.last().romaneio != romaneio) {
            CargaConferida carga;
            carga.romaneio = romaneio;
            carga.placa = linhas.value(1).toString();
            carga.capacidade = linhas.value(2).isNull() ? QVariant() : QVariant(linhas.value(2).toDouble());
            carga.distancia = linhas.value(3).isNull() ? QVariant() : QVariant(linhas.value(3).toDouble());
            carga.pedagio = linhas.value(4).isNull() ? QVariant() : QVariant(linhas.value(4).toDouble());
            cargas << carga;
        }
        // A row with a null order still creates its load but adds no order. This keeps a load
        // without orders in the result with weight and volumes of 0.
        if (linhas.value(5).isNull())
            continue;
        CargaConferida &carga = cargas.last();
        carga.pedidos << linhas.value(5).toLongLong();
        carga.peso += linhas.value(6).toDouble();
        carga.volumes += linhas.value(7).toDouble();
    }
    return cargas;
}

ConferenciaRetorno confereRetorno(const ImportProfile &perfil, ReturnImport retorno)
{
    ConferenciaRetorno conferencia;
    // The hook captures conferencia by reference, which holds because run finishes before the
    // function returns. When the import does not reach the commit point, gravaria stays false and
    // cargas stays empty.
    retorno.preview = [&](const ImportResult &gravado) {
        conferencia.gravaria = true;
        conferencia.cargas = cargasDosRomaneios(gravado.storedLoads);
    };
    const ImportResult resultado = RouteImport(perfil).run(retorno);
    conferencia.inconsistencias = resultado.inconsistencies;
    // The return's end message is copied only when the result's count is above 0.
    if (resultado.count > 0)
        conferencia.mensagemFinal = retorno.endMessage;
    return conferencia;
}

} // namespace norda::routing::import
