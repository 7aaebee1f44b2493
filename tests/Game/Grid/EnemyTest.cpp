/*
 * Checks how an enemy walks its path, takes damage, burns, dies and hurts the gate, by stepping a
 * small match scene frame by frame. A test adjusts the stats or the wave multiplier first, then
 * sets an enemy up on a path and runs frames. Deaths are counted through the enemy's event, pay is
 * read from the wallet. A killed enemy can still be read until its frame ends; after that only a
 * weak handle may be asked about it.
 */
#include "Game/Grid/DOTDamageOnEnemy.h"
#include "Game/Grid/EnemyTestBed.h"
#include "Game/Sounds/OneShotSound.h"
#include "Game/Sounds/SoundManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

#include <cmath>

using engine::Vector2;

namespace {

constexpr float Near = 1e-4f;

void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = Near) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

} // namespace

class EnemyTest : public EnemyTestBed {
protected:
    // The base call comes first because it loads the match and fills in gate. With four columns
    // the bed puts the gate at (0.5, 0.5), close to paths that start at (0, 0), where a touch
    // would end an enemy in mid-test.
    void SetUp() override {
        EnemyTestBed::SetUp();
        // Out of the way of the walks below; the gate's own test walks to wherever it stands.
        gate->GetGameObject().GetTransform().SetPosition({50, 50});
    }
    /// An enemy set up on `path`, with the raise of its health, its wallet and its listeners in place.
    Enemy& Walking(const std::vector<Vector2>& path) {
        Enemy& enemy = MakeEnemy();
        enemy.Setup(path);
        // The count runs over every enemy a test makes through here; one taken straight from
        // MakeEnemy adds nothing to it.
        enemy.OnDied.Add(engine::Delegate<Enemy&>::Bind<&EnemyTest::CountDeath>(*this));
        return enemy;
    }
    void CountDeath(Enemy&) { ++deaths; }
    engine::Color Flash(Enemy& enemy) {
        return enemy.GetGameObject().Child(0).GetComponent<engine::MaterialProperties>()->GetColor(Enemy::BlackProperty,
                                                                                                   {0, 0, 0, 1});
    }

    int deaths = 0;
};

// The path is 3 + 4 = 7 long. At t = 0.5 the walker has covered 3.5, so it is 0.5 up the second
// segment with 3.5 left. A t below 0 gives the start and one above 1 the end.
TEST_F(EnemyTest, APointAlongThePathRecordsTheDistanceTravelledExceptAtItsEnd) {
    const std::vector<Vector2> path{{0, 0}, {3, 0}, {3, 4}};
    struct Case {
        float t;
        Vector2 point;
        float distanceToGate;
    } cases[] = {
        {0.5f, {3, 0.5f}, 3.5f}, {0.25f, {1.75f, 0}, 5.25f}, {0, {0, 0}, 7}, {-1, {0, 0}, 7},
        {1, {3, 4}, 7},          {1.7f, {3, 4}, 7}, // the end records nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        // Each case needs a new enemy: a lookup changes the recorded distance, and the end cases
        // expect to find the full 7.
        Enemy& enemy = Walking(path);
        ExpectNear(enemy.GetPositionAlongPath(c.t), c.point);
        EXPECT_NEAR(enemy.DistanceToGate(), c.distanceToGate, Near);
    }
}

// Each segment is 2 long, so t = 0.3 means 2.4 travelled, 0.4 past the first corner. One enemy
// answers every request, so nothing it remembers from one lookup may spoil the next, even when t
// falls from 0.9 to 0.05.
TEST_F(EnemyTest, OneWalkerAskedForPointsInAnyOrderFindsEachOnItsOwnSegment) {
    Enemy& enemy = Walking({{0, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 4}});
    // Along one segment, on to the next, a jump ahead (a shot's estimate), back, onto a point.
    const std::pair<float, Vector2> asked[] = {{0.1f, {0.8f, 0}}, {0.2f, {1.6f, 0}},  {0.3f, {2, 0.4f}},
                                               {0.9f, {0, 3.2f}}, {0.05f, {0.4f, 0}}, {0.25f, {2, 0}},
                                               {0.5f, {2, 2}},    {0.75f, {0, 2}}};
    for (const auto& [t, point] : asked) {
        SCOPED_TRACE(t);
        ExpectNear(enemy.GetPositionAlongPath(t), point);
    }
    // A new path of the same lengths is read anew.
    enemy.Setup({{0, 0}, {0, -2}, {-2, -2}, {-2, 0}, {-4, 0}});
    ExpectNear(enemy.GetPositionAlongPath(0.75f), {-2, 0});
}

