#pragma once

#include "engine/events/IDisposable.h"

#include <atomic>
#include <functional>

namespace Framework {

/// A disposable that runs a callback on its first Dispose and never again, however often and from however
/// many threads Dispose is called. Destroying or moving a handle does not run the callback.
class Handle : public engine::IDisposable {
public:
    /// Runs `disposed` on the first Dispose; without a callback the handle does nothing.
    /// `debugRequireDispose` has no effect.
    explicit Handle(std::function<void()> disposed = {}, bool debugRequireDispose = false);
    /// Takes over `other`'s callback; `other` is left as if disposed.
    Handle(Handle&& other) noexcept;
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    Handle& operator=(Handle&&) = delete;
    ~Handle() override;

    /// A shared handle without a callback.
    static Handle& None();

    /// Takes the callback out of the handle by one atomic exchange and runs it if there was one. Safe
    /// from many threads at once; an error of the callback propagates to the one caller that ran it.
    void Dispose() override;

private:
    std::atomic<std::function<void()>*> _disposed;
};

} // namespace Framework
