/*
 * Serves the Pathfind route calls on a FakeServer for tests: install registers handlers for
 * authentication, loading confirmation, and a route's release, its check and its revert. Every
 * handler shares one State through a shared_ptr, so the test reads counts and confirmed points
 * from the same object after install, and replies it queues later still reach the handlers. Each
 * handler is wrapped in a family that first serves any reply queued under its name and then
 * demands the bearer token that the last successful /auth issued. Without such a queued reply, a
 * token must be fetched before the other calls succeed.
 */
#include "PathfindApiFake.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRandomGenerator>

namespace norda::fakes {

// Shared by this object and every installed handler; a copy of the PathfindApiFake shares it too,
// since only the pointer is copied.
struct PathfindApiFake::State {
    QString operationCode, userCode, uuid;
    // Replies queued per family name; each request takes one from the front before any check is
    // made.
    QHash<QString, QList<FakeReply>> scripted;
    // Counts keyed "<family>:<route>"; for example, two confirmations of route R7 leave
    // "confirma:R7" at 2.
    QHash<QString, int> creations;
    QHash<QString, QStringList> pois;
    QHash<QString, QString> release;  // route -> REQUESTED / DONE
    // Only one token is valid at a time: each successful /auth replaces it, so an older token then
    // gets 401.
    QString token;
};

namespace {

QString path(const QString &tail) { return QString::fromLatin1(PathfindApiFake::base) + tail; }

} // namespace

PathfindApiFake::PathfindApiFake(QString operationCode, QString userCode, QString uuid) : m_state(std::make_shared<State>())
{
    m_state->operationCode = std::move(operationCode);
    m_state->userCode = std::move(userCode);
    m_state->uuid = std::move(uuid);
}

// Appends, so several calls for one family answer that many requests, in order.
void PathfindApiFake::script(const QString &family, const FakeReply &reply) const { m_state->scripted[family] << reply; }
// value() gives 0 for a key that was never counted.
int PathfindApiFake::creations(const QString &key) const { return m_state->creations.value(key); }
QStringList PathfindApiFake::confirmedPois(const QString &route) const { return m_state->pois.value(route); }

void PathfindApiFake::install(FakeServer &server) const
{
    // Captured by value so the handlers keep the state alive even if this object is destroyed
    // before the server.
    const std::shared_ptr<State> state = m_state;
    auto family = [state](const QString &name, bool needsToken, FakeServer::Handler handler) {
        return [state, name, needsToken, handler](const ReceivedRequest &request) {
            // operator[] creates an empty queue for a family with nothing queued, so the lookup
            // never fails.
            QList<FakeReply> &queue = state->scripted[name];
            // A queued reply skips both the token check and the handler, so nothing is counted or
            // stored for that request.
            if (!queue.isEmpty())
                return queue.takeFirst();
            // The empty check matters: before any /auth the token is empty, and a request carrying
            // just "Bearer " would otherwise match.
            if (needsToken && (state->token.isEmpty() || request.header("Authorization") != "Bearer " + state->token.toUtf8()))
                return jsonReply(401, {{"message", "Unauthorized"}});
            return handler(request);
        };
    };
    server.answer(path(QStringLiteral("/auth")), family(QStringLiteral("auth"), false, [state](const ReceivedRequest &request) {
        const QJsonObject body = QJsonDocument::fromJson(request.body).object();
        if (body.value(QStringLiteral("operationCode")).toString() != state->operationCode ||
            body.value(QStringLiteral("userCode")).toString() != state->userCode || body.value(QStringLiteral("uuid")).toString() != state->uuid)
            return jsonReply(401, {{"message", "invalid credentials"}});
        // A random 64-bit number written in base 36, so at most 13 characters of 0-9 and a-z.
        state->token = QString::number(QRandomGenerator::global()->generate64(), 36);
        return jsonReply(200, {{"token", state->token}});
    }));
    server.answer(path(QStringLiteral("/routes/confirm-loading")), family(QStringLiteral("confirma"), true, [state](const ReceivedRequest &request) {
        const QJsonArray list = QJsonDocument::fromJson(request.body).array();
        const QJsonObject route = list.first().toObject();
        const QString id = route.value(QStringLiteral("idRoute")).toString();
        // The body must be a one-element array whose route has a non-empty idRoute and a pois
        // array; anything else, or a method other than POST, is 400 before any state changes.
        if (request.method != "POST" || list.size() != 1 || id.isEmpty() || !route.value(QStringLiteral("pois")).isArray())
            return jsonReply(400, {{"message", "invalid body"}});
        // Counted on every valid call, so a repeated confirmation shows up as 2 rather than being
        // refused.
        state->creations[QStringLiteral("confirma:") + id] += 1;
        QStringList pois;
        for (const QJsonValue &poi : route.value(QStringLiteral("pois")).toArray())
            pois << poi.toString();
        // insert replaces earlier points, so the route keeps the list from its latest
        // confirmation.
        state->pois.insert(id, pois);
        return jsonReply(200, {{"idRoute", id}});
    }));
    server.answerPrefix(path(QStringLiteral("/routes/")), [state, family](const ReceivedRequest &request) {
        // For "/pathfind/api/routes/R7/release", the tail "R7/release" splits into
        // ["R7","release"].
        const QStringList parts = request.path.mid(path(QStringLiteral("/routes/")).size()).split(u'/');
        // The split happens on the encoded path, so an encoded slash such as "R%2F7" stays inside
        // the id, which becomes "R/7".
        const QString id = QUrl::fromPercentEncoding(parts.value(0).toUtf8());
        // Any path other than an id plus one action segment is 404 without going through a family,
        // so no queued reply is used and no token is checked.
        if (parts.size() != 2 || id.isEmpty())
            return jsonReply(404, {{"message", "not found"}});
        // Each action builds its family wrapper per request, capturing the id, and calls it at
        // once; queued replies still carry over because the queues live in the shared state.
        if (parts.at(1) == u"release" && request.method == "POST")
            return family(QStringLiteral("libera"), true, [state, id](const ReceivedRequest &) {
                state->creations[QStringLiteral("libera:") + id] += 1;
                // Requesting release again on a route that is already DONE sets it back to
                // REQUESTED.
                state->release.insert(id, QStringLiteral("REQUESTED"));
                return jsonReply(202, {{"status", "REQUESTED"}});
            })(request);
        if (parts.at(1) == u"release" && request.method == "GET")
            return family(QStringLiteral("consulta"), true, [state, id](const ReceivedRequest &) {
                // value() yields an empty string for a route never requested, hence NONE.
                if (state->release.value(id).isEmpty())
                    return jsonReply(200, {{"status", "NONE"}});
                // The first check after a request turns REQUESTED into DONE, and later checks keep
                // answering DONE.
                state->release.insert(id, QStringLiteral("DONE"));
                return jsonReply(200, {{"status", "DONE"}});
            })(request);
        if (parts.at(1) == u"revert" && request.method == "POST")
            return family(QStringLiteral("reverte"), true, [state, id](const ReceivedRequest &) {
                // Only a DONE route can be reverted, so a route that was requested but not yet
                // checked gets 409.
                if (state->release.value(id) != u"DONE")
                    return jsonReply(409, {{"status", "NOT_RELEASED"}});
                // Removing the entry returns the route to NONE, so the next check answers NONE.
                state->release.remove(id);
                return jsonReply(200, {{"status", "REVERTED"}});
            })(request);
        // Reached for an unknown action, or for a known action with another method.
        return jsonReply(404, {{"message", "not found"}});
    });
}

} // namespace norda::fakes
