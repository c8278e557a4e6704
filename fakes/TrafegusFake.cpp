/*
 * Answers Trafegus calls on a FakeServer for tests: four collections offering lookup and
 * registration, trip registration, and trip status changes. Each handler runs inside a family that
 * goes through FamilyScripts and then checks HTTP Basic credentials together with the
 * X-App-Trafegus application code. Registered records live in one shared table keyed
 * "<collection>/<key>", so a lookup finds what a registration stored and a second registration of
 * the same key gets 409. Records and trips draw ids from one counter, and the first id handed out
 * is 5001.
 */
#include "TrafegusFake.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace norda::fakes {

struct TrafegusFake::State {
    QString user, password, application;
    FamilyScripts scripts;
    QHash<QString, int> creations;
    QHash<QString, int> records;  // "<collection>/<key>" -> id
    // The latest status id set for each trip id taken from the path; tripStatus gives 0 for a trip
    // that never had one.
    QHash<QString, int> tripStatus;
    int nextId = 5000;
};

namespace {

FakeReply error(int status, const QString &message)
{
    // Errors come as an "error" array holding one object with a "mensagem".
    return jsonReply(status, {{"error", QJsonArray{QJsonObject{{"mensagem", message}}}}});
}

QString path(const QString &tail) { return QString::fromLatin1(TrafegusFake::base) + tail; }

} // namespace

TrafegusFake::TrafegusFake(QString user, QString password, QString applicationCode) : m_state(std::make_shared<State>())
{
    m_state->user = std::move(user);
    m_state->password = std::move(password);
    m_state->application = std::move(applicationCode);
}

void TrafegusFake::script(const QString &family, const FakeReply &reply) const { m_state->scripts.instead[family] << reply; }
void TrafegusFake::replaceNextAnswer(const QString &family, const FakeReply &reply) const
{
    m_state->scripts.afterServing[family] << reply;
}
int TrafegusFake::creations(const QString &key) const { return m_state->creations.value(key); }
int TrafegusFake::tripStatus(const QString &tripId) const { return m_state->tripStatus.value(tripId); }

void TrafegusFake::install(FakeServer &server) const
{
    const std::shared_ptr<State> state = m_state;
    auto family = [state](const QString &name, FakeServer::Handler handler) {
        return [state, name, handler](const ReceivedRequest &request) {
            return state->scripts.run(name, [&] {
                // Built for each request from user:password; for example, user "a" and password
                // "b" expect "Basic YTpi".
                const QByteArray basic = "Basic " + (state->user + u':' + state->password).toUtf8().toBase64();
                // Both headers must match exactly; no token step exists.
                if (request.header("Authorization") != basic || request.header("X-App-Trafegus") != state->application.toUtf8())
                    return error(401, QStringLiteral("Não autorizado"));
                return handler(request);
            });
        };
    };
    // A collection: GET /<collection>/<key> looks a record up, POST /<collection> registers one.
    auto collection = [state, family, &server](const QString &collection, const QString &lookup, const QString &registration,
                                               const QString &member, const QString &keyField, const QString &idField) {
        server.answerPrefix(path(u'/' + collection + u'/'), family(lookup, [state, collection](const ReceivedRequest &request) {
            const QString key = QUrl::fromPercentEncoding(request.path.mid(path(u'/' + collection + u'/').size()).toUtf8());
            // Only GET is answered; the key is the percent-decoded rest of the path.
            if (request.method != "GET" || key.isEmpty() || !state->records.contains(collection + u'/' + key))
                return error(404, QStringLiteral("Registro não encontrado"));
            // The id found is always answered as "codigo", whatever idField the registration
            // answered with.
            return jsonReply(200, {{"codigo", state->records.value(collection + u'/' + key)}});
        }));
        server.answer(path(u'/' + collection), family(registration, [=](const ReceivedRequest &request) {
            // The expected body is {"<member>":[{"<keyField>":..}]}, for example
            // {"veiculo":[{"placa":"ABC1234"}]}.
            const QJsonArray list = QJsonDocument::fromJson(request.body).object().value(member).toArray();
            const QString key = list.first().toObject().value(keyField).toString();
            if (request.method != "POST" || list.size() != 1 || key.isEmpty())
                return error(400, QStringLiteral("Corpo inválido"));
            // A duplicate key is refused before it is counted, so a creation count here never goes
            // above 1.
            if (state->records.contains(collection + u'/' + key))
                return error(409, QStringLiteral("Registro já existe"));
            state->creations[registration + u':' + key] += 1;
            const int id = ++state->nextId;
            state->records.insert(collection + u'/' + key, id);
            // Answers 201 with the id under idField, e.g. {"codigo_veiculo":5001} for the first
            // record.
            return jsonReply(201, {{idField, id}});
        }));
    };
    collection(QStringLiteral("veiculos"), QStringLiteral("buscaVeiculo"), QStringLiteral("veiculo"), QStringLiteral("veiculo"),
               QStringLiteral("placa"), QStringLiteral("codigo_veiculo"));
    collection(QStringLiteral("motoristas"), QStringLiteral("buscaMotorista"), QStringLiteral("motorista"),
               QStringLiteral("motorista"), QStringLiteral("cpf_motorista"), QStringLiteral("codigo_motorista"));
    collection(QStringLiteral("ajudantes"), QStringLiteral("buscaAjudante"), QStringLiteral("ajudante"), QStringLiteral("ajudante"),
               QStringLiteral("cpf_ajudante"), QStringLiteral("codigo_embarcador"));
    collection(QStringLiteral("transportadores"), QStringLiteral("buscaTransportador"), QStringLiteral("transportador"),
               QStringLiteral("transportador"), QStringLiteral("documento_transportador"), QStringLiteral("codigo_transportador"));

    server.answer(path(QStringLiteral("/viagens")), family(QStringLiteral("viagem"), [state](const ReceivedRequest &request) {
        const QJsonArray list = QJsonDocument::fromJson(request.body).object().value(QStringLiteral("viagem")).toArray();
        const QString load = list.first().toObject().value(QStringLiteral("viag_codigo_externo")).toString();
        if (request.method != "POST" || list.size() != 1 || load.isEmpty())
            return error(400, QStringLiteral("Corpo inválido"));
        // Trips are not checked for duplicates: each valid POST counts again and gets a new id.
        state->creations[QStringLiteral("viagem:") + load] += 1;
        return jsonReply(201, {{"cod_viagem", ++state->nextId}});
    }));
    server.answerPrefix(path(QStringLiteral("/viagens/")), family(QStringLiteral("statusViagem"), [state](const ReceivedRequest &request) {
        // For "/viagens/5003/status", parts is ["5003","status"].
        const QStringList parts = request.path.mid(path(QStringLiteral("/viagens/")).size()).split(u'/');
        // The new status must be a number inside a status_viagem object; any other type fails the
        // isDouble check.
        const QJsonValue status = QJsonDocument::fromJson(request.body).object().value(QStringLiteral("status_viagem")).toObject().value(
            QStringLiteral("id_novo_status"));
        if (request.method != "PUT" || parts.size() != 2 || parts.at(1) != u"status" || parts.at(0).isEmpty() || !status.isDouble())
            return error(400, QStringLiteral("Pedido inválido"));
        // The trip id is not checked against registered trips, and a later status replaces an
        // earlier one.
        state->tripStatus.insert(parts.at(0), status.toInt());
        return jsonReply(201, {{"status", "ok"}});
    }));
}

} // namespace norda::fakes
