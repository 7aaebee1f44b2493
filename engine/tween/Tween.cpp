/*
 * Forwards calls on a weak handle to its node, if that still exists. Options and Kill go through
 * Live, which also requires a tween that has not ended and whose owners exist. IsCompleted and
 * Duration lock the pointer directly, so they can still answer for an ended tween. Each call holds
 * a shared pointer, which keeps the node in existence while callbacks run inside it.
 */
#include "engine/tween/Tween.h"

#include "engine/log/Log.h"
#include "engine/tween/TweenNode.h"
#include "engine/tween/ValueTween.h"

namespace engine {

// The owners are asked separately because a node marks itself killed for a lost owner only at its
// next Advance; until then it is not done.
std::shared_ptr<TweenNode> Tween::Live() const {
    auto node = _node.lock();
    return node && !node->IsDone() && node->OwnersAlive() ? node : nullptr;
}

bool Tween::IsActive() const { return Live() != nullptr; }

bool Tween::IsCompleted() const {
    auto node = _node.lock();
    return node && node->IsCompleted();
}

void Tween::Kill(bool complete) {
    if (auto node = Live()) node->Kill(complete);
}

double Tween::Duration() const {
    auto node = _node.lock();
    return node ? node->Duration() : 0;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto node = Live()) node->SetEase(ease);
    return *this;
}

Tween& Tween::SetEase(const AnimationCurve& curve) {
    if (auto node = Live()) node->SetEase(curve);
    return *this;
}

Tween& Tween::SetDelay(double seconds) {
    if (auto node = Live()) node->SetDelay(seconds);
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    if (auto node = Live()) node->SetUnscaled(unscaled);
    return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    if (auto node = Live()) node->SetSpeedBased(speedBased);
    return *this;
}

Tween& Tween::SetTarget(const void* target) {
    if (auto node = Live()) node->SetTarget(target);
    return *this;
}

Tween& Tween::SetLink(Component& owner) {
    if (auto node = Live()) node->AddOwner(owner);
    return *this;
}

Tween& Tween::SetLink(GameObject& owner) {
    if (auto node = Live()) node->AddOwner(owner);
    return *this;
}

template <class T> Tween& Tween::SetFrom(T value) {
    auto node = Live();
    if (!node) return *this;
    // The value type must match exactly: a float is refused by a Vector2 tween but accepted by a
    // FadeTween, which derives from ValueTween<float>.
    auto* typed = dynamic_cast<ValueTween<T>*>(node.get());
    if (!typed || node->IsStarted()) {
        Log::Error("From needs a tween of the same value type that has not started");
        return *this;
    }
    typed->SetFrom(value);
    return *this;
}

Tween& Tween::From(float value) { return SetFrom(value); }
Tween& Tween::From(Vector2 value) { return SetFrom(value); }
Tween& Tween::From(Color value) { return SetFrom(value); }

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto node = Live()) node->SetOnUpdate(std::move(callback));
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto node = Live()) node->SetOnComplete(std::move(callback));
    return *this;
}

} // namespace engine
