/*
 * Runs the attacker behaviours against placed enemies frame by frame and checks the damage, timing
 * and projectile pooling that come out. An attacker test takes its settings from Plain, places the
 * attacker and then the enemies around the shared origin, and lets frames pass until health drops
 * or an attack fires. Crit chances set here are 0 or 1, so the expected damage is exact. Attackers
 * are configured inside the instantiation callback, before Initialize hands them the shared
 * services. The last suite builds its attackers through the Add functions and the engine's asset
 * cache instead, and also watches the log.
 */
#include "AttackTestBed.h"

#include "Game/Grid/AttackerStats.h"
#include "Game/Grid/BallistaArrowAttackerBehaviour.h"
#include "Game/Grid/DartSprayerAttackerBehaviour.h"
#include "Game/Grid/EnemyMeleeAttackerBehaviour.h"
#include "Game/Grid/TeddyLauncherAttackerBehaviour.h"
#include "Game/Grid/TeddyLauncherExplosion.h"
#include "Game/ProjectileLookAt.h"
#include "Scenes/AttackerParts.h"
#include "Scenes/ProjectileTemplates.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace {

using ComplexStat = BaseEnemyAttackBehaviour::ComplexStat;
// Serves two roles: as a target mask it admits either kind, and as an enemy's type it sets both
// bits at once.
constexpr EnemyType Both = EnemyType::Ground | EnemyType::Air;

// Adds a default projectile and a damage probe to the test bed; the parameterised suites below
// derive from it to share both.
class AttackerKindsTest : public AttackTestBed {
protected:
    /// A projectile that lands on its aim point, fast enough to arrive within a frame or two.
    static EnemyRangeAttackerBehaviour::ProjectileSettings Projectile(float speed = 100) {
        EnemyRangeAttackerBehaviour::ProjectileSettings projectile;
        projectile.Prefab = "Test/Projectile";
        projectile.Speed = speed;
        // The curve runs from 0 to 0, so the arc adds no height to the flight.
        projectile.Arc = engine::AnimationCurve::Linear(0, 0, 1, 0);
        return projectile;
    }
    // Places an attacker at the origin with a tower, launching from its own object. `extra` runs
    // after the default projectile is set, so it can replace it, and before Initialize.
    template <class T>
    T& PlaceRanged(const BaseEnemyAttackBehaviour::Settings& settings, const std::function<void(T&)>& extra) {
        return PlaceAttacker<T>(settings, {0, 0}, true, nullptr, [&](T& attacker) {
            attacker.SetProjectile(attacker.GetGameObject(), Projectile());
            extra(attacker);
        });
    }
    /// Damage the enemy took by the time the first shot has landed.
    float FirstHit(Enemy& enemy, double seconds = 2) {
        // A timeout is not a failure here: the result is then 0, which tests use to show that
        // nothing was hit. The difference is taken from full health, so a second call on the same
        // enemy includes earlier damage.
        RunUntil([&] { return enemy.CurrentHealth() < enemy.MaxHealth(); }, seconds);
        return enemy.MaxHealth() - enemy.CurrentHealth();
    }
};

// `Crit` is the crit chance, kept at 0 or 1 so that no roll is left to luck.
struct BallistaCase {
    EnemyType Type;
    float Crit;
    float Expected;
};

class BallistaDamage : public AttackerKindsTest, public testing::WithParamInterface<BallistaCase> {};

// Base damage is 10. A sure crit on a ground enemy gives 10 * 2 * 1.5 = 30, and on a flyer 10 * 2
// * 0.5 = 10.
TEST_P(BallistaDamage, CritDoublesThenGroundOrAirFactorApplies) {
    auto settings = Plain(Both);
    settings.CritChance = ComplexStat(GetParam().Crit);
    PlaceRanged<BallistaArrowAttackerBehaviour>(settings, [](BallistaArrowAttackerBehaviour& ballista) {
        // The ground factor comes first, the air factor second.
        ballista.SetFactors(ComplexStat(1.5), ComplexStat(0.5));
    });
    Enemy& enemy = Place({0, 1}, GetParam().Type);
    EXPECT_FLOAT_EQ(FirstHit(enemy), GetParam().Expected);
}

