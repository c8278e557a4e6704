#pragma once

#include <QString>

namespace norda::registry {

// Where the postal-code service is and its access key: the columns CEP_WS_ENDERECO and
// CEP_WS_CHAVE of the suite configuration (NORDA.CONFIG_NORDA). Raises NordaError when the
// address is not set. The key is passed on to the service only, never shown or logged.
struct CepServiceSettings {
    QString endereco;
    QString chave;
};
CepServiceSettings cepServiceSettings();

// The caller's environment sent with every request: database server host, client host, database
// name, operating-system user and database user, each behind its label.
QString informacaoAmbiente();

} // namespace norda::registry
