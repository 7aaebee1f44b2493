/*
 * Drives a clip player from two events: an attack starts the shoot clip and attaches a completion
 * handler, and the completion detaches it and starts the idle clip. The ids in _completionHandlers
 * connect the two steps and let OnDestroy undo whatever is still attached.
 */
#include "Game/Grid/TowerAnimation.h"

#include "Game/Grid/BaseEnemyAttackBehaviour.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

#include <string>

void TowerAnimation::SetAnimation(engine::ClipPlayer* animation) {
    _animation = animation ? animation->GetWeakAs<engine::ClipPlayer>() : engine::Weak<engine::ClipPlayer>();
}

void TowerAnimation::OnStart() {
    auto* attacker = GetGameObject().GetComponent<BaseEnemyAttackBehaviour>();
    if (!attacker) {
        engine::Log::ErrorF("The tower animation on {0} has no attacker beside it and never shoots",
                            GetGameObject().Name());
        return;
    }
    _attackBehaviour = attacker->GetWeakAs<BaseEnemyAttackBehaviour>();
    attacker->OnBeforeAttack.Subscribe(*this, [this] { HandleBeforeAttack(); });
}

void TowerAnimation::HandleBeforeAttack() {
    engine::ClipPlayer* animation = _animation.Get();
    // Without a player no handler is added, so the list holds only ids that a player gave out.
    if (!animation) return;
    animation->Play(ShootClip);
    _completionHandlers.push_back(
        animation->OnClipCompleted.Add([this](const std::string&) { HandleClipCompleted(); }));
}

void TowerAnimation::HandleClipCompleted() {
    // Every handler attached by attacks that overlapped one shot detaches on this completion.
    DetachCompletionHandlers();
    // Idle starts after the handlers are gone. They ignore which clip completed, so one still
    // attached would take the end of Idle for the end of a shot.
    if (engine::ClipPlayer* animation = _animation.Get()) animation->Play(IdleClip);
}

// The handlers capture a plain this pointer; one left attached would call into a destroyed
// component.
void TowerAnimation::OnDestroy() { DetachCompletionHandlers(); }

void TowerAnimation::DetachCompletionHandlers() {
    if (engine::ClipPlayer* animation = _animation.Get())
        for (std::uint64_t handler : _completionHandlers) animation->OnClipCompleted.Remove(handler);
    // Cleared even when the player is gone, since its ids mean nothing without it.
    _completionHandlers.clear();
}