// An enemy with both bits takes the ground factor (15, not 5 or 7.5), and one with no type takes
// neither factor (10, or 20 with a crit).
INSTANTIATE_TEST_SUITE_P(Table, BallistaDamage,
                         testing::Values(BallistaCase{EnemyType::Ground, 0, 15}, BallistaCase{EnemyType::Ground, 1, 30},
                                         BallistaCase{EnemyType::Air, 0, 5}, BallistaCase{EnemyType::Air, 1, 10},
                                         BallistaCase{Both, 0, 15}, BallistaCase{EnemyType::None, 0, 10},
                                         BallistaCase{EnemyType::None, 1, 20}));

struct DartCase {
    EnemyType Type;
    float Crit;
    float Expected;
};

class DartDamage : public AttackerKindsTest, public testing::WithParamInterface<DartCase> {};

// The order shows in the numbers: a crit on a flyer is 4 * 2 + 3 = 11, whereas adding the bonus
// before doubling would give 14.
TEST_P(DartDamage, CritDoublesThenAirGetsItsBonus) {
    auto settings = Plain(Both);
    settings.Damage = ComplexStat(4);
    settings.CritChance = ComplexStat(GetParam().Crit);
    PlaceRanged<DartSprayerAttackerBehaviour>(settings, [](DartSprayerAttackerBehaviour& sprayer) {
        // The first stat is the grounding one, left at 0 because the mask already admits ground
        // enemies; the second is the flat bonus against air.
        sprayer.SetDartSettings(ComplexStat(0), ComplexStat(3));
    });
    Enemy& enemy = Place({0, 1}, GetParam().Type);
    EXPECT_FLOAT_EQ(FirstHit(enemy), GetParam().Expected);
}

// Having the air bit is enough for the bonus, so an enemy of both types takes 4 + 3 = 7.
INSTANTIATE_TEST_SUITE_P(Table, DartDamage,
                         testing::Values(DartCase{EnemyType::Air, 1, 11}, DartCase{EnemyType::Air, 0, 7},
                                         DartCase{EnemyType::Ground, 1, 8}, DartCase{EnemyType::Ground, 0, 4},
                                         DartCase{Both, 0, 7}));

// The fixture tower's bonuses stay empty throughout, so it is the evolution callback, not a
// changed bonus, that opens the mask to ground enemies.
TEST_F(AttackerKindsTest, TheDartSprayerHitsGroundOnlyOnceItsGroundingEvolutionArrives) {
    EvolutionTag grounding;
    grounding.SetName("Grounding");
    EvolutionTag range;
    range.SetName("Range");
    auto settings = Plain(EnemyType::Air);
    // Gives the sprayer a second tagged stat, so that an unrelated evolution can be sent to it.
    settings.AttackRange = ComplexStat(3, nullptr, &range);
    PlaceRanged<DartSprayerAttackerBehaviour>(settings, [&](DartSprayerAttackerBehaviour& sprayer) {
        sprayer.SetDartSettings(ComplexStat(0, nullptr, &grounding), ComplexStat(0));
    });
    Enemy& walker = Place({0, 1}, EnemyType::Ground);
    // At one attack a second, 2.5 seconds leave time for shots if the walker were a valid target.
    EXPECT_FLOAT_EQ(FirstHit(walker, 2.5), 0);
    tower->Evolve(range);
    EXPECT_FLOAT_EQ(FirstHit(walker, 0.1), 0) << "another tag's evolution does not ground it";
    tower->Evolve(grounding);
    EXPECT_FLOAT_EQ(FirstHit(walker), 10);
}

