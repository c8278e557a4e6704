#pragma once

#include <functional>

namespace norda {

// Named steps of an operation whose interruption must leave consistent state (the export's crash
// points). A step does nothing unless a handler is installed: the fault-injection tests install
// one that kills the process, or its database backend, at a chosen step.
void faultPoint(const char *step);
void setFaultHandler(std::function<void(const char *step)> handler);

} // namespace norda
