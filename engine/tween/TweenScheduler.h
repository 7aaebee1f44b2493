#pragma once

#include "engine/IFrameSystem.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Component;
class GameObject;
class TweenNode;
struct Time;

/// Makes, owns and advances every tween of one Engine (Engine::Tweens()); it runs in the Tweens
/// phase. A tween takes part in every Tweens phase after it is made: one made before the phase
/// (in Update, a routine, a timed call, a test between frames) first moves in that same frame by
/// the frame's delta; one made during the phase (in a tween callback) first moves in the next.
/// A tween of zero duration lands on its end value in its first update, which is also when its
/// completion callback runs, so options chained after creation still apply to it.
///
/// Game-time tweens move by the scaled delta (they stand still at time scale 0) and stand still
/// while an owner's scene is suspended; unscaled ones move by the unscaled delta regardless.
/// A tween of an object's transform is owned by that object and has it as its target. Tweens on
/// values reached through functions own nothing unless SetLink gives them an owner: their
/// functions must stay callable until the tween ends.
class TweenScheduler final : public IFrameSystem {
public:
    TweenScheduler() = default;
    TweenScheduler(const TweenScheduler&) = delete;
    TweenScheduler& operator=(const TweenScheduler&) = delete;
    ~TweenScheduler() override;

    /// A value reached through a getter (read when the tween starts) and a setter, to `to` over
    /// `duration` seconds. The building blocks for tweening anything: widgets, materials, renderers.
    Tween FloatTo(std::function<float()> getter, std::function<void(float)> setter, float to, double duration);
    Tween VectorTo(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 to, double duration);
    Tween ColorTo(std::function<Color()> getter, std::function<void(Color)> setter, Color to, double duration);
    /// A number from `from` to `to`, handed to `onValue` at every update.
    Tween Number(float from, float to, double duration, std::function<void(float)> onValue);
    /// A colour from `from` to `to`, handed to `setter` at every update.
    Tween ColorBetween(Color from, Color to, double duration, std::function<void(Color)> setter);
    /// The alpha of a colour reached through `getter`/`setter` to `toAlpha`; red, green and blue
    /// are read anew at every update and left as they are.
    Tween Fade(std::function<Color()> getter, std::function<void(Color)> setter, float toAlpha, double duration);

    /// The object's world position (or one axis of it) to `to`.
    Tween Move(GameObject& object, Vector2 to, double duration);
    Tween MoveX(GameObject& object, float to, double duration);
    Tween MoveY(GameObject& object, float to, double duration);
    /// The object's local position (or one axis of it) to `to`.
    Tween LocalMove(GameObject& object, Vector2 to, double duration);
    Tween LocalMoveX(GameObject& object, float to, double duration);
    Tween LocalMoveY(GameObject& object, float to, double duration);
    /// The object's local scale to `to`.
    Tween Scale(GameObject& object, Vector2 to, double duration);
    /// The object's world or local rotation to `degrees`, turning through the plain difference
    /// of the angles (from 90 to 0 is a quarter turn clockwise).
    Tween Rotate(GameObject& object, float degrees, double duration);
    Tween LocalRotate(GameObject& object, float degrees, double duration);
    /// A knock of the local position or local scale by `punch` that swings `vibrato` times a
    /// second, backward swings shrunk by `elasticity` (0..1), and settles exactly on the start.
    /// Linear ease unless set.
    Tween PunchPosition(GameObject& object, Vector2 punch, double duration, int vibrato = 10, float elasticity = 1);
    Tween PunchScale(GameObject& object, Vector2 punch, double duration, int vibrato = 10, float elasticity = 1);
    /// The same knock on any Vector2 reached through a getter and a setter.
    Tween Punch(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 punch, double duration,
                int vibrato = 10, float elasticity = 1);
    /// An empty sequence, to be filled in the same frame.
    Sequence CreateSequence();

    /// Ends the running tweens whose target is `target` (not those inside sequences); with
    /// `complete`, each first lands on its end value and runs its callbacks. Returns how many.
    int KillTarget(const void* target, bool complete = false);
    /// The same for the tweens bound to `owner`, by SetLink or as the object of a transform tween.
    int KillOwner(const Component& owner, bool complete = false);
    int KillOwner(const GameObject& owner, bool complete = false);
    /// Ends every running tween.
    int KillAll(bool complete = false);
    /// Tweens made and not yet ended, sequences counted once.
    int ActiveCount() const;

    /// The Tweens phase: advances every tween by the frame's delta.
    /// With no scene suspended, no tween's owners need asking whether they stand still.
    void RunFrame(const Time& time, bool someSceneSuspended = true);
    void RunPhase(FramePhase phase, Engine& engine) override;
    /// Drops every tween without a callback (shutdown).
    void Clear();

private:
    Tween Add(std::shared_ptr<TweenNode> node);
    Tween Transformed(GameObject& object, std::shared_ptr<TweenNode> node);
    template <class Match> int KillWhere(Match match, bool complete);

    std::vector<std::shared_ptr<TweenNode>> _tweens;
};

} // namespace engine
