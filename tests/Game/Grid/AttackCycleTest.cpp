/*
 * Drives attackers against placed enemies frame by frame and checks whom they shoot, when, and
 * with which stats. An attack has two moments: OnBeforeAttack opens a wait of half the shoot clip,
 * and OnAttack releases the shot with targets searched for at that time. Many tests act between
 * the two, killing, adding or disabling, to see what the release makes of it. The recording
 * attacker keeps the target list of each shot, and the later tests turn to critical hits, bonuses
 * and the stats of destroyed attackers.
 */
#include "AttackTestBed.h"

#include "Framework/Stats/IStatBonus.h"
#include "Framework/Stats/StatBonusType.h"
#include "Framework/Stats/UpgradeTag.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Priority = BaseEnemyAttackBehaviour::TargetPriority;
using ComplexStat = BaseEnemyAttackBehaviour::ComplexStat;

class AttackCycleTest : public AttackTestBed {
protected:
    /// Frames until the attacker's first shot; its targets (none when it never shot).
    std::vector<Enemy*> FirstShot(RecordingAttacker& attacker, double seconds = 3) {
        // The result of RunUntil is dropped on purpose: running out of time is a valid outcome,
        // which callers see as an empty list.
        RunUntil([&] { return !attacker.Attacks.empty(); }, seconds);
        return attacker.Attacks.empty() ? std::vector<Enemy*>{} : attacker.Attacks.front();
    }
};

struct RoundingCase {
    float TargetCount;
    std::size_t Expected;
};

class TargetCountRounding : public AttackCycleTest, public testing::WithParamInterface<RoundingCase> {};

