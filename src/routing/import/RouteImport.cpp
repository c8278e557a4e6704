#include "RouteImport.h"

#include "frame/Errors.h"
#include "DespesaPedagio.h"
#include "frame/FaultPoint.h"
#include "frame/SharedRoutines.h"
#include "frame/db/Database.h"
#include "frame/db/Statement.h"
#include "frame/db/Transaction.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <algorithm>
#include <functional>
#include <cmath>
#include <limits>
#include <optional>

namespace norda::routing::import {

namespace {

enum ScratchKey { kInconsistencias = 1, kRomaneios = 2, kPedidosRomaneio = 3 };

QString tr(const char *text) { return QCoreApplication::translate("RouteImport", text); }

QString sql(const char *name) { return db::sqlResource(QStringLiteral("routing/import/") + QLatin1String(name)); }

QString json(const QJsonArray &array) { return QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact)); }

QJsonValue jsonValue(const QVariant &value) { return value.isNull() ? QJsonValue() : QJsonValue::fromVariant(value); }

// The order number as a key of NORDA_VEN.PEDIDO; none for a number no order can have.
std::optional<int> orderKey(double order)
{
    if (!(order >= std::numeric_limits<int>::min() && order <= std::numeric_limits<int>::max())
        || std::trunc(order) != order)
        return std::nullopt;
    return int(order);
}

QString intArray(const QList<int> &values)
{
    QStringList items;
    items.reserve(values.size());
    for (int value : values)
        items << QString::number(value);
    return u'{' + items.join(u',') + u'}';
}

