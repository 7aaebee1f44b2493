/*
 * Feeds JSON to from_json and reads the resulting AttackerStats back through plain fields, stat
 * getters and the arc's curve. One test sets a value for every key it reads back. The
 * parameterised one breaks a single key per case and expects an error in the log together with
 * defaults that still work.
 */
#include "Game/Grid/AttackerStats.h"

#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using Priority = BaseEnemyAttackBehaviour::TargetPriority;

TEST(AttackerStatsTest, ReadsEveryMember) {
    AttackerStats stats;
    from_json(nlohmann::json::parse(R"({
        "Priority": "HighestMaxHealth", "Targets": "GroundAndAir", "AttackDelay": 2,
        "Damage": {"DefaultValue": 12}, "AttackSpeed": {"DefaultValue": 0.5}, "Range": {"DefaultValue": 3},
        "CritChance": {"DefaultValue": 0.2}, "TargetCount": {"DefaultValue": 2},
        "Projectile": "P", "ProjectileSpeed": 9, "ProjectileArc": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 0}]},
        "ExtraGroundDamage": {"DefaultValue": 1.5}, "ExtraAirDamage": {"DefaultValue": 0.5},
        "Explosion": "B", "DelayBetweenExplosions": 0.3, "ExplosionRange": {"DefaultValue": 1.2},
        "ExplosionCount": {"DefaultValue": 3}, "IgniteDamagePercent": {"DefaultValue": 0.25}})"),
              stats);
    EXPECT_EQ(stats.Common.Priority, Priority::HighestMaxHealth);
    // One word in the data stands for two flags: "GroundAndAir" has to set both bits, not a third
    // value.
    EXPECT_EQ(stats.Common.TargetEnemyType, EnemyType::Ground | EnemyType::Air);
    EXPECT_FLOAT_EQ(stats.Common.AttackDelay, 2);
    EXPECT_FLOAT_EQ(stats.Common.Damage.GetValue(nullptr), 12);
    EXPECT_FLOAT_EQ(stats.Common.AttackSpeed.GetValue(nullptr), 0.5f);
    EXPECT_FLOAT_EQ(stats.Common.AttackRange.GetValue(nullptr), 3);
    EXPECT_FLOAT_EQ(stats.Common.CritChance.GetValue(nullptr), 0.2f);
    EXPECT_FLOAT_EQ(stats.Common.TargetCount.GetValue(nullptr), 2);
    EXPECT_EQ(stats.Projectile, "P");
    EXPECT_FLOAT_EQ(stats.ProjectileSpeed, 9);
    EXPECT_FLOAT_EQ(stats.ProjectileArc.Evaluate(1), 0);
    EXPECT_FLOAT_EQ(stats.ExtraGroundDamage.GetValue(nullptr), 1.5f);
    EXPECT_FLOAT_EQ(stats.ExtraAirDamage.GetValue(nullptr), 0.5f);
    EXPECT_EQ(stats.Explosion, "B");
    EXPECT_FLOAT_EQ(stats.DelayBetweenExplosions, 0.3f);
    EXPECT_FLOAT_EQ(stats.ExplosionRange.GetValue(nullptr), 1.2f);
    EXPECT_FLOAT_EQ(stats.ExplosionCount.GetValue(nullptr), 3);
    EXPECT_FLOAT_EQ(stats.IgniteDamagePercent.GetValue(nullptr), 0.25f);
}

// One broken key and the text its error must contain. The other keys are absent, so each case also
// relies on from_json accepting incomplete data.
struct BadCase {
    const char* Json;
    const char* Logged;
};

class AttackerStatsBadData : public testing::TestWithParam<BadCase> {};

TEST_P(AttackerStatsBadData, IsLoggedAndTheDefaultKept) {
    // Has to exist before from_json runs, since the error is logged during the read.
    engine::LogCapture log;
    AttackerStats stats;
    from_json(nlohmann::json::parse(GetParam().Json), stats);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, GetParam().Logged));
    // Every case checks all five defaults, not just that of its own key, so a bad value must
    // neither be stored nor disturb its neighbours. A stored AttackSpeed of 0, for example, would
    // fail the check for more than 0.
    EXPECT_EQ(stats.Common.Priority, Priority::ClosestToGate);
    EXPECT_EQ(stats.Common.TargetEnemyType, EnemyType::Ground);
    EXPECT_GT(stats.Common.AttackSpeed.GetValue(nullptr), 0);
    EXPECT_GT(stats.Common.AttackDelay, 0);
    EXPECT_GT(stats.ProjectileSpeed, 0);
}

// The numeric cases use 0, -1 and 0 again: the limit is exclusive, so 0 is refused just like a
// negative number.
INSTANTIATE_TEST_SUITE_P(Cases, AttackerStatsBadData,
                         testing::Values(BadCase{R"({"Priority": "Nearest"})", "unknown priority 'Nearest'"},
                                         BadCase{R"({"Targets": "Water"})", "unknown targets 'Water'"},
                                         BadCase{R"({"AttackSpeed": {"DefaultValue": 0}})",
                                                 "AttackSpeed must be above 0"},
                                         BadCase{R"({"AttackDelay": -1})", "AttackDelay must be above 0"},
                                         BadCase{R"({"ProjectileSpeed": 0})", "ProjectileSpeed must be above 0"}));

} // namespace
