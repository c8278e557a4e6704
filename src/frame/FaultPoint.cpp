/*
 * Keeps one process-wide handler in a function-local static. faultPoint calls it with the step
 * name only when one is set, and setFaultHandler replaces it.
 */
#include "FaultPoint.h"

namespace norda {

namespace {
std::function<void(const char *)> &handler()
{
    static std::function<void(const char *)> installed;
    return installed;
}
} // namespace

void faultPoint(const char *step)
{
    if (handler())
        handler()(step);
}

void setFaultHandler(std::function<void(const char *step)> h) { handler() = std::move(h); }

} // namespace norda
