#pragma once

#include <QObject>
#include <exception>
#include <functional>

namespace norda::ui {

// Where escaping exceptions go: the error window once the module is bound, a plain error box before.
using ErrorHandler = std::function<void(const std::exception &)>;
void setErrorHandler(ErrorHandler handler);
void handleError(const std::exception &e);

// Runs an event handler; whatever escapes it goes to the error handler (a SilentAbort is dropped),
// so no exception ever travels through Qt's event loop.
void guarded(const std::function<void()> &handler);

// Connects a signal to a member handler that takes no arguments, through guarded().
template <typename Sender, typename Signal, typename Receiver>
QMetaObject::Connection connectGuarded(Sender *sender, Signal signal, Receiver *receiver, void (Receiver::*handler)())
{
    return QObject::connect(sender, signal, receiver, [receiver, handler] { guarded([&] { (receiver->*handler)(); }); });
}

} // namespace norda::ui
