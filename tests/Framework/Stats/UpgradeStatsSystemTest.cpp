/*
 * Checks how bonuses sharing a tag with a stat shape that stat's value, and what happens when a
 * stat, a bonus or the system itself goes away first. The fixture loads a scene holding the system
 * as a component; the tests register stats with it, add bonuses and then read the stat's value
 * back. Changes arrive from two sides: a bonus announces a property by name, and a stat gets a new
 * default. Either one makes a registered stat recompute at once, so frames are run only where an
 * object has to be destroyed.
 */
#include "Framework/Stats/UpgradeStatsSystem.h"

#include "Framework/Stats/IStatBonus.h"
#include "Framework/Stats/UpgradeTag.h"
#include "Framework/Stats/UpgradeableStat.h"
#include "engine/Engine.h"
#include "engine/log/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

/// A bonus whose value and level a test sets; it announces them the way purchased upgrades do.
class TestBonus : public IStatBonus {
public:
    // The tag is kept as a bare pointer and may be null, which the refusal test relies on; a real
    // tag has to outlive the bonus.
    TestBonus(const UpgradeTag* tag, StatBonusType mode, double value) : _tag(tag), _mode(mode), _value(value) {}

    const UpgradeTag* Tag() const override { return _tag; }
    double Value() const override { return _value; }
    StatBonusType Mode() const override { return _mode; }

    /// Changes the value and announces only `property`.
    void Change(double value, const std::string& property) {
        // The new value is stored before the announcement, so a listener that reads Value() during
        // the call already sees it.
        _value = value;
        OnPropertyChanged.Invoke(*this, property);
    }

private:
    const UpgradeTag* _tag;
    StatBonusType _mode;
    double _value;
};

/// A tower-like owner of a stat that registers it for its own lifetime.
class StatOwner : public engine::Component {
public:
    // The stat keeps the address of the tag, so the tag passed in has to outlive this component.
    StatOwner(UpgradeStatsSystem& system, const UpgradeTag& tag) : Damage(10, &tag), _system(system) {}

    // As a member of the derived class, the stat is destroyed before anything the Component base
    // holds. A registration handed to the component can therefore still be pending when its stat
    // is already gone.
    UpgradeableStat Damage;

protected:
    // The registration's lifetime is handed to the component, so no matching unregister call is
    // needed when the owner is destroyed.
    void OnCreate() override { _system.RegisterStatScoped(Damage).AddTo(*this); }

private:
    UpgradeStatsSystem& _system;
};

class UpgradeStatsSystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The system lives on an object of its own, which lets a test destroy it through the
        // engine while stats and bonuses stay alive.
        _engine.Scenes().Register(
            "Test", [](engine::Scene& scene) { scene.CreateRoot("services").AddComponent<UpgradeStatsSystem>(); });
        scene = _engine.Scenes().LoadScene("Test");
        system = scene->RootObjects().front()->GetComponent<UpgradeStatsSystem>();
    }

    // Locals of a test body are destroyed before these members, so a test's stats and bonuses go
    // first while the system still exists, unless the test has destroyed the system itself.
    engine::Engine _engine;
    engine::Scene* scene = nullptr;
    UpgradeStatsSystem* system = nullptr;
    // Neither tag is given a name or any other content, so the tests rely on the two being told
    // apart as distinct objects.
    UpgradeTag damage;
    UpgradeTag range;
};

