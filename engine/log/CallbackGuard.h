#pragma once

#include <exception>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

/// The one guard at every boundary where the engine calls code it does not own (hooks, event
/// handlers, routine steps, tween callbacks, builders): whatever the code throws, a std::exception
/// or anything else, is logged as an exception naming the thrown class and the place, and goes no
/// further, so the caller carries on.
class CallbackGuard {
public:
    /// Runs `call`; false when it threw. `where` names the place ("Update of Tower on 'Gate'"): text,
    /// or a callable giving the text, which then is only built when something was thrown.
    template <class Where, class Call> static bool Run(Where&& where, Call&& call) {
        try {
            std::forward<Call>(call)();
            return true;
        } catch (...) {
            if constexpr (std::is_invocable_v<Where&>) LogCurrent(std::string(where()));
            else LogCurrent(std::string_view(where));
        }
        return false;
    }

    /// Logs an error that was caught and kept (a routine's stored exception).
    static void LogStored(const std::exception_ptr& error, std::string_view where);

private:
    /// Logs the exception being handled; called only inside a handler.
    static void LogCurrent(std::string_view where);
};

} // namespace engine
