/*
 * Runs an attacker's cycle from cooldown to hit. PhysicsUpdate waits out the delay, has
 * GetValidTargets fill _currentTargets and starts DelayShot, which waits for half the attack clip,
 * searches again if the list has run short and then calls the kind's Attack. These steps share
 * _currentTargets, which holds weak references and also loses enemies as they die. Stats are read
 * through GetValue with the current bonus provider at each use, so a new bonus counts from the
 * next read. Initialize and SetSettings belong before OnStart, which registers the stats and sizes
 * the circle.
 */
#include "Game/Grid/BaseEnemyAttackBehaviour.h"

#include "Framework/Stats/UpgradeStatsSystem.h"
#include "Game/GameLayers.h"
#include "Game/Grid/Enemy.h"
#include "Game/Grid/EvolutionTag.h"
#include "Game/Grid/IEvolutionBonusProvider.h"
#include "Game/Grid/RangeDisplayer.h"
#include "Game/MainGameInteractionManager.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationSet.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsScene.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/schedule/Time.h"
#include "engine/schedule/Wait.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

BaseEnemyAttackBehaviour::ComplexStat::ComplexStat(double defaultValue, const UpgradeTag* upgrade,
                                                   const EvolutionTag* evolution)
    : Stat(defaultValue, upgrade), Tag(evolution) {}

BaseEnemyAttackBehaviour::ComplexStat::ComplexStat(const ComplexStat& other)
    : Stat(other.Stat.DefaultValue(), other.Stat.Tag()), Tag(other.Tag) {}

BaseEnemyAttackBehaviour::ComplexStat& BaseEnemyAttackBehaviour::ComplexStat::operator=(const ComplexStat& other) {
    // Without this check a self-assignment would destroy the stat and then read the default value
    // and tag from the destroyed object.
    if (this == &other) return *this;
    // The stat keeps its listeners by address, so it is rebuilt in place rather than replaced.
    std::destroy_at(&Stat);
    std::construct_at(&Stat, other.Stat.DefaultValue(), other.Stat.Tag());
    Tag = other.Tag;
    return *this;
}

// The bonus is worked out from the default value, not from the upgraded one, and then added. With
// a default of 10, an upgraded value of 12 and a provider that answers 5 for 10, the result is 17;
// without a provider or an evolution tag it is 12.
float BaseEnemyAttackBehaviour::ComplexStat::GetValue(IEvolutionBonusProvider* provider) const {
    const float defaultValue = static_cast<float>(Stat.DefaultValue());
    const float bonus = provider && Tag ? provider->GetBonus(*Tag, defaultValue) : 0.0f;
    // Only a tagged stat follows the permanent upgrades.
    const float base = Stat.Tag() ? static_cast<float>(Stat.Value()) : defaultValue;
    return bonus + base;
}

void BaseEnemyAttackBehaviour::Initialize(UpgradeStatsSystem& upgradeStatsSystem, RangeDisplayer& rangeDisplayer,
                                          MainGameInteractionManager& mainGameInteractionManager) {
    _upgradeStatsSystem = upgradeStatsSystem.GetWeakAs<UpgradeStatsSystem>();
    _rangeDisplayer = rangeDisplayer.GetWeakAs<RangeDisplayer>();
    _mainGameInteractionManager = mainGameInteractionManager.GetWeakAs<MainGameInteractionManager>();
}

// Each stat assignment rebuilds the stat in place, which would drop what a registration had
// attached to it, so this has to happen before OnStart registers them.
void BaseEnemyAttackBehaviour::SetSettings(const Settings& settings) {
    _targetPriority = settings.Priority;
    _targetEnemyType = settings.TargetEnemyType;
    _damage = settings.Damage;
    _attackSpeed = settings.AttackSpeed;
    _attackRange = settings.AttackRange;
    _critChance = settings.CritChance;
    _targetCount = settings.TargetCount;
    _attackDellay = settings.AttackDelay;
}

