/*
 * The default progress ignores start, step and finish; none() hands out one shared silent
 * instance, yet concluido still shows its message.
 */
#include "ExportProgress.h"

#include "frame/ui/Dialogs.h"

namespace norda::routing::writers {

void ExportProgress::start(const QString &, int) {}
void ExportProgress::step(int) {}
void ExportProgress::finish() {}
void ExportProgress::concluido(const QString &mensagem) { ui::Dialogs::instance().information(mensagem); }

ExportProgress &ExportProgress::none()
{
    static ExportProgress silent;
    return silent;
}

} // namespace norda::routing::writers
