#pragma once

#include "RouteImport.h"

#include <QList>
#include <QString>
#include <QVariant>

namespace norda::routing::import {

// The preview of a return ("Conferir" on the returns tab, `norda-routing import --check`): the
// import runs whole on the database and is rolled back where it would commit, so what it shows is
// exactly what the import would store, and nothing is stored.

// A load as stored: its vehicle, distance and toll, and its orders with their weight and volumes.
struct CargaConferida {
    qint64 romaneio = 0;        // the load's number (in a preview, one that is not kept)
    QString placa;              // the vehicle's plate; empty when the load has no known vehicle
    QVariant capacidade;        // the vehicle's load capacity in kg; null when unknown
    QVariant distancia;         // KM_FINAL
    QVariant pedagio;           // VALOR_PEDAGIO
    QList<qint64> pedidos;      // in loading order
    double peso = 0;            // kg, by the shipping rules of the order lists
    double volumes = 0;

    bool acimaDaCapacidade() const { return !capacidade.isNull() && peso > capacidade.toDouble(); }
    // Everything but the load number: what a preview and the import it foretells must agree on.
    bool mesmaCarga(const CargaConferida &outra) const;
};

struct ConferenciaRetorno {
    bool gravaria = false;      // the import would store the return (a file import without inconsistencies)
    QList<CargaConferida> cargas;  // the loads it would create, in route order
    QList<Inconsistency> inconsistencias;
    QString mensagemFinal;      // the return's own end message when it has inconsistencies (endMessage)
};

// The loads as the database holds them now, in the order given.
QList<CargaConferida> cargasDosRomaneios(const QList<qint64> &romaneios);

// Runs the import of the return with the profile and rolls it back, reading its loads before.
// Errors propagate as the import's do.
ConferenciaRetorno confereRetorno(const ImportProfile &perfil, ReturnImport retorno);

} // namespace norda::routing::import
