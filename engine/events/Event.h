#pragma once

#include "engine/events/Subscription.h"
#include "engine/log/CallbackGuard.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

/// A multicast callback. Delivery is synchronous and in subscription order; a handler may
/// subscribe, unsubscribe or raise the event again while it runs: handlers added during a raise
/// are first called by the next raise, handlers removed during a raise are not called after their
/// removal. An exception from a handler is logged and the remaining handlers still run.
template <class... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : _state(std::make_shared<State>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    /// Adds a handler; the returned Subscription removes it when disposed or destroyed.
    [[nodiscard]] Subscription Subscribe(Handler handler) {
        std::uint64_t id = Add(std::move(handler));
        std::weak_ptr<State> state = _state;
        return Subscription([state, id] {
            if (auto s = state.lock()) Remove(*s, id);
        });
    }
    /// Adds a handler that lives as long as `owner`.
    void Subscribe(Component& owner, Handler handler) { Subscribe(std::move(handler)).AddTo(owner); }

    /// Adds a handler removable by its id (for callers that keep ids, like button listeners).
    std::uint64_t Add(Handler handler) {
        std::uint64_t id = ++_state->NextId;
        _state->Slots.push_back({id, std::move(handler)});
        return id;
    }
    void Remove(std::uint64_t id) { Remove(*_state, id); }
    void Clear() {
        for (auto& slot : _state->Slots) slot.Fn = nullptr;
        if (_state->Depth == 0) Compact(*_state); // a raise in progress compacts when it ends
    }
    std::size_t Count() const {
        std::size_t n = 0;
        for (auto& slot : _state->Slots) n += slot.Fn ? 1 : 0;
        return n;
    }

    void Invoke(Args... args) const {
        auto keep = _state; // a handler may destroy the event's owner
        ++keep->Depth;
        const std::size_t count = keep->Slots.size();
        for (std::size_t i = 0; i < count && i < keep->Slots.size(); ++i) {
            Handler fn = keep->Slots[i].Fn;
            if (!fn) continue;
            CallbackGuard::Run("event handler", [&] { fn(args...); });
        }
        if (--keep->Depth == 0) Compact(*keep);
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Slot {
        std::uint64_t Id;
        Handler Fn;
    };
    struct State {
        std::vector<Slot> Slots;
        std::uint64_t NextId = 0;
        int Depth = 0;
    };

    static void Remove(State& state, std::uint64_t id) {
        for (auto& slot : state.Slots)
            if (slot.Id == id) slot.Fn = nullptr;
        if (state.Depth == 0) Compact(state);
    }
    static void Compact(State& state) {
        std::erase_if(state.Slots, [](const Slot& slot) { return !slot.Fn; });
    }

    std::shared_ptr<State> _state;
};

} // namespace engine