// The rule is (default + sum of adds) * (1 + sum of multiplies), whatever the order of arrival.
// With default 10, add 5 and multiplies 0.5 and 0.25 that is 15 * 1.75 = 26.25; compounding the
// multiplies would give 28.125. Likewise two multiplies of 0.1 give 12, not 12.1.
TEST_F(UpgradeStatsSystemTest, AStatIsItsDefaultPlusAddsTimesOnePlusMultiplies) {
    struct Bonus {
        StatBonusType mode;
        double value;
    };
    struct Case {
        const char* name;
        double defaultValue;
        std::vector<Bonus> bonuses;
        double expected;
    };
    constexpr auto Add = StatBonusType::Add;
    constexpr auto Multiply = StatBonusType::Multiply;
    const std::vector<Case> cases = {
        {"no bonus", 10, {}, 10},
        {"add first", 10, {{Add, 5}, {Multiply, 0.5}, {Multiply, 0.25}}, 26.25},
        {"add between", 10, {{Multiply, 0.5}, {Add, 5}, {Multiply, 0.25}}, 26.25},
        {"add last", 10, {{Multiply, 0.25}, {Multiply, 0.5}, {Add, 5}}, 26.25},
        {"multiplies add up", 10, {{Multiply, 0.1}, {Multiply, 0.1}}, 12},
        {"minus one cancels", 10, {{Multiply, -1}}, 0},
        {"adds only", 10, {{Add, -3}, {Add, 1}}, 8},
        {"zero default", 0, {{Add, 2}, {Multiply, 1}}, 4},
    };
    for (const auto& c : cases) {
        // Each case runs in both orders: a stat registered first must recompute as bonuses arrive,
        // while one registered last must take in the bonuses already present.
        for (const bool registerFirst : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (registerFirst ? ", stat registered first" : ", bonuses added first"));
            // A new system for each pass keeps the bonuses of earlier cases out of the sum. It is
            // declared before the stat and the bonuses, so it is destroyed after them.
            UpgradeStatsSystem fresh;
            UpgradeableStat stat(c.defaultValue, &damage);
            // AddBonus takes a reference, so each bonus needs a fixed address; holding them by
            // unique_ptr keeps them in place when the vector grows.
            std::vector<std::unique_ptr<TestBonus>> bonuses;
            if (registerFirst) {
                ASSERT_TRUE(fresh.RegisterStat(&stat));
            }
            for (const auto& b : c.bonuses) {
                bonuses.push_back(std::make_unique<TestBonus>(&damage, b.mode, b.value));
                fresh.AddBonus(*bonuses.back());
                if (!registerFirst) {
                    EXPECT_EQ(stat.Value(), c.defaultValue) << "an unregistered stat does not follow";
                }
            }
            if (!registerFirst) {
                ASSERT_TRUE(fresh.RegisterStat(&stat));
            }
            EXPECT_DOUBLE_EQ(stat.Value(), c.expected);
        }
    }
}

// Only the stat tagged range moves, 3 + 2 = 5, though both stats were registered in one call.
TEST_F(UpgradeStatsSystemTest, BonusesReachOnlyStatsOfTheirOwnTag) {
    UpgradeableStat hit(10, &damage);
    UpgradeableStat reach(3, &range);
    system->RegisterStats({&hit, &reach});
    TestBonus bonus(&range, StatBonusType::Add, 2);
    system->AddBonus(bonus);
    EXPECT_EQ(hit.Value(), 10);
    EXPECT_EQ(reach.Value(), 5);
}

// A multiply of 1 doubles the default, so a new default of 4 gives 8. Once unregistered, the stat
// ignores both a default of 6 and a bonus of 2, which together would give 18, and keeps 8 rather
// than falling back to its default.
TEST_F(UpgradeStatsSystemTest, ARegisteredStatFollowsItsDefaultAndKeepsItsValueAfterUnregistration) {
    UpgradeableStat stat(10, &damage);
    TestBonus bonus(&damage, StatBonusType::Multiply, 1);
    system->AddBonus(bonus);
    system->RegisterStat(&stat);
    stat.SetDefaultValue(4);
    EXPECT_EQ(stat.Value(), 8);

    EXPECT_TRUE(system->UnregisterStat(&stat));
    stat.SetDefaultValue(6);
    bonus.Change(2, "Value");
    EXPECT_EQ(stat.Value(), 8);
}

