#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>

namespace engine {

class Component;
class GameObject;
class TweenNode;

/// A weak handle to a tween made by the TweenScheduler. The scheduler owns the tween; the handle
/// only points at it and goes empty once the tween has ended and been let go. Every call on an
/// empty or ended handle does nothing (queries give false or 0), so a component may keep its
/// `_currentTween` across frames and Kill it whenever it likes.
///
/// Options are chained and must be set in the frame the tween is made, before its first update:
/// `tweens.Move(obj, {1, 2}, 0.5).SetEase(Ease::Linear).SetDelay(1).OnComplete([] {...});`
class Tween {
public:
    /// An empty handle.
    Tween() = default;

    /// Made and not yet completed or killed, and its owners still exist.
    bool IsActive() const;
    /// Completed (ran to its end, or was killed with completion) and not yet let go.
    bool IsCompleted() const;
    /// Ends the tween where it is; with `complete`, it first lands on its end value and runs its
    /// update and completion callbacks.
    void Kill(bool complete = false);
    /// Seconds from start to end (after the delay); for a speed-based tween not yet started, the
    /// speed. 0 for an empty handle.
    double Duration() const;

    /// The ease of the progress; DefaultEase (OutQuad) unless set.
    Tween& SetEase(Ease ease);
    /// Eases through the curve, evaluated at the linear progress 0..1.
    Tween& SetEase(const AnimationCurve& curve);
    /// Seconds before it starts; its start value is read when the delay is over. Refused (with an
    /// error) once the tween has joined a sequence.
    Tween& SetDelay(double seconds);
    /// Unscaled time: it runs while the time scale is 0 and while its owner's scene is suspended.
    Tween& SetUnscaled(bool unscaled = true);
    /// The duration given at creation is a speed in units per second; the duration becomes the
    /// distance from start to end divided by it. Not for tweens inside a sequence.
    Tween& SetSpeedBased(bool speedBased = true);
    /// Any pointer as an id for TweenScheduler::KillTarget (transform tweens have their object).
    Tween& SetTarget(const void* target);
    /// Binds the tween to `owner`: it ends, with no further callback, when the owner is destroyed,
    /// and a game-time tween stands still while the owner's scene is suspended.
    Tween& SetLink(Component& owner);
    Tween& SetLink(GameObject& owner);
    /// Starts from `value` instead of the current one and sets it at once. For value tweens of
    /// the same type only; anything else logs an error and changes nothing.
    Tween& From(float value);
    Tween& From(Vector2 value);
    Tween& From(Color value);
    /// Called after every update, the last one included. Replaces an earlier callback.
    Tween& OnUpdate(std::function<void()> callback);
    /// Called once, after the last update has set the end value. Replaces an earlier callback.
    Tween& OnComplete(std::function<void()> callback);

protected:
    friend class TweenScheduler;
    friend class Sequence;

    explicit Tween(std::weak_ptr<TweenNode> node) : _node(std::move(node)) {}
    std::shared_ptr<TweenNode> Node() const { return _node.lock(); }
    /// The node while it can still take options (not ended), else null.
    std::shared_ptr<TweenNode> Live() const;

private:
    template <class T> Tween& SetFrom(T value);

    std::weak_ptr<TweenNode> _node;
};

} // namespace engine
