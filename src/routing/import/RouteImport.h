#pragma once

#include "frame/Errors.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

namespace norda::routing::import {

struct ImportResult;

// What sets one importer's use of the shared import apart: how it compares plates, the load row
// it writes, whether a route needs a known vehicle, and whether it is a file import (all or
// nothing, its inconsistencies kept in the window) or a service import (what passed is kept, its
// inconsistencies stored, or only the route's vehicle record).
struct ImportProfile {
    enum class PlateMatch {
        IgnoreHyphensAndBlanks,  // ABC-1234 finds ABC1234
        HyphenAsBlank,           // outer blanks trimmed, ABC-1234 finds ABC 1234
    };

    PlateMatch plateMatch;
    bool fileImport;           // one transaction, rolled back on any inconsistency; file stored
    bool requiresVehicle;      // an order of a route whose vehicle is unknown is not placed
    bool setsLoadingOrder;     // the order's ORDEM_CARREGAMENTO takes the route position
    QString tipoTransporte;    // ROMANEIO.TIPO_TRANSPORTE
    QVariant frete;            // ROMANEIO.FRETE
    bool freteEmptyAsZero;     // CODIGO_MODALIDADE_FRETE "0" (or null) when FRETE_PADRAO is empty
    bool vehicleZeroAsNull;    // CODIGO_VEICULO null (or 0) when the vehicle is unknown
    bool ownerCarrier = false; // SEQUENCIAL_TRANSPORTADORA: the carrier under the vehicle owner's tax number
    // Service imports: the orders' inconsistencies are stored too (replacing the orders' earlier
    // records); otherwise only the route's own record is.
    bool storesOrderInconsistencies = true;
    // A route whose vehicle is unknown ends the import: only its "Veículo não cadastrado." record
    // is stored, nothing else of the return.
    bool stopsOnUnknownVehicle = false;
    bool loadRefersToReturn = false;  // ROMANEIO.ID_RETORNO_ROTEIRIZADOR is the header

    static const ImportProfile &roadnet();
    static const ImportProfile &pathfind();
    static const ImportProfile &visilog();
    static const ImportProfile &ravex();
};

// Where a placed order's delivery coordinates go: its delivery place when it has one, else the
// client the return names, when that client exists.
struct Coordinates {
    double client = 0;
    QString latitude;
    QString longitude;
};

// The trip-monitoring route of a placed order (ROTA_MONITORAMENTO_ID, _CODIGO, _POI).
struct MonitoringRoute {
    QString id;
    QString code;
    QString pointOfInterest;
};

// An order of a route as the return gives it.
struct RouteOrder {
    RouteOrder(double order = 0, QString plate = {}, QVariant loadingOrder = {}, QVariant visilogRoute = {})
        : order(order), plate(std::move(plate)), loadingOrder(std::move(loadingOrder)),
          visilogRoute(std::move(visilogRoute))
    {
    }

