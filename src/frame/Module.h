#pragma once

#include <QPointer>
#include <QString>

class QDialog;

namespace norda {

class TF_Erro;
class TDataModule_Library;
class TF_PesquisaGlobal;
class TF_PesquisaGlobal2;
class TF_PesquisaGlobal5;
class TF_PesquisaGlobal5Report;

// The module-wide objects, alive from load to LibExit.
namespace module {

extern TF_PesquisaGlobal *F_PesquisaGlobal;
extern TF_PesquisaGlobal2 *F_PesquisaGlobal2;
extern TF_PesquisaGlobal5 *F_PesquisaGlobal5;
extern TF_PesquisaGlobal5Report *F_PesquisaGlobal5Report;
extern TF_Erro *F_Erro;
extern TDataModule_Library *DataModule_Library;
// The routing window of the last Ex_F_IntegracaoPedidosRoteirizacao call.
extern QPointer<QDialog> F_IntegracaoPedidosRoteirizacao;

// Load-time initialisation: creates the module-wide objects (the search windows hidden, the
// boleto field maps) and sets the short date format.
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