void BaseEnemyAttackBehaviour::SetAnimation(engine::ClipPlayer& animation) {
    _animation = animation.GetWeakAs<engine::ClipPlayer>();
}

void BaseEnemyAttackBehaviour::OnStart() {
    if (auto* collider = GetGameObject().GetComponent<engine::CircleCollider>())
        _rangeCollider = collider->GetWeakAs<engine::CircleCollider>();
    else
        engine::Log::ErrorF("The attacker on '{}' has no range circle; it searches around itself",
                            GetGameObject().Name());
    if (!_animation)
        if (auto* clips = GetGameObject().GetComponentInChildren<engine::ClipPlayer>(true))
            _animation = clips->GetWeakAs<engine::ClipPlayer>();
    // The provider has to be found before SetAttackRange, which adds its bonus to the radius, and
    // before the subscription below.
    FindBonusProvider();
    RegisterUpgradeableStats();
    SetAttackRange();
    IEvolutionBonusProvider* provider = BonusProvider();
    if (provider && _attackRange.Tag) {
        engine::Weak<BaseEnemyAttackBehaviour> self = GetWeakAs<BaseEnemyAttackBehaviour>();
        // The provider may outlive this attacker, so the callback holds a weak reference and does
        // nothing once the attacker is gone.
        provider->SubscribeToEvolution(*_attackRange.Tag, [self] {
            if (BaseEnemyAttackBehaviour* attacker = self.Get()) attacker->SetAttackRange();
        });
    }
}

// Walks from the attacker's own object up through its parents and stops at the first component
// that implements the interface, so the nearest provider wins. The interface pointer cannot tell
// whether its object still lives, so a weak reference to the same component is stored beside it.
void BaseEnemyAttackBehaviour::FindBonusProvider() {
    for (engine::GameObject* object = &GetGameObject(); object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (auto* provider = dynamic_cast<IEvolutionBonusProvider*>(component.get())) {
                _bonusProvider = provider;
                _bonusProviderLife = component->GetWeak();
                return;
            }
        }
    }
}

void BaseEnemyAttackBehaviour::RegisterUpgradeableStats() {
    UpgradeStatsSystem* system = _upgradeStatsSystem.Get();
    if (!system) {
        engine::Log::ErrorF("The attacker on '{}' was not given the upgrade stats; permanent upgrades miss it",
                            GetGameObject().Name());
        return;
    }
    // The system is long-lived and the attacker is not: each registration ends with the attacker,
    // so a purchase after the tower is gone never reaches a freed stat.
    for (ComplexStat* stat : {&_damage, &_attackSpeed, &_attackRange})
        system->RegisterStatScoped(stat->Stat).AddTo(*this);
}

void BaseEnemyAttackBehaviour::SetAttackRange() {
    if (engine::CircleCollider* collider = _rangeCollider.Get())
        collider->SetRadius(_attackRange.GetValue(BonusProvider()));
}

// The raw pointer is handed out only while the component behind it exists; callers take null to
// mean that no bonus applies.
IEvolutionBonusProvider* BaseEnemyAttackBehaviour::BonusProvider() const {
    return _bonusProviderLife ? _bonusProvider : nullptr;
}

// A period of 1 second at attack speed 2 gives 0.5 seconds between attacks.
float BaseEnemyAttackBehaviour::AttackDelay() const { return _attackDellay / _attackSpeed.GetValue(BonusProvider()); }

engine::Vector2 BaseEnemyAttackBehaviour::Position() const { return GetGameObject().GetTransform().Position(); }

