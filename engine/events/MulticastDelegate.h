#pragma once

#include "engine/events/Delegate.h"
#include "engine/log/CallbackGuard.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace engine {

/// A list of handlers called together, kept by value the way a completion callback is: adding the
/// same handler twice calls it twice, removing it takes one copy away (the one added last). A raise
/// runs over a snapshot of the list taken when it begins, so handlers added or removed while it runs
/// take effect from the next raise; that is what lets every handler present at a completion run and
/// then remove itself. Unlike Event there is no receipt: a handler is named again to remove it. An
/// exception from a handler is logged and the remaining handlers still run.
template <class... Args> class MulticastDelegate {
public:
    using Handler = Delegate<Args...>;

    MulticastDelegate() = default;
    MulticastDelegate(const MulticastDelegate&) = delete;
    MulticastDelegate& operator=(const MulticastDelegate&) = delete;

    void Add(const Handler& handler) { _handlers.push_back(handler); }
    /// Adds `Method` of `target` (see Delegate::Bind).
    template <auto Method, class T> void Add(T& target) { Add(Handler::template Bind<Method>(target)); }

    /// Removes the copy of `handler` added last; false when the list holds none.
    bool Remove(const Handler& handler) {
        auto found = std::find(_handlers.rbegin(), _handlers.rend(), handler);
        if (found == _handlers.rend()) return false;
        _handlers.erase(std::next(found).base());
        return true;
    }
    template <auto Method, class T> bool Remove(T& target) { return Remove(Handler::template Bind<Method>(target)); }

    void Clear() { _handlers.clear(); }
    /// Copies held, a handler added twice counting twice; handlers of deleted components included.
    std::size_t Count() const { return _handlers.size(); }

    void Invoke(Args... args) const {
        const std::vector<Handler> snapshot = _handlers; // a handler may change the list or destroy its owner
        for (const Handler& handler : snapshot) {
            CallbackGuard::Run("callback handler", [&] { handler.Invoke(args...); });
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    std::vector<Handler> _handlers;
};

} // namespace engine
