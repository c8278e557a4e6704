#pragma once

#include "FakeServer.h"

#include <QByteArray>
#include <QDate>
#include <QJsonArray>
#include <QString>
#include <memory>

namespace norda::fakes {

// Stand-in for the Visilog route service: SOAP 1.1 (document/literal) at `path`, namespace `ns`,
// operation getRotasPer (SOAPAction ns + "getRotasPer"). Its SeacAut must be the JSON array of one
// object whose AUT_USUARIO and AUT_SENHA are the expected user and password; otherwise, or for
// another action, the answer is a SOAP fault. The result text is the next scripted answer, else
// the JSON array of the routes whose ROT_DATA (dd/mm/yyyy) lies in dateI..dateF ("[]" when none).
class VisilogFake {
public:
    static constexpr auto path = "/Visilog_Rotas_PR_G/Service/VisiLog_Rotas_PRO_WS.asmx";
    static constexpr auto ns = "http://tempuri.org/";

    VisilogFake(QString user, QString password);
    void install(FakeServer &server) const;

    // Routes served by period: JSON route objects with ROT_DATA, ROT_PLACA, ROT_CODROTA, ROT_LISTPED.
    void addRoutes(const QJsonArray &routes) const;
    // The next getRotasPer answers with this result text (queued in order).
    void script(const QString &result) const;
    // The next getRotasPer gets this reply as it is (queued in order, before the result texts).
    void scriptReply(const FakeReply &reply) const;

    // A whole getRotasPer response envelope with this result text.
    static QByteArray resultEnvelope(const QString &result);

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace norda::fakes
