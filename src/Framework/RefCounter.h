#pragma once

#include "Framework/Handle.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Framework {

/// Counts live handles: each handle it gives out counts until it is disposed. Handles refer to the
/// counter, so it must outlive them.
class RefCounter {
public:
    using CountChangedHandler = std::function<void(RefCounter&)>;

    RefCounter() = default;
    RefCounter(const RefCounter&) = delete;
    RefCounter& operator=(const RefCounter&) = delete;

    /// The number of handles given out and not yet disposed.
    std::uint32_t Count() const { return _count; }
    /// Subscribes to OnCountChanged, raised with the counter after every change of Count, in
    /// subscription order; returns the id that unsubscribes.
    std::uint64_t AddOnCountChanged(CountChangedHandler handler);
    /// Unsubscribes; an unknown id does nothing.
    void RemoveOnCountChanged(std::uint64_t id);

    /// A new handle that counts until its first Dispose; counted (and OnCountChanged raised) before
    /// it is returned.
    Handle GetHandle();

private:
    void Decrement();
    void RaiseCountChanged();

    std::uint32_t _count = 0;
    std::uint64_t _nextId = 0;
    std::vector<std::pair<std::uint64_t, CountChangedHandler>> _onCountChanged;
};

} // namespace Framework
