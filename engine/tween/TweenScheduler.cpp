/*
 * Builds tweens out of getters and setters, keeps them in one list and moves that list on once a
 * frame. The list holds the owning pointers, while callers get handles over weak ones. RunFrame
 * and KillWhere run user code that may add tweens or clear the list, so both go by index up to the
 * size they started with and hold their own pointer to the current node. Ended nodes stay listed
 * until the sweep at the end of RunFrame, which is why the other walks have to skip them.
 */
#include "engine/tween/TweenScheduler.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/schedule/Time.h"
#include "engine/tween/FadeTween.h"
#include "engine/tween/PunchTween.h"
#include "engine/tween/SequenceTween.h"
#include "engine/tween/ValueTween.h"

#include <algorithm>

namespace engine {

TweenScheduler::~TweenScheduler() = default;

Tween TweenScheduler::Add(std::shared_ptr<TweenNode> node) {
    // Taken before the move, which leaves `node` empty. Being weak, the handle does not keep the
    // tween alive.
    std::weak_ptr<TweenNode> handle = node;
    _tweens.push_back(std::move(node));
    return Tween(std::move(handle));
}

Tween TweenScheduler::Transformed(GameObject& object, std::shared_ptr<TweenNode> node) {
    // Owner and target do separate jobs: the owner ends the tween when the object is destroyed and
    // lets KillOwner find it, while the target is only an id for KillTarget, which a later
    // SetTarget can replace.
    node->AddOwner(object);
    node->SetTarget(&object);
    return Add(std::move(node));
}

Tween TweenScheduler::FloatTo(std::function<float()> getter, std::function<void(float)> setter, float to,
                              double duration) {
    // No owner or target is set here, so KillOwner and KillTarget pass this tween by until the
    // caller gives it one.
    return Add(std::make_shared<ValueTween<float>>(std::move(getter), std::move(setter), to, duration));
}

Tween TweenScheduler::VectorTo(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 to,
                               double duration) {
    return Add(std::make_shared<ValueTween<Vector2>>(std::move(getter), std::move(setter), to, duration));
}

Tween TweenScheduler::ColorTo(std::function<Color()> getter, std::function<void(Color)> setter, Color to,
                              double duration) {
    return Add(std::make_shared<ValueTween<Color>>(std::move(getter), std::move(setter), to, duration));
}

Tween TweenScheduler::Number(float from, float to, double duration, std::function<void(float)> onValue) {
    // The start is given, so there is no getter and Startup reads nothing when the delay is over.
    return Add(std::make_shared<ValueTween<float>>(from, to, duration, std::move(onValue)));
}

Tween TweenScheduler::ColorBetween(Color from, Color to, double duration, std::function<void(Color)> setter) {
    return Add(std::make_shared<ValueTween<Color>>(from, to, duration, std::move(setter)));
}

Tween TweenScheduler::Fade(std::function<Color()> getter, std::function<void(Color)> setter, float toAlpha,
                           double duration) {
    return Add(std::make_shared<FadeTween>(std::move(getter), std::move(setter), toAlpha, duration));
}

Tween TweenScheduler::Move(GameObject& object, Vector2 to, double duration) {
    // The lambdas keep a bare pointer to the transform. That holds because Transformed makes the
    // object an owner, and ValueTween calls both functions through Guarded, which kills the tween
    // instead of calling them once an owner is gone. The other value tweens on transforms below
    // rely on the same.
    Transform* t = &object.GetTransform();
    return Transformed(object, std::make_shared<ValueTween<Vector2>>(
                                   [t] { return t->Position(); }, [t](Vector2 p) { t->SetPosition(p); }, to, duration));
}

Tween TweenScheduler::MoveX(GameObject& object, float to, double duration) {
    Transform* t = &object.GetTransform();
    return Transformed(object, std::make_shared<ValueTween<float>>([t] { return t->Position().x; },
                                                                   [t](float x) {
                                                                       // The other axis is read anew at every update, so
                                                                       // MoveX and MoveY can run together. With x halfway
                                                                       // from 0 to 10 and y just moved to 3, this writes
                                                                       // {5, 3}; a y remembered from the start would undo
                                                                       // the other tween.
                                                                       t->SetPosition({x, t->Position().y});
                                                                   },
                                                                   to, duration));
}

Tween TweenScheduler::MoveY(GameObject& object, float to, double duration) {
    Transform* t = &object.GetTransform();
    return Transformed(object, std::make_shared<ValueTween<float>>([t] { return t->Position().y; },
                                                                   [t](float y) {
                                                                       t->SetPosition({t->Position().x, y});
                                                                   },
                                                                   to, duration));
}

Tween TweenScheduler::LocalMove(GameObject& object, Vector2 to, double duration) {
    Transform* t = &object.GetTransform();
    return Transformed(object,
                       std::make_shared<ValueTween<Vector2>>([t] { return t->LocalPosition(); },
                                                             [t](Vector2 p) { t->SetLocalPosition(p); }, to, duration));
}

Tween TweenScheduler::LocalMoveX(GameObject& object, float to, double duration) {
    Transform* t = &object.GetTransform();
    return Transformed(object, std::make_shared<ValueTween<float>>([t] { return t->LocalPosition().x; },
                                                                   [t](float x) {
                                                                       // Both axes must come from the local position: a
                                                                       // world y written here would shift a child whose
                                                                       // parent is away from the origin.
                                                                       t->SetLocalPosition({x, t->LocalPosition().y});
                                                                   },
                                                                   to, duration));
}

Tween TweenScheduler::LocalMoveY(GameObject& object, float to, double duration) {
    Transform* t = &object.GetTransform();
    return Transformed(object, std::make_shared<ValueTween<float>>([t] { return t->LocalPosition().y; },
                                                                   [t](float y) {
                                                                       t->SetLocalPosition({t->LocalPosition().x, y});
                                                                   },
                                                                   to, duration));
}

Tween TweenScheduler::Scale(GameObject& object, Vector2 to, double duration) {
    Transform* t = &object.GetTransform();
    return Transformed(object,
                       std::make_shared<ValueTween<Vector2>>([t] { return t->LocalScale(); },
                                                             [t](Vector2 s) { t->SetLocalScale(s); }, to, duration));
}

Tween TweenScheduler::Rotate(GameObject& object, float degrees, double duration) {
    // The angle is tweened as a plain float and not wrapped at 360: from a reading of 350 to 10,
    // half progress gives 180, so the object turns back 340 degrees instead of 20 forward.
    Transform* t = &object.GetTransform();
    return Transformed(object,
                       std::make_shared<ValueTween<float>>([t] { return t->Rotation(); },
                                                           [t](float r) { t->SetRotation(r); }, degrees, duration));
}

Tween TweenScheduler::LocalRotate(GameObject& object, float degrees, double duration) {
    Transform* t = &object.GetTransform();
    return Transformed(object, std::make_shared<ValueTween<float>>([t] { return t->LocalRotation(); },
                                                                   [t](float r) { t->SetLocalRotation(r); }, degrees,
                                                                   duration));
}

Tween TweenScheduler::PunchPosition(GameObject& object, Vector2 punch, double duration, int vibrato, float elasticity) {
    // The knock works on the local position, so an object whose parent moves meanwhile is still
    // carried along.
    Transform* t = &object.GetTransform();
    return Transformed(object, std::make_shared<PunchTween>([t] { return t->LocalPosition(); },
                                                            [t](Vector2 p) { t->SetLocalPosition(p); }, punch, duration,
                                                            vibrato, elasticity));
}

Tween TweenScheduler::PunchScale(GameObject& object, Vector2 punch, double duration, int vibrato, float elasticity) {
    Transform* t = &object.GetTransform();
    return Transformed(object, std::make_shared<PunchTween>([t] { return t->LocalScale(); },
                                                            [t](Vector2 s) { t->SetLocalScale(s); }, punch, duration,
                                                            vibrato, elasticity));
}

Tween TweenScheduler::Punch(std::function<Vector2()> getter, std::function<void(Vector2)> setter, Vector2 punch,
                            double duration, int vibrato, float elasticity) {
    return Add(
        std::make_shared<PunchTween>(std::move(getter), std::move(setter), punch, duration, vibrato, elasticity));
}

Sequence TweenScheduler::CreateSequence() {
    auto node = std::make_shared<SequenceTween>();
    // Does the work of Add, but hands back a Sequence. The node is listed like a plain tween, so
    // RunFrame advances it and the kill methods find it.
    std::weak_ptr<TweenNode> handle = node;
    _tweens.push_back(std::move(node));
    return Sequence(std::move(handle));
}

template <class Match> int TweenScheduler::KillWhere(Match match, bool complete) {
    // Killed nodes are only marked as ended, not erased, so the indexes hold through the loop. A
    // tween made by a completion callback is appended past `count` and is left running even if it
    // matches.
    int killed = 0;
    // Completion callbacks may make or kill tweens: walk the ones that exist now, by index.
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count && i < _tweens.size(); ++i) {
        // A copy, not a reference: a callback run by Kill may grow the vector, which moves its
        // elements, or clear it, which could destroy the node in the middle of its own call.
        std::shared_ptr<TweenNode> node = _tweens[i];
        // A tween put in a sequence stays listed until the next sweep. It is left to its sequence,
        // so for a fresh sequence of three tweens KillAll returns 1, not 4.
        if (node->IsDone() || node->IsNested() || !match(*node)) continue;
        node->Kill(complete);
        ++killed;
    }
    return killed;
}

