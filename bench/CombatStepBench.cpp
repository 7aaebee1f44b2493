/*
 * Measures one 0.02 s engine frame of a crowded fight between 30 towers and 100 walkers. The scene
 * is built once per run, outside the timed loop: a bare board with the services the attackers are
 * initialised with, then the walkers, then the towers. Each tower gets its components and settings
 * first, then its kind's own settings, and is initialised last. The timed loop goes on from the
 * warmed-up scene, so the state of the fight carries over from one iteration to the next.
 */
#include "Framework/Stats/UpgradeStatsSystem.h"
#include "Game/GameLayers.h"
#include "Game/Grid/BallistaArrowAttackerBehaviour.h"
#include "Game/Grid/DartSprayerAttackerBehaviour.h"
#include "Game/Grid/Enemy.h"
#include "Game/Grid/RangeDisplayer.h"
#include "Game/Grid/TeddyLauncherAttackerBehaviour.h"
#include "Game/Grid/WaveController.h"
#include "Game/InventorySystem.h"
#include "Game/MainGameInteractionManager.h"
#include "RegisterGame.h"
#include "Scenes/EnemyTemplates.h"
#include "Scenes/ProjectileTemplates.h"
#include "engine/Engine.h"
#include "engine/animation/AnimationSet.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/physics/CircleCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/AssetCache.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

