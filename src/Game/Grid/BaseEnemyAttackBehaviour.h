#pragma once

#include "Framework/Stats/UpgradeableStat.h"
#include "Game/Grid/EnemyType.h"

#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

#include <string>
#include <vector>

namespace engine {
class CircleCollider;
class ClipPlayer;
} // namespace engine

class Enemy;
class EvolutionTag;
class IEvolutionBonusProvider;
class MainGameInteractionManager;
class RangeDisplayer;
class UpgradeStatsSystem;

/// The attack cycle every attacker shares, on a tower or a hero: a cooldown on the game clock
/// checked every physics step, a circle search for enemies the mask allows, targets chosen by a
/// priority rule, the shot released at half of the attack animation, and stats read as the tower's
/// evolution bonus plus the permanently upgraded value. What a shot does is the kind's Attack.
class BaseEnemyAttackBehaviour : public engine::Component {
public:
    /// An attacker's stat: its upgradeable value plus, with a tag, the tower's evolution bonus.
    struct ComplexStat {
        UpgradeableStat Stat;
        /// Absent: no evolution bonus applies.
        const EvolutionTag* Tag = nullptr;

        /// The provider's bonus for the tag (none: 0) plus the stat's value.
        float GetValue(IEvolutionBonusProvider* provider) const;
    };

    enum class TargetPriority : std::int32_t {
        ClosestToStart = 0,
        ClosestToGate = 1,
        ClosestToMe = 2,
        LowestMaxHealth = 3,
        HighestMaxHealth = 4,
    };

    /// Raised when a shot is released, with its targets.
    engine::Event<const std::vector<Enemy*>&> OnAttack;
    /// Raised when an attack starts (the tower's animation listens).
    engine::Event<> OnBeforeAttack;

    /// Inject-marked.
    void Initialize(UpgradeStatsSystem& upgradeStatsSystem, RangeDisplayer& rangeDisplayer,
                    MainGameInteractionManager& mainGameInteractionManager);

    /// The circle on the attacker's own object whose offset places the search and whose radius
    /// follows the range; null before the attacker's start-up or when its object has none.
    engine::CircleCollider* RangeCollider() const { return _rangeCollider.Get(); }
    const ComplexStat& AttackRange() const { return _attackRange; }
    bool AttackDisabled() const { return _attackDisabled; }
    void SetAttackDisabled(bool disabled) { _attackDisabled = disabled; }

protected:
    /// Performs the hit on CurrentTargets().
    virtual void Attack() = 0;

    // Set by the attacker's template (the kind's builder fills these from its data asset).
    TargetPriority _targetPriority = TargetPriority::ClosestToGate;
    EnemyType _targetEnemyType = EnemyType::Ground;
    ComplexStat _damage;
    ComplexStat _attackSpeed;
    ComplexStat _attackRange;
    ComplexStat _critChance;
    ComplexStat _targetCount;
    engine::Weak<engine::ClipPlayer> _animation;
    std::string _attackAnimationName = "Shoot";
    float _attackDellay = 1;

    engine::Weak<engine::CircleCollider> _rangeCollider;
    bool _attackDisabled = false;
};