void BaseEnemyAttackBehaviour::PhysicsUpdate() {
    if (_attackDisabled) return;
    const double now = GetTime().TimeSinceStart;
    // The cooldown runs from the start of the previous attack, not from its shot: with a delay of
    // 0.5, an attack begun at 10.0 allows the next from 10.5.
    if (now < _lastAttackTime + AttackDelay()) return;
    GetValidTargets();
    // The attack time is not stamped when nobody is in range, so the search repeats each physics
    // step and the first enemy to enter is attacked without a further wait.
    if (_currentTargets.empty()) return;
    OnBeforeAttack.Invoke();
    _lastAttackTime = now;
    StartRoutine(DelayShot());
}

void BaseEnemyAttackBehaviour::GetValidTargets() {
    // Clearing first means that a search without results leaves no targets of an earlier attack
    // behind.
    _currentTargets.clear();
    std::vector<Enemy*> candidates = GetEveryValidEnemyInRange();
    if (candidates.empty()) return;
    for (Enemy* enemy : GetTargetedEnemies(std::move(candidates), RoundedTargetCount())) {
        _currentTargets.push_back(enemy->GetWeakAs<Enemy>());
        // Bound to this component, so a death after the attacker is gone reaches nothing.
        enemy->OnDied.Add<&BaseEnemyAttackBehaviour::HandleTargetDied>(*this);
    }
}

std::vector<Enemy*> BaseEnemyAttackBehaviour::EnemiesInCircle(engine::Vector2 center, float radius) const {
    std::vector<Enemy*> enemies;
    engine::Scene* scene = GetScene();
    if (!scene) return enemies;
    for (engine::Collider* hit :
         scene->Physics().OverlapCircle(center, radius, engine::LayerBit(GameLayers::Enemies))) {
        // Only an Enemy on the collider's own object counts; a hit without one, or with a type
        // outside the mask, is dropped.
        Enemy* enemy = hit->GetGameObject().GetComponent<Enemy>();
        if (enemy && MaskTakes(_targetEnemyType, enemy->GetEnemyType())) enemies.push_back(enemy);
    }
    return enemies;
}

std::vector<Enemy*> BaseEnemyAttackBehaviour::GetEveryValidEnemyInRange() const {
    engine::Vector2 center = Position();
    // The collider gives only the offset. The radius comes from the stat, so the search also works
    // without a range circle.
    if (engine::CircleCollider* collider = _rangeCollider.Get()) center = center + collider->Offset();
    return EnemiesInCircle(center, _attackRange.GetValue(BonusProvider()));
}

int BaseEnemyAttackBehaviour::RoundedTargetCount() const {
    // The default rounding mode sends halves to the even neighbour: 0.5 -> 0, 1.5 and 2.5 -> 2.
    return static_cast<int>(std::nearbyint(_targetCount.GetValue(BonusProvider())));
}

// Sorts the candidates by one key and keeps the first `count`. For distances to the gate of 3, 8
// and 5 and a count of 2, ClosestToGate yields 3 and 5, ClosestToStart 8 and 5. A count of 0 or
// less yields no targets, and so does a priority outside the enum.
std::vector<Enemy*> BaseEnemyAttackBehaviour::GetTargetedEnemies(std::vector<Enemy*> candidates, int count) const {
    if (count <= 0) return {};
    const engine::Vector2 me = Position();
    std::function<float(Enemy*)> key;
    bool descending = false;
    switch (_targetPriority) {
    case TargetPriority::ClosestToStart:
        // The start is not measured: the enemy with the longest way left to the gate is taken as
        // the closest to the start, hence the descending order.
        key = [](Enemy* enemy) { return enemy->DistanceToGate(); };
        descending = true;
        break;
    case TargetPriority::ClosestToGate: key = [](Enemy* enemy) { return enemy->DistanceToGate(); }; break;
    case TargetPriority::ClosestToMe:
        key = [me](Enemy* enemy) { return engine::Vector2::Distance(me, enemy->GetTransform().Position()); };
        break;
    case TargetPriority::LowestMaxHealth: key = [](Enemy* enemy) { return enemy->MaxHealth(); }; break;
    case TargetPriority::HighestMaxHealth:
        key = [](Enemy* enemy) { return enemy->MaxHealth(); };
        descending = true;
        break;
    default: return {};
    }
    // Stable, so equal keys keep the physics query's order either way round.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](Enemy* a, Enemy* b) { return descending ? key(a) > key(b) : key(a) < key(b); });
    if (static_cast<int>(candidates.size()) > count) candidates.resize(count);
    return candidates;
}