// Registrations are counted, not merged. After the first unregistration one remains and the value
// still follows to 11; after the second, the new default of 12 is no longer taken over.
TEST_F(UpgradeStatsSystemTest, AStatRegisteredTwiceNeedsTwoUnregistrations) {
    UpgradeableStat stat(10, &damage);
    system->RegisterStat(&stat);
    system->RegisterStat(&stat);
    system->UnregisterStat(&stat);
    stat.SetDefaultValue(11);
    EXPECT_EQ(stat.Value(), 11);
    system->UnregisterStat(&stat);
    stat.SetDefaultValue(12);
    EXPECT_EQ(stat.Value(), 11);
}

// A refusal shows as false, or as an inactive handle from the scoped call. Unregistering reports
// false in the same way for null, for an untagged stat, and for a tagged one that was never
// registered, even though its tag already has a bonus.
TEST_F(UpgradeStatsSystemTest, StatsWithoutATagAreRefusedAndKeepTheirDefault) {
    UpgradeableStat untagged(10);
    UpgradeableStat other(1, &damage);
    TestBonus bonus(&damage, StatBonusType::Add, 5);
    system->AddBonus(bonus);
    EXPECT_FALSE(system->RegisterStat(&untagged));
    EXPECT_FALSE(system->RegisterStat(nullptr));
    EXPECT_FALSE(system->RegisterStatScoped(untagged).IsActive());
    EXPECT_EQ(untagged.Value(), 10);
    EXPECT_FALSE(system->UnregisterStat(&untagged));
    EXPECT_FALSE(system->UnregisterStat(nullptr));
    EXPECT_FALSE(system->UnregisterStat(&other)) << "no stat of that tag is registered";
}

// The announced name decides, not the value. After "Level" the bonus already holds 5, yet the stat
// stays at 10 + 1 = 11; "Value" then brings it to 15.
TEST_F(UpgradeStatsSystemTest, OnlyAValueChangeOfABonusRecomputes) {
    UpgradeableStat stat(10, &damage);
    system->RegisterStat(&stat);
    TestBonus bonus(&damage, StatBonusType::Add, 1);
    system->AddBonus(bonus);
    bonus.Change(5, "Level");
    EXPECT_EQ(stat.Value(), 11);
    bonus.Change(5, "Value");
    EXPECT_EQ(stat.Value(), 15);
}

TEST_F(UpgradeStatsSystemTest, RemovingTheLastBonusRestoresTheDefaultAndStopsFollowingIt) {
    UpgradeableStat stat(10, &damage);
    system->RegisterStat(&stat);
    TestBonus bonus(&damage, StatBonusType::Add, 1);
    system->AddBonus(bonus);
    system->RemoveBonus(bonus);
    EXPECT_EQ(stat.Value(), 10);
    // Had the system still been listening to the removed bonus, this would raise the stat to 17.
    bonus.Change(7, "Value");
    EXPECT_EQ(stat.Value(), 10);
    system->RemoveBonus(bonus); // nothing left to remove
    EXPECT_EQ(stat.Value(), 10);
}

TEST_F(UpgradeStatsSystemTest, ABonusWithoutATagIsRefusedWithAnError) {
    UpgradeableStat stat(10, &damage);
    system->RegisterStat(&stat);
    TestBonus bonus(nullptr, StatBonusType::Add, 1);
    // The capture has to exist before AddBonus, or the error would be logged unheard.
    engine::LogCapture log;
    system->AddBonus(bonus);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "A stat bonus without a tag cannot be added"));
    EXPECT_EQ(stat.Value(), 10);
}

// Registering the stat and adding a bonus of 0 both leave the value at 10, so neither is
// announced. Only the step to 12 is heard, and once.
TEST_F(UpgradeStatsSystemTest, ValueListenersHearOnlyRealChanges) {
    UpgradeableStat stat(10, &damage);
    std::vector<double> heard;
    auto subscription = stat.SubscribeToChanges([&](const double& value) { heard.push_back(value); });
    system->RegisterStat(&stat);
    TestBonus zero(&damage, StatBonusType::Add, 0);
    system->AddBonus(zero);
    TestBonus two(&damage, StatBonusType::Add, 2);
    system->AddBonus(two);
    EXPECT_EQ(heard, (std::vector<double>{12}));
}

