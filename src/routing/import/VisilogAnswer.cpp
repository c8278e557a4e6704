/*
 * Turns the route service's JSON answer into VisilogRoute and VisilogOrder values, failing with a
 * NordaError that names the route or order and the member at fault. readVisilogAnswer parses the
 * document and walks each route object and its ROT_LISTPED orders; each member is fetched by
 * member, which demands its presence, then converted by number, wholeNumber or text. Messages
 * count places from one while the loops count from zero.
 */
#include "VisilogAnswer.h"

#include "frame/Errors.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <cmath>
#include <limits>
#include <optional>

namespace norda::routing::import {

namespace {

// Free functions have no QObject::tr; all messages here share this translation context.
QString tr(const char *text) { return QCoreApplication::translate("VisilogAnswer", text); }

// Where a value sits in the answer, for the messages: "rota 2" or "pedido 3 da rota 2".
QString routePlace(qsizetype route) { return tr("rota %1").arg(route + 1); }
// Indexes from the loops: route 1, order 2 gives "pedido 3 da rota 2".
QString orderPlace(qsizetype route, qsizetype order) { return tr("pedido %1 da rota %2").arg(order + 1).arg(route + 1); }

NordaError missing(const QString &place, const char *member)
{
    return NordaError(tr("Resposta do serviço Visilog: %1 sem o campo %2.").arg(place, QLatin1String(member)));
}

NordaError invalid(const QString &place, const char *member)
{
    // arg(place, member) fills %1 with the place and %2 with the member.
    return NordaError(tr("Resposta do serviço Visilog: valor inválido no campo %2 (%1).").arg(place, QLatin1String(member)));
}

QJsonValue member(const QJsonObject &object, const char *name, const QString &place)
{
    // An absent member raises here; a member present as null is returned and refused by the
    // converter, since none accepts null.
    const auto it = object.constFind(QLatin1String(name));
    if (it == object.constEnd())
        throw missing(place, name);
    return *it;
}

// A JSON number or a text that reads as one.
double number(const QJsonValue &value, const QString &place, const char *name)
{
    // JSON numbers arrive as doubles already.
    if (value.isDouble())
        return value.toDouble();
    if (value.isString()) {
        bool ok = false;
        // The C locale reads "12.5" whatever the user's locale, and trimming lets " 7 " through;
        // "1,5" fails.
        const double read = QLocale::c().toDouble(value.toString().trimmed(), &ok);
        // A text that reads as infinity or NaN is refused.
        if (ok && std::isfinite(read))
            return read;
    }
    throw invalid(place, name);
}

int wholeNumber(const QJsonValue &value, const QString &place, const char *name)
{
    const double read = number(value, place, name);
    // 3.0 passes as 3; 3.5 and a value beyond the int range are refused.
    if (std::trunc(read) != read || read < std::numeric_limits<int>::min() || read > std::numeric_limits<int>::max())
        throw invalid(place, name);
    // After the checks the cast is exact.
    return int(read);
}

// A text member; a number is taken as its shortest text (route codes come either way). A NUL
// ("\u0000") makes it invalid: no database text holds one.
QString text(const QJsonValue &value, const QString &place, const char *name)
{
    // A string without NUL is kept as it is, an empty one included.
    if (value.isString() && !value.toString().contains(QChar(0)))
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 17);
    throw invalid(place, name);
}

} // namespace

QList<VisilogRoute> readVisilogAnswer(const QByteArray &answer)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(answer, &error);
    if (error.error != QJsonParseError::NoError)
        throw NordaError(tr("A resposta do serviço Visilog não é JSON (erro na posição %1).").arg(error.offset));
    // A top-level object is refused as well as a scalar.
    if (!document.isArray())
        throw NordaError(tr("A resposta do serviço Visilog não é uma lista de rotas."));

    QList<VisilogRoute> routes;
    const QJsonArray array = document.array();
    for (qsizetype r = 0; r < array.size(); ++r) {
        const QString place = routePlace(r);
        if (!array.at(r).isObject())
            throw NordaError(tr("Resposta do serviço Visilog: a %1 não é um objeto.").arg(place));
        const QJsonObject object = array.at(r).toObject();
        VisilogRoute route;
        route.plate = text(member(object, "ROT_PLACA", place), place, "ROT_PLACA");
        // A route without a plate keeps no orders and needs ROT_CODROTA; its absence raises.
        if (route.plate.isEmpty()) {
            // The route is left out whole; only its code is needed, for the record.
            route.code = text(member(object, "ROT_CODROTA", place), place, "ROT_CODROTA");
            routes << route;
            continue;
        }
        const QJsonValue list = object.value(QLatin1String("ROT_LISTPED"));
        // An absent member yields an undefined value, so it becomes an empty list like a non-array
        // one.
        const QJsonArray orders = list.isArray() ? list.toArray() : QJsonArray();
        for (qsizetype o = 0; o < orders.size(); ++o) {
            const QString orderAt = orderPlace(r, o);
            if (!orders.at(o).isObject())
                throw NordaError(tr("Resposta do serviço Visilog: o %1 não é um objeto.").arg(orderAt));
            const QJsonObject item = orders.at(o).toObject();
            VisilogOrder order;
            // Kept as a double, so a fractional PED_DOC is not refused here.
            order.order = number(member(item, "PED_DOC", orderAt), orderAt, "PED_DOC");
            const int sequence = wholeNumber(member(item, "PED_ROTA_SEQ", orderAt), orderAt, "PED_ROTA_SEQ");
            // With four orders, PED_ROTA_SEQ 1 gives loading order 4 and PED_ROTA_SEQ 4 gives 1.
            order.loadingOrder = qint64(orders.size()) - sequence + 1;
            const auto code = item.constFind(QLatin1String("PED_ROTA"));
            // Absent or null leaves the QVariant null; anything else must be a whole number.
            if (code != item.constEnd() && !code->isNull())
                order.route = wholeNumber(*code, orderAt, "PED_ROTA");
            route.orders << order;
        }
        // Routes come out in the answer's order, skipped ones included.
        routes << route;
    }
    return routes;
}

} // namespace norda::routing::import
