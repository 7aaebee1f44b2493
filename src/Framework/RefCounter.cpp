/*
 * Ties a count to the handles given out: each handle's callback leads back to Decrement, and both
 * directions notify the subscribers after the count has changed.
 */
#include "Framework/RefCounter.h"

#include <algorithm>

namespace Framework {

std::uint64_t RefCounter::AddOnCountChanged(CountChangedHandler handler) {
    _onCountChanged.emplace_back(++_nextId, std::move(handler));
    return _nextId;
}

void RefCounter::RemoveOnCountChanged(std::uint64_t id) {
    std::erase_if(_onCountChanged, [id](const auto& subscriber) { return subscriber.first == id; });
}

Handle RefCounter::GetHandle() {
    Handle handle([this] { Decrement(); });
    ++_count;
    RaiseCountChanged();
    return handle;
}

void RefCounter::Decrement() {
    --_count;
    RaiseCountChanged();
}

void RefCounter::RaiseCountChanged() {
    // A copy: a handler may subscribe or unsubscribe while it runs.
    auto subscribers = _onCountChanged;
    // Because of the copy, a handler removed during this round still gets its call, and one added
    // waits for the next change.
    for (const auto& subscriber : subscribers) subscriber.second(*this);
}

} // namespace Framework
