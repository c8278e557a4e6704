#pragma once

#include "FakeServer.h"

#include <QString>
#include <QStringList>
#include <memory>

namespace norda::fakes {

// Stand-in for the Pathfind API under /pathfind/api. A token comes from POST /auth with the JSON
// body {"operationCode","userCode","uuid"} (answer {"token":..}); every other resource wants it as
// a bearer token (else 401). A route's release goes NONE -> REQUESTED (-> DONE at its first check)
// -> NONE again when reverted.
//
// Families, method, path:
//   auth        POST /auth
//   confirma    POST /routes/confirm-loading     body [{"idRoute":..,"pois":[..]}]; 200; counted "confirma:<route>"
//   libera      POST /routes/<id>/release        202 {"status":"REQUESTED"}; counted "libera:<route>"
//   consulta    GET  /routes/<id>/release        {"status":"DONE"} once requested, else {"status":"NONE"}
//   reverte     POST /routes/<id>/revert         {"status":"REVERTED"} when done, else 409 {"status":"NOT_RELEASED"}
class PathfindApiFake {
public:
    static constexpr auto base = "/pathfind/api";

    PathfindApiFake(QString operationCode, QString userCode, QString uuid);
    void install(FakeServer &server) const;

    void script(const QString &family, const FakeReply &reply) const;
    int creations(const QString &key) const;
    // The points confirmed for the route, in the order received.
    QStringList confirmedPois(const QString &route) const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace norda::fakes
