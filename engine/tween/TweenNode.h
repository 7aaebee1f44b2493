#pragma once

#include "engine/log/CallbackGuard.h"
#include "engine/scene/LifeTokens.h"
#include "engine/scene/Weak.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class Component;
class GameObject;
class Scene;

/// One running animation, the interface every tween and sequence shares. Time and progress are
/// kept apart: Advance moves time on (delay first, then the duration) and hands the position
/// within the duration to GoTo, which a value tween turns into eased progress 0..1 and a sequence
/// into its children's times. Nodes are owned by the TweenScheduler (or by the sequence they were
/// added to) and reached from outside through Tween handles.
///
/// Options are set before the first update; after that only the callbacks may change. Every call
/// into user code (getters, setters, callbacks) is guarded: an exception is logged and the tween
/// carries on. Once an owner is gone the node ends without calling anything again.
class TweenNode {
public:
    /// Times closer than this count as reached, so 30 frames of 1/60 s finish a 0.5 s tween.
    static constexpr double TimeTolerance = 1e-9;

    explicit TweenNode(double duration);
    TweenNode(const TweenNode&) = delete;
    TweenNode& operator=(const TweenNode&) = delete;
    virtual ~TweenNode() = default;

    /// Seconds before the tween starts; its start value is read when the delay is over. Refused
    /// (with an error) once the tween is inside a sequence.
    void SetDelay(double seconds);
    void SetEase(Ease ease);
    /// Eases through the curve evaluated at the linear progress 0..1.
    void SetEase(const AnimationCurve& curve);
    /// Runs on unscaled time: it moves while the time scale is 0 or its owner's scene is suspended.
    void SetUnscaled(bool unscaled) { _unscaled = unscaled; }
    /// The duration given at creation is a speed: the duration becomes distance / speed when the
    /// tween starts. Ignored inside a sequence, whose layout needs every duration up front.
    void SetSpeedBased(bool speedBased) { _speedBased = speedBased; }
    /// Any pointer, used only as an id for TweenScheduler::KillTarget; never dereferenced.
    void SetTarget(const void* target) { _target = target; }
    /// The tween ends, without callbacks, once `owner` is destroyed; while the owner's scene is
    /// suspended a game-time tween stands still.
    void AddOwner(Component& owner);
    void AddOwner(GameObject& owner);
    /// Called after every update, the last one included. Replaces an earlier callback.
    void SetOnUpdate(std::function<void()> callback) {
        _onUpdate = std::move(callback);
        _onUpdateReplaced = true;
    }
    /// Called once, after the last update has set the end value. Replaces an earlier callback.
    void SetOnComplete(std::function<void()> callback) { _onComplete = std::move(callback); }

    /// Ended: completed or killed.
    bool IsDone() const { return _state == State::Completed || _state == State::Killed; }
    bool IsCompleted() const { return _state == State::Completed; }
    /// Past its delay (or ended).
    bool IsStarted() const { return _state != State::Waiting; }
    bool IsUnscaled() const { return _unscaled; }
    bool IsSpeedBased() const { return _speedBased; }
    double Delay() const { return _delay; }
    /// Seconds from start to end; for a speed-based tween, the speed until it starts.
    double Duration() const { return _duration; }
    /// Delay plus duration: the time the tween takes inside a sequence.
    double Span() const { return _delay + _duration; }
    const void* Target() const { return _target; }
    bool IsOwnedBy(const void* owner) const;
    /// Every owner still exists (true when there are none). Asked several times an update, so it
    /// answers from the record of ended tokens while nothing has been deleted since it last looked.
    bool OwnersAlive() const { return _ownerCount == 0 || _ownersAliveAt == LifeTokens::Ended() || OwnersStillAlive(); }
    /// An owner's scene is suspended.
    bool OwnerSuspended() const;
    /// Inside a sequence, which drives it; the scheduler then leaves it alone.
    bool IsNested() const { return _nested; }
    void SetNested() { _nested = true; }

    /// Moves time on by `seconds` (>= 0): counts down the delay, starts, updates, and completes at
    /// the end. Ends the node at once, silently, when an owner is gone.
    void Advance(double seconds);
    /// Ends the node. With `complete`, it first lands on its end value and runs its update and
    /// completion callbacks (a sequence completes its children in order). No-op once ended.
    void Kill(bool complete);

protected:
    /// The delay is over: read the start value.
    virtual void Startup() {}
    /// Shows the tween `time` seconds into its duration; `atEnd` on the last update. The default
    /// eases the progress and calls ApplyProgress.
    virtual void GoTo(double time, bool atEnd);
    /// Sets the target for eased progress `eased`; `atEnd` asks for exactly the end value.
    virtual void ApplyProgress(float /*eased*/, bool /*atEnd*/) {}
    /// Distance from start to end, for speed-based durations; negative when it has none.
    virtual double Distance() const { return -1; }
    /// Ends the node's children too (sequences).
    virtual void OnKilled() {}
    /// For nodes whose duration grows as they are built (sequences).
    void SetDuration(double seconds) { _duration = seconds < 0 ? 0 : seconds; }

    /// Eased progress for linear progress `t`; exactly 1 at the end for the built-in eases.
    float EasedProgress(float t) const;
    /// Runs user code unless an owner is gone (the node is then killed); logs what it throws.
    /// False when it did not run or threw.
    template <class Call> bool Guarded(const char* where, Call&& call) {
        if (!OwnersAlive()) {
            _state = State::Killed;
            return false;
        }
        return CallbackGuard::Run(where, std::forward<Call>(call));
    }

private:
    enum class State { Waiting, Running, Completed, Killed };
    struct Owner {
        std::weak_ptr<const bool> Life;
        /// The token's id in the record of ended tokens (LifeTokens).
        const void* LifeId = nullptr;
        Component* AsComponent = nullptr;
        GameObject* AsObject = nullptr;

        const void* Id() const { return AsComponent ? static_cast<const void*>(AsComponent) : AsObject; }
    };

    void AddOwner(Owner owner);
    template <class Match> bool AnyOwner(Match match) const {
        for (std::uint8_t i = 0; i < _ownerCount && i < _firstOwners.size(); ++i)
            if (match(_firstOwners[i])) return true;
        for (const Owner& owner : _moreOwners)
            if (match(owner)) return true;
        return false;
    }
    /// OwnersAlive once a token has ended since the owners were last seen alive.
    bool OwnersStillAlive() const;
    void ResolveSpeed();

    // What every update reads comes first, together; the owners, read only when something has
    // been deleted, come last.
    State _state = State::Waiting;
    bool _unscaled = false;
    bool _speedBased = false;
    bool _nested = false;
    bool _completing = false;
    bool _onUpdateReplaced = false;
    std::uint8_t _ownerCount = 0;
    Ease _ease = DefaultEase;
    double _delay = 0;
    double _duration = 0;
    double _elapsed = 0;
    /// LifeTokens::Ended() when every owner was last seen alive.
    mutable std::uint64_t _ownersAliveAt = 0;
    const void* _target = nullptr;
    std::function<void()> _onUpdate;
    std::function<void()> _onComplete;
    // Kept in the node: an allocation less per tween, and a cold read less per update.
    std::optional<AnimationCurve> _curve;
    // A tween has one owner, now and then two: those stay in the node, an allocation less.
    std::array<Owner, 2> _firstOwners;
    std::vector<Owner> _moreOwners;
};

} // namespace engine