// Such a path has no length to divide by, so the progress must not turn into 0 / 0.
TEST_F(EnemyTest, APathOfFewerThanTwoPointsLeavesTheEnemyStanding) {
    for (const std::vector<Vector2>& path : {std::vector<Vector2>{}, std::vector<Vector2>{{2, 2}}}) {
        Enemy& enemy = Walking(path);
        const Vector2 start = enemy.GetTransform().Position();
        RunFor(0.5);
        ExpectNear(enemy.GetTransform().Position(), start);
        ExpectNear(enemy.GetPositionAlongPath(0.5f), start);
        ExpectNear(enemy.EstimateFuturePosition(1), start);
        EXPECT_FALSE(std::isnan(enemy.PathProgress()));
    }
}

TEST_F(EnemyTest, TheNightsProgressionRaisesTheMaximumHealth) {
    struct Case {
        float multiplier;
        float health;
    } cases[] = {{0, 100}, {50, 150}, {200, 300}};
    for (const Case& c : cases) {
        // The multiplier acts as a percentage on top of the base 100, so 50 gives 150. It is set
        // before the enemy exists because the raise is part of making it ready.
        waves->ProgressionMultiplier = c.multiplier;
        Enemy& enemy = Walking({{0, 0}, {1, 0}});
        EXPECT_FLOAT_EQ(enemy.MaxHealth(), c.health) << c.multiplier;
        EXPECT_FLOAT_EQ(enemy.CurrentHealth(), c.health) << c.multiplier;
    }
}

TEST_F(EnemyTest, SpeedTwoOnAPathOfEightReachesItsEndAfterFourSeconds) {
    // This has to precede Walking, because the template hands the stats over when it is
    // instantiated.
    stats.MoveSpeed = 2;
    Enemy& enemy = Walking({{0, 0}, {8, 0}});
    RunFor(2);
    ExpectNear(enemy.GetTransform().Position(), {4, 0}, 1e-3f);
    RunFor(1.9);
    EXPECT_LT(enemy.GetTransform().Position().x, 7.9f);
    RunFor(0.1);
    ExpectNear(enemy.GetTransform().Position(), {8, 0}, 1e-3f);
    RunFor(1);
    ExpectNear(enemy.GetTransform().Position(), {8, 0}, 1e-3f); // it stands on the last point
}

// Scale 1 faces left and -1 faces right; a purely vertical path ends up with 1.
TEST_F(EnemyTest, TheFirstChildFacesTheWayTheEnemyWalks) {
    struct Case {
        std::vector<Vector2> path;
        float scaleX;
    } cases[] = {{{{0, 0}, {-2, 0}}, 1}, {{{0, 0}, {2, 0}}, -1}, {{{0, 0}, {0, 2}}, 1}};
    for (const Case& c : cases) {
        // The walk starts where the enemy stands, as a portal's path starts at its cell.
        Enemy& enemy = MakeEnemy();
        const Vector2 spawn = enemy.GetTransform().Position();
        std::vector<Vector2> path;
        for (Vector2 point : c.path) path.push_back({spawn.x + point.x, spawn.y + point.y});
        enemy.Setup(path);
        RunFor(0.1);
        EXPECT_EQ(enemy.GetGameObject().Child(0).GetTransform().LocalScale().x, c.scaleX);
    }
}

// The second hit meets an enemy already at 0. It still raises OnDamageTaken and takes the health
// to -100, but the drop of 10 and OnDied come once.
TEST_F(EnemyTest, TwoKillingHitsInOneFramePayTheDropOnceAndDieOnce) {
    Enemy& enemy = Walking({{0, 0}, {1, 0}});
    int hits = 0;
    enemy.OnDamageTaken.Subscribe(enemy, [&](float) { ++hits; });
    engine::Weak<Enemy> handle = enemy.GetWeakAs<Enemy>();
    enemy.TakeDamage(100);
    enemy.TakeDamage(100);
    EXPECT_EQ(inventory.DreamDust().Value(), 10);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(hits, 2);
    EXPECT_FLOAT_EQ(enemy.CurrentHealth(), -100);
    Frame();
    EXPECT_FALSE(handle.IsAlive());
}

TEST_F(EnemyTest, AHitThatLeavesHealthPaysNothing) {
    Enemy& enemy = Walking({{0, 0}, {1, 0}});
    enemy.TakeDamage(99.5f);
    EXPECT_EQ(inventory.DreamDust().Value(), 0);
    EXPECT_EQ(deaths, 0);
}

TEST_F(EnemyTest, TouchingTheGateHurtsItOncePaysNothingAndEndsTheEnemy) {
    // A second trigger on the gate gives the enemy two contacts in the same step.
    auto& second = gate->GetGameObject().AddComponent<engine::BoxCollider>();
    second.SetTrigger(true);
    const Vector2 gateCell = gate->GetGameObject().GetTransform().Position();
    // Three units at speed 1 take 3 seconds, so the 3.5 below include the contact. OnDied is
    // raised for this end too, though no dust is paid.
    Enemy& enemy = Walking({gateCell + Vector2{0, 3}, gateCell});
    engine::Weak<Enemy> handle = enemy.GetWeakAs<Enemy>();
    RunFor(3.5);
    EXPECT_EQ(gate->Health().Value(), 9);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(inventory.DreamDust().Value(), 0);
    EXPECT_FALSE(handle.IsAlive());
}

