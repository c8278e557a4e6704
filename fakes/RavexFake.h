#pragma once

#include "FakeServer.h"

#include <QDateTime>
#include <QHash>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <memory>

namespace norda::fakes {

// Stand-in for the Ravex API under /ravex/api. A token comes from a password grant (form body
// username, password, grant_type=password) at /ravex/api/token; every other resource wants that
// token as a bearer token (else 401). Registrations answer {"success":true,"data":<new id>} and
// count each creation under "<family>:<key>" so tests catch a record registered twice.
//
// Families (the name scripted answers are queued under), method, path, creation key:
//   token            POST /ravex/api/token
//   tipoVeiculo      POST /ravex/api/tipos-veiculo            nome
//   transportadora   GET  /ravex/api/transportadoras/<cnpj>   (lookup: {"success":true,"data":{"id":n}} or 404)
//   veiculo          POST /ravex/api/veiculos                 placa
//   grupoReferencia  POST /ravex/api/grupos-referencia        nome
//   pontoReferencia  POST /ravex/api/pontos-referencia        codigo
//   produto          POST /ravex/api/produtos                 codigo
//   pedido           POST /ravex/api/pedidos                  numero
//   itensPedido      POST /ravex/api/pedidos/<id>/itens       <id>/produtoId/quantidade
//   rotas            GET  /ravex/api/rotas?pDataInicial=..&pDataFinal=..   (routes planned in the window)
//   itensRota        GET  /ravex/api/rotas/<id>/itens
// Billed trips, under /ravex/api/viagens-faturadas (<v> trip, <e> delivery, <n> invoice ids):
//   localizarViagemFaturada  GET  /identificador/<load>           (found: {"success":true,"data":<v>}, else 404)
//   viagemFaturada           POST                                 identificador
//   localizarEntrega         GET  /<v>/entregas/<pontoReferenciaId>  (the client's first delivery, or 404)
//   entrega                  POST /<v>/entregas                   <v>/pontoReferenciaId/sequencia
//   notaFiscal               POST /<v>/entregas/<e>/notas          <e>/numero
//   itemNota                 POST /<v>/entregas/<e>/notas/<n>/itens  <n>/referenciaItem
//   cancelarViagemFaturada   PUT  /<v>/cancelar                    (body {"motivoId":<number>})
class RavexFake {
public:
    static constexpr auto base = "/ravex/api";

    struct RouteOrder {
        QJsonValue numero;
        QJsonValue ordemCarregamento;
    };
    struct Route {
        QJsonValue id;
        QString placa;
        QJsonValue distanciaAjustadaemMetros;
        QDateTime planejadaEm;  // local time; listed by a fetch whose window holds it
        QList<RouteOrder> pedidos;
    };

    RavexFake(QString user, QString password);
    void install(FakeServer &server) const;

    // The next request of the family gets this answer instead of its normal one (queued in order).
    void script(const QString &family, const FakeReply &reply) const;
    // Drops the connection of the family's next `times` requests without serving them (a GET may
    // be sent again by the client on its own).
    void dropNext(const QString &family, int times = 1) const;
    // The family's next request is served (a registration is counted) and its answer replaced by
    // this one (drop: the connection closes without an answer).
    void replaceNextAnswer(const QString &family, const FakeReply &reply) const;
    // replaceNextAnswer with a dropped connection.
    void loseNextAnswer(const QString &family) const;
    void clearScripts() const;
    // Creations counted under "<family>:<key>".
    int creations(const QString &key) const;
    QHash<QString, int> creationCounts() const;
    // A carrier the lookup finds, by the digits of its CNPJ/CPF.
    void addCarrier(const QString &cnpjCpf, int id) const;
    void addRoute(const Route &route) const;
    // As a planner would: the orders registered since the last fetch of routes become one route on
    // the vehicle with this plate, planned when its first order was registered (the demo).
    void planRegisteredOrders(const QString &plate) const;
    // Tokens handed out so far; the last one is the valid one.
    QStringList tokensIssued() const;
    // Billed trips cancelled so far, by id.
    QStringList cancelledTrips() const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace norda::fakes