TEST_F(AttackerKindsTest, ProjectilesMeetTheTargetWhereItWillBeAndReturnToThePool) {
    // 6 units away at speed 12: half a second of flight, in which a walker at 2 a second goes 1 on.
    stats.MoveSpeed = 2;
    auto settings = Plain();
    // Reaches past the 6 units at which both walkers start, so the pair is in range for the same
    // volley.
    settings.AttackRange = ComplexStat(7);
    settings.TargetCount = ComplexStat(2);
    auto& ballista = PlaceAttacker<BallistaArrowAttackerBehaviour>(
        settings, {0, 0}, true, nullptr, [&](BallistaArrowAttackerBehaviour& attacker) {
            attacker.SetProjectile(attacker.GetGameObject(), Projectile(12));
            attacker.SetFactors(ComplexStat(1), ComplexStat(1));
        });
    Enemy& first = Place({0, 6}, EnemyType::Ground, 40);
    // Mirrors the first walker at the same distance and speed, so both projectiles need the same
    // flight time and both are back in the pool when the first hit is seen. The two also share
    // their x, so the order of the targets does not matter for `launchedAt[0]`.
    Enemy& second = Place({0, -6}, EnemyType::Ground, 40);
    std::vector<engine::Vector2> launchedAt;
    ballista.OnAttack.Subscribe(ballista, [&](const std::vector<Enemy*>& targets) {
        for (Enemy* target : targets) launchedAt.push_back(target->GetTransform().Position());
    });
    ASSERT_TRUE(RunUntil([&] { return first.CurrentHealth() < first.MaxHealth(); }));
    // Two entries mean one volley at two targets: the flight takes half a second, and the next
    // attack is due only after a full one. The check must also stop the test before the vector is
    // indexed.
    ASSERT_EQ(launchedAt.size(), 2u);
    // The hit lands on the aim point, which the target has just reached.
    EXPECT_NEAR(first.GetTransform().Position().x - launchedAt[0].x, 1, 0.1);
    EXPECT_EQ(ballista.PooledProjectiles(), 2u);
    EXPECT_LT(second.CurrentHealth(), second.MaxHealth());
}

TEST_F(AttackerKindsTest, AProjectileWhoseTargetDiedHitsNothingAndStillReturns) {
    auto settings = Plain();
    auto& ballista = PlaceAttacker<BallistaArrowAttackerBehaviour>(
        settings, {0, 0}, true, nullptr, [&](BallistaArrowAttackerBehaviour& attacker) {
            // At speed 1 the 2 units take about two seconds, which leaves time to kill the target
            // in mid-flight.
            attacker.SetProjectile(attacker.GetGameObject(), Projectile(1));
        });
    Enemy& enemy = Place({0, 2});
    bool shot = false;
    ballista.OnAttack.Subscribe(ballista, [&](const std::vector<Enemy*>&) { shot = true; });
    ASSERT_TRUE(RunUntil([&] { return shot; }));
    EXPECT_EQ(ballista.PooledProjectiles(), 0u) << "in flight";
    enemy.TakeDamage(1000);
    // Slightly longer than the flight. With the only enemy dead there is no target for another
    // shot, so the pool should hold exactly one projectile.
    RunFor(2.1);
    EXPECT_EQ(ballista.PooledProjectiles(), 1u);
}

// `Count` is the fractional stat given to the launcher, `Blasts` the whole number of explosions
// expected from it.
struct BlastCase {
    float Count;
    int Blasts;
};

class TeddyBlasts : public AttackerKindsTest, public testing::WithParamInterface<BlastCase> {};

