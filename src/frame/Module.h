#pragma once

#include <QPointer>
#include <QString>

class QDialog;

namespace norda {

class TF_Erro;
class TDataModule_Library;

// The module-wide objects, alive from load to LibExit.
namespace module {

extern TF_Erro *F_Erro;
extern TDataModule_Library *DataModule_Library;
// The routing window of the last Ex_F_IntegracaoPedidosRoteirizacao call.
extern QPointer<QDialog> F_IntegracaoPedidosRoteirizacao;

// Load-time initialisation: creates the module-wide objects and sets the short date format.
void load();
// Binds the module to the host's named connection (see DBSync).
void dbSync(const QString &connectionName);
// Opens the routing window; the modal open is refused when the clocks differ too much.
void openRoutingWindow(bool modal);
// Frees the module-wide objects.
void libExit();

// True when the workstation's clock is within 0.125 day (3 hours) of the server's.
bool clocksAgree(const QDateTime &server, const QDateTime &local);

} // namespace module
} // namespace norda
