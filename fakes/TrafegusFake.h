#pragma once

#include "FakeServer.h"

#include <QHash>
#include <QString>
#include <memory>

namespace norda::fakes {

// Stand-in for Trafegus under /trafegus/api. Every request wants HTTP basic authentication with
// the user and password, and the header "X-App-Trafegus" with the application code (else 401).
// Lookups answer 200 {"codigo":n} when the record exists, else 404 {"error":[{"mensagem":..}]};
// registrations answer 201 with the record's id field and count each creation under
// "<family>:<key>"; a registration of a record that exists answers 409 with an error list.
//
// Families, method, path, creation key, id field of the answer:
//   buscaVeiculo        GET  /veiculos/<placa>
//   veiculo             POST /veiculos                placa                     codigo_veiculo
//   buscaMotorista      GET  /motoristas/<cpf>
//   motorista           POST /motoristas              cpf_motorista             codigo_motorista
//   buscaAjudante       GET  /ajudantes/<cpf>
//   ajudante            POST /ajudantes               cpf_ajudante              codigo_embarcador
//   buscaTransportador  GET  /transportadores/<doc>
//   transportador       POST /transportadores         documento_transportador   codigo_transportador
//   viagem              POST /viagens                 viag_codigo_externo       cod_viagem
//   statusViagem        PUT  /viagens/<id>/status     (body {"status_viagem":{"id_novo_status":1|2}}; 201)
class TrafegusFake {
public:
    static constexpr auto base = "/trafegus/api";

    TrafegusFake(QString user, QString password, QString applicationCode);
    void install(FakeServer &server) const;

    void script(const QString &family, const FakeReply &reply) const;
    // The family's next request is served (a registration counted) and its answer replaced by this
    // one (drop: the connection closes without an answer).
    void replaceNextAnswer(const QString &family, const FakeReply &reply) const;
    int creations(const QString &key) const;
    // The trip's last status set through statusViagem (1 confirmed, 2 cancelled); 0 when none.
    int tripStatus(const QString &tripId) const;

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace norda::fakes
