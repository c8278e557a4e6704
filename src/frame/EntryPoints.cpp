// The module's exported entry points. Arguments are machine words, as the host passes them.

#include "Module.h"

#include <QApplication>
#include <cstdint>

#define NORDA_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

// Load-time initialisation, when the host has already created its application object.
__attribute__((constructor)) void moduleLoaded()
{
    if (qobject_cast<QApplication *>(QCoreApplication::instance()))
        norda::module::load();
}

} // namespace

// handle: address of the NUL-terminated UTF-8 name of the host's Qt database connection.
// Errors are raised to the host as C++ exceptions (std::exception).
NORDA_EXPORT void DBSync(std::intptr_t, std::intptr_t handle, std::intptr_t)
{
    norda::module::dbSync(QString::fromUtf8(reinterpret_cast<const char *>(handle)));
}

NORDA_EXPORT void Ex_F_IntegracaoPedidosRoteirizacao(std::intptr_t, bool modal)
{
    norda::module::openRoutingWindow(modal);
}

NORDA_EXPORT void LibExit()
{
    norda::module::libExit();
}