namespace {

using ComplexStat = BaseEnemyAttackBehaviour::ComplexStat;

constexpr int Columns = 7;
constexpr int Rows = 10;

/// Up and down every column of the board's upper rows, lap after lap, never reaching its end.
std::vector<engine::Vector2> LongWalk() {
    std::vector<engine::Vector2> points;
    // 40 laps of 7 columns with two points each give 560 points.
    for (int lap = 0; lap < 40; ++lap)
        for (int column = 0; column < Columns; ++column) {
            // Column centres lie around x = 0: column 0 gives -3 and column 6 gives 3.
            const float x = column + 0.5f - Columns / 2.0f;
            // Counts columns across laps, not within one, so the direction keeps alternating. As 7
            // is odd, column 0 goes up on lap 0 and down on lap 1. Each stroke therefore starts at
            // the height where the last one ended, 2.25 or 10.25, and the move between columns is
            // level.
            const bool up = (lap * Columns + column) % 2 == 0;
            points.push_back({x, up ? 2.25f : Rows + 0.25f});
            points.push_back({x, up ? Rows + 0.25f : 2.25f});
        }
    return points;
}

BaseEnemyAttackBehaviour::Settings TowerSettings(float attackSpeed, float targets) {
    BaseEnemyAttackBehaviour::Settings settings;
    settings.TargetEnemyType = EnemyType::Ground | EnemyType::Air;
    settings.Damage = ComplexStat(1);
    settings.AttackSpeed = ComplexStat(attackSpeed);
    settings.AttackRange = ComplexStat(2.5);
    settings.CritChance = ComplexStat(0.1);
    settings.TargetCount = ComplexStat(targets);
    return settings;
}

/// A fixture tower: an object on the board with the kind's attacker, its range circle and the
/// clip player of its "Shoot" clip, and no BaseTower (every bonus is 0).
template <class Attacker>
Attacker& PlaceTower(engine::Engine& engine, engine::GameObject& board, engine::Vector2 at,
                     const engine::AnimationSet& clips, const BaseEnemyAttackBehaviour::Settings& settings,
                     const char* projectile) {
    engine::GameObject& object = board.AddChild("Tower");
    object.SetLayer(GameLayers::Ranges);
    object.GetTransform().SetPosition(at);
    // As the towers have it: a trigger kept out of the broad phase, read for its centre and radius.
    auto& rangeCircle = object.AddComponent<engine::CircleCollider>();
    rangeCircle.SetTrigger(true);
    rangeCircle.SetEnabled(false);
    object.AddComponent<engine::ClipPlayer>().SetAnimationSet(&clips);
    auto& attacker = object.AddComponent<Attacker>();
    attacker.SetSettings(settings);
    EnemyRangeAttackerBehaviour::ProjectileSettings projectileSettings;
    projectileSettings.Prefab = projectile;
    projectileSettings.Speed = 10;
    attacker.SetProjectile(object, projectileSettings);
    (void)engine;
    return attacker;
}

/// One physics step of 30 towers (ten of each kind) shooting at 100 walkers that never die, with
/// their searches, sorts, shots, projectiles in flight and teddy blasts. The argument is the
/// attack speed: 1 is a tower's pace, 4 a tower upgraded far.
void CombatStepWithThirtyTowersAndAHundredWalkers(benchmark::State& state) {
    engine::Engine engine;
    engine.Assets().SetRoot(NIGHTGATE_SOURCE_ASSETS);
    RegisterGame(engine);
    engine.Scenes().Register("Bench", [](engine::Scene& scene) { scene.CreateRoot("board"); });
    engine::Scene* scene = engine.Scenes().LoadScene("Bench");
    // The scene's loader makes a single root, so index 0 is the board.
    engine::GameObject& board = *scene->RootObjects()[0];
    auto& services = board.AddChild("services");
    auto& stats = services.AddComponent<UpgradeStatsSystem>();
    auto& range = services.AddComponent<RangeDisplayer>();
    auto& interaction = services.AddComponent<MainGameInteractionManager>();

    InventorySystem inventory;
    // Built directly and not through the scene; it is here because each walker's Initializer takes
    // a wave controller.
    engine::GameObject wavesObject("waves");
    auto& waves = wavesObject.AddComponent<WaveController>();
    const std::vector<engine::Vector2> walk = LongWalk();
    for (int i = 0; i < 100; ++i) {
        engine::GameObject* object = engine.Instantiate(WalkerTemplatePath, &board);
        auto* enemy = object->GetComponent<Enemy>();
        enemy->Initializer(inventory, waves);
        // Against towers with a base damage of 1, the 1e12 keeps the crowd at full size, so late
        // iterations face as many targets as early ones.
        enemy->SetStats({EnemyType::Ground, 1e12f, 1, 1, 10});
        // Walker i skips the first i points; the remainder by 280 would matter only from walker
        // 280 on. The last walker skips 99 of the 560 points and keeps 461. A lap visits 14
        // places, the two ends of seven columns, so the 100 paths begin at just those 14, with
        // seven or eight walkers to each.
        std::vector<engine::Vector2> path(walk.begin() + (i % static_cast<int>(walk.size() / 2)), walk.end());
        enemy->Setup(path);
    }

    engine::AnimationSet clips;
    clips.Clips.push_back({"Shoot", 0.4f});
    const float speed = static_cast<float>(state.range(0));
    std::vector<BaseEnemyAttackBehaviour*> attackers;
    std::int64_t shots = 0;
    for (int i = 0; i < 30; ++i) {
        // Six towers to a row, in five rows, by whole-number division. x runs from -2.5 to 2.5,
        // halfway between column centres, and y from 2.75 to 8.75. With a range of 2.5, every
        // tower has walked columns on both sides within reach.
        const engine::Vector2 at{(i % 6) - 2.5f, 2.75f + 1.5f * (i / 6)};
        BaseEnemyAttackBehaviour* attacker = nullptr;
        // As a row holds six towers, the remainder by 3 gives each kind the same two places in
        // every row.
        switch (i % 3) {
        case 0: {
            auto& ballista = PlaceTower<BallistaArrowAttackerBehaviour>(
                engine, board, at, clips, TowerSettings(speed, 1), BallistaArrowTemplatePath);
            ballista.SetFactors(ComplexStat(1.5), ComplexStat(0.5));
            attacker = &ballista;
            break;
        }
        case 1: {
            auto& sprayer = PlaceTower<DartSprayerAttackerBehaviour>(engine, board, at, clips, TowerSettings(speed, 2),
                                                                     DartTemplatePath);
            sprayer.SetDartSettings(ComplexStat(0), ComplexStat(1));
            attacker = &sprayer;
            break;
        }
        default: {
            // The launcher fires at half the pace of the other kinds: an argument of 4 gives it 2.
            auto& launcher = PlaceTower<TeddyLauncherAttackerBehaviour>(
                engine, board, at, clips, TowerSettings(speed / 2, 1), TeddyBombTemplatePath);
            TeddyLauncherAttackerBehaviour::ExplosionSettings explosions;
            explosions.Prefab = TeddyBlastTemplatePath;
            explosions.DelayBetweenExplosions = 0.5f;
            explosions.AOERange = ComplexStat(1);
            explosions.Count = ComplexStat(2);
            explosions.IgniteDamagePercent = ComplexStat(0.25);
            launcher.SetExplosions(explosions);
            attacker = &launcher;
            break;
        }
        }
        attacker->Initialize(stats, range, interaction);
        // Adds one per attack event, however many enemies the event lists, so a sprayer with two
        // targets still counts once.
        attacker->OnAttack.Subscribe(*attacker, [&shots](const std::vector<Enemy*>&) { ++shots; });
        attackers.push_back(attacker);
    }
    // Into the steady state: every cooldown has come round and projectiles are in the air.
    for (int i = 0; i < 150; ++i) engine.Frame(0.02);
    for (auto _ : state) engine.Frame(0.02); // one physics step a frame
    state.counters["steps"] = static_cast<double>(engine.PhysicsStepCount());
    state.counters["attackers"] = static_cast<double>(attackers.size());
    // A total, not a rate: the handlers were subscribed before the warm-up, so its 150 frames are
    // counted too.
    state.counters["shots"] = static_cast<double>(shots);
}

} // namespace

BENCHMARK(CombatStepWithThirtyTowersAndAHundredWalkers)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);
