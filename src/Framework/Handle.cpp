/*
 * Keeps the callback behind an atomic pointer, where null means nothing is left to run.
 */
#include "Framework/Handle.h"

#include <memory>

namespace Framework {

Handle::Handle(std::function<void()> disposed, bool)
    : _disposed(disposed ? new std::function<void()>(std::move(disposed)) : nullptr) {}

Handle::Handle(Handle&& other) noexcept : _disposed(other._disposed.exchange(nullptr)) {}

// Frees a callback that was never run, without calling it.
Handle::~Handle() { delete _disposed.load(); }

Handle& Handle::None() {
    static Handle none;
    return none;
}

void Handle::Dispose() {
    // The unique_ptr frees the callback even if it throws.
    std::unique_ptr<std::function<void()>> callback(_disposed.exchange(nullptr, std::memory_order_seq_cst));
    if (callback) (*callback)();
}

} // namespace Framework
