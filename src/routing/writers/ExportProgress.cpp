#include "ExportProgress.h"

namespace norda::routing::writers {

void ExportProgress::start(const QString &, int) {}
void ExportProgress::step(int) {}
void ExportProgress::finish() {}

ExportProgress &ExportProgress::none()
{
    static ExportProgress silent;
    return silent;
}

} // namespace norda::routing::writers
