#pragma once

#include "Framework/Stats/UpgradeableStat.h"
#include "Game/Grid/EnemyType.h"

#include "engine/events/Event.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

#include <optional>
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
struct UpgradeTag;

/// The attack cycle every attacker shares, on a tower or a hero: a cooldown on the game clock
/// checked every physics step, a circle search for enemies the mask allows, targets chosen by a
/// priority rule, the shot released at half of the attack animation, and stats read as the tower's
/// evolution bonus plus the permanently upgraded value. What a shot does is the kind's Attack.
class BaseEnemyAttackBehaviour : public engine::Component {
public:
    /// An attacker's stat: its upgradeable value plus, with a tag, the tower's evolution bonus.
    struct ComplexStat {
        ComplexStat() = default;
        explicit ComplexStat(double defaultValue, const UpgradeTag* upgrade = nullptr,
                             const EvolutionTag* evolution = nullptr);
        /// Copies the default value and both tags, not the upgraded value or its listeners: a
        /// template's stat is copied into an attacker before the attacker registers it.
        ComplexStat(const ComplexStat& other);
        ComplexStat& operator=(const ComplexStat& other);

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

    /// What every attacker's template sets; the kinds add their own on top.
    struct Settings {
        TargetPriority Priority = TargetPriority::ClosestToGate;
        EnemyType TargetEnemyType = EnemyType::Ground;
        ComplexStat Damage;
        ComplexStat AttackSpeed{1};
        ComplexStat AttackRange{1};
        ComplexStat CritChance;
        ComplexStat TargetCount{1};
        /// Seconds of one attack at attack speed 1.
        float AttackDelay = 1;
    };

    /// Raised when a shot is released, with its targets.
    engine::Event<const std::vector<Enemy*>&> OnAttack;
    /// Raised when an attack starts (the tower's animation listens).
    engine::Event<> OnBeforeAttack;
    /// Raised when an attack's wait for its shot begins.
    engine::Event<> AttackAnimationStarted;
    /// Raised just before the shot's Attack runs.
    engine::Event<> AttackStarted;

    /// Inject-marked.
    void Initialize(UpgradeStatsSystem& upgradeStatsSystem, RangeDisplayer& rangeDisplayer,
                    MainGameInteractionManager& mainGameInteractionManager);

    /// The template's values; set before the attacker's start-up.
    void SetSettings(const Settings& settings);
    /// The clip player whose attack clip times the shot; unset, the first one on the attacker's
    /// object or below it is taken at start-up.
    void SetAnimation(engine::ClipPlayer& animation);
    /// The clip of that player whose half times the shot; "Shoot" unless set.
    void SetAttackAnimationName(std::string name) { _attackAnimationName = std::move(name); }

    /// The circle on the attacker's own object whose offset places the search and whose radius
    /// follows the range; null before the attacker's start-up or when its object has none.
    engine::CircleCollider* RangeCollider() const { return _rangeCollider.Get(); }
    const ComplexStat& AttackRange() const { return _attackRange; }
    bool AttackDisabled() const { return _attackDisabled; }
    void SetAttackDisabled(bool disabled) { _attackDisabled = disabled; }

protected:
    /// Finds the range circle and the bonus provider, registers the upgradeable stats and sizes the
    /// circle. A kind that overrides it runs this first.
    void OnStart() override;
    /// The attack cycle.
    void PhysicsUpdate() override;
    /// Hides the range display when it shows this attacker.
    void OnDestroy() override;

    /// Performs the hit on CurrentTargets().
    virtual void Attack() = 0;

    /// One critical-hit roll.
    bool DoCritDamage();
    /// Seconds between attacks: the base period over the attack speed.
    float AttackDelay() const;
    /// The tower's bonuses, or null (a hero, or a tower already gone).
    IEvolutionBonusProvider* BonusProvider() const;
    /// The targets of the attack under way that still exist, in list order.
    std::vector<Enemy*> CurrentTargets() const;
    /// Where the attacker stands in the plane.
    engine::Vector2 Position() const;
    /// Every enemy inside the circle around `center` that the mask lets through, in the physics
    /// query's order.
    std::vector<Enemy*> EnemiesInCircle(engine::Vector2 center, float radius) const;

    // Set by the attacker's template (the kind's builder fills these from its data asset).
    TargetPriority _targetPriority = TargetPriority::ClosestToGate;
    EnemyType _targetEnemyType = EnemyType::Ground;
    ComplexStat _damage;
    ComplexStat _attackSpeed{1};
    ComplexStat _attackRange{1};
    ComplexStat _critChance;
    ComplexStat _targetCount{1};
    engine::Weak<engine::ClipPlayer> _animation;
    std::string _attackAnimationName = "Shoot";
    float _attackDellay = 1;

    engine::Weak<engine::CircleCollider> _rangeCollider;
    bool _attackDisabled = false;

private:
    void FindBonusProvider();
    void RegisterUpgradeableStats();
    void SetAttackRange();
    void GetValidTargets();
    std::vector<Enemy*> GetEveryValidEnemyInRange() const;
    std::vector<Enemy*> GetTargetedEnemies(std::vector<Enemy*> candidates, int count) const;
    /// The target count's value rounded to the nearest whole number, halves to even.
    int RoundedTargetCount() const;
    engine::Routine DelayShot();
    /// Seconds of game time from the start of an attack to its shot; none, with an error, when
    /// the attack clip cannot be found.
    std::optional<float> ShotDelay();
    void HandleTargetDied(Enemy& enemy);

    /// The provider's interface and the component it is, whose life tells whether it still exists.
    IEvolutionBonusProvider* _bonusProvider = nullptr;
    engine::Weak<engine::Component> _bonusProviderLife;
    engine::Weak<UpgradeStatsSystem> _upgradeStatsSystem;
    engine::Weak<RangeDisplayer> _rangeDisplayer;
    engine::Weak<MainGameInteractionManager> _mainGameInteractionManager;
    double _lastAttackTime = 0;
    std::vector<engine::Weak<Enemy>> _currentTargets;
    bool _reportedMissingClip = false;
};
