#pragma once

#include "engine/events/IDisposable.h"

#include <functional>
#include <memory>
#include <utility>

namespace engine {

class Component;

/// The receipt of one subscription to an Event, ObservableValue or EventStream. Disposing it (or
/// destroying it) ends the subscription; it may outlive what it subscribed to. Move-only.
class Subscription final : public IDisposable {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe) : _unsubscribe(std::move(unsubscribe)) {}
    Subscription(Subscription&& other) noexcept : _unsubscribe(std::move(other._unsubscribe)) {
        other._unsubscribe = nullptr;
    }
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Dispose();
            _unsubscribe = std::move(other._unsubscribe);
            other._unsubscribe = nullptr;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() override { Dispose(); }

    void Dispose() override {
        if (auto unsubscribe = std::exchange(_unsubscribe, nullptr)) unsubscribe();
    }
    bool IsActive() const { return static_cast<bool>(_unsubscribe); }
    /// Hands the subscription to `owner`: it ends when the owner is destroyed.
    void AddTo(Component& owner);

private:
    std::function<void()> _unsubscribe;
};

} // namespace engine