// The wait restarts with each hit. At 0.12 seconds after the first hit the body is still black,
// because the second came at 0.06; at 0.12 after the second it is white.
TEST_F(EnemyTest, TheHitFlashShowsAfterHitsPauseAndLastsATenthOfASecond) {
    Enemy& enemy = Walking({{0, 0}, {1, 0}});
    const engine::Color white = engine::Color::White(), black = engine::Color::Black();
    enemy.TakeDamage(1);
    RunFor(0.06);
    EXPECT_EQ(Flash(enemy), black);
    enemy.TakeDamage(1); // postpones the flash
    RunFor(0.06);
    EXPECT_EQ(Flash(enemy), black);
    RunFor(0.06);
    EXPECT_EQ(Flash(enemy), white);
    RunFor(0.1);
    EXPECT_EQ(Flash(enemy), black);
}

// SetUp(5, 2) means two ticks of 5 damage. Each burn keeps its own clock from the moment it is
// added, so burns from 0 and 0.5 hit at 1, 1.5, 2 and 2.5.
TEST_F(EnemyTest, ABurnDealsATickEverySecondAndBurnsStack) {
    struct Case {
        std::vector<double> addedAt;
        std::vector<double> hitAt;
    } cases[] = {{{0}, {1, 2}}, {{0, 0.5}, {1, 1.5, 2, 2.5}}};
    for (const Case& c : cases) {
        Enemy& enemy = Walking({{0, 0}, {1, 0}});
        std::vector<double> hits;
        const double start = Now();
        enemy.OnDamageTaken.Subscribe(enemy, [&](float damage) {
            EXPECT_FLOAT_EQ(damage, 5);
            hits.push_back(Now() - start);
        });
        for (double at : c.addedAt) {
            RunFor(at - (Now() - start));
            enemy.GetGameObject().AddComponent<DOTDamageOnEnemy>().SetUp(5, 2);
        }
        RunFor(3.5 - (Now() - start));
        // The loop below indexes both lists, so a wrong count has to stop the test here. Its
        // tolerance of 0.03 lets a tick be one 0.02 frame off.
        ASSERT_EQ(hits.size(), c.hitAt.size());
        for (std::size_t i = 0; i < hits.size(); ++i) EXPECT_NEAR(hits[i], c.hitAt[i], 0.03) << i;
        EXPECT_TRUE(enemy.GetGameObject().GetComponents<DOTDamageOnEnemy>().empty()) << "a spent burn removes itself";
    }
}

TEST_F(EnemyTest, ABurnWithoutTicksRemovesItselfAtOnce) {
    Enemy& enemy = Walking({{0, 0}, {1, 0}});
    enemy.GetGameObject().AddComponent<DOTDamageOnEnemy>().SetUp(5, 0);
    Frame();
    Frame();
    EXPECT_TRUE(enemy.GetGameObject().GetComponents<DOTDamageOnEnemy>().empty());
    EXPECT_FLOAT_EQ(enemy.CurrentHealth(), 100);
}

TEST_F(EnemyTest, DyingPlaysOneOfItsSoundsQuietlyUnderItsParent) {
    scene->CreateRoot("sounds").AddComponent<SoundManager>();
    engine::AudioClip clip("death", 0.5f);
    Enemy& enemy = MakeEnemy();
    enemy.SetDeathSounds({&clip});
    enemy.Setup({{0, 0}, {1, 0}});
    // The sound is expected under the parent because the enemy's own object goes away with its
    // death.
    engine::GameObject* parent = enemy.GetGameObject().Parent();
    enemy.TakeDamage(1000);
    OneShotSound* sound = parent->GetComponentInChildren<OneShotSound>();
    ASSERT_NE(sound, nullptr);
    EXPECT_FLOAT_EQ(sound->GetGameObject().GetComponent<engine::AudioSource>()->Volume(), 0.03f);
}

// The path starts on the gate cell, so the dead enemy and the trigger meet in the next frame. The
// gate keeps its 10 and the wallet gets 10: this counts as a kill, not an arrival.
TEST_F(EnemyTest, AnEnemyKilledOnTheGatesThresholdNoLongerHurtsIt) {
    const Vector2 gateCell = gate->GetGameObject().GetTransform().Position();
    Enemy& enemy = Walking({gateCell, gateCell + Vector2{0, 1}});
    enemy.TakeDamage(1000); // it still stands there until the end of the frame in which it meets the trigger
    Frame();
    EXPECT_EQ(gate->Health().Value(), 10);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(inventory.DreamDust().Value(), 10);
}