// Each blast deals 20 and leaves a burn of two ticks, each half of that. The hits are logged with
// their times and compared with a computed schedule.
TEST_P(TeddyBlasts, BlastsAreSpacedByTheirDelayAndBurnsTickEachSecond) {
    engine.Templates().Register("Test/Blast", [](engine::GameObject& root) {
        root.SetName("Blast");
        root.AddComponent<TeddyLauncherExplosion>();
    });
    auto settings = Plain(EnemyType::Ground);
    settings.Damage = ComplexStat(20);
    settings.AttackSpeed = ComplexStat(0.1); // one bomb in the test's time
    PlaceRanged<TeddyLauncherAttackerBehaviour>(settings, [&](TeddyLauncherAttackerBehaviour& launcher) {
        TeddyLauncherAttackerBehaviour::ExplosionSettings explosions;
        explosions.Prefab = "Test/Blast";
        explosions.DelayBetweenExplosions = 1;
        explosions.AOERange = ComplexStat(1);
        explosions.Count = ComplexStat(GetParam().Count);
        explosions.IgniteDamagePercent = ComplexStat(0.5);
        launcher.SetExplosions(explosions);
    });
    // The extra health matters: four blasts take 4 * 40 = 160, more than the default 100, and a
    // dead enemy would cut the record short.
    Enemy& enemy = Place({0, 1}, EnemyType::Ground, 5, 1000);
    Enemy& neighbour = Place({0.5f, 1}, EnemyType::Ground, 5, 1000);
    // Stands 0.2 from the target, well inside the blast radius of 1, so only its type can spare
    // it.
    Enemy& flyer = Place({0, 1.2f}, EnemyType::Air, 5, 1000);
    std::vector<std::pair<double, float>> hits;
    enemy.OnDamageTaken.Subscribe(enemy, [&](float damage) { hits.emplace_back(Now(), damage); });
    // An attack speed of 0.1 means ten seconds between attacks, so the limit of 12 is longer than
    // one full period.
    ASSERT_TRUE(RunUntil([&] { return !hits.empty(); }, 12));
    const double first = hits.front().first;
    // The last tick falls `Blasts` + 1 seconds after the first hit; the other 1.5 seconds would
    // reveal a surplus blast or tick. Even with four blasts this ends after 6.5 seconds, before
    // the next bomb is due.
    RunFor(GetParam().Blasts + 2.5);

    // Counted in physics steps from the first hit.
    std::vector<std::pair<long, float>> expected;
    const long second = std::lround(1 / Step);
    // Burns overlap without replacing one another. Two blasts give 20 at seconds 0 and 1, and 10
    // at seconds 1, 2, 2 and 3.
    for (long blast = 0; blast < GetParam().Blasts; ++blast) {
        expected.emplace_back(blast * second, 20);
        expected.emplace_back((blast + 1) * second, 10);
        expected.emplace_back((blast + 2) * second, 10);
    }
    std::vector<std::pair<long, float>> seen;
    for (auto [time, damage] : hits) seen.emplace_back(std::lround((time - first) / Step), damage);
    // By damage, then time: each blast and each tick is matched to its own, give or take the step
    // a timed call or a new burn waits for its first frame.
    auto byDamage = [](const auto& a, const auto& b) {
        // Sorting by time alone would be fragile: a blast and an earlier burn's tick share a
        // second, and one step of delay could swap them.
        return std::pair{a.second, a.first} < std::pair{b.second, b.first};
    };
    std::sort(expected.begin(), expected.end(), byDamage);
    std::sort(seen.begin(), seen.end(), byDamage);
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_FLOAT_EQ(seen[i].second, expected[i].second) << i;
        EXPECT_LE(std::abs(seen[i].first - expected[i].first), 1) << i;
    }
    // One blast costs 20 + 10 + 10 = 40, and the neighbour, half a unit from the target, takes it
    // in full.
    EXPECT_FLOAT_EQ(neighbour.MaxHealth() - neighbour.CurrentHealth(), 40.0f * GetParam().Blasts);
    EXPECT_FLOAT_EQ(flyer.CurrentHealth(), flyer.MaxHealth()) << "outside the launcher's mask";
    // A blast without a sound ends right after it goes off.
    EXPECT_EQ(scene->FindObjectOfType<TeddyLauncherExplosion>(), nullptr);
}

// Halves go to the even neighbour, so 2.5 gives 2 blasts while 3.5 gives 4.
INSTANTIATE_TEST_SUITE_P(Counts, TeddyBlasts, testing::Values(BlastCase{2.5f, 2}, BlastCase{3.5f, 4}, BlastCase{1, 1}));

