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

void TweenNode::SetEase(const AnimationCurve& curve) { _curve = curve; }

void TweenNode::AddOwner(Component& owner) { AddOwner(Owner{owner.GetWeak().Token(), nullptr, &owner, nullptr}); }

void TweenNode::AddOwner(GameObject& owner) { AddOwner(Owner{owner.GetWeak().Token(), nullptr, nullptr, &owner}); }

void TweenNode::AddOwner(Owner owner) {
    // The record of ended tokens speaks for the owners from the moment all of them were seen
    // alive; the new one lives now, so that moment moves here once the others are known to.
    const bool othersAlive = OwnersAlive();
    owner.LifeId = LifeTokens::IdOf(owner.Life);
    if (_ownerCount < _firstOwners.size()) _firstOwners[_ownerCount] = std::move(owner);
    else _moreOwners.push_back(std::move(owner));
    ++_ownerCount;
    if (othersAlive) _ownersAliveAt = LifeTokens::Ended();
}

bool TweenNode::IsOwnedBy(const void* owner) const {
    return AnyOwner([owner](const Owner& o) { return o.Id() == owner; });
}

bool TweenNode::OwnersStillAlive() const {
    const std::optional<bool> oneEnded = LifeTokens::AnyEndedSince(
        _ownersAliveAt, [this](const void* id) { return AnyOwner([id](const Owner& o) { return o.LifeId == id; }); });
    if (oneEnded == true) return false;
    // Without the record (too much has ended since, or a token it cannot name) ask each owner.
    const bool recorded = oneEnded.has_value() && !AnyOwner([](const Owner& o) { return o.LifeId == nullptr; });
    if (!recorded && AnyOwner([](const Owner& o) { return o.Life.expired(); })) return false;
    _ownersAliveAt = LifeTokens::Ended();
    return true;
}

bool TweenNode::OwnerSuspended() const {
    const bool allAlive = OwnersAlive();
    return AnyOwner([allAlive](const Owner& o) {
        if (!allAlive && o.Life.expired()) return false;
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