    double order = 0;           // SEQUENCIAL_PEDIDO; a number that is no order number matches no order
    QString plate;              // PLACA of its inconsistencies, and of the order link unless linkPlate says
    QVariant loadingOrder;      // ORDEM_CARREGAMENTO of the link (and of the order, see the profile)
    QVariant visilogRoute;      // CODIGO_ROTA_VISILOG of the link
    QString placementError;     // not empty: placing this order ends the import with this error
                                // (the return lacks something only a placed order needs)
    std::optional<QString> linkPlate;           // PLACA of the order link when the return gives its own
    QString refusal;            // the importer's own condition failed (checked after the vehicle): the
                                // order is not placed, is counted, and this is its record
    std::optional<Coordinates> coordinates;     // written when the order is placed
    std::optional<MonitoringRoute> monitoring;  // set on the order when it is placed
};

// A route of the return: it becomes one load.
struct Route {
    QString plate;              // finds the load's vehicle
    QVariant distance;          // ROMANEIO.KM_FINAL
    QVariant toll;              // ROMANEIO.VALOR_PEDAGIO; null: not written
    QVariant vehiclePlate;      // ROMANEIO.PLACA_VEICULO; null: not written
    QString refusal;            // not empty: the route is left out whole, this message recorded for
                                // it (order 0, no plate) and counted; its load number stays unused
    QVariant path;              // ROMANEIO.POLYLINE_ROTEIRIZADOR; null: not written
    int deliveries = 0;         // QUANTIDADE_ENTREGA of the toll's fleet expense
    QVariant ravexId;           // ROMANEIO.ID_INTEGRACAO_RAVEX; null: not written
    // The load an earlier import made of this same route: no new load is made, the route's orders
    // that are on it count as placed, and the others join it.
    qint64 existingLoad = 0;
    QList<RouteOrder> orders;
};

// A return to import for a company.
struct ReturnImport {
    int company = 0;
    QString fileName;           // NOME_ARQUIVO of the header
    QByteArray file;            // stored in the header after a successful file import
    QVariant defaultFreight;    // the company's FRETE_PADRAO
    int tollExpenseType = 0;    // above 0: each route's toll above 0 is recorded as a fleet expense of its
                                // load under this expense type (idTipoDespesaPedagio)
    qint64 existingReturn = 0;  // the header of the existing loads' import: no new header (0: one is made)
    QString endMessage;         // not empty: an import with inconsistencies ends with this error instead of
                                // listing them (the return as a whole is wrong)
    QList<Route> routes;
    // Set: a preview that stores nothing. Where the import would commit, it calls this inside its
    // transaction with what it wrote (storedLoads), then rolls back; its result has returnId 0.
    std::function<void(const ImportResult &)> preview;
};

// What became of an order of the return.
enum class OrderOutcome { Placed, NotOfCompany, OnLoad, Cancelled, NoVehicle, Refused };

// A problem found in a return (a row of RETORNO_ROTEIRIZADOR_INCONSIS).
struct Inconsistency {
    qint64 id = 0;
    qint64 load = 0;
    double order = 0;           // 0 for a problem of the route as a whole
    QString message;
    int company = 0;
    QDateTime date;
    QString plate;
};

struct ImportResult {
    qint64 returnId = 0;        // the header, 0 when the import was rolled back or stopped
    int count = 0;              // orders not placed
    bool stoppedOnVehicle = false;  // the profile stops on an unknown vehicle and one was met
    QList<qint64> loads;        // in route order
    QList<qint64> storedLoads;  // the new loads the committed import wrote, in route order
    QList<OrderOutcome> outcomes;  // one per order of the return, in return order
    QList<Inconsistency> inconsistencies;  // in the order they were found
};

// The COMMIT of an import got no answer and the database could not be asked afterwards: whether the
// return was stored is unknown. The message says which return to look for.
class ImportOutcomeUnknown : public NordaError {
public:
    using NordaError::NordaError;
};

// The shared route import: one transaction per return. Takes one load number per route, claims the
// return's orders (locked in key order), the loads it extends and its header (a new one, or the
// existing one kept from being undone), so every check and write sees one state: of two imports
// sharing an order exactly one places it. Checks every order (not of the company, already on a
// load, cancelled or rejected, in that order; an order twice in the return is on a load the second
// time), looks the route's vehicle up, and places the orders that pass on their route's load:
// order link, order assignment, and the coordinates and monitoring route the return gives. A route's toll is recorded as a fleet expense
// of its load when the return asks for it; what is missing for that is a counted record. A file
// import commits only when every order was placed and every toll recorded, storing the file and
// renumbering the new loads in the same transaction; a service import commits what passed, with its
// inconsistencies, and keeps only the loads that received an order. Database errors propagate after
// the rollback. A preview (ReturnImport::preview) rolls back where the import would commit. When
// the answer to the COMMIT is lost, the import asks the database whether its transaction committed: yes, it returns as committed; no, the error propagates; no answer,
// ImportOutcomeUnknown. An extended load or existing header gone meanwhile is a NordaError. Every new
// load is recorded as the return's, so the undo reaches it. Scratch lists: key 1 the
// inconsistencies, key 2 the new loads (file imports), key 3 the orders on the last load (file
// imports).
class RouteImport {
public:
    explicit RouteImport(const ImportProfile &profile) : m_profile(profile) {}
    ImportResult run(const ReturnImport &input) const;

private:
    const ImportProfile &m_profile;
};

} // namespace norda::routing::import
