/*
 * Checks a stat on its own, without a system to register it: when it announces a new default, and
 * how it is read from JSON through the asset cache. The loading test writes small asset files into
 * a temporary folder, lets the cache resolve the tag by name, and compares the resulting pointers
 * and values.
 */
#include "Framework/Stats/UpgradeableStat.h"

#include "Framework/Stats/UpgradeTag.h"
#include "engine/storage/AssetCache.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

TEST(UpgradeableStat, SettingAnEqualDefaultRaisesNothingAndADifferentOneRaisesOnce) {
    UpgradeableStat stat(10);
    int raised = 0;
    // Keeping the sender's address proves that the event passes the stat itself and not a copy.
    UpgradeableStat* sender = nullptr;
    auto subscription = stat.BaseValueChanged().Subscribe([&](UpgradeableStat& s) {
        ++raised;
        sender = &s;
    });
    stat.SetDefaultValue(10);
    EXPECT_EQ(raised, 0);
    stat.SetDefaultValue(12);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(sender, &stat);
    EXPECT_EQ(stat.DefaultValue(), 12);
    EXPECT_EQ(stat.Value(), 10) << "the value follows the default only through a registration";
}

/// A data asset holding a stat, as towers' and heroes' data do.
struct StatHolder {
    UpgradeableStat Damage;
};

// This stays in the namespace of StatHolder so that argument-dependent lookup finds it. `at`
// throws if the key is missing.
void from_json(const nlohmann::json& json, StatHolder& holder) { from_json(json.at("Damage"), holder.Damage); }

TEST(UpgradeableStat, LoadingReadsDefaultAndTagAndStartsAtTheDefault) {
    // mkdtemp replaces the X characters in place, so this must be a writable array; afterwards it
    // holds the real path.
    char pattern[] = "/tmp/nightgate-stat-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    const std::filesystem::path root = pattern;
    std::filesystem::create_directories(root / "data" / "UpgradeTag");
    std::filesystem::create_directories(root / "data" / "StatHolder");
    // Each temporary stream closes at the end of its statement, so the files are complete before
    // the cache reads them.
    std::ofstream(root / "data" / "UpgradeTag" / "Damage.json") << "{}";
    std::ofstream(root / "data" / "StatHolder" / "Tower.json")
        << R"({"Damage": {"DefaultValue": 7.5, "Tag": "Damage"}})";
    std::ofstream(root / "data" / "StatHolder" / "Plain.json") << R"({"Damage": {"DefaultValue": 2}})";
    engine::AssetCache cache(root);
    cache.RegisterType<UpgradeTag>("UpgradeTag");
    cache.RegisterType<StatHolder>("StatHolder");

    const StatHolder* tower = cache.Get<StatHolder>("Tower");
    const StatHolder* plain = cache.Get<StatHolder>("Plain");
    ASSERT_NE(tower, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(tower->Damage.DefaultValue(), 7.5);
    EXPECT_EQ(tower->Damage.Value(), 7.5);
    // Pointers are compared: the name in the file must lead to the very tag object the cache hands
    // out. The null check below rules out two failed lookups comparing equal.
    EXPECT_EQ(tower->Damage.Tag(), cache.Get<UpgradeTag>("Damage"));
    EXPECT_NE(tower->Damage.Tag(), nullptr);
    EXPECT_EQ(plain->Damage.Value(), 2);
    EXPECT_EQ(plain->Damage.Tag(), nullptr);
    std::filesystem::remove_all(root);
}

} // namespace