TEST_F(AttackerKindsTest, ATeddyBombWithoutBlastsOrWithoutABurnDoesOnlyThat) {
    engine.Templates().Register("Test/Blast",
                                [](engine::GameObject& root) { root.AddComponent<TeddyLauncherExplosion>(); });
    // A count of 0.5 rounds to no blast, so even with a burn set the damage is 0; one blast with
    // no burn leaves just its own 20.
    for (auto [count, burn, expected] : {std::tuple{0.5f, 0.5f, 0.0f}, std::tuple{1.0f, 0.0f, 20.0f}}) {
        auto settings = Plain();
        settings.Damage = ComplexStat(20);
        settings.AttackSpeed = ComplexStat(0.1);
        // Puts the two rounds at x = 5 and x = 10. The first round's tower and enemy stay in the
        // scene, and with a range of 3 neither tower reaches the other's enemy.
        const engine::Vector2 at{count * 10, 0};
        auto& bomber = PlaceAttacker<TeddyLauncherAttackerBehaviour>(
            settings, at, true, nullptr, [&](TeddyLauncherAttackerBehaviour& launcher) {
                launcher.SetProjectile(launcher.GetGameObject(), Projectile());
                TeddyLauncherAttackerBehaviour::ExplosionSettings explosions;
                explosions.Prefab = "Test/Blast";
                explosions.AOERange = ComplexStat(1);
                explosions.Count = ComplexStat(count);
                explosions.IgniteDamagePercent = ComplexStat(burn);
                launcher.SetExplosions(explosions);
            });
        Enemy& enemy = Place(at + engine::Vector2{0, 1}, EnemyType::Ground, 5, 1000);
        bool thrown = false;
        // Waits for the throw, not for damage, since the round without blasts never hurts anyone.
        bomber.OnAttack.Subscribe(bomber, [&](const std::vector<Enemy*>&) { thrown = true; });
        ASSERT_TRUE(RunUntil([&] { return thrown; }, 12));
        RunFor(3);
        EXPECT_FLOAT_EQ(enemy.MaxHealth() - enemy.CurrentHealth(), expected) << count;
    }
}

// The chosen enemy is closest to the gate and inside the attack range of 2, so it triggers the
// attack, yet damage goes to what lies within 1 of the attacker.
TEST_F(AttackerKindsTest, MeleeHitsWhatStandsAroundItNotTheChosenTarget) {
    auto settings = Plain(EnemyType::Ground);
    settings.AttackRange = ComplexStat(2);
    PlaceAttacker<EnemyMeleeAttackerBehaviour>(settings, {0, 0}, false, nullptr,
                                               [](EnemyMeleeAttackerBehaviour& melee) { melee.SetDamageAOE(1); });
    // Out of the hit's reach, body included (its collider has a radius of 0.3).
    Enemy& chosen = Place({1.4f, 0}, EnemyType::Ground, 1);
    // With 9 units left to the gate against the other's 1, it loses the choice of target but
    // stands within the hit's reach.
    Enemy& near = Place({0, 0.5f}, EnemyType::Ground, 9);
    // The closest of the three, spared because the mask admits ground enemies only.
    Enemy& flyer = Place({0.3f, 0}, EnemyType::Air, 9);
    ASSERT_TRUE(RunUntil([&] { return near.CurrentHealth() < near.MaxHealth(); }));
    EXPECT_FLOAT_EQ(near.MaxHealth() - near.CurrentHealth(), 10);
    EXPECT_FLOAT_EQ(chosen.CurrentHealth(), chosen.MaxHealth());
    EXPECT_FLOAT_EQ(flyer.CurrentHealth(), flyer.MaxHealth());
}

