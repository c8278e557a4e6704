#pragma once

#include <QList>
#include <QString>

namespace norda::registry {

// One result of the postal-code service.
struct CepStruct {
    QString cod_munic;
    QString cep;  // eight digits
    QString endereco;
    QString uf;
    QString nome_munic;
    QString bairro;
};
using CepStructArray = QList<CepStruct>;

// SOAP 1.1 (rpc/encoded) client of the postal-code service. Every failure (no answer, HTTP error,
// SOAP fault, a reply that is not the expected envelope) raises NordaError.
class IKTXCep {
public:
    static constexpr auto nameSpace = "urn:U_KTX-IKTXCep";
    static constexpr auto endpointPath = "/WS/ConsultaCepWS.dll/soap/IKTXCep";

    // serviceAddress: scheme, host and port of the service ("http://" is assumed without a scheme).
    explicit IKTXCep(const QString &serviceAddress);

    CepStructArray ConsultaCep(const QString &pHashAut, const QString &cep, const QString &pInfo) const;
    CepStructArray ConsultaEndereco(const QString &pHashAut, const QString &endereco, const QString &bairro,
                                    const QString &nome_munic, const QString &uf, int limit,
                                    const QString &pInfo) const;

    // Reads the array of the operation's response element from a reply envelope (no network), or
    // raises the SOAP fault's text; a reply that is not the expected envelope, or holds a NUL
    // character, raises NordaError as malformed.
    static CepStructArray parseResponse(const QByteArray &envelope, const QString &operation, int httpStatus);

private:
    struct Argument {
        QString name;
        QString value;
        bool integer = false;
    };
    CepStructArray invoke(const QString &operation, const QList<Argument> &arguments) const;

    QString m_endpoint;
};

} // namespace norda::registry
