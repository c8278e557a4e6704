/*
 * Answers the Ravex API's token, registration, billed-trip and route calls on a FakeServer for
 * tests. install wraps each handler in a family that goes through FamilyScripts, which holds
 * replies served in place of the handler and replies that swap out an answer already served, and
 * then demands the newest token. Handlers share one State through a shared_ptr: registrations are
 * counted there under "<family>:<key>", and new ids come from one counter. While a plan plate is
 * set, registered orders wait in a list until the next route fetch turns them into a single route.
 */
#include "RavexFake.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QUrlQuery>

namespace norda::fakes {

struct RavexFake::State {
    QString user;
    QString password;
    FamilyScripts scripts;
    // Counts per "<family>:<key>"; a count of 2 means the same record was created twice.
    QHash<QString, int> creations;
    // Carrier ids keyed by CNPJ/CPF digits, filled only by addCarrier.
    QHash<QString, int> carriers;
    QList<Route> routes;
    QHash<QString, int> trips;       // load number -> trip id
    QHash<QString, QList<int>> deliveries;  // "<trip>/<pontoReferenciaId>" -> delivery ids, in creation order
    QStringList cancelled;           // trip ids
    QString planPlate;
    QList<QPair<QString, QDateTime>> unplanned;  // registered orders not yet on a route
    // Every token issued, oldest first; the handlers accept only the last one.
    QStringList tokens;
    // One counter serves every kind of record and trip, and it is pre-incremented, so the first id
    // handed out is 1001.
    int nextId = 1000;
};

namespace {

// Error body in the API's own shape, with success false and a message.
FakeReply failure(int status, const QString &message)
{
    return jsonReply(status, {{"success", false}, {"message", message}});
}

QString path(const char *tail)
{
    return QString::fromLatin1(RavexFake::base) + QString::fromLatin1(tail);
}

// The text of a JSON member, whatever its type.
QString text(const QJsonObject &object, const QString &name)
{
    const QJsonValue v = object.value(name);
    // Numbers are printed with 15 significant digits, so 12 gives "12" and 12.5 gives "12.5", and
    // a numeric key forms the same creation key as its string form; any other type gives an empty
    // string.
    return v.isString() ? v.toString() : v.isDouble() ? QString::number(v.toDouble(), 'g', 15) : QString();
}

QDateTime windowTime(const QString &value)
{
    // The Z is quoted, so it is matched as a literal and the time is read as local time, which
    // compares directly with Route::planejadaEm; text without milliseconds or without the Z gives
    // an invalid QDateTime.
    return QDateTime::fromString(value, QStringLiteral("yyyy-MM-dd'T'HH:mm:ss.zzz'Z'"));
}

} // namespace

RavexFake::RavexFake(QString user, QString password) : m_state(std::make_shared<State>())
{
    m_state->user = std::move(user);
    m_state->password = std::move(password);
}

// Queued under instead: the reply is served in place of the handler.
void RavexFake::script(const QString &family, const FakeReply &reply) const { m_state->scripts.instead[family] << reply; }
void RavexFake::dropNext(const QString &family, int times) const
{
    // A reply with drop set; a times of zero or less queues nothing.
    FakeReply drop;
    drop.drop = true;
    for (int i = 0; i < times; ++i)
        script(family, drop);
}
void RavexFake::replaceNextAnswer(const QString &family, const FakeReply &reply) const
{
    // Queued under afterServing: unlike script, the handler still runs, so a registration is
    // counted even when the client never sees its id.
    m_state->scripts.afterServing[family] << reply;
}
void RavexFake::loseNextAnswer(const QString &family) const
{
    FakeReply drop;
    drop.drop = true;
    replaceNextAnswer(family, drop);
}
void RavexFake::clearScripts() const { m_state->scripts.clear(); }
int RavexFake::creations(const QString &key) const { return m_state->creations.value(key); }
QHash<QString, int> RavexFake::creationCounts() const { return m_state->creations; }
// A second call for the same digits replaces the id.
void RavexFake::addCarrier(const QString &cnpjCpf, int id) const { m_state->carriers.insert(cnpjCpf, id); }
void RavexFake::addRoute(const Route &route) const { m_state->routes << route; }
// An empty plate turns planning off, and orders registered after that are not queued for a route.
void RavexFake::planRegisteredOrders(const QString &plate) const { m_state->planPlate = plate; }
QStringList RavexFake::tokensIssued() const { return m_state->tokens; }
QStringList RavexFake::cancelledTrips() const { return m_state->cancelled; }

void RavexFake::install(FakeServer &server) const
{
    const std::shared_ptr<State> state = m_state;

    // Wraps a family's handler: scripted answers first, then the bearer check.
    auto family = [state](const QString &name, bool needsToken, FakeServer::Handler handler) {
        return [state, name, needsToken, handler](const ReceivedRequest &request) {
            // The checking lambda runs inside this call, so capturing the request by reference is
            // enough.
            return state->scripts.run(name, [&] {
                // Only the newest token passes; an empty list means no grant has been made yet, so
                // every bearer call gets 401.
                if (needsToken &&
                    (state->tokens.isEmpty() || request.header("Authorization") != "Bearer " + state->tokens.last().toUtf8()))
                    return failure(401, QStringLiteral("Unauthorized"));
                return handler(request);
            });
        };
    };
    // A registration: counts the creation under its key and answers the new id.
    auto registration = [state, family](const QString &name, const QString &keyField) {
        return family(name, true, [state, name, keyField](const ReceivedRequest &request) {
            const QJsonObject body = QJsonDocument::fromJson(request.body).object();
            // A body that is not a JSON object, or an empty object, gets 400 and counts nothing.
            if (request.method != "POST" || body.isEmpty())
                return failure(400, QStringLiteral("Corpo inválido"));
            // A vehicle with placa "ABC1234" counts "veiculo:ABC1234"; a body without the key
            // field still counts, under "veiculo:".
            state->creations[name + u':' + text(body, keyField)] += 1;
            // Only orders are queued for planning, and only while a plan plate is set; the
            // registration time of the first queued order becomes the planned route's time.
            if (name == u"pedido" && !state->planPlate.isEmpty())
                state->unplanned << qMakePair(text(body, keyField), QDateTime::currentDateTime());
            // Answers the incremented counter; the new id is not stored anywhere.
            return jsonReply(200, {{"success", true}, {"data", ++state->nextId}});
        });
    };

    server.answer(path("/token"), family(QStringLiteral("token"), false, [state](const ReceivedRequest &request) {
        // The body is read as a URL-encoded form, and FullyDecoded undoes percent-encoding before
        // the comparisons.
        const QUrlQuery form(QString::fromUtf8(request.body));
        if (form.queryItemValue(QStringLiteral("grant_type"), QUrl::FullyDecoded) != u"password" ||
            form.queryItemValue(QStringLiteral("username"), QUrl::FullyDecoded) != state->user ||
            form.queryItemValue(QStringLiteral("password"), QUrl::FullyDecoded) != state->password)
            return jsonReply(400, {{"error", "invalid_grant"}});
        // Appended, so tokensIssued keeps the older tokens while only this one is valid.
        state->tokens << QString::number(QRandomGenerator::global()->generate64(), 36);
        return jsonReply(200, {{"access_token", state->tokens.last()}, {"token_type", "bearer"}, {"expires_in", 7200}});
    }));
    server.answer(path("/tipos-veiculo"), registration(QStringLiteral("tipoVeiculo"), QStringLiteral("nome")));
    server.answer(path("/veiculos"), registration(QStringLiteral("veiculo"), QStringLiteral("placa")));
    server.answer(path("/grupos-referencia"), registration(QStringLiteral("grupoReferencia"), QStringLiteral("nome")));
    server.answer(path("/pontos-referencia"), registration(QStringLiteral("pontoReferencia"), QStringLiteral("codigo")));
    server.answer(path("/produtos"), registration(QStringLiteral("produto"), QStringLiteral("codigo")));
    server.answer(path("/pedidos"), registration(QStringLiteral("pedido"), QStringLiteral("numero")));

    // The tail after "/pedidos/" is split, so "/pedidos/1001/itens" gives ["1001","itens"]; POST
    // /pedidos itself goes to the exact pedido handler.
    server.answerPrefix(path("/pedidos/"), family(QStringLiteral("itensPedido"), true, [state](const ReceivedRequest &request) {
        const QStringList parts = request.path.mid(path("/pedidos/").size()).split(u'/');
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        // Any other shape, any method other than POST, or an empty body answers 404 rather than
        // 400.
        if (parts.size() != 2 || parts.at(1) != u"itens" || request.method != "POST" || body.isEmpty())
            return failure(404, QStringLiteral("Pedido não encontrado"));
        // Order 1001 with produtoId 7 and quantidade 2 counts "itensPedido:1001/7/2", so the same
        // product with another quantity is counted separately.
        state->creations[QStringLiteral("itensPedido:") + parts.at(0) + u'/' + text(body, QStringLiteral("produtoId")) + u'/' +
                         text(body, QStringLiteral("quantidade"))] += 1;
        return jsonReply(200, {{"success", true}, {"data", ++state->nextId}});
    }));
    server.answerPrefix(path("/transportadoras/"), family(QStringLiteral("transportadora"), true, [state](const ReceivedRequest &request) {
        // The whole rest of the path, percent-decoded, is the carrier key; nothing after it is
        // split off.
        const QString cnpj = QUrl::fromPercentEncoding(request.path.mid(path("/transportadoras/").size()).toUtf8());
        if (!state->carriers.contains(cnpj))
            return failure(404, QStringLiteral("Transportadora não encontrada"));
        return jsonReply(200, {{"success", true}, {"data", QJsonObject{{"id", state->carriers.value(cnpj)}, {"cnpj", cnpj}}}});
    }));
    // Shared by the trip handlers: counts the key and hands out the next id.
    auto created = [state](const QString &key) {
        state->creations[key] += 1;
        return ++state->nextId;
    };
    server.answer(path("/viagens-faturadas"), family(QStringLiteral("viagemFaturada"), true, [state, created](const ReceivedRequest &request) {
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        const QString load = text(body, QStringLiteral("identificador"));
        if (request.method != "POST" || load.isEmpty())
            return failure(400, QStringLiteral("Corpo inválido"));
        const int id = created(QStringLiteral("viagemFaturada:") + load);
        // A second trip for the same load counts 2 and replaces the stored id, so the lookup then
        // finds the newest trip.
        state->trips.insert(load, id);
        return jsonReply(200, {{"success", true}, {"data", id}});
    }));
    server.answerPrefix(path("/viagens-faturadas/identificador/"),
                        family(QStringLiteral("localizarViagemFaturada"), true, [state](const ReceivedRequest &request) {
                            // The load is percent-decoded, so an identifier containing a slash
                            // must arrive as %2F to be found.
                            const QString load = QUrl::fromPercentEncoding(request.path.mid(path("/viagens-faturadas/identificador/").size()).toUtf8());
                            if (!state->trips.contains(load))
                                return failure(404, QStringLiteral("Viagem não encontrada"));
                            return jsonReply(200, {{"success", true}, {"data", state->trips.value(load)}});
                        }));
    // Not wrapped as a whole: the path chooses the family for each request, and a path matching
    // none of them is 404 without using any queued reply or checking the token.
    server.answerPrefix(path("/viagens-faturadas/"), [state, family, created](const ReceivedRequest &request) {
        const QStringList parts = request.path.mid(path("/viagens-faturadas/").size()).split(u'/');
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        // value(0) is empty when nothing follows the prefix.
        const QString trip = parts.value(0);
        if (parts.size() == 2 && parts.at(1) == u"cancelar")
            return family(QStringLiteral("cancelarViagemFaturada"), true, [state, trip, body](const ReceivedRequest &r) {
                if (r.method != "PUT" || !body.value(QStringLiteral("motivoId")).isDouble() || trip.isEmpty())
                    return failure(400, QStringLiteral("Cancelamento inválido"));
                // A trip cancelled twice is listed twice, and the trip is never checked against
                // the created trips.
                state->cancelled << trip;
                return jsonReply(200, {{"success", true}, {"data", true}});
            })(request);
        if (parts.size() == 3 && parts.at(1) == u"entregas" && request.method == "GET")
            return family(QStringLiteral("localizarEntrega"), true, [state, trip, parts](const ReceivedRequest &) {
                // By client: the first delivery of that client on the trip.
                const QString key = trip + u'/' + parts.at(2);
                // The key "<trip>/<pontoReferenciaId>" has the same form the entrega handler
                // stores under; an unknown pair gives an empty list and 404.
                if (state->deliveries.value(key).isEmpty())
                    return failure(404, QStringLiteral("Entrega não encontrada"));
                return jsonReply(200, {{"success", true}, {"data", state->deliveries.value(key).first()}});
            })(request);
        if (parts.size() == 2 && parts.at(1) == u"entregas" && request.method == "POST")
            return family(QStringLiteral("entrega"), true, [state, trip, body, created](const ReceivedRequest &) {
                const QString key = trip + u'/' + text(body, QStringLiteral("pontoReferenciaId"));
                // Trip 1002 with pontoReferenciaId 55 and sequencia 1 counts "entrega:1002/55/1"
                // and stores the new id under "1002/55".
                const int id = created(QStringLiteral("entrega:") + key + u'/' + text(body, QStringLiteral("sequencia")));
                // Appending keeps creation order, which is why the lookup answers the first
                // delivery.
                state->deliveries[key] << id;
                return jsonReply(200, {{"success", true}, {"data", id}});
            })(request);
        if (parts.size() == 4 && parts.at(1) == u"entregas" && parts.at(3) == u"notas" && request.method == "POST")
            return family(QStringLiteral("notaFiscal"), true, [parts, body, created](const ReceivedRequest &) {
                // Counted by delivery id and invoice number, e.g. "notaFiscal:1003/123"; the trip
                // id from the path is not part of the key.
                return jsonReply(200, {{"success", true}, {"data", created(QStringLiteral("notaFiscal:") + parts.at(2) + u'/' + text(body, QStringLiteral("numero")))}});
            })(request);
        if (parts.size() == 6 && parts.at(1) == u"entregas" && parts.at(3) == u"notas" && parts.at(5) == u"itens" &&
            request.method == "POST")
            return family(QStringLiteral("itemNota"), true, [parts, body, created](const ReceivedRequest &) {
                // Counted by invoice id and item reference, for example "itemNota:1004/A1".
                return jsonReply(200, {{"success", true}, {"data", created(QStringLiteral("itemNota:") + parts.at(4) + u'/' + text(body, QStringLiteral("referenciaItem")))}});
            })(request);
        return failure(404, QStringLiteral("Recurso não encontrado"));
    });
    server.answer(path("/rotas"), family(QStringLiteral("rotas"), true, [state](const ReceivedRequest &request) {
        // Both bounds come from the query string; a missing parameter gives an empty string, which
        // does not parse, so the request gets 400.
        const QDateTime from = windowTime(request.query.queryItemValue(QStringLiteral("pDataInicial"), QUrl::FullyDecoded));
        const QDateTime to = windowTime(request.query.queryItemValue(QStringLiteral("pDataFinal"), QUrl::FullyDecoded));
        if (!from.isValid() || !to.isValid())
            return failure(400, QStringLiteral("Período inválido"));
        // Planning happens on the fetch itself: all queued orders go onto one new route and the
        // queue is cleared, so a second fetch with no new orders adds nothing.
        if (!state->unplanned.isEmpty()) {
            // The new route gets the next id, the plan plate, a fixed distance, and the
            // registration time of the first queued order as its planned time.
            Route planned{++state->nextId, state->planPlate, 48250.5, state->unplanned.first().second, {}};
            for (const auto &[numero, when] : std::as_const(state->unplanned))
                planned.pedidos << RouteOrder{numero, int(planned.pedidos.size()) + 1};
            // Stored before filtering, so the new route is listed only if its planned time falls
            // inside the requested window.
            state->routes << planned;
            state->unplanned.clear();
        }
        QJsonArray data;
        for (const Route &r : state->routes)
            if (r.planejadaEm >= from && r.planejadaEm < to)
                data << QJsonObject{{"id", r.id},
                                    {"distanciaAjustadaemMetros", r.distanciaAjustadaemMetros},
                                    {"veiculo", QJsonObject{{"Placa", r.placa}}}};
        return jsonReply(200, {{"success", true}, {"data", data}});
    }));
    server.answerPrefix(path("/rotas/"), family(QStringLiteral("itensRota"), true, [state](const ReceivedRequest &request) {
        const QStringList parts = request.path.mid(path("/rotas/").size()).split(u'/');
        for (const Route &r : state->routes) {
            const QString id = QUrl::fromPercentEncoding(parts.value(0).toUtf8());
            // The id is compared as text through text(), so a numeric id 1005 matches the path
            // "1005" and a string id matches as it is; a path not of the form <id>/itens skips
            // every route.
            if (parts.size() != 2 || parts.at(1) != u"itens" || text(QJsonObject{{"id", r.id}}, QStringLiteral("id")) != id)
                continue;
            QJsonArray data;
            for (const RouteOrder &o : r.pedidos)
                data << QJsonObject{{"pedido", QJsonObject{{"numero", o.numero}, {"ordemCarregamento", o.ordemCarregamento}}}};
            return jsonReply(200, {{"success", true}, {"data", data}});
        }
        // Also answered when no routes are stored at all.
        return failure(404, QStringLiteral("Rota não encontrada"));
    }));
}

} // namespace norda::fakes
