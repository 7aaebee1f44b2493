#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

#include <cstdint>
#include <vector>

namespace engine {
class ClipPlayer;
}
class BaseEnemyAttackBehaviour;

/// Plays the tower's "Shoot" clip when its attacker starts an attack and returns to "Idle" when
/// that clip completes. Sits on the attacker's object.
class TowerAnimation : public engine::Component {
public:
    static constexpr const char* ShootClip = "Shoot";
    static constexpr const char* IdleClip = "Idle";

    /// Template data: the tower's clip player.
    void SetAnimation(engine::ClipPlayer* animation);

protected:
    /// Finds the attacker on its own object and follows its attacks.
    void OnStart() override;
    /// Detaches its completion handlers from a clip player that may outlive it.
    void OnDestroy() override;

private:
    void HandleBeforeAttack();
    void HandleClipCompleted();
    void DetachCompletionHandlers();

    engine::Weak<engine::ClipPlayer> _animation;
    engine::Weak<BaseEnemyAttackBehaviour> _attackBehaviour;
    /// One per attack started since the last completion; the first completion detaches them all.
    std::vector<std::uint64_t> _completionHandlers;
};
