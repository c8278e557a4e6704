#include "RouteImport.h"

#include "frame/Errors.h"
#include "DespesaPedagio.h"
#include "frame/FaultPoint.h"
#include "frame/SharedRoutines.h"
#include "frame/db/Database.h"
#include "frame/db/Statement.h"
#include "frame/db/Transaction.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QThread>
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

// Whether the import's transaction committed, after its COMMIT failed: the server's status of its
// transaction id, asked on the module's connection, and when that is gone (its COMMIT answer was
// lost with it) on a short-lived connection with the same parameters. A transaction still in
// progress (its backend is finishing) is asked again for up to two seconds. The header alone would
// not tell: a service return that joins an existing header finds it there either way. Throws
// ImportOutcomeUnknown when no answer comes.
bool transactionCommitted(const QString &transactionId, qint64 returnId, const QString &commitFailure)
{
    const QString check = QStringLiteral("SELECT pg_xact_status(CAST(:ID AS xid8))");
    const QString name = QStringLiteral("norda_confirma_importacao");
    auto askHere = [&]() -> std::optional<QString> {
        try {
            return db::Statement(check).bind(QStringLiteral("ID"), transactionId).scalar().toString();
        } catch (const std::exception &) {
            return std::nullopt;
        }
    };
    auto askAside = [&]() -> std::optional<QString> {
        std::optional<QString> status;
        {
            QSqlDatabase second = QSqlDatabase::contains(name)
                ? QSqlDatabase::database(name)
                : QSqlDatabase::cloneDatabase(db::Database::connectionName(), name);
            if (second.isOpen() || second.open()) {
                QSqlQuery query(second);
                query.prepare(QStringLiteral("SELECT pg_xact_status(CAST(? AS xid8))"));
                query.addBindValue(transactionId);
                if (query.exec() && query.next())
                    status = query.value(0).toString();
            }
        }
        return status;
    };
    bool aside = false;
    std::optional<QString> status = askHere();
    if (!status) {
        aside = true;
        status = askAside();
    }
    QElapsedTimer waited;
    waited.start();
    while (status && *status == u"in progress" && waited.elapsed() < 2000) {
        QThread::msleep(50);
        status = aside ? askAside() : askHere();
    }
    if (aside) {
        QSqlDatabase::database(name, false).close();
        QSqlDatabase::removeDatabase(name);
    }
    if (!status || (*status != u"committed" && *status != u"aborted"))
        throw ImportOutcomeUnknown(
            tr("Não foi possível confirmar a importação: a conexão com o banco de dados foi perdida (%1). Se o "
               "retorno %2 aparecer na lista \"Roteirizados\", ele foi importado; senão, importe o arquivo de novo.")
                .arg(commitFailure.trimmed())
                .arg(returnId));
    return *status == u"committed";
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


// One import of a return, as the steps RouteImport::run takes in order. Each step passes on what
// the next needs: the vehicles and load numbers, the claimed order states and return, the rows the
// walk over the routes collected, and the records.
class ImportRun {
public:
    ImportRun(const ImportProfile &profile, const ReturnImport &input) : m_profile(profile), m_input(input) {}

    void clearScratchLists() const;
    void prepare();
    bool stopsOnUnknownVehicle();
    void claim();
    void check();
    void place();
    void store();
    ImportResult end(db::Transaction &transaction);

private:
    bool keeps() const { return m_stopped || !(m_profile.fileImport && m_result.count > 0); }
    bool recordsToll(const Route &route) const
    {
        return m_input.tollExpenseType > 0 && route.toll.toDouble() > 0;
    }
    void record(qint64 load, double order, const QString &plate, const QString &message);
    void clear(double order);
    void numberRecords();
    void lockExtendedLoads() const;
    qint64 claimReturn() const;
    QJsonObject loadRow(const Route &route, qint64 load, qint64 vehicle) const;
    void checkRoute(qsizetype r);

    const ImportProfile &m_profile;
    const ReturnImport &m_input;
    ImportResult m_result;
    QDateTime m_now;
    QString m_user;
    QHash<QString, qint64> m_vehicleOf;
    QHash<qint64, qint64> m_carrierOf;
    QHash<int, OrderState> m_states;
    std::optional<DespesaPedagio> m_toll;
    qint64 m_returnId = 0;
    bool m_stopped = false;

    QJsonArray m_scratch;
    QList<int> m_cleared;     // orders whose stored inconsistencies are deleted (limpaInconsistenciaPedido)
    QList<qsizetype> m_kept;  // the records that stay stored (service imports), as indexes

    // What the walk over the routes collected for the place step.
    QJsonArray m_loadRows, m_placed, m_coordinates, m_tolls, m_lastLoadOrders;
    QList<qint64> m_storedLoads;
    QList<qsizetype> m_tollRoutes;  // the route of each toll row
};

// Outside the import's transaction, so that an import rolled back leaves them empty.
void ImportRun::clearScratchLists() const
{
    limpaClausulaIn(kInconsistencias);
    if (m_profile.fileImport)
        limpaClausulaIn(kRomaneios);
}

// Reads what every later step needs: the server's time, the user, the routes' vehicles and one new
// load number per route that makes a load.
void ImportRun::prepare()
{
    m_now = dataHoraServidor();
    m_user = usuarioBanco();
    m_vehicleOf = vehicles(m_profile, m_input.routes);
    int newLoads = 0;
    for (const Route &route : m_input.routes)
        newLoads += route.existingLoad == 0 ? 1 : 0;
    const QList<qint64> numbers = newNumbers("qryNumerosRomaneio", newLoads);
    for (qsizetype r = 0, next = 0; r < m_input.routes.size(); ++r)
        m_result.loads << (m_input.routes.at(r).existingLoad != 0 ? m_input.routes.at(r).existingLoad : numbers.at(next++));
}

// A profile that stops on an unknown vehicle: the first route that makes a load without a known
// vehicle ends the import with only its record (no header, no load, no order placed).
bool ImportRun::stopsOnUnknownVehicle()
{
    if (!m_profile.stopsOnUnknownVehicle)
        return false;
    for (qsizetype r = 0; r < m_input.routes.size(); ++r) {
        const Route &route = m_input.routes.at(r);
        if (route.existingLoad != 0 || m_vehicleOf.value(route.plate) != 0)
            continue;
        record(m_result.loads.at(r), 0, route.plate, tr("Veículo não cadastrado."));
        m_stopped = true;
        m_result.stoppedOnVehicle = true;
        m_result.loads.clear();
        for (const Route &each : m_input.routes)
            for (qsizetype o = 0; o < each.orders.size(); ++o)
                m_result.outcomes << OrderOutcome::NoVehicle;
        m_result.count = int(m_result.outcomes.size());
        return true;
    }
    return false;
}

// Claims what the import changes, in the order every import and undo takes it (orders by key, then
// loads by number, then the return): the orders' states are read locked, so every check and write
// sees the state no other session can change until the end; the loads the return extends are
// locked; the return is a new header, or the existing one is kept from being undone.
void ImportRun::claim()
{
    m_states = orderStates(m_input.company, m_input.routes);
    lockExtendedLoads();
    m_returnId = claimReturn();
    if (m_profile.ownerCarrier)
        m_carrierOf = ownerCarriers(m_vehicleOf);
    if (std::any_of(m_input.routes.cbegin(), m_input.routes.cend(), [&](const Route &route) { return recordsToll(route); }))
        m_toll = DespesaPedagio::le(m_input.company, m_input.tollExpenseType);
}

void ImportRun::lockExtendedLoads() const
{
    QList<int> extended;
    for (const Route &route : m_input.routes)
        if (route.existingLoad != 0)
            extended << int(route.existingLoad);
    if (extended.isEmpty())
        return;
    QSqlQuery query = db::Statement(sql("qryTravaRomaneios")).bind(QStringLiteral("ROMANEIOS"), intArray(extended)).exec();
    QSet<qint64> found;
    while (query.next())
        found.insert(query.value(0).toLongLong());
    for (int load : std::as_const(extended))
        if (!found.contains(load))
            throw NordaError(tr("O romaneio %1 não existe mais.").arg(load));
}

qint64 ImportRun::claimReturn() const
{
    if (m_input.existingReturn != 0) {
        if (!db::Statement(sql("qryTravaRetorno"))
                 .bind(QStringLiteral("ID_RETORNO_ROTEIRIZADOR"), m_input.existingReturn)
                 .exec()
                 .next())
            throw NordaError(tr("O retorno %1 não existe mais.").arg(m_input.existingReturn));
        return m_input.existingReturn;
    }
    return db::Statement(sql("qryRetornoCabecalho"))
        .bind(QStringLiteral("CODIGO_EMPRESA"), m_input.company)
        .bind(QStringLiteral("DATA_IMPORTACAO"), m_now)
        .bind(QStringLiteral("NOME_ARQUIVO"), m_input.fileName)
        .bind(QStringLiteral("ARQUIVO"), m_profile.fileImport ? QVariant(m_input.file) : QVariant())
        .scalar()
        .toLongLong();
}

void ImportRun::record(qint64 load, double order, const QString &plate, const QString &message)
{
    if (m_profile.storesOrderInconsistencies || order == 0)
        m_kept << m_result.inconsistencies.size();
    m_result.inconsistencies << Inconsistency{0, load, order, message, m_input.company, m_now, plate};
}

void ImportRun::clear(double order)
{
    if (!m_profile.storesOrderInconsistencies)
        return;
    if (const auto key = orderKey(order))
        m_cleared << *key;
    m_kept.removeIf([&](qsizetype i) { return m_result.inconsistencies.at(i).order == order; });
}

// Numbers the records and lists them under key 1.
void ImportRun::numberRecords()
{
    const QList<qint64> ids = newNumbers("qryNumerosInconsistencia", int(m_result.inconsistencies.size()));
    for (qsizetype i = 0; i < ids.size(); ++i) {
        m_result.inconsistencies[i].id = ids.at(i);
        m_scratch.append(QJsonObject{{QStringLiteral("chave"), kInconsistencias}, {QStringLiteral("numero"), ids.at(i)}});
    }
}

QJsonObject ImportRun::loadRow(const Route &route, qint64 load, qint64 vehicle) const
{
    return {{QStringLiteral("sequencial_romaneio"), load},
            {QStringLiteral("codigo_veiculo"), vehicle == 0 && m_profile.vehicleZeroAsNull ? QJsonValue() : QJsonValue(vehicle)},
            {QStringLiteral("km_final"), jsonValue(route.distance)},
            {QStringLiteral("valor_pedagio"), jsonValue(route.toll)},
            {QStringLiteral("placa_veiculo"), jsonValue(route.vehiclePlate)},
            {QStringLiteral("polyline_roteirizador"), jsonValue(route.path)},
            {QStringLiteral("sequencial_transportadora"),
             m_carrierOf.contains(vehicle) ? QJsonValue(m_carrierOf.value(vehicle)) : QJsonValue()},
            {QStringLiteral("id_integracao_ravex"), jsonValue(route.ravexId)},
            {QStringLiteral("id_retorno_roteirizador"), m_profile.loadRefersToReturn ? QJsonValue(m_returnId) : QJsonValue()}};
}

// Walks the routes as the return lists them; every check sees what the walk placed before it.
void ImportRun::check()
{
    for (qsizetype r = 0; r < m_input.routes.size(); ++r)
        checkRoute(r);
}

void ImportRun::checkRoute(qsizetype r)
{
    const Route &route = m_input.routes.at(r);
    const qint64 load = m_result.loads.at(r);
    if (!route.refusal.isEmpty()) {
        record(load, 0, QString(), route.refusal);
        ++m_result.count;
        return;
    }
    const bool newLoad = route.existingLoad == 0;
    const qint64 vehicle = m_vehicleOf.value(route.plate);
    const bool vehicleMissing = newLoad && vehicle == 0;
    if (vehicleMissing)
        record(load, 0, route.plate, tr("Veículo não cadastrado."));
    const qsizetype placedBefore = m_placed.size();
    if (recordsToll(route)) {
        // The expense looks the vehicle up again, and what it lacks is counted.
        if (vehicle == 0)
            record(load, 0, route.plate, tr("Veículo não cadastrado."));
        for (const QString &missing : m_toll->faltas()) {
            record(load, 0, route.plate, missing);
            ++m_result.count;
        }
        m_tolls.append(QJsonObject{{QStringLiteral("sequencial_romaneio"), load},
                                   {QStringLiteral("codigo_equipamento"), vehicle},
                                   {QStringLiteral("quantidade_entrega"), route.deliveries},
                                   {QStringLiteral("km_final"), jsonValue(route.distance)},
                                   {QStringLiteral("valor_despesa"), jsonValue(route.toll)}});
        m_tollRoutes << r;
    }
    if (m_profile.fileImport)
        m_scratch.append(QJsonObject{{QStringLiteral("chave"), kRomaneios}, {QStringLiteral("numero"), load}});
    m_lastLoadOrders = {};

    for (const RouteOrder &order : route.orders) {
        const auto key = orderKey(order.order);
        const auto state = key ? m_states.find(*key) : m_states.end();
        if (!newLoad && state != m_states.end() && state->load == load) {
            m_result.outcomes << OrderOutcome::Placed;  // placed by the import that made the load
            continue;
        }
        QString failure;
        OrderOutcome outcome = OrderOutcome::Placed;
        if (state == m_states.end()) {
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
            m_result.outcomes << outcome;
            ++m_result.count;
            continue;
        }
        if (m_profile.requiresVehicle && vehicleMissing) {
            m_result.outcomes << OrderOutcome::NoVehicle;
            ++m_result.count;
            continue;
        }
        if (!order.placementError.isEmpty())
            throw NordaError(order.placementError);
        if (!order.refusal.isEmpty()) {
            record(load, order.order, order.plate, order.refusal);
            m_result.outcomes << OrderOutcome::Refused;
            ++m_result.count;
            continue;
        }
        state->load = load;
        m_result.outcomes << OrderOutcome::Placed;
        m_placed.append(QJsonObject{{QStringLiteral("ordem"), m_placed.size()},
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
            m_coordinates.append(QJsonObject{{QStringLiteral("ordem"), m_coordinates.size()},
                                             {QStringLiteral("sequencial_pedido"), *key},
                                             {QStringLiteral("codigo_cliente"), order.coordinates->client},
                                             {QStringLiteral("latitude"), order.coordinates->latitude},
                                             {QStringLiteral("longitude"), order.coordinates->longitude}});
        m_lastLoadOrders.append(QJsonObject{{QStringLiteral("chave"), kPedidosRomaneio}, {QStringLiteral("numero"), *key}});
    }
    // A service import keeps only the new loads that received an order.
    if (newLoad && (m_profile.fileImport || m_placed.size() > placedBefore)) {
        m_loadRows.append(loadRow(route, load, vehicle));
        m_storedLoads << load;
    }
}

// Writes what the walk collected, unless a file import met an inconsistency: the new loads (each
// recorded as its return's), the order links and assignments, the coordinates and the tolls.
void ImportRun::place()
{
    if (!keeps())
        return;
    if (!m_loadRows.isEmpty())
        db::Statement(sql("qryInsereRomaneios"))
            .bind(QStringLiteral("CODIGO_EMPRESA"), m_input.company)
            .bind(QStringLiteral("TIPO_TRANSPORTE"), m_profile.tipoTransporte)
            .bind(QStringLiteral("CODIGO_MODALIDADE_FRETE"), freightMode(m_profile, m_input.defaultFreight))
            .bind(QStringLiteral("FRETE"), m_profile.frete)
            .bind(QStringLiteral("USUARIO_VISTO"), m_user)
            .bind(QStringLiteral("ID_RETORNO_ROTEIRIZADOR"), m_returnId)
            .bind(QStringLiteral("ROMANEIOS"), json(m_loadRows))
            .exec();
    if (!m_placed.isEmpty())
        db::Statement(sql("qryVinculaPedidos"))
            .bind(QStringLiteral("ID_RETORNO_ROTEIRIZADOR"), m_returnId)
            .bind(QStringLiteral("CODIGO_EMPRESA"), m_input.company)
            .bind(QStringLiteral("USUARIO"), m_user)
            .bind(QStringLiteral("DATA_INCLUSAO"), m_now)
            .bind(QStringLiteral("DEFINE_ORDEM"), m_profile.setsLoadingOrder)
            .bind(QStringLiteral("PEDIDOS"), json(m_placed))
            .exec();
    faultPoint("import.placed");
    if (!m_coordinates.isEmpty())
        db::Statement(sql("qryAtualizaCoordenadas")).bind(QStringLiteral("COORDENADAS"), json(m_coordinates)).exec();
    if (!m_tolls.isEmpty())
        registerTolls(*m_toll, m_tolls, m_now.date(), [&](qsizetype row, const QString &failure) {
            const qsizetype r = m_tollRoutes.at(row);
            record(m_result.loads.at(r), 0, m_input.routes.at(r).plate, failure);
            ++m_result.count;
        });
}

// Numbers the records and stores what stays with them: a file import its scratch lists (records,
// loads, the last load's orders) and the renumbered loads; a service import its records, replacing
// the orders' earlier ones; an import stopped on a vehicle only that vehicle's record.
void ImportRun::store()
{
    numberRecords();
    if (m_stopped) {
        storeInconsistencies(m_result.inconsistencies, m_scratch);
        return;
    }
    if (!keeps())
        return;
    if (m_profile.fileImport) {
        for (const QJsonValue &row : std::as_const(m_lastLoadOrders))
            m_scratch.append(row);
    } else {
        if (!m_cleared.isEmpty())
            db::Statement(sql("limpaInconsistenciaPedido")).bind(QStringLiteral("PEDIDOS"), intArray(m_cleared)).exec();
        QList<Inconsistency> kept;
        for (qsizetype index : std::as_const(m_kept))
            kept << m_result.inconsistencies.at(index);
        storeInconsistencies(kept, {});
    }
    if (!m_scratch.isEmpty())
        db::Statement(sql("qryGravaClausulaIn")).bind(QStringLiteral("LINHAS"), json(m_scratch)).exec();
    if (m_profile.fileImport)
        db::Statement(sql("AjustaOrdemPedidos")).exec();
}

// The transaction's one end: commits what the import keeps (asking the database after a lost
// COMMIT answer), or leaves it to roll back when the import keeps nothing or is a preview, which is
// handed what the import would keep first.
ImportResult ImportRun::end(db::Transaction &transaction)
{
    if (!keeps())
        return m_result;
    if (m_stopped) {
        if (!m_input.preview)
            transaction.commit();
        return m_result;
    }
    if (m_input.preview) {
        m_result.returnId = m_returnId;
        m_result.storedLoads = m_storedLoads;
        m_input.preview(m_result);
        m_result.returnId = 0;
        return m_result;  // the transaction rolls back
    }
    const QString transactionId = db::Statement(QStringLiteral("SELECT CAST(pg_current_xact_id() AS text)")).scalar().toString();
    faultPoint("import.before-commit");
    try {
        transaction.commit();
    } catch (const std::exception &e) {
        if (!transactionCommitted(transactionId, m_returnId, errorMessage(e)))
            throw;
    }
    faultPoint("import.committed");
    m_result.returnId = m_returnId;
    m_result.storedLoads = m_storedLoads;
    return m_result;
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
    ImportRun import(m_profile, input);
    import.clearScratchLists();
    db::Transaction transaction;
    import.prepare();
    if (!import.stopsOnUnknownVehicle()) {
        import.claim();
        import.check();
        import.place();
    }
    import.store();
    return import.end(transaction);
}

} // namespace norda::routing::import
