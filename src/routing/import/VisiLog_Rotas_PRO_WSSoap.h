#pragma once

#include <QByteArray>
#include <QString>

namespace norda::routing::import {

// Where the Visilog route service is: its SOAP endpoint (the whole address, as
// "https://host/Visilog_Rotas_PR_G/Service/VisiLog_Rotas_PRO_WS.asmx"), its target namespace and an optional CA
// file (PEM) trusted on top of the system's authorities; the columns VISILOG_WS_ENDERECO,
// VISILOG_WS_NAMESPACE and VISILOG_WS_CA_ARQUIVO of the suite configuration (NORDA.CONFIG_NORDA).
// Raises NordaError when the address or the namespace is not set.
struct VisilogServiceSettings {
    QString endereco;
    QString nameSpace;
    QString caArquivo;
};
VisilogServiceSettings visilogServiceSettings();

// The service's authentication text (its SeacAut parameter), a credential: a JSON array of one
// object with AUT_CONTA 212, AUT_LOCAL "001", AUT_SENHA and AUT_USUARIO, in this order, without
// spaces, the values escaped as JSON texts.
QString textoSeacAut(const QString &usuario, const QString &senha);

// SOAP 1.1 (document/literal, UTF-8) client of the route service's interface
// VisiLog_Rotas_PRO_WSSoap. Posts to the endpoint directly; the SOAP action of an operation is the
// namespace followed by its name. Every failure (no answer, HTTP error, SOAP fault, a reply that
// is not the expected envelope) raises NordaError; the credentials never appear in its message.
class VisiLog_Rotas_PRO_WSSoap {
public:
    explicit VisiLog_Rotas_PRO_WSSoap(VisilogServiceSettings settings);

    // The routes of the period dateI..dateF (dd/mm/yyyy) as the service answers them (JSON text).
    QString getRotasPer(const QString &SeacAut, const QString &Lote, const QString &status, const QString &codRota,
                        const QString &dateI, const QString &dateF) const;

    // The text of the operation's result element in a reply envelope (no network); a SOAP fault
    // raises its text, anything else but the expected envelope raises NordaError as malformed.
    static QString parseResponse(const QByteArray &envelope, const QString &operation, int httpStatus);

private:
    VisilogServiceSettings m_settings;
};

} // namespace norda::routing::import
