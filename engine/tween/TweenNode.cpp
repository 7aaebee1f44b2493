#include "engine/tween/TweenNode.h"

#include "engine/log/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <limits>

namespace engine {

TweenNode::TweenNode(double duration) : _duration(std::max(0.0, duration)) {}

void TweenNode::SetDelay(double seconds) {
    // The sequence laid out its timeline with the delay the tween had when it joined.
    if (_nested) {
        Log::Error("A tween inside a sequence cannot take a delay after it joined; set it before");
        return;
    }
    _delay = std::max(0.0, seconds);
}

void TweenNode::SetEase(Ease ease) {
    _ease = ease;
    _curve.reset();
}

void TweenNode::SetEase(const AnimationCurve& curve) { _curve = std::make_shared<const AnimationCurve>(curve); }

void TweenNode::AddOwner(Component& owner) { _owners.push_back({owner.GetWeak().Token(), &owner, &owner, nullptr}); }

void TweenNode::AddOwner(GameObject& owner) { _owners.push_back({owner.GetWeak().Token(), &owner, nullptr, &owner}); }

bool TweenNode::IsOwnedBy(const void* owner) const {
    return std::any_of(_owners.begin(), _owners.end(), [owner](const Owner& o) { return o.Id == owner; });
}

bool TweenNode::OwnersAlive() const {
    return std::none_of(_owners.begin(), _owners.end(), [](const Owner& o) { return o.Life.expired(); });
}

bool TweenNode::OwnerSuspended() const {
    return std::any_of(_owners.begin(), _owners.end(), [](const Owner& o) {
        if (o.Life.expired()) return false;
        const Scene* scene = o.AsComponent ? o.AsComponent->GetScene() : o.AsObject->GetScene();
        return scene && scene->IsSuspended();
    });
}

float TweenNode::EasedProgress(float t) const { return _curve ? _curve->Evaluate(t) : EaseProgress(_ease, t); }

void TweenNode::ResolveSpeed() {
    const double speed = _duration;
    const double distance = Distance();
    if (distance < 0) return;
    if (speed <= 0) {
        Log::WarningF("A speed-based tween needs a positive speed, not {}; it lands on its end at once", speed);
        _duration = 0;
        return;
    }
    _duration = distance / speed;
}

void TweenNode::Advance(double seconds) {
    if (IsDone()) return;
    if (!OwnersAlive()) {
        _state = State::Killed;
        return;
    }
    _elapsed += seconds;
    if (_state == State::Waiting) {
        if (_elapsed < _delay - TimeTolerance) return;
        _state = State::Running;
        Startup();
        if (IsDone()) return;
        if (_speedBased && !_nested) ResolveSpeed();
    }
    const double time = std::max(0.0, _elapsed - _delay);
    const bool atEnd = time >= _duration - TimeTolerance;
    GoTo(atEnd ? _duration : time, atEnd);
    if (IsDone()) return;
    if (_onUpdate) {
        // Held aside while it runs, so a callback that sets a new one does not delete itself.
        auto callback = std::move(_onUpdate);
        _onUpdate = nullptr;
        _onUpdateReplaced = false;
        Guarded("OnUpdate of a tween", callback);
        if (!_onUpdateReplaced) _onUpdate = std::move(callback);
    }
    if (!atEnd || IsDone()) return;
    _state = State::Completed;
    if (_onComplete) {
        auto callback = std::move(_onComplete);
        _onComplete = nullptr;
        Guarded("OnComplete of a tween", callback);
    }
}

void TweenNode::GoTo(double time, bool atEnd) {
    const float progress = atEnd || _duration <= 0 ? 1.0f : static_cast<float>(time / _duration);
    ApplyProgress(EasedProgress(progress), atEnd);
}

void TweenNode::Kill(bool complete) {
    if (IsDone() || _completing) return;
    if (complete) {
        _completing = true;
        Advance(std::numeric_limits<double>::infinity());
        _completing = false;
    }
    if (!IsDone()) _state = State::Killed;
    OnKilled();
}

} // namespace engine
