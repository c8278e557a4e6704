#include "RouteImport.h"

#include "frame/SharedRoutines.h"
#include "frame/db/Statement.h"
#include "frame/db/Transaction.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSqlQuery>
#include <QStringList>
#include <algorithm>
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
        if (!seen.contains(route.plate)) {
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
        for (const RouteOrder &order : route.orders)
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

QVariant freightMode(const ImportProfile &profile, const QVariant &defaultFreight)
{
    const QString text = defaultFreight.isNull() ? QString() : defaultFreight.toString();
    if (!text.isEmpty())
        return text;
    return profile.freteEmptyAsZero ? QVariant(QStringLiteral("0")) : QVariant();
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
                                       QStringLiteral("PR"), QStringLiteral("E"), true, true};
    return profile;
}

const ImportProfile &ImportProfile::pathfind()
{
    static const ImportProfile profile{PlateMatch::HyphenAsBlank, true, true, false,
                                       QStringLiteral("PR"), QStringLiteral("E"), true, true};
    return profile;
}

const ImportProfile &ImportProfile::visilog()
{
    static const ImportProfile profile{PlateMatch::IgnoreHyphensAndBlanks, false, false, true,
                                       QStringLiteral("TE"), QVariant(), false, false};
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

    // Walk the routes as the return lists them; every check sees what the walk placed before it.
    QJsonArray loadRows, placed;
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
    QHash<int, OrderState> states = orderStates(input.company, input.routes);

    QJsonArray lastLoadOrders;
    for (qsizetype r = 0; r < input.routes.size(); ++r) {
        const Route &route = input.routes.at(r);
        const qint64 load = result.loads.at(r);
        const bool newLoad = route.existingLoad == 0;
        const qint64 vehicle = vehicleOf.value(route.plate);
        const bool vehicleMissing = newLoad && vehicle == 0;
        if (vehicleMissing)
            record(load, 0, route.plate, tr("Veículo não cadastrado."));
        if (newLoad)
            loadRows.append(QJsonObject{{QStringLiteral("sequencial_romaneio"), load},
                                        {QStringLiteral("codigo_veiculo"),
                                         vehicle == 0 && m_profile.vehicleZeroAsNull ? QJsonValue() : QJsonValue(vehicle)},
                                        {QStringLiteral("km_final"), jsonValue(route.distance)},
                                        {QStringLiteral("valor_pedagio"), jsonValue(route.toll)},
                                        {QStringLiteral("placa_veiculo"), jsonValue(route.vehiclePlate)},
                                        {QStringLiteral("id_integracao_ravex"), jsonValue(route.ravexId)},
                                        {QStringLiteral("id_retorno_roteirizador"),
                                         m_profile.loadRefersToReturn ? QJsonValue(returnId) : QJsonValue()}});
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
            state->load = load;
            result.outcomes << OrderOutcome::Placed;
            placed.append(QJsonObject{{QStringLiteral("ordem"), placed.size()},
                                      {QStringLiteral("sequencial_pedido"), *key},
                                      {QStringLiteral("sequencial_romaneio"), load},
                                      {QStringLiteral("placa"), order.plate},
                                      {QStringLiteral("ordem_carregamento"), jsonValue(order.loadingOrder)},
                                      {QStringLiteral("codigo_rota_visilog"), jsonValue(order.visilogRoute)}});
            lastLoadOrders.append(QJsonObject{{QStringLiteral("chave"), kPedidosRomaneio},
                                              {QStringLiteral("numero"), *key}});
        }
    }

    numberRecords();

    // A file import with any inconsistency stores nothing: the rollback undoes the header.
    if (m_profile.fileImport && result.count > 0)
        return result;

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
    transaction.commit();
    result.returnId = returnId;
    return result;
}

} // namespace norda::routing::import