QList<qint64> newNumbers(const char *statement, int quantity)
{
    QList<qint64> numbers;
    if (quantity == 0)
        return numbers;
    QSqlQuery query = db::Statement(sql(statement)).bind(QStringLiteral("QUANTIDADE"), quantity).exec();
    while (query.next())
        numbers << query.value(0).toLongLong();
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// Vehicle of each distinct plate of the routes, 0 when no active vehicle has it.
QHash<QString, qint64> vehicles(const ImportProfile &profile, const QList<Route> &routes)
{
    QSet<QString> seen;
    QJsonArray plates;
    for (const Route &route : routes)
        if (route.refusal.isEmpty() && !seen.contains(route.plate)) {
            seen.insert(route.plate);
            plates.append(route.plate);
        }
    QHash<QString, qint64> found;
    if (plates.isEmpty())
        return found;
    const char *statement = profile.plateMatch == ImportProfile::PlateMatch::HyphenAsBlank ? "qryVeiculoHifenComoEspaco"
                                                                                            : "qryVeiculoSemHifenEspaco";
    QSqlQuery query = db::Statement(sql(statement)).bind(QStringLiteral("PLACAS"), json(plates)).exec();
    while (query.next())
        found.insert(query.value(0).toString(), query.value(1).toLongLong());
    return found;
}

// What the import knows of an order of the company: the load it is on (0 when none) and whether it
// is cancelled or rejected. Orders of the return placed so far count as on their load.
struct OrderState {
    qint64 load = 0;
    bool cancelled = false;
};

QHash<int, OrderState> orderStates(int company, const QList<Route> &routes)
{
    QList<int> keys;
    for (const Route &route : routes)
        for (const RouteOrder &order : route.refusal.isEmpty() ? route.orders : QList<RouteOrder>())
            if (const auto key = orderKey(order.order))
                keys << *key;
    QHash<int, OrderState> states;
    if (keys.isEmpty())
        return states;
    QSqlQuery query = db::Statement(sql("qryPedidosRetorno"))
                          .bind(QStringLiteral("PEDIDOS"), intArray(keys))
                          .bind(QStringLiteral("CODIGO_EMPRESA"), company)
                          .exec();
    while (query.next()) {
        const QString situacao = query.value(1).toString();
        states.insert(query.value(0).toInt(),
                      {query.value(2).toLongLong(), situacao == u"C" || situacao == u"R"});
    }
    return states;
}

// The carrier registered under the tax number of each vehicle's owner (the lowest when several are).
QHash<qint64, qint64> ownerCarriers(const QHash<QString, qint64> &vehicleOf)
{
    QSet<qint64> seen;
    QJsonArray codes;
    for (qint64 vehicle : vehicleOf)
        if (vehicle != 0 && !seen.contains(vehicle)) {
            seen.insert(vehicle);
            codes.append(vehicle);
        }
    QHash<qint64, qint64> found;
    if (codes.isEmpty())
        return found;
    QSqlQuery query = db::Statement(sql("qryBuscaProprietario")).bind(QStringLiteral("VEICULOS"), json(codes)).exec();
    while (query.next())
        found.insert(query.value(0).toLongLong(), query.value(1).toLongLong());
    return found;
}

// Whether the return's header is stored: asked on the module's connection, and when that is gone
// (its COMMIT answer was lost with it) on a short-lived connection with the same parameters.
// Throws ImportOutcomeUnknown when neither can answer.
bool headerStored(qint64 returnId, const QString &commitFailure)
{
    const QString check = QStringLiteral("SELECT count(*) FROM norda_ven.retorno_roteirizador"
                                         " WHERE id_retorno_roteirizador = :ID");
    try {
        return db::Statement(check).bind(QStringLiteral("ID"), returnId).scalar().toInt() > 0;
    } catch (const std::exception &) {
    }
    const QString name = QStringLiteral("norda_confirma_importacao");
    std::optional<bool> stored;
    {
        QSqlDatabase second = QSqlDatabase::cloneDatabase(db::Database::connectionName(), name);
        if (second.open()) {
            QSqlQuery query(second);
            query.prepare(QStringLiteral("SELECT count(*) FROM norda_ven.retorno_roteirizador"
                                         " WHERE id_retorno_roteirizador = ?"));
            query.addBindValue(returnId);
            if (query.exec() && query.next())
                stored = query.value(0).toInt() > 0;
            second.close();
        }
    }
    QSqlDatabase::removeDatabase(name);
    if (!stored)
        throw ImportOutcomeUnknown(
            tr("Não foi possível confirmar a importação: a conexão com o banco de dados foi perdida (%1). Se o "
               "retorno %2 aparecer na lista \"Roteirizados\", ele foi importado; senão, importe o arquivo de novo.")
                .arg(commitFailure.trimmed())
                .arg(returnId));
    return *stored;
}

QVariant freightMode(const ImportProfile &profile, const QVariant &defaultFreight)
{
    const QString text = defaultFreight.isNull() ? QString() : defaultFreight.toString();
    if (!text.isEmpty())
        return text;
    return profile.freteEmptyAsZero ? QVariant(QStringLiteral("0")) : QVariant();
}

// Records the tolls inside a savepoint, so that a failure leaves the import's transaction usable
// for its records. When the whole batch fails, each toll is tried alone and every one that fails
// is reported with its row and the database's message.
void registerTolls(const DespesaPedagio &toll, const QJsonArray &rows, const QDate &date,
                   const std::function<void(qsizetype, const QString &)> &failed)
{
    // Savepoint commands cannot be prepared: they go as plain text.
    auto command = [](const QString &text) {
        QSqlQuery query(db::Database::connection());
        if (!query.exec(text))
            throw DatabaseError(query.lastError().databaseText(), text);
    };
    auto attempt = [&](const QJsonArray &part) -> std::optional<QString> {
        command(QStringLiteral("SAVEPOINT despesa_pedagio"));
        try {
            toll.registra(part, date);
        } catch (const DatabaseError &e) {
            command(QStringLiteral("ROLLBACK TO SAVEPOINT despesa_pedagio"));
            return e.message();
        }
        command(QStringLiteral("RELEASE SAVEPOINT despesa_pedagio"));
        return std::nullopt;
    };
    if (!attempt(rows))
        return;
    for (qsizetype i = 0; i < rows.size(); ++i)
        if (const std::optional<QString> failure = attempt(QJsonArray{rows.at(i)}))
            failed(i, *failure);
}

// Stores inconsistency records, and the scratch rows when there are any.
void storeInconsistencies(const QList<Inconsistency> &records, const QJsonArray &scratch)
{
    QJsonArray rows;
    for (const Inconsistency &item : records)
        rows.append(QJsonObject{{QStringLiteral("id_inconsistencia"), item.id},
                                {QStringLiteral("sequencial_romaneio"), item.load},
                                {QStringLiteral("sequencial_pedido"), item.order},
                                {QStringLiteral("descricao_inconsistencia"), item.message},
                                {QStringLiteral("codigo_empresa"), item.company},
                                {QStringLiteral("data_importacao"), item.date.date().toString(Qt::ISODate)},
                                {QStringLiteral("placa"), item.plate.isEmpty() ? QJsonValue() : QJsonValue(item.plate)}});
    if (!rows.isEmpty())
        db::Statement(sql("qryGravaInconsistencias")).bind(QStringLiteral("INCONSISTENCIAS"), json(rows)).exec();
    if (!scratch.isEmpty())
        db::Statement(sql("qryGravaClausulaIn")).bind(QStringLiteral("LINHAS"), json(scratch)).exec();
}

} // namespace

