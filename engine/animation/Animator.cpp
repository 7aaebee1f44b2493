/*
 * Runs a controller's states on one object. EnterState is the one way into a state, reached from a
 * restart, from a trigger taken in Update, from the end of a motion's pass and from the
 * ClipPlayer's completion event. Motions are advanced here by Update, while a state's clip runs on
 * the player, which reports back when it completes. Each pose is worked out from the rest pose
 * kept in _targets, which all states share, so states can follow one another without their offsets
 * adding up.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/schedule/Time.h"

namespace engine {
namespace {

/// State changes inside one frame (motions of no length handing over to their next state) are
/// bounded, so a ring of instant states cannot hold the frame.
constexpr int MaximumStateChangesPerFrame = 8;

// Keys on one axis are enough to claim the whole position: with only PositionX keyed, y is written
// from the pose as well.
bool MovesPosition(const PartTrack& track) {
    return !track.PositionX.Keys().empty() || !track.PositionY.Keys().empty();
}
bool MovesRotation(const PartTrack& track) { return !track.Rotation.Keys().empty(); }
bool MovesScale(const PartTrack& track) { return !track.ScaleX.Keys().empty() || !track.ScaleY.Keys().empty(); }

PartPose PoseOf(const Transform& transform) {
    return {transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale(), 1};
}

} // namespace

void Animator::SetController(const AnimatorController* controller) {
    _controller = controller;
    // The old state belongs to the previous controller, so it is dropped before anything can read
    // it. The targets stay, so entering the new default state still undoes what the old motions
    // moved.
    _state = nullptr;
    _motion.Stop();
    if (_running) Restart();
}

void Animator::SetTrigger(const std::string& trigger) {
    if (!_controller || !_controller->HasTrigger(trigger)) {
        if (_reportedTriggers.insert(trigger).second)
            Log::ErrorF("Animator on '{}' has no trigger '{}'", GetGameObject().Name(), trigger);
        return;
    }
    _triggers.insert(trigger);
}

void Animator::ResetTrigger(const std::string& trigger) { _triggers.erase(trigger); }

const std::string& Animator::CurrentState() const {
    static const std::string none;
    return _state ? _state->Name : none;
}

void Animator::OnCreate() {
    ClipPlayer* player = GetGameObject().GetComponent<ClipPlayer>();
    if (!player) return;
    // Held weakly, so a player destroyed later reads as null in EnterState.
    _player = player->GetWeakAs<ClipPlayer>();
    player->OnClipCompleted.Subscribe(*this, [this](const std::string& clip) { OnPlayerClipCompleted(clip); });
}

void Animator::OnEnable() {
    _running = true;
    Restart();
}

void Animator::OnDisable() { _running = false; }

void Animator::Restart() {
    _triggers.clear();
    if (!_controller) return;
    if (const AnimatorState* state = _controller->FindState(_controller->DefaultState)) EnterState(*state);
}

void Animator::Update() {
    if (!_controller || !_state) return;
    // Comes before the motion advances, so a state entered here already moves by this frame's
    // time.
    TakeTransition();
    const Time& time = GetTime();
    AdvanceMotion(_unscaledTime ? time.UnscaledDeltaTime : time.DeltaTime);
}

bool Animator::TakeTransition() {
    for (const AnimatorTransition& transition : _controller->Transitions) {
        // From is tested before the trigger is erased, so a trigger stays set while no transition
        // from the current state uses it.
        if (transition.From != AnimatorController::AnyState && transition.From != _state->Name) continue;
        if (!_triggers.erase(transition.Trigger)) continue;
        if (const AnimatorState* target = _controller->FindState(transition.To)) EnterState(*target);
        // Stopping here leaves other triggers set: if two transitions could fire now, the one
        // listed first does, and the other trigger waits for a later Update.
        return true;
    }
    return false;
}

void Animator::EnterState(const AnimatorState& state) {
    _state = &state;
    // Must run before ApplyMotion, or it would wipe the new motion's first pose.
    RestoreTargets();
    if (state.Motion) {
        _motion.Start(*state.Motion, state.Motion->Loop);
        ApplyMotion();
    } else {
        _motion.Stop();
    }
    if (!state.Clip.empty()) {
        if (ClipPlayer* player = _player.Get()) player->Play(state.Clip);
        else
            Log::ErrorF("Animator on '{}' has no ClipPlayer to play '{}' of state '{}'", GetGameObject().Name(),
                        state.Clip, state.Name);
    }
    OnStateEntered.Invoke(state.Name);
}

void Animator::AdvanceMotion(double seconds) {
    auto onEvent = [this](const AnimationEvent& event) {
        // The state's name stands in for the clip's name in the error text when no motion is
        // loaded.
        _events.Send(GetGameObject(), event.Method, _motion.Clip() ? _motion.Clip()->Name : CurrentState());
    };
    auto onPassEnd = [this] { OnMotionPassEnd(); };
    // Each round passes on the seconds the previous one returned, so a state entered partway
    // through a frame gets the remainder. Whatever is left after the last round is dropped.
    for (int round = 0; round < MaximumStateChangesPerFrame && seconds > 0; ++round)
        seconds = _motion.Advance(seconds, onEvent, onPassEnd);
    ApplyMotion();
}

void Animator::OnMotionPassEnd() {
    if (_state && !_state->Next.empty())
        if (const AnimatorState* next = _controller->FindState(_state->Next)) {
            ApplyMotion(); // the motion's last pose, before the next state restores the rest
            EnterState(*next);
        }
}

void Animator::OnPlayerClipCompleted(const std::string& clip) {
    // Completions of a clip other than the current state's are ignored, such as one another caller
    // played on the same player. In a state with both a motion and a clip, whichever ends first
    // moves it on, and the other then no longer matches unless the next state uses the same clip.
    if (!_controller || !_state || _state->Clip != clip || _state->Next.empty()) return;
    if (const AnimatorState* next = _controller->FindState(_state->Next)) EnterState(*next);
}

// Returns null for a part that is missing or whose object is gone. The pointer leads into
// _targets, so it holds only until the next target is added.
Animator::AnimatedTarget* Animator::FindOrAddTarget(const std::string& part) {
    for (AnimatedTarget& target : _targets)
        if (target.Part == part) return target.Object.Get() ? &target : nullptr;
    GameObject* object = part.empty() ? &GetGameObject() : GetGameObject().FindChild(part);
    if (!object) {
        Log::ErrorF("Animator on '{}' has no child '{}' to animate", GetGameObject().Name(), part);
        // The empty entry remembers the failure: later lookups find it, return null and do not log
        // again.
        _targets.push_back({part, {}, {}});
        return nullptr;
    }
    // The rest pose is taken here, before the first motion moves the object, and is not refreshed
    // afterwards.
    _targets.push_back({part, object->GetWeak(), PoseOf(object->GetTransform())});
    return &_targets.back();
}

void Animator::RestoreTargets() {
    for (AnimatedTarget& target : _targets) {
        GameObject* object = target.Object.Get();
        if (!object) continue;
        Transform& transform = object->GetTransform();
        // Only channels a motion has written are put back, so a scale set by other code survives
        // if no motion scales that part.
        if (target.Position) transform.SetLocalPosition(target.Rest.Position);
        if (target.Rotation) transform.SetLocalRotation(target.Rest.Rotation);
        if (target.Scale) transform.SetLocalScale(target.Rest.Scale);
    }
}

void Animator::ApplyMotion() {
    const AnimationClipData* motion = _motion.Clip();
    if (!motion) return;
    for (const PartTrack& track : motion->Tracks) {
        AnimatedTarget* target = FindOrAddTarget(track.Part);
        if (!target) continue;
        Transform& transform = target->Object.Get()->GetTransform();
        // Starts from the rest pose, not the current one: with a rest x of 10 and an offset of 5
        // the result is 15 however often it is applied.
        const PartPose pose = track.Apply(target->Rest, _motion.Time());
        if (MovesPosition(track)) transform.SetLocalPosition(pose.Position), target->Position = true;
        if (MovesRotation(track)) transform.SetLocalRotation(pose.Rotation), target->Rotation = true;
        if (MovesScale(track)) transform.SetLocalScale(pose.Scale), target->Scale = true;
    }
}

} // namespace engine
