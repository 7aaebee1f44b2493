#pragma once

#include "EnemyTestBed.h"

#include "Framework/Stats/UpgradeStatsSystem.h"
#include "Game/Grid/BaseEnemyAttackBehaviour.h"
#include "Game/Grid/EvolutionTag.h"
#include "Game/Grid/IEvolutionBonusProvider.h"
#include "Game/Grid/RangeDisplayer.h"
#include "Game/MainGameInteractionManager.h"
#include "engine/animation/AnimationSet.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/CircleCollider.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

/// A tower as far as attackers see one: bonuses by tag name, and the evolution callbacks by tag.
class FixtureTower : public engine::Component, public IEvolutionBonusProvider {
public:
    std::map<std::string, float> Bonuses;
    std::map<const EvolutionTag*, std::function<void()>> Callbacks;

    float GetBonus(const EvolutionTag& tag, float /*defaultValue*/) override {
        auto found = Bonuses.find(tag.Name());
        return found == Bonuses.end() ? 0.0f : found->second;
    }
    void RegisterEvolution(TowerEvolution& /*towerEvolution*/) override {}
    void SubscribeToEvolution(const EvolutionTag& tag, std::function<void()> onEvolution) override {
        Callbacks[&tag] = std::move(onEvolution);
    }
    /// What an arriving evolution of `tag` does to its subscriber.
    void Evolve(const EvolutionTag& tag) {
        if (auto found = Callbacks.find(&tag); found != Callbacks.end()) found->second();
    }
};

/// The enemies' match scene plus what an attacker needs around it: the stat registry, a range
/// display and the interaction manager, and fixture attackers on tower objects at the origin whose
/// "Shoot" clip lasts `shootDuration`.
class AttackTestBed : public EnemyTestBed {
protected:
    static constexpr float ShootDuration = 0.4f;
    /// Where the fixtures' positions count from: well away from the gate, whose touch kills.
    static constexpr engine::Vector2 Origin{0, 5};

    AttackTestBed() : EnemyTestBed(8, 8) {}

    void SetUp() override {
        EnemyTestBed::SetUp();
        clips.Clips.push_back({"Shoot", ShootDuration});
        clips.Clips.push_back({"Idle", 1});
        noShoot.Clips.push_back({"Idle", 1});
        engine::GameObject& services = engine.CreateObject("services");
        statsSystem = &services.AddComponent<UpgradeStatsSystem>();
        rangeDisplayer = &services.AddComponent<RangeDisplayer>();
        interaction = &services.AddComponent<MainGameInteractionManager>();
        engine.Templates().Register("Test/Projectile", [](engine::GameObject&) {});
        stats.MoveSpeed = 0;
    }

    /// Settings with every stat untagged: damage 10, one attack a second, range 3, no crits, one target.
    static BaseEnemyAttackBehaviour::Settings Plain(EnemyType mask = EnemyType::Ground | EnemyType::Air) {
        BaseEnemyAttackBehaviour::Settings settings;
        settings.Priority = BaseEnemyAttackBehaviour::TargetPriority::ClosestToGate;
        settings.TargetEnemyType = mask;
        settings.Damage = BaseEnemyAttackBehaviour::ComplexStat(10);
        settings.AttackSpeed = BaseEnemyAttackBehaviour::ComplexStat(1);
        settings.AttackRange = BaseEnemyAttackBehaviour::ComplexStat(3);
        settings.CritChance = BaseEnemyAttackBehaviour::ComplexStat(0);
        settings.TargetCount = BaseEnemyAttackBehaviour::ComplexStat(1);
        return settings;
    }

    /// A tower object at `at` (with a FixtureTower when `withTower`) whose child carries the
    /// attacker `T` with its range circle and a clip player of `set`, injected as a spawner would.
    template <class T>
    T& PlaceAttacker(const BaseEnemyAttackBehaviour::Settings& settings, engine::Vector2 at = {0, 0},
                     bool withTower = true, const engine::AnimationSet* set = nullptr,
                     const std::function<void(T&)>& configure = {}) {
        T* attacker = nullptr;
        engine::GameObject& root = engine.Instantiate(
            [&](engine::GameObject& towerObject) {
                if (withTower) tower = &towerObject.AddComponent<FixtureTower>();
                engine::GameObject& child = towerObject.AddChild("Attacker");
                child.SetLayer(GameLayers::Ranges);
                child.AddComponent<engine::CircleCollider>().SetTrigger(true);
                child.AddComponent<engine::ClipPlayer>().SetAnimationSet(set ? set : &clips);
                attacker = &child.AddComponent<T>();
                attacker->SetSettings(settings);
                if (configure) configure(*attacker);
            },
            nullptr, "Tower");
        root.GetTransform().SetPosition(Origin + at);
        attacker->Initialize(*statsSystem, *rangeDisplayer, *interaction);
        return *attacker;
    }

    /// An enemy of `type` standing at `at`, `distanceToGate` from the end of its path.
    Enemy& Place(engine::Vector2 at, EnemyType type = EnemyType::Ground, float distanceToGate = 5,
                 float maxHealth = 100) {
        stats.Type = type;
        stats.MaxHealth = maxHealth;
        Enemy& enemy = MakeEnemy();
        const engine::Vector2 world = Origin + at;
        enemy.Setup({world, world + engine::Vector2{distanceToGate, 0}});
        enemy.GetGameObject().GetTransform().SetPosition(world);
        return enemy;
    }

    /// Frames until `done` holds or `seconds` have passed; whether it held.
    bool RunUntil(const std::function<bool()>& done, double seconds = 5) {
        for (double t = 0; t < seconds; t += Step) {
            if (done()) return true;
            Frame();
        }
        return done();
    }

    engine::AnimationSet clips;
    engine::AnimationSet noShoot;
    UpgradeStatsSystem* statsSystem = nullptr;
    RangeDisplayer* rangeDisplayer = nullptr;
    MainGameInteractionManager* interaction = nullptr;
    FixtureTower* tower = nullptr;
};

/// The common cycle with a hit that only records what it was given.
class RecordingAttacker : public BaseEnemyAttackBehaviour {
public:
    std::vector<std::vector<Enemy*>> Attacks;
    using BaseEnemyAttackBehaviour::AttackDelay;
    using BaseEnemyAttackBehaviour::DoCritDamage;

protected:
    void Attack() override { Attacks.push_back(CurrentTargets()); }
};
