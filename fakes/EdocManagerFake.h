#pragma once

#include <QString>

namespace norda::fakes {

class FakeServer;
struct FakeReply;
struct ReceivedRequest;

// Stand-in for the NF-e document manager's registration query, GET /ManagerAPIWeb/nfe/conscad.
// It answers only requests with the expected basic authentication (else 401) and picks the reply
// by the digits of the queried taxpayer number (CNPJConsCad):
//   11222333000181  "111", enabled (cSit 1); entities in the name, postal code "01.310-100"
//   22333444000192  "111", not enabled (cSit 0); empty <IE/>, town only as its code (cMun 3550308)
//   33444555000103  "112", registrations IE 111 (0), 222 (1), 333 (0)
//   44555666000114  "112", registrations IE 111, 222, 333, none enabled
//   55666777000125  an exception reply of the manager
//   66777888000136  "111", enabled, 4,001 characters long
//   77888999000147  answers after slowDelayMs
//   88999000000158  HTTP 500
//   99000111000169  a body that is not a registration reply
//   90xxxxxxxxxxKx  a client of a volume test, by its digit K: 0-4 "111" enabled, 5-6 "111" not
//                   enabled, 7 "259", 8 HTTP 500, 9 an exception reply
//   any other       "259", not registered as a taxpayer in the state
// With answerDelayMs every answer leaves that long after its request (without blocking).
class EdocManagerFake {
public:
    static constexpr auto path = "/ManagerAPIWeb/nfe/conscad";

    EdocManagerFake(QString user, QString password, int slowDelayMs = 15000, int answerDelayMs = 0);
    void install(FakeServer &server) const;

private:
    static FakeReply answerFor(const QByteArray &expectedAuth, int slow, const ReceivedRequest &request);

    QString m_user;
    QString m_password;
    int m_slowDelayMs;
    int m_answerDelayMs;
};

} // namespace norda::fakes