const ImportProfile &ImportProfile::roadnet()
{
    static const ImportProfile profile{PlateMatch::IgnoreHyphensAndBlanks, true, true, true,
                                       QStringLiteral("PR"), QStringLiteral("E"), true, true, false};
    return profile;
}

const ImportProfile &ImportProfile::pathfind()
{
    static const ImportProfile profile{PlateMatch::HyphenAsBlank, true, true, false,
                                       QStringLiteral("PR"), QStringLiteral("E"), true, true, false};
    return profile;
}

const ImportProfile &ImportProfile::visilog()
{
    static const ImportProfile profile{PlateMatch::IgnoreHyphensAndBlanks, false, false, true,
                                       QStringLiteral("TE"), QVariant(), false, false, true};
    return profile;
}

const ImportProfile &ImportProfile::ravex()
{
    static const ImportProfile profile = [] {
        ImportProfile p{PlateMatch::HyphenAsBlank, false, true, false, QStringLiteral("PR"), QStringLiteral("E"), true, true};
        p.storesOrderInconsistencies = false;
        p.stopsOnUnknownVehicle = true;
        p.loadRefersToReturn = true;
        return p;
    }();
    return profile;
}

ImportResult RouteImport::run(const ReturnImport &input) const
{
    ImportResult result;
    limpaClausulaIn(kInconsistencias);
    if (m_profile.fileImport)
        limpaClausulaIn(kRomaneios);

    db::Transaction transaction;
    const QDateTime now = dataHoraServidor();
    const QString user = usuarioBanco();
    const QHash<QString, qint64> vehicleOf = vehicles(m_profile, input.routes);
    int newLoads = 0;
    for (const Route &route : input.routes)
        newLoads += route.existingLoad == 0 ? 1 : 0;
    const QList<qint64> numbers = newNumbers("qryNumerosRomaneio", newLoads);
    for (qsizetype r = 0, next = 0; r < input.routes.size(); ++r)
        result.loads << (input.routes.at(r).existingLoad != 0 ? input.routes.at(r).existingLoad : numbers.at(next++));
    QJsonArray scratch;

    QList<int> cleared;  // orders whose stored inconsistencies are deleted (limpaInconsistenciaPedido)
    QList<qsizetype> stored;  // the records that stay stored (service imports), as indexes
    auto record = [&](qint64 load, double order, const QString &plate, const QString &message) {
        if (m_profile.storesOrderInconsistencies || order == 0)
            stored << result.inconsistencies.size();
        result.inconsistencies << Inconsistency{0, load, order, message, input.company, now, plate};
    };
    auto clear = [&](double order) {
        if (!m_profile.storesOrderInconsistencies)
            return;
        if (const auto key = orderKey(order))
            cleared << *key;
        stored.removeIf([&](qsizetype i) { return result.inconsistencies.at(i).order == order; });
    };
    // Numbers the records and lists them under key 1.
    auto numberRecords = [&] {
        const QList<qint64> ids = newNumbers("qryNumerosInconsistencia", int(result.inconsistencies.size()));
        for (qsizetype i = 0; i < ids.size(); ++i) {
            result.inconsistencies[i].id = ids.at(i);
            scratch.append(QJsonObject{{QStringLiteral("chave"), kInconsistencias}, {QStringLiteral("numero"), ids.at(i)}});
        }
    };

    if (m_profile.stopsOnUnknownVehicle)
        for (qsizetype r = 0; r < input.routes.size(); ++r) {
            const Route &route = input.routes.at(r);
            if (route.existingLoad != 0 || vehicleOf.value(route.plate) != 0)
                continue;
            // Only the route's record stays: no header, no load, no order placed.
            record(result.loads.at(r), 0, route.plate, tr("Veículo não cadastrado."));
            numberRecords();
            storeInconsistencies(result.inconsistencies, scratch);
            if (!input.preview)
                transaction.commit();
            result.stoppedOnVehicle = true;
            result.loads.clear();
            for (const Route &each : input.routes)
                for (qsizetype o = 0; o < each.orders.size(); ++o)
                    result.outcomes << OrderOutcome::NoVehicle;
            result.count = int(result.outcomes.size());
            return result;
        }

    const qint64 returnId = input.existingReturn != 0
        ? input.existingReturn
        : db::Statement(sql("qryRetornoCabecalho"))
              .bind(QStringLiteral("CODIGO_EMPRESA"), input.company)
              .bind(QStringLiteral("DATA_IMPORTACAO"), now)
              .bind(QStringLiteral("NOME_ARQUIVO"), input.fileName)
              .bind(QStringLiteral("ARQUIVO"), m_profile.fileImport ? QVariant(input.file) : QVariant())
              .scalar()
              .toLongLong();
    const QHash<qint64, qint64> carrierOf = m_profile.ownerCarrier ? ownerCarriers(vehicleOf) : QHash<qint64, qint64>();
    QHash<int, OrderState> states = orderStates(input.company, input.routes);
    auto recordsToll = [&](const Route &route) { return input.tollExpenseType > 0 && route.toll.toDouble() > 0; };
    std::optional<DespesaPedagio> toll;
    if (std::any_of(input.routes.cbegin(), input.routes.cend(), recordsToll))
        toll = DespesaPedagio::le(input.company, input.tollExpenseType);

    // Walk the routes as the return lists them; every check sees what the walk placed before it.
    QJsonArray loadRows, placed, coordinates, tolls;
    QList<qint64> storedLoads;
    QList<qsizetype> tollRoutes;  // the route of each toll row
    QJsonArray lastLoadOrders;
    for (qsizetype r = 0; r < input.routes.size(); ++r) {
        const Route &route = input.routes.at(r);
        const qint64 load = result.loads.at(r);
        if (!route.refusal.isEmpty()) {
            record(load, 0, QString(), route.refusal);
            ++result.count;
            continue;
        }
        const bool newLoad = route.existingLoad == 0;
        const qint64 vehicle = vehicleOf.value(route.plate);
        const bool vehicleMissing = newLoad && vehicle == 0;
        if (vehicleMissing)
            record(load, 0, route.plate, tr("Veículo não cadastrado."));
        const QJsonObject loadRow{{QStringLiteral("sequencial_romaneio"), load},
                                  {QStringLiteral("codigo_veiculo"),
                                   vehicle == 0 && m_profile.vehicleZeroAsNull ? QJsonValue() : QJsonValue(vehicle)},
                                  {QStringLiteral("km_final"), jsonValue(route.distance)},
                                  {QStringLiteral("valor_pedagio"), jsonValue(route.toll)},
                                  {QStringLiteral("placa_veiculo"), jsonValue(route.vehiclePlate)},
                                  {QStringLiteral("polyline_roteirizador"), jsonValue(route.path)},
                                  {QStringLiteral("sequencial_transportadora"),
                                   carrierOf.contains(vehicle) ? QJsonValue(carrierOf.value(vehicle)) : QJsonValue()},
                                  {QStringLiteral("id_integracao_ravex"), jsonValue(route.ravexId)},
                                  {QStringLiteral("id_retorno_roteirizador"),
                                   m_profile.loadRefersToReturn ? QJsonValue(returnId) : QJsonValue()}};
        const qsizetype placedBefore = placed.size();
        if (recordsToll(route)) {
            // The expense looks the vehicle up again, and what it lacks is counted.
            if (vehicle == 0)
                record(load, 0, route.plate, tr("Veículo não cadastrado."));
            for (const QString &missing : toll->faltas()) {
                record(load, 0, route.plate, missing);
                ++result.count;
            }
            tolls.append(QJsonObject{{QStringLiteral("sequencial_romaneio"), load},
                                     {QStringLiteral("codigo_equipamento"), vehicle},
                                     {QStringLiteral("quantidade_entrega"), route.deliveries},
                                     {QStringLiteral("km_final"), jsonValue(route.distance)},
                                     {QStringLiteral("valor_despesa"), jsonValue(route.toll)}});
            tollRoutes << r;
        }
        if (m_profile.fileImport)
            scratch.append(QJsonObject{{QStringLiteral("chave"), kRomaneios}, {QStringLiteral("numero"), load}});
        lastLoadOrders = {};

        for (const RouteOrder &order : route.orders) {
            const auto key = orderKey(order.order);
            const auto state = key ? states.find(*key) : states.end();
            if (!newLoad && state != states.end() && state->load == load) {
                result.outcomes << OrderOutcome::Placed;  // placed by the import that made the load
                continue;
            }
            QString failure;
            OrderOutcome outcome = OrderOutcome::Placed;
            if (state == states.end()) {
                failure = tr("O pedido não é da empresa selecionada.");
                outcome = OrderOutcome::NotOfCompany;
            } else if (state->load != 0) {
                failure = tr("O pedido já está vinculado ao romaneio %1.").arg(state->load);
                outcome = OrderOutcome::OnLoad;
            } else if (state->cancelled) {
                failure = tr("O pedido está cancelado ou reprovado.");
                outcome = OrderOutcome::Cancelled;
            }
            if (!failure.isEmpty()) {
                clear(order.order);
                record(load, order.order, order.plate, failure);
                result.outcomes << outcome;
                ++result.count;
                continue;
            }
            if (m_profile.requiresVehicle && vehicleMissing) {
                result.outcomes << OrderOutcome::NoVehicle;
                ++result.count;
                continue;
            }
            if (!order.placementError.isEmpty())
                throw NordaError(order.placementError);
            if (!order.refusal.isEmpty()) {
                record(load, order.order, order.plate, order.refusal);
                result.outcomes << OrderOutcome::Refused;
                ++result.count;
                continue;
            }
            state->load = load;
            result.outcomes << OrderOutcome::Placed;
            placed.append(QJsonObject{{QStringLiteral("ordem"), placed.size()},
                                      {QStringLiteral("sequencial_pedido"), *key},
                                      {QStringLiteral("sequencial_romaneio"), load},
                                      {QStringLiteral("placa"), order.linkPlate.value_or(order.plate)},
                                      {QStringLiteral("ordem_carregamento"), jsonValue(order.loadingOrder)},
                                      {QStringLiteral("codigo_rota_visilog"), jsonValue(order.visilogRoute)},
                                      {QStringLiteral("monitoramento"), order.monitoring.has_value()},
                                      {QStringLiteral("rota_monitoramento_id"), order.monitoring ? order.monitoring->id : QString()},
                                      {QStringLiteral("rota_monitoramento_codigo"), order.monitoring ? order.monitoring->code : QString()},
                                      {QStringLiteral("rota_monitoramento_poi"), order.monitoring ? order.monitoring->pointOfInterest : QString()}});
            if (order.coordinates)
                coordinates.append(QJsonObject{{QStringLiteral("ordem"), coordinates.size()},
                                               {QStringLiteral("sequencial_pedido"), *key},
                                               {QStringLiteral("codigo_cliente"), order.coordinates->client},
                                               {QStringLiteral("latitude"), order.coordinates->latitude},
                                               {QStringLiteral("longitude"), order.coordinates->longitude}});
            lastLoadOrders.append(QJsonObject{{QStringLiteral("chave"), kPedidosRomaneio},
                                              {QStringLiteral("numero"), *key}});
        }
        // A service import keeps only the new loads that received an order.
        if (newLoad && (m_profile.fileImport || placed.size() > placedBefore)) {
            loadRows.append(loadRow);
            storedLoads << load;
        }
    }

    // A file import with any inconsistency stores nothing: the rollback undoes the header.
    if (!(m_profile.fileImport && result.count > 0)) {
        if (!loadRows.isEmpty())
            db::Statement(sql("qryInsereRomaneios"))
                .bind(QStringLiteral("CODIGO_EMPRESA"), input.company)
                .bind(QStringLiteral("TIPO_TRANSPORTE"), m_profile.tipoTransporte)
                .bind(QStringLiteral("CODIGO_MODALIDADE_FRETE"), freightMode(m_profile, input.defaultFreight))
                .bind(QStringLiteral("FRETE"), m_profile.frete)
                .bind(QStringLiteral("USUARIO_VISTO"), user)
                .bind(QStringLiteral("ROMANEIOS"), json(loadRows))
                .exec();
        if (!placed.isEmpty())
            db::Statement(sql("qryVinculaPedidos"))
                .bind(QStringLiteral("ID_RETORNO_ROTEIRIZADOR"), returnId)
                .bind(QStringLiteral("CODIGO_EMPRESA"), input.company)
                .bind(QStringLiteral("USUARIO"), user)
                .bind(QStringLiteral("DATA_INCLUSAO"), now)
                .bind(QStringLiteral("DEFINE_ORDEM"), m_profile.setsLoadingOrder)
                .bind(QStringLiteral("PEDIDOS"), json(placed))
                .exec();
        faultPoint("import.placed");
        if (!coordinates.isEmpty())
            db::Statement(sql("qryAtualizaCoordenadas")).bind(QStringLiteral("COORDENADAS"), json(coordinates)).exec();
        if (!tolls.isEmpty())
            registerTolls(*toll, tolls, now.date(), [&](qsizetype row, const QString &failure) {
                const qsizetype r = tollRoutes.at(row);
                record(result.loads.at(r), 0, input.routes.at(r).plate, failure);
                ++result.count;
            });
    }

    numberRecords();
    if (m_profile.fileImport && result.count > 0)
        return result;

    if (m_profile.fileImport) {
        for (const QJsonValue &row : std::as_const(lastLoadOrders))
            scratch.append(row);
    } else {
        // The stored inconsistency records replace the orders' earlier ones.
        if (!cleared.isEmpty())
            db::Statement(sql("limpaInconsistenciaPedido")).bind(QStringLiteral("PEDIDOS"), intArray(cleared)).exec();
        QList<Inconsistency> kept;
        for (qsizetype index : std::as_const(stored))
            kept << result.inconsistencies.at(index);
        storeInconsistencies(kept, {});
    }
    if (!scratch.isEmpty())
        db::Statement(sql("qryGravaClausulaIn")).bind(QStringLiteral("LINHAS"), json(scratch)).exec();
    if (m_profile.fileImport)
        db::Statement(sql("AjustaOrdemPedidos")).exec();
    if (input.preview) {
        result.returnId = returnId;
        result.storedLoads = storedLoads;
        input.preview(result);
        result.returnId = 0;
        return result;  // the transaction rolls back
    }
    faultPoint("import.before-commit");
    try {
        transaction.commit();
    } catch (const std::exception &e) {
        if (!headerStored(returnId, errorMessage(e)))
            throw;
    }
    faultPoint("import.committed");
    result.returnId = returnId;
    result.storedLoads = storedLoads;
    return result;
}

} // namespace norda::routing::import