int TweenScheduler::KillTarget(const void* target, bool complete) {
    // Tweens without a target hold null, so a null id would otherwise match all of them.
    if (!target) return 0;
    return KillWhere([target](const TweenNode& node) { return node.Target() == target; }, complete);
}

int TweenScheduler::KillOwner(const Component& owner, bool complete) {
    // Owners are compared by address, as seen through the Component base, which is also how the
    // node stores them.
    return KillWhere([&owner](const TweenNode& node) { return node.IsOwnedBy(&owner); }, complete);
}

int TweenScheduler::KillOwner(const GameObject& owner, bool complete) {
    return KillWhere([&owner](const TweenNode& node) { return node.IsOwnedBy(&owner); }, complete);
}

int TweenScheduler::KillAll(bool complete) {
    return KillWhere([](const TweenNode&) { return true; }, complete);
}

int TweenScheduler::ActiveCount() const {
    return static_cast<int>(std::count_if(_tweens.begin(), _tweens.end(), [](const auto& node) {
        // A node whose owner is gone turns to Killed only when it next tries to run, so the owners
        // are asked here as well.
        return !node->IsDone() && !node->IsNested() && node->OwnersAlive();
    }));
}

void TweenScheduler::RunFrame(const Time& time, bool someSceneSuspended) {
    // Tweens made during the phase wait for the next frame; a callback may also clear the list.
    const std::size_t count = _tweens.size();
    for (std::size_t i = 0; i < count && i < _tweens.size(); ++i) {
        // Holds the node through Advance, whose callbacks may clear the list or make it
        // reallocate.
        std::shared_ptr<TweenNode> node = _tweens[i];
        if (node->IsDone() || node->IsNested()) continue;
        // The cheap tests come first, and owners are asked only when some scene is suspended. A
        // tween that stands still here keeps its place in the list, with its elapsed time
        // untouched.
        if (someSceneSuspended && !node->IsUnscaled() && node->OwnerSuspended()) continue;
        node->Advance(node->IsUnscaled() ? time.UnscaledDeltaTime : time.DeltaTime);
    }
    // Erasing waits until the loop is over, as removing entries inside it would shift the indexes
    // and skip tweens. Nested nodes are dropped because their sequence owns them from now on.
    std::erase_if(_tweens, [](const auto& node) { return node->IsDone() || node->IsNested() || !node->OwnersAlive(); });
}

void TweenScheduler::RunPhase(FramePhase phase, Engine& engine) {
    if (phase == FramePhase::Tweens) RunFrame(engine.GetTime(), engine.SomeSceneSuspended());
}

// Kill is not called, so no end value is set. When a callback clears the list during RunFrame or
// KillWhere, their check against the current size ends the loop.
void TweenScheduler::Clear() { _tweens.clear(); }

} // namespace engine
