/*
 * Answers the route service's SOAP calls from state that this object and its installed handler
 * share. install registers one handler on the fake server, which works in this order: it hands out
 * a queued whole reply if there is one; otherwise it checks the SOAPAction, the operation and the
 * SeacAut credentials, answering a SOAP fault on any mismatch; it then answers with the next
 * queued result text, or else filters the added routes by date. The handler captures the shared
 * State, so routes, scripts and replies added after install still reach it.
 */
#include "VisilogFake.h"

#include "SoapStandIn.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QXmlStreamWriter>

namespace norda::fakes {

// Shared through a shared_ptr by the object and the handler; results and replies are queues, each
// request taking at most one item from their front.
struct VisilogFake::State {
    QString user;
    QString password;
    QJsonArray routes;
    QList<QString> results;
    QList<FakeReply> replies;
};

namespace {

// document/literal.
const soap::Style kStyle{"soap", {}};

FakeReply fault(const QString &text) { return soap::fault(kStyle, QStringLiteral("soap:Client"), text); }

// Text that is not JSON, an object, or an array with zero or several elements is refused before
// the user and password are compared.
bool authorised(const QString &seacAut, const QString &user, const QString &password)
{
    const QJsonDocument document = QJsonDocument::fromJson(seacAut.toUtf8());
    if (!document.isArray() || document.array().size() != 1)
        return false;
    const QJsonObject aut = document.array().first().toObject();
    return aut.value(QStringLiteral("AUT_USUARIO")).toString() == user
        && aut.value(QStringLiteral("AUT_SENHA")).toString() == password;
}

// Text not in day/month/year form gives an invalid QDate.
QDate date(const QString &text) { return QDate::fromString(text, QStringLiteral("dd/MM/yyyy")); }

} // namespace

VisilogFake::VisilogFake(QString user, QString password) : m_state(std::make_shared<State>())
{
    m_state->user = std::move(user);
    m_state->password = std::move(password);
}

QByteArray VisilogFake::resultEnvelope(const QString &result)
{
    return soap::envelope(kStyle, [&](QXmlStreamWriter &w) {
        w.writeDefaultNamespace(ns);
        w.writeStartElement(ns, "getRotasPerResponse");
        w.writeTextElement(ns, "getRotasPerResult", result);
        w.writeEndElement();
    });
}

void VisilogFake::addRoutes(const QJsonArray &routes) const
{
    for (const QJsonValue &route : routes)
        m_state->routes.append(route);
}

void VisilogFake::script(const QString &result) const { m_state->results << result; }

void VisilogFake::scriptReply(const FakeReply &reply) const { m_state->replies << reply; }

void VisilogFake::install(FakeServer &server) const
{
    const std::shared_ptr<State> state = m_state;
    server.answer(QString::fromLatin1(path), [state](const ReceivedRequest &request) {
        // A queued reply skips every check below, even the credentials, so a test can force any
        // answer.
        if (!state->replies.isEmpty())
            return state->replies.takeFirst();
        if (request.header("SOAPAction") != '"' + QByteArray(ns) + "getRotasPer\"")
            return fault(QStringLiteral("Operação desconhecida."));
        const soap::Call call = soap::readCall(request.body, ns);
        if (call.operation != u"getRotasPer")
            return fault(QStringLiteral("Operação desconhecida."));
        const QHash<QString, QString> &args = call.arguments;
        if (!authorised(args.value(QStringLiteral("SeacAut")), state->user, state->password))
            return fault(QStringLiteral("Usuário ou senha inválidos."));
        QString result;
        if (!state->results.isEmpty()) {
            result = state->results.takeFirst();
        } else {
            const QDate from = date(args.value(QStringLiteral("dateI")));
            const QDate to = date(args.value(QStringLiteral("dateF")));
            QJsonArray routes;
            // Both bounds are inclusive, so a route dated on dateF itself is kept; routes whose
            // ROT_DATA does not parse are always dropped, and kept routes stay in the order they
            // were added.
            for (const QJsonValue &route : std::as_const(state->routes)) {
                const QDate day = date(route.toObject().value(QStringLiteral("ROT_DATA")).toString());
                if (day.isValid() && day >= from && day <= to)
                    routes.append(route);
            }
            result = QString::fromUtf8(QJsonDocument(routes).toJson(QJsonDocument::Compact));
        }
        return FakeReply{200, resultEnvelope(result), {{"Content-Type", "text/xml; charset=utf-8"}}};
    });
}

} // namespace norda::fakes
