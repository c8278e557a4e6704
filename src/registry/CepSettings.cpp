/*
 * Reads where the postal-code service is from the suite configuration, refusing a blank address,
 * and builds the caller's environment text by running a stored SQL resource with this machine's
 * host name and the operating-system user bound to it.
 */
#include "CepSettings.h"

#include "frame/Errors.h"
#include "frame/SharedRoutines.h"
#include "frame/db/Statement.h"

#include <QSysInfo>
#include <pwd.h>
#include <unistd.h>

namespace norda::registry {

CepServiceSettings cepServiceSettings()
{
    // The address is trimmed before the emptiness check, so one of only spaces counts as not set;
    // the key is kept as stored.
    CepServiceSettings settings{valorConfiguracao("CEP_WS_ENDERECO").toString().trimmed(),
                                valorConfiguracao("CEP_WS_CHAVE").toString()};
    if (settings.endereco.isEmpty())
        throw NordaError(QStringLiteral("Serviço de CEP não configurado."));
    return settings;
}

static QString osUser()
{
    // The effective user's account name comes first; when getpwuid finds no entry, the USER
    // variable is used instead, which may be empty.
    if (const passwd *pw = getpwuid(geteuid()))
        return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
}

QString informacaoAmbiente()
{
    return db::Statement(db::sqlResource(QStringLiteral("registry/InformacaoAmbiente")))
        .bind(QStringLiteral("maquina"), QSysInfo::machineHostName())
        .bind(QStringLiteral("usuario_so"), osUser())
        .scalar()
        .toString();
}

} // namespace norda::registry