// Exact halves go to the even number: 0.5 gives 0, 1.5 gives 2 and 2.5 gives 2, where rounding
// halves up would give 1, 2 and 3. Four enemies stand in reach, more than the largest expected
// count of 3, so the setting is what limits the shot. A count of 0 shows as no recorded target
// within the time limit.
TEST_P(TargetCountRounding, HalvesGoToTheEvenNeighbour) {
    auto settings = Plain();
    settings.TargetCount = ComplexStat(GetParam().TargetCount);
    auto& attacker = PlaceAttacker<RecordingAttacker>(settings);
    for (int i = 0; i < 4; ++i) Place({0.2f * i, 1});
    EXPECT_EQ(FirstShot(attacker).size(), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, TargetCountRounding,
                         testing::Values(RoundingCase{0.4f, 0}, RoundingCase{0.5f, 0}, RoundingCase{1.5f, 2},
                                         RoundingCase{2.5f, 2}, RoundingCase{3.49f, 3}));

struct PriorityCase {
    Priority Rule;
    /// Indices into the fixture's enemies, in the order they are taken.
    std::vector<int> Expected;
};

class TargetPriorities : public AttackCycleTest, public testing::WithParamInterface<PriorityCase> {};

TEST_P(TargetPriorities, OrderByTheRuleAndKeepTheQueryOrderOnTies) {
    auto settings = Plain();
    settings.Priority = GetParam().Rule;
    // Asking for as many targets as there are enemies puts the complete order into one shot.
    settings.TargetCount = ComplexStat(4);
    auto& attacker = PlaceAttacker<RecordingAttacker>(settings);
    // Pairs share a key for every rule: 0 and 1 by distance to the gate, 1 and 2 by health, 2 and 3
    // by distance to the attacker.
    std::vector<Enemy*> enemies{
        &Place({0, 2.5f}, EnemyType::Ground, 8, 50),
        &Place({0, 1}, EnemyType::Ground, 8, 20),
        &Place({2, 0}, EnemyType::Ground, 3, 20),
        &Place({-2, 0}, EnemyType::Ground, 5, 90),
    };
    std::vector<Enemy*> expected;
    for (int index : GetParam().Expected) expected.push_back(enemies[index]);
    EXPECT_EQ(FirstShot(attacker), expected);
}

// The enemies stand 2.5, 1, 2 and 2 from the attacker, so ClosestToMe gives 1, 2, 3, 0, with 2
// before 3 because it was placed earlier. Health of 50, 20, 20 and 90 gives 1, 2, 0, 3 from the
// lowest and 3, 0, 1, 2 from the highest. The value 7 is no known rule, and nothing is shot.
INSTANTIATE_TEST_SUITE_P(Rules, TargetPriorities,
                         testing::Values(PriorityCase{Priority::ClosestToStart, {0, 1, 3, 2}},
                                         PriorityCase{Priority::ClosestToGate, {2, 3, 0, 1}},
                                         PriorityCase{Priority::ClosestToMe, {1, 2, 3, 0}},
                                         PriorityCase{Priority::LowestMaxHealth, {1, 2, 0, 3}},
                                         PriorityCase{Priority::HighestMaxHealth, {3, 0, 1, 2}},
                                         PriorityCase{static_cast<Priority>(7), {}}));

struct MaskCase {
    EnemyType Mask;
    EnemyType Enemy;
    bool Taken;
};

class TargetMask : public AttackCycleTest, public testing::WithParamInterface<MaskCase> {};

// The enemy's flags must be a subset of the mask. An enemy that is both Ground and Air is refused
// by a mask of Ground alone, while one without flags passes any mask, even None.
TEST_P(TargetMask, TakesAnEnemyOnlyWhenEveryFlagOfItIsInTheMask) {
    auto& attacker = PlaceAttacker<RecordingAttacker>(Plain(GetParam().Mask));
    Place({0, 1}, GetParam().Enemy);
    EXPECT_EQ(!FirstShot(attacker, 1.5).empty(), GetParam().Taken);
}

constexpr EnemyType Both = EnemyType::Ground | EnemyType::Air;
INSTANTIATE_TEST_SUITE_P(Table, TargetMask,
                         testing::Values(MaskCase{EnemyType::Ground, EnemyType::Ground, true},
                                         MaskCase{EnemyType::Ground, EnemyType::Air, false},
                                         MaskCase{EnemyType::Air, EnemyType::Air, true},
                                         MaskCase{EnemyType::None, EnemyType::None, true},
                                         MaskCase{EnemyType::Air, EnemyType::None, true},
                                         MaskCase{EnemyType::Ground, Both, false},
                                         MaskCase{EnemyType::Air, Both, false}, MaskCase{Both, Both, true}));

TEST_F(AttackCycleTest, OutOfRangeEnemiesAreNotCandidates) {
    auto& attacker = PlaceAttacker<RecordingAttacker>(Plain());
    // At 3.6 this enemy is just too far; in the priority test one at 2.5 is still hit.
    Place({0, 3.6f});
    EXPECT_TRUE(FirstShot(attacker, 1.5).empty());
}

TEST_F(AttackCycleTest, TheShotLeavesAtHalfTheAttackClip) {
    auto& attacker = PlaceAttacker<RecordingAttacker>(Plain());
    // -1 stands for "not yet", which also serves as the stop condition below.
    double startedAt = -1;
    double shotAt = -1;
    attacker.OnBeforeAttack.Subscribe(attacker, [&] { startedAt = Now(); });
    attacker.OnAttack.Subscribe(attacker, [&](const std::vector<Enemy*>&) { shotAt = Now(); });
    Place({0, 1});
    ASSERT_TRUE(RunUntil([&] { return shotAt >= 0; }));
    // The release can only happen on a frame, so it may be off by one step; the extra 1e-6 absorbs
    // floating-point error.
    EXPECT_NEAR(shotAt - startedAt, ShootDuration / 2, Step + 1e-6);
    EXPECT_EQ(attacker.Attacks.size(), 1u);
}

// The delay between attacks is one divided by the speed, here 1 / 2 = 0.5 seconds, measured from
// start to start over two intervals.
TEST_F(AttackCycleTest, AttackSpeedTwoAttacksEveryHalfSecond) {
    auto settings = Plain();
    settings.AttackSpeed = ComplexStat(2);
    auto& attacker = PlaceAttacker<RecordingAttacker>(settings);
    std::vector<double> starts;
    attacker.OnBeforeAttack.Subscribe(attacker, [&] { starts.push_back(Now()); });
    Place({0, 1});
    RunUntil([&] { return starts.size() >= 3; });
    ASSERT_GE(starts.size(), 3u);
    EXPECT_NEAR(starts[1] - starts[0], 0.5, Step + 1e-6);
    EXPECT_NEAR(starts[2] - starts[1], 0.5, Step + 1e-6);
}

TEST_F(AttackCycleTest, TheOnlyTargetDyingDuringTheWaitFiresNothingAndTheNextStepSearchesAgain) {
    auto& attacker = PlaceAttacker<RecordingAttacker>(Plain());
    Enemy& enemy = Place({0, 1});
    int starts = 0;
    int shots = 0;
    attacker.OnBeforeAttack.Subscribe(attacker, [&] { ++starts; });
    attacker.OnAttack.Subscribe(attacker, [&](const std::vector<Enemy*>&) { ++shots; });
    // Stopping at the first start places what follows inside the wait, before the shot is
    // released.
    ASSERT_TRUE(RunUntil([&] { return starts == 1; }));
    enemy.TakeDamage(1000);
    // A new enemy comes in after the dead one has gone but before the wait is over.
    Frame();
    Place({0, 2});
    RunFor(ShootDuration / 2 + Step);
    EXPECT_EQ(shots, 1) << "the fresh search at release finds the newcomer";

    // Kill the newcomer too during the next wait: nothing is shot, and the cooldown is open again.
    auto& lonely = PlaceAttacker<RecordingAttacker>(Plain(), {5, 5});
    Enemy& target = Place({5, 6});
    int lonelyStarts = 0;
    int lonelyShots = 0;
    double lastStart = 0;
    // Both the count and the time are updated on each start, so lastStart ends up holding the
    // second one.
    lonely.OnBeforeAttack.Subscribe(lonely, [&] { ++lonelyStarts, lastStart = Now(); });
    lonely.OnAttack.Subscribe(lonely, [&](const std::vector<Enemy*>&) { ++lonelyShots; });
    ASSERT_TRUE(RunUntil([&] { return lonelyStarts == 1; }));
    target.TakeDamage(1000);
    // Two steps beyond the half clip make sure that the wait has run out with nobody to shoot.
    RunFor(ShootDuration / 2 + 2 * Step);
    EXPECT_EQ(lonelyShots, 0);
    const double waitEnded = Now();
    Enemy& next = Place({5, 6.5f});
    (void)next;
    // The short limit is the point: after a wait without a shot, the attacker must start again
    // almost at once when a new enemy appears, instead of sitting out its attack delay.
    ASSERT_TRUE(RunUntil([&] { return lonelyStarts == 2; }, 0.2));
    EXPECT_LT(lastStart - waitEnded, 0.1) << "no cooldown after a wait that shot nothing";
}

// One enemy is enough to start the attack. The two that arrive during the wait are found by the
// search at release, which fills the list up to the three wanted.
TEST_F(AttackCycleTest, ThreeTargetsWantedAndMoreEnteringDuringTheWaitAreAllShot) {
    auto settings = Plain();
    settings.TargetCount = ComplexStat(3);
    auto& attacker = PlaceAttacker<RecordingAttacker>(settings);
    int starts = 0;
    attacker.OnBeforeAttack.Subscribe(attacker, [&] { ++starts; });
    Place({0, 1});
    ASSERT_TRUE(RunUntil([&] { return starts == 1; }));
    Place({1, 0});
    Place({-1, 0});
    RunFor(ShootDuration / 2 + Step);
    ASSERT_EQ(attacker.Attacks.size(), 1u);
    EXPECT_EQ(attacker.Attacks.front().size(), 3u);
}

// Disabling stops new starts but does not cancel a wait already running, so three seconds later
// there is still one start and one shot.
TEST_F(AttackCycleTest, DisabledAttackersStartNoAttackButAWaitingShotStillLeaves) {
    auto& attacker = PlaceAttacker<RecordingAttacker>(Plain());
    int starts = 0;
    attacker.OnBeforeAttack.Subscribe(attacker, [&] { ++starts; });
    Place({0, 1});
    ASSERT_TRUE(RunUntil([&] { return starts == 1; }));
    attacker.SetAttackDisabled(true);
    RunFor(3);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(attacker.Attacks.size(), 1u);
}

TEST_F(AttackCycleTest, WithoutAShootClipItLogsAndFiresNothing) {
    // This attacker is given clips without the shoot clip, whose length sets the wait before a
    // shot; it must report the lack instead of firing.
    auto& attacker = PlaceAttacker<RecordingAttacker>(Plain(), {0, 0}, true, &noShoot);
    Place({0, 1});
    RunFor(2.5);
    EXPECT_TRUE(attacker.Attacks.empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no 'Shoot' clip"));
}

// With neither flag set, the outcome is left to chance and both results must occur.
struct CritCase {
    float Chance;
    bool Always;
    bool Never;
};

class CriticalHits : public AttackCycleTest, public testing::WithParamInterface<CritCase> {};

TEST_P(CriticalHits, ChancesAtOrBeyondTheEndsNeedNoRoll) {
    auto settings = Plain();
    settings.CritChance = ComplexStat(GetParam().Chance);
    auto& attacker = PlaceAttacker<RecordingAttacker>(settings);
    Frame();
    int crits = 0;
    // For a chance of 0.5, 200 equal results in a row have a probability of 2 to the power of
    // -199, so the mixed case does not fail by bad luck in practice.
    for (int i = 0; i < 200; ++i) crits += attacker.DoCritDamage() ? 1 : 0;
    if (GetParam().Always) EXPECT_EQ(crits, 200);
    else if (GetParam().Never) EXPECT_EQ(crits, 0);
    else EXPECT_TRUE(crits > 0 && crits < 200);
}

INSTANTIATE_TEST_SUITE_P(Chances, CriticalHits,
                         testing::Values(CritCase{-0.5f, false, true}, CritCase{0, false, true},
                                         CritCase{0.5f, false, false}, CritCase{1, true, false},
                                         CritCase{1.5f, true, false}));

// The tower's bonus is looked up by the tag's name and added to the base: the range becomes 2 + 1
// = 3, and the speed 1 + 1 = 2 makes the delay 0.5.
TEST_F(AttackCycleTest, StatsAddTheTowersBonusByTagAndTheRangeFollowsItsEvolutions) {
    EvolutionTag rangeTag;
    rangeTag.SetName("Range");
    auto settings = Plain();
    settings.AttackRange = ComplexStat(2, nullptr, &rangeTag);
    settings.AttackSpeed = ComplexStat(1, nullptr, &rangeTag);
    auto& attacker = PlaceAttacker<RecordingAttacker>(settings);
    tower->Bonuses["Range"] = 1;
    Frame();
    EXPECT_FLOAT_EQ(attacker.RangeCollider()->Radius(), 3);
    EXPECT_FLOAT_EQ(attacker.AttackDelay(), 0.5f);
    // The new bonus is stored before Evolve, so the range recomputed for that tag reads it: 2 + 2
    // = 4.
    tower->Bonuses["Range"] = 2;
    tower->Evolve(rangeTag);
    EXPECT_FLOAT_EQ(attacker.RangeCollider()->Radius(), 4);
}

TEST_F(AttackCycleTest, AHeroWithoutATowerReadsNoBonus) {
    EvolutionTag rangeTag;
    rangeTag.SetName("Range");
    auto settings = Plain();
    settings.AttackRange = ComplexStat(2, nullptr, &rangeTag);
    // The last argument places the attacker without a tower. Its range carries the same kind of
    // tag as above, yet the radius stays at the base of 2.
    auto& attacker = PlaceAttacker<RecordingAttacker>(settings, {0, 0}, false);
    Frame();
    EXPECT_FLOAT_EQ(attacker.RangeCollider()->Radius(), 2);
}

/// A purchased upgrade: its value changes the way a bought level announces it.
class PurchasedBonus : public IStatBonus {
public:
    explicit PurchasedBonus(const UpgradeTag& tag) : _tag(&tag) {}
    const UpgradeTag* Tag() const override { return _tag; }
    double Value() const override { return _value; }
    StatBonusType Mode() const override { return StatBonusType::Add; }
    // Each purchase adds 1 and then announces "Value", the property name to which the stats system
    // reacts.
    void Buy() {
        _value += 1;
        OnPropertyChanged.Invoke(*this, "Value");
    }

private:
    const UpgradeTag* _tag;
    double _value = 0;
};

TEST_F(AttackCycleTest, UpgradesBoughtAfterTheAttackersAreGoneTouchNothingFreed) {
    UpgradeTag damageTag;
    PurchasedBonus bonus(damageTag);
    statsSystem->AddBonus(bonus);
    auto settings = Plain();
    // Damage and range share one tag, so a single purchase concerns two stats of each attacker.
    settings.Damage = ComplexStat(10, &damageTag);
    settings.AttackRange = ComplexStat(3, &damageTag);
    auto& first = PlaceAttacker<RecordingAttacker>(settings);
    auto& second = PlaceAttacker<RecordingAttacker>(settings, {3, 3});
    Enemy& target = Place({0, 1});
    // Waiting for a shot makes sure that the enemy really was targeted before its attacker is
    // destroyed.
    ASSERT_TRUE(RunUntil([&] { return !first.Attacks.empty(); }));
    bonus.Buy();
    // Shows that the upgrade does arrive while the attacker lives, 3 + 1 = 4; without this check,
    // the later silence would prove nothing.
    EXPECT_FLOAT_EQ(first.AttackRange().GetValue(nullptr), 4) << "registered while it lives";

    // When the attacker hangs below another object, the parent is destroyed so that the whole
    // tower goes. Neither `first` nor `second` may be used once the next frame has run.
    engine.Destroy(first.GetGameObject().Parent() ? *first.GetGameObject().Parent() : first.GetGameObject());
    engine.Destroy(*second.GetGameObject().Parent());
    Frame();
    bonus.Buy();             // a purchase in the menu after the towers are gone
    target.TakeDamage(1000); // and a death of an enemy they once targeted
    Frame();
    // No value is left to compare. The test passes by getting here, and a stale access would show
    // as a crash or in a memory checker's report.
    SUCCEED();
}

} // namespace