// Zero degrees means facing up, so moving right is -90 and moving left is 90. The first round does
// not move at all and expects -90.
TEST_F(AttackerKindsTest, AProjectileFacesTheWayItMoved) {
    engine::GameObject& arrow = engine.CreateObject("arrow");
    arrow.AddComponent<ProjectileLookAt>();
    for (auto [move, degrees] : {std::pair{engine::Vector2{0, 0}, -90.0f}, std::pair{engine::Vector2{1, 0}, -90.0f},
                                 std::pair{engine::Vector2{0, 1}, 0.0f}, std::pair{engine::Vector2{-1, 0}, 90.0f}}) {
        arrow.GetTransform().SetPosition(arrow.GetTransform().Position() + move);
        Frame();
        // Both angles are shifted into 0 to 360 first, so -90 and 270 count as the same heading.
        EXPECT_NEAR(std::fmod(arrow.GetTransform().Rotation() + 360.0f, 360.0f), std::fmod(degrees + 360.0f, 360.0f),
                    1e-3)
            << move.x << "," << move.y;
    }
}

using AddAttacker = void (*)(engine::GameObject&, engine::AssetCache&);

// `Hurt` says whether an enemy of type `Target` should lose health. `Name` becomes the test's
// suffix, so it must be unique and made of letters, digits or underscores.
struct ShippedCase {
    const char* Name;
    AddAttacker Add;
    EnemyType Target;
    bool Hurt;
};

class ShippedAttackers : public AttackerKindsTest, public testing::WithParamInterface<ShippedCase> {};

TEST_P(ShippedAttackers, EachKindFromItsAssetShootsWhatItShould) {
    // Remembers where the log stood, so that errors are counted only from the building of this
    // attacker on.
    const std::size_t linesBefore = log.Lines().size();
    engine::GameObject& towerObject = engine.Instantiate(
        [this](engine::GameObject& root) {
            tower = &root.AddComponent<FixtureTower>();
            engine::GameObject& attackerObject = root.AddChild("Attacker");
            engine::GameObject& art = attackerObject.AddChild("Art");
            // Here the clip player sits on a child of the attacker, unlike in PlaceAttacker, where
            // both share one object.
            art.AddComponent<engine::ClipPlayer>().SetAnimationSet(&clips);
            GetParam().Add(attackerObject, engine.Assets());
        },
        nullptr, "Tower");
    towerObject.GetTransform().SetPosition(Origin);
    auto* attacker = towerObject.GetComponentInChildren<BaseEnemyAttackBehaviour>();
    ASSERT_NE(attacker, nullptr);
    attacker->Initialize(*statsSystem, *rangeDisplayer, *interaction);
    auto* range = attacker->GetGameObject().GetComponent<engine::CircleCollider>();
    ASSERT_NE(range, nullptr);
    EXPECT_TRUE(range->IsTrigger());
    EXPECT_EQ(attacker->GetGameObject().Layer(), GameLayers::Ranges);

    Enemy& enemy = Place({0, 1}, GetParam().Target, 5, 1000);
    // Runs the full time whatever happens, because a case that expects no damage can only be
    // judged after several chances to shoot.
    RunFor(5);
    EXPECT_EQ(enemy.CurrentHealth() < enemy.MaxHealth(), GetParam().Hurt);
    // The enemy stands 1 unit away, so a radius above 1 shows that an unhurt one was spared for
    // its type, not its distance.
    EXPECT_GT(range->Radius(), 1);
    // The assets, their tags and the projectile and blast templates are all there.
    for (std::size_t i = linesBefore; i < log.Lines().size(); ++i)
        EXPECT_NE(log.Lines()[i].Level, engine::LogLevel::Error) << log.Lines()[i].Text;
}

// The sprayer leaves ground enemies alone here because no evolution is ever sent to its tower.
INSTANTIATE_TEST_SUITE_P(Kinds, ShippedAttackers,
                         testing::Values(ShippedCase{"Ballista", AddBallistaAttacker, EnemyType::Ground, true},
                                         ShippedCase{"BallistaAir", AddBallistaAttacker, EnemyType::Air, true},
                                         ShippedCase{"Plasma", AddDartSprayerAttacker, EnemyType::Air, true},
                                         ShippedCase{"PlasmaGround", AddDartSprayerAttacker, EnemyType::Ground, false},
                                         ShippedCase{"Teddy", AddTeddyLauncherAttacker, EnemyType::Ground, true}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
