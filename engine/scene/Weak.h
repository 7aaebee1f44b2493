#pragma once

#include "engine/scene/LifeTokens.h"

#include <memory>

namespace engine {

inline LifeToken MakeLifeToken() { return LifeTokens::Make(); }

/// A handle to an object or component that may die while the holder still points at it. Get()
/// returns null once the target has been deleted; until then it returns the target, also while a
/// Destroy is pending for the end of the frame.
template <class T> class Weak {
public:
    Weak() = default;
    Weak(T* target, const LifeToken& token) : _target(target), _token(token) {}
    template <class U> Weak(const Weak<U>& other) : _target(other.GetUnchecked()), _token(other.Token()) {}

    T* Get() const { return _token.expired() ? nullptr : _target; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return Get(); }
    bool IsAlive() const { return Get() != nullptr; }
    void Reset() { *this = Weak{}; }

    /// For conversions only: the raw pointer without a liveness check.
    T* GetUnchecked() const { return _target; }
    const std::weak_ptr<const bool>& Token() const { return _token; }
    bool operator==(const Weak& other) const { return Get() == other.Get(); }

private:
    T* _target = nullptr;
    std::weak_ptr<const bool> _token;
};

} // namespace engine
