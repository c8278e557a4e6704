/*
 * Reads Ravex route answers into plain lists, all or nothing. dados checks the envelope both
 * answers share and hands back its "data" array, and inteiro turns a JSON number or a digit string
 * into a whole number. leRotasRavex and leItensRotaRavex walk that array; the first element that
 * fails their checks empties the list and sets the error, so a caller sees either every item or
 * none.
 */
#include "RavexRotas.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace norda::monitoring {
namespace {

// The "data" array of a successful answer, or the reason there is none.
std::optional<QJsonArray> dados(const QByteArray &json, QString &erro)
{
    QJsonParseError parse;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parse);
    if (parse.error != QJsonParseError::NoError || !document.isObject()) {
        erro = QStringLiteral("Resposta não é um objeto JSON.");
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    const QJsonValue success = object.value(QStringLiteral("success"));
    // "success" passes as a JSON true or as the string "true"; a JSON false gives an empty
    // toString() and fails, as does a missing member.
    if (!(success.isBool() && success.toBool()) && success.toString() != u"true") {
        erro = QStringLiteral("Resposta sem sucesso.");
        return std::nullopt;
    }
    const QJsonArray data = object.value(QStringLiteral("data")).toArray();
    if (!object.value(QStringLiteral("data")).isArray()) {
        erro = QStringLiteral("Resposta sem a lista \"data\".");
        return std::nullopt;
    }
    // Every element must be an object, so the readers can call toObject() without silently losing
    // entries.
    for (const QJsonValue &v : data)
        if (!v.isObject()) {
            erro = QStringLiteral("Elemento de \"data\" não é um objeto.");
            return std::nullopt;
        }
    return data;
}

// A whole number from a JSON number or a string of digits.
std::optional<qint64> inteiro(const QJsonValue &v)
{
    if (v.isDouble()) {
        const double d = v.toDouble();
        // Only whole values below 9e15 in magnitude are taken, a range where a double still holds
        // each integer exactly: 42.0 gives 42, while 42.5 and infinity give none.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e15)
            return qint64(d);
        return std::nullopt;
    }
    if (v.isString()) {
        bool ok = false;
        // A string must be digits after trimming: " 17 " gives 17, while "17.0" or "" gives none.
        const qint64 n = v.toString().trimmed().toLongLong(&ok);
        if (ok)
            return n;
    }
    return std::nullopt;
}

} // namespace

RespostaRavex<RotaRavex> leRotasRavex(const QByteArray &json)
{
    RespostaRavex<RotaRavex> out;
    const std::optional<QJsonArray> data = dados(json, out.erro);
    if (!data)
        return out;
    for (const QJsonValue &v : *data) {
        const QJsonObject rota = v.toObject();
        RotaRavex r;
        const QJsonValue id = rota.value(QStringLiteral("id"));
        // An id of "A1 " is kept as "A1" and a number 120 becomes "120"; 120.5, a blank string or
        // any other type leaves the id empty, which fails the route below.
        if (id.isString() && !id.toString().trimmed().isEmpty())
            r.id = id.toString().trimmed();
        else if (const auto n = inteiro(id); n && id.isDouble())
            r.id = QString::number(*n);
        const QJsonValue distancia = rota.value(QStringLiteral("distanciaAjustadaemMetros"));
        const QJsonValue placa = rota.value(QStringLiteral("veiculo")).toObject().value(QStringLiteral("Placa"));
        if (r.id.isEmpty() || !placa.isString() || !(distancia.isDouble() || distancia.isNull() || distancia.isUndefined()) ||
            (distancia.isDouble() && !std::isfinite(distancia.toDouble()))) {
            out.itens.clear();
            out.erro = QStringLiteral("Rota sem id, placa ou distância válidos.");
            return out;
        }
        r.placa = placa.toString();
        // Metres to kilometres: 12500 gives 12.5, and a null or absent distance reads as 0.
        r.distanciaKm = distancia.toDouble() / 1000.0;
        out.itens << r;
    }
    return out;
}

RespostaRavex<ItemRotaRavex> leItensRotaRavex(const QByteArray &json)
{
    RespostaRavex<ItemRotaRavex> out;
    const std::optional<QJsonArray> data = dados(json, out.erro);
    if (!data)
        return out;
    for (const QJsonValue &v : *data) {
        const QJsonObject pedido = v.toObject().value(QStringLiteral("pedido")).toObject();
        const std::optional<qint64> numero = inteiro(pedido.value(QStringLiteral("numero")));
        const QJsonValue ordem = pedido.value(QStringLiteral("ordemCarregamento"));
        const std::optional<qint64> ordemNumero = inteiro(ordem);
        // A null or absent load order is allowed and yields none; any other value must be whole,
        // so "abc" rejects the answer.
        const bool semOrdem = ordem.isNull() || ordem.isUndefined();
        if (!numero || *numero <= 0 || (!semOrdem && !ordemNumero)) {
            out.itens.clear();
            out.erro = QStringLiteral("Item de rota sem número de pedido ou ordem de carregamento válidos.");
            return out;
        }
        out.itens << ItemRotaRavex{*numero, semOrdem ? std::nullopt : ordemNumero};
    }
    return out;
}

} // namespace norda::monitoring