std::optional<float> BaseEnemyAttackBehaviour::ShotDelay() {
    engine::ClipPlayer* animation = _animation.Get();
    const engine::AnimationSet* set = animation ? animation->GetAnimationSet() : nullptr;
    const engine::AnimationClipData* clip = set ? set->FindClip(_attackAnimationName) : nullptr;
    // A clip of 0.8 seconds releases the shot after 0.4.
    if (clip) return clip->Duration / 2;
    if (!_reportedMissingClip)
        engine::Log::ErrorF("The attacker on '{}' has no '{}' clip to time its shot; it fires nothing",
                            GetGameObject().Name(), _attackAnimationName);
    // The flag limits the error to one per attacker, since a missing clip is met again at every
    // attack.
    _reportedMissingClip = true;
    return std::nullopt;
}

// The wait lets targets die or vanish, so the list is checked again before the shot. Without a
// clip the routine ends before the wait, and the cooldown stamped by PhysicsUpdate keeps running.
engine::Routine BaseEnemyAttackBehaviour::DelayShot() {
    AttackAnimationStarted.Invoke();
    const std::optional<float> delay = ShotDelay();
    if (!delay) co_return;
    co_await engine::Wait::Seconds(*delay);
    // A shortfall replaces the whole list instead of topping it up: with a count of 3 and 2
    // targets left, a new search picks up to 3 afresh, from the enemies in range now.
    if (static_cast<int>(CurrentTargets().size()) < RoundedTargetCount()) GetValidTargets();
    // This is a separate list, so a death during OnAttack that removes an entry from
    // _currentTargets does not change what the listeners are iterating.
    const std::vector<Enemy*> targets = CurrentTargets();
    if (targets.empty()) {
        // Open the cooldown, so the next physics step searches again.
        _lastAttackTime = GetTime().TimeSinceStart - AttackDelay();
        co_return;
    }
    OnAttack.Invoke(targets);
    AttackStarted.Invoke();
    Attack();
}

std::vector<Enemy*> BaseEnemyAttackBehaviour::CurrentTargets() const {
    std::vector<Enemy*> targets;
    for (const engine::Weak<Enemy>& target : _currentTargets)
        if (Enemy* enemy = target.Get()) targets.push_back(enemy);
    return targets;
}

// Removes an enemy at its death, when its object may still exist and its weak reference would
// still resolve. An enemy that is no longer listed is ignored.
void BaseEnemyAttackBehaviour::HandleTargetDied(Enemy& enemy) {
    auto found = std::find_if(_currentTargets.begin(), _currentTargets.end(),
                              [&enemy](const engine::Weak<Enemy>& target) { return target.Get() == &enemy; });
    if (found != _currentTargets.end()) _currentTargets.erase(found);
}

// A chance of 0 or less, or of 1 or more, is settled without drawing a random number. In between,
// a chance of 0.25 is a hit when the draw is below 0.25.
bool BaseEnemyAttackBehaviour::DoCritDamage() {
    const float chance = _critChance.GetValue(BonusProvider());
    if (chance <= 0) return false;
    if (chance >= 1) return true;
    return EngineRef().GetRandom().Value() < chance;
}

void BaseEnemyAttackBehaviour::OnDestroy() {
    // Both references are weak because the displayer or the circle may be gone before the
    // attacker; then there is nothing to hide.
    RangeDisplayer* displayer = _rangeDisplayer.Get();
    engine::CircleCollider* collider = _rangeCollider.Get();
    if (displayer && collider) displayer->TryToHide(*collider);
}