TEST_F(UpgradeStatsSystemTest, ADestroyedOwnerLeavesNoStatBehind) {
    auto& owner = scene->CreateRoot("tower").AddComponent<StatOwner>(*system, damage);
    UpgradeableStat survivor(1, &damage);
    system->RegisterStat(&survivor);
    TestBonus bonus(&damage, StatBonusType::Add, 1);
    system->AddBonus(bonus);
    // This is the last read through `owner`; the reference dangles once the object is destroyed
    // below.
    EXPECT_EQ(owner.Damage.Value(), 11);

    _engine.Destroy(owner.GetGameObject());
    _engine.Frame(1.0 / 60);
    ASSERT_EQ(scene->FindObjectOfType<StatOwner>(), nullptr);
    // Recomputing the tag would reach a leftover entry of the destroyed stat. The survivor ends at
    // (1 + 3) * (1 + 1) = 8.
    bonus.Change(3, "Value");
    TestBonus more(&damage, StatBonusType::Multiply, 1);
    system->AddBonus(more);
    EXPECT_EQ(survivor.Value(), 8);
}

TEST_F(UpgradeStatsSystemTest, AnOwnerDeletedWithoutTheEngineLeavesNoStatBehind) {
    // A detached object is deleted without the engine's teardown: the owner's stat is gone before
    // the registration it owns is disposed.
    auto detached = std::make_unique<engine::GameObject>("template");
    auto& owner = detached->AddComponent<StatOwner>(*system, damage);
    system->RegisterStatScoped(owner.Damage).AddTo(owner);
    detached.reset();
    TestBonus bonus(&damage, StatBonusType::Add, 1);
    // The new bonus and the later registration use the same tag as the deleted stat, so a leftover
    // entry would be met here. The newcomer still gets 2 + 1 = 3.
    system->AddBonus(bonus);
    UpgradeableStat later(2, &damage);
    EXPECT_TRUE(system->RegisterStat(&later));
    EXPECT_EQ(later.Value(), 3);
}

// After Dispose neither the new bonus nor the new default gets through: the value stays 10, where
// a registered stat would show 21.
TEST_F(UpgradeStatsSystemTest, DisposingTheScopedRegistrationUnregisters) {
    UpgradeableStat stat(10, &damage);
    auto registration = system->RegisterStatScoped(stat);
    EXPECT_TRUE(registration.IsActive());
    registration.Dispose();
    TestBonus bonus(&damage, StatBonusType::Add, 1);
    system->AddBonus(bonus);
    stat.SetDefaultValue(20);
    EXPECT_EQ(stat.Value(), 10);
}

// Covers three ties to a system that is destroyed first: a scoped registration, a plain one, and
// one already undone. New defaults, a bonus announcement and a late Dispose must all cope with the
// system being gone. The values stay as last computed, 10 + 1 = 11 and 5 + 1 = 6.
TEST_F(UpgradeStatsSystemTest, StatsAndRegistrationsMayOutliveTheSystem) {
    UpgradeableStat stat(10, &damage);
    TestBonus bonus(&damage, StatBonusType::Add, 1);
    auto registration = system->RegisterStatScoped(stat);
    UpgradeableStat plain(5, &damage);
    system->RegisterStat(&plain);
    UpgradeableStat unregistered(3, &damage);
    system->RegisterStat(&unregistered);
    system->UnregisterStat(&unregistered);
    system->AddBonus(bonus);
    _engine.Destroy(system->GetGameObject());
    _engine.Frame(1.0 / 60);
    ASSERT_EQ(scene->FindObjectOfType<UpgradeStatsSystem>(), nullptr);
    stat.SetDefaultValue(20);
    plain.SetDefaultValue(6);
    unregistered.SetDefaultValue(9);
    bonus.Change(4, "Value");
    registration.Dispose();
    EXPECT_EQ(stat.Value(), 11);
    EXPECT_EQ(plain.Value(), 6);
}

} // namespace
