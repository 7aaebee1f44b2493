#pragma once

#include "engine/animation/AnimationEventSender.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipPlayback.h"
#include "engine/animation/PartPose.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

#include <set>
#include <string>
#include <vector>

namespace engine {

class ClipPlayer;
class GameObject;

/// Runs an AnimatorController: a current state, triggers that stay set until a transition uses
/// them, and what each state plays. Every Update takes at most one transition (the controller's
/// first whose From matches and whose trigger is set, which it clears), then advances the state's
/// motion by game or unscaled time. A state's clip plays on the ClipPlayer of this object (added
/// before the animator), on that player's own time; a state's motion moves this object's and its
/// children's transforms: position and rotation relative to where they stood when first animated,
/// scale as a factor of that (alpha tracks have nothing to act on and are ignored). Entering a state
/// first puts every channel an earlier state animated back to that rest value. Motion events call
/// methods by name on this object's components, as clip events do.
class Animator : public Component {
public:
    /// Raised with the state's name on every entry, after its clip or motion has started.
    Event<const std::string&> OnStateEntered;

    /// The controller to run (null for none; it must outlive the animator). On an enabled animator
    /// of a live object, clears the triggers and enters the default state at once; otherwise that
    /// waits for OnEnable.
    void SetController(const AnimatorController* controller);
    const AnimatorController* Controller() const { return _controller; }

    /// Sets a trigger until a transition uses it or it is reset; one the controller does not declare
    /// is logged as an error (once per name) and ignored.
    void SetTrigger(const std::string& trigger);
    void ResetTrigger(const std::string& trigger);
    bool IsTriggerSet(const std::string& trigger) const { return _triggers.count(trigger) > 0; }

    /// The state it is in; empty before it has a controller and has been enabled.
    const std::string& CurrentState() const;
    /// Seconds into the current state's motion (0 for a state without one).
    float StateTime() const { return _motion.Time(); }

    /// False (the default): motions advance by game time and stand still at time scale 0. True: by
    /// unscaled time, for interface animations that run while the game is paused. Transitions are
    /// taken either way.
    bool UsesUnscaledTime() const { return _unscaledTime; }
    void SetUnscaledTime(bool unscaled) { _unscaledTime = unscaled; }

protected:
    /// Finds the ClipPlayer of this object, if any, and follows its completions.
    void OnCreate() override;
    /// Clears the triggers and enters the default state, so a re-shown object starts over.
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    /// A transform a motion has moved, with the pose it is put back to and the channels touched.
    struct AnimatedTarget {
        std::string Part;
        Weak<GameObject> Object;
        PartPose Rest;
        bool Position = false, Rotation = false, Scale = false;
    };

    void Restart();
    void EnterState(const AnimatorState& state);
    bool TakeTransition();
    void AdvanceMotion(double seconds);
    void OnMotionPassEnd();
    void OnPlayerClipCompleted(const std::string& clip);
    void RestoreTargets();
    void ApplyMotion();
    AnimatedTarget* FindOrAddTarget(const std::string& part);

    const AnimatorController* _controller = nullptr;
    const AnimatorState* _state = nullptr;
    std::set<std::string> _triggers;
    std::set<std::string> _reportedTriggers;
    ClipPlayback _motion;
    AnimationEventSender _events;
    std::vector<AnimatedTarget> _targets;
    Weak<ClipPlayer> _player;
    /// Between OnEnable and OnDisable: only then are states entered.
    bool _running = false;
    bool _unscaledTime = false;
};

} // namespace engine
