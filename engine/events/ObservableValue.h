#pragma once

#include "engine/events/Event.h"

namespace engine {

/// A value that tells its subscribers when it changes. A new subscriber is called with the current
/// value at once; setting a value equal to the current one notifies nobody.
template <class T> class ObservableValue {
public:
    ObservableValue() = default;
    explicit ObservableValue(T initial) : _value(std::move(initial)) {}
    virtual ~ObservableValue() = default;

    const T& Value() const { return _value; }
    /// Stores the value and notifies, unless it equals the current one.
    void SetValue(const T& value) {
        if (IsEqual(_value, value)) return;
        _value = value;
        _changed.Invoke(_value);
    }
    [[nodiscard]] Subscription Subscribe(std::function<void(const T&)> handler) {
        handler(_value);
        return _changed.Subscribe(std::move(handler));
    }
    void Subscribe(Component& owner, std::function<void(const T&)> handler) {
        Subscribe(std::move(handler)).AddTo(owner);
    }
    /// Subscribes without the immediate call with the current value.
    [[nodiscard]] Subscription SubscribeToChanges(std::function<void(const T&)> handler) {
        return _changed.Subscribe(std::move(handler));
    }

protected:
    virtual bool IsEqual(const T& a, const T& b) const { return a == b; }

private:
    T _value{};
    Event<const T&> _changed;
};

} // namespace engine
