#include "Guard.h"

#include "Dialogs.h"
#include "frame/Errors.h"

namespace norda::ui {

namespace {
ErrorHandler &installed()
{
    static ErrorHandler handler;
    return handler;
}
} // namespace

void setErrorHandler(ErrorHandler handler) { installed() = std::move(handler); }

void handleError(const std::exception &e)
{
    if (installed())
        installed()(e);
    else
        Dialogs::instance().error(errorMessage(e));
}

void guarded(const std::function<void()> &handler)
{
    try {
        handler();
    } catch (const SilentAbort &) {
    } catch (const std::exception &e) {
        try {
            handleError(e);
        } catch (const std::exception &inner) {
            // The error window itself failed (for instance its message query): show the raw texts.
            Dialogs::instance().error(errorMessage(e) + u'\n' + errorMessage(inner));
        }
    }
}

} // namespace norda::ui
