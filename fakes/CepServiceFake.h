#pragma once

#include <QString>

namespace norda::fakes {

class FakeServer;

// Stand-in for the postal-code SOAP service (rpc/encoded SOAP 1.1 at /WS/ConsultaCepWS.dll/soap/IKTXCep).
// A request whose access key (pHashAut) is not the expected one gets a SOAP fault.
// ConsultaCep:      01310100 (and the codes ConsultaEndereco lists) one result in Sao Paulo/SP;
//                   20040020 one result in Rio de Janeiro/RJ;
//                   13000000 a result whose town code is not a number; 99999999 a SOAP fault;
//                   anything else an empty array.
// ConsultaEndereco: three results in the service's order, at most `limit` of them.
class CepServiceFake {
public:
    static constexpr auto path = "/WS/ConsultaCepWS.dll/soap/IKTXCep";
    static constexpr auto ns = "urn:U_KTX-IKTXCep";

    explicit CepServiceFake(QString accessKey);
    void install(FakeServer &server) const;

private:
    QString m_accessKey;
};

} // namespace norda::fakes
