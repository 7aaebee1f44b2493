/*
 * Loads the game's source assets through the same registration the game uses and checks that they
 * agree with one another. Categories, upgrades, tower level tables and evolution milestones refer
 * to each other by asset, so the tests follow those references and compare the pointers the cache
 * returns. Whoever edits an asset must keep the rules here: prices that rise, upgrades that belong
 * to a category and milestones that fit their level table.
 */
#include "Framework/Stats/CategoryElementTag.h"
#include "Framework/Stats/UpgradeTag.h"
#include "Game/Grid/EvolveTower.h"
#include "Game/Upgrades/PermanentUpgradeCategoryHolder.h"
#include "Game/Upgrades/TowerLevelIconData.h"
#include "Game/Upgrades/TowerLevelInfo.h"
#include "Game/Upgrades/UpgradeInfo.h"
#include "RegisterGame.h"
#include "engine/Engine.h"
#include "engine/log/LogCapture.h"
#include "engine/storage/AssetCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

/// The game's own upgrade, category and tower-level assets load and fit together.
class AuthoredUpgradeDataTest : public testing::Test {
protected:
    AuthoredUpgradeDataTest() {
        engine.Assets().SetRoot(NIGHTGATE_SOURCE_ASSETS);
        RegisterGame(engine);
    }

    // Merges the lists of all holders. A kind and its "Rows" copy share upgrades, and the set
    // keeps each of them once because the cache returns the same object for the same name.
    std::set<const UpgradeInfo*> CategorisedUpgrades() {
        std::set<const UpgradeInfo*> all;
        for (auto& name : engine.Assets().ListNames<PermanentUpgradeCategoryHolder>())
            for (auto* upgrade : engine.Assets().Get<PermanentUpgradeCategoryHolder>(name)->Upgrades)
                all.insert(upgrade);
        return all;
    }

    engine::Engine engine;
    // As a member it exists before the constructor body runs, so errors logged by RegisterGame
    // also count in the zero-error checks that end two of the tests.
    engine::LogCapture log;
};

/// A "<Kind>Rows" holder is the upgrade list's copy of the kind's category.
std::string CategoryNameOf(const std::string& holderName) {
    const std::string suffix = "Rows";
    // The strict size test leaves a holder named just "Rows" unchanged instead of giving it an
    // empty name. "BallistaRows" has 12 characters and keeps the first 8, "Ballista".
    const bool isRows = holderName.size() > suffix.size() && holderName.ends_with(suffix);
    return isRows ? holderName.substr(0, holderName.size() - suffix.size()) : holderName;
}

TEST_F(AuthoredUpgradeDataTest, ATowersRowsAreItsCategoryLessTheLevelTheTowersPageSells) {
    for (const std::string kind : {"Ballista", "Teddy", "Plasma"}) {
        auto* category = engine.Assets().Get<PermanentUpgradeCategoryHolder>(kind);
        auto* rows = engine.Assets().Get<PermanentUpgradeCategoryHolder>(kind + "Rows");
        ASSERT_NE(category, nullptr);
        ASSERT_NE(rows, nullptr) << kind;
        EXPECT_EQ(rows->Tag, category->Tag);
        EXPECT_EQ(rows->Name, category->Name);
        EXPECT_EQ(rows->Price, category->Price);
        // Copies the category in its own order and leaves out only the upgrade named after the
        // kind, such as "BallistaLevel". The vectors are compared whole, so the rows must match in
        // order too.
        std::vector<const UpgradeInfo*> expected;
        for (auto* upgrade : category->Upgrades)
            if (upgrade != engine.Assets().Get<UpgradeInfo>(kind + "Level")) expected.push_back(upgrade);
        EXPECT_EQ(rows->Upgrades, expected) << kind;
    }
}

TEST_F(AuthoredUpgradeDataTest, EveryCategoryLoadsWithItsUpgradesAndOneIsFree) {
    auto names = engine.Assets().ListNames<PermanentUpgradeCategoryHolder>();
    for (const char* expected : {"Ballista", "Teddy", "Plasma", "Pillowguard", "Starling"})
        EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
    bool anyFree = false;
    for (auto& name : names) {
        auto* holder = engine.Assets().Get<PermanentUpgradeCategoryHolder>(name);
        ASSERT_NE(holder, nullptr) << name;
        EXPECT_EQ(holder->Tag, engine.Assets().Get<CategoryElementTag>(CategoryNameOf(name)));
        EXPECT_FALSE(holder->Upgrades.empty()) << name;
        anyFree = anyFree || holder->Price == 0;
        for (auto* upgrade : holder->Upgrades) {
            EXPECT_GT(upgrade->MaxLevel(), 0) << name;
            EXPECT_GT(upgrade->AdditionPerLevel(), 0.0f) << name;
            // Costs grow with the level (a cost of 0 marks an upgrade raised only by tower levels).
            if (upgrade->DefaultCost() > 0) {
                // Compares the first purchase with the last, which is made from level MaxLevel -
                // 1. An upgrade with a cost and a MaxLevel of 1 would fail, as both calls would
                // then ask for level 0.
                EXPECT_GT(upgrade->GetCostForLevel(upgrade->MaxLevel() - 1), upgrade->GetCostForLevel(0)) << name;
            }
        }
    }
    EXPECT_TRUE(anyFree);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(AuthoredUpgradeDataTest, TowerLevelTablesGrowAndNameCategorisedUpgrades) {
    auto upgrades = CategorisedUpgrades();
    for (const char* kind : {"Ballista", "Teddy", "Plasma"}) {
        auto* table = engine.Assets().Get<TowerLevelInfo>(kind);
        ASSERT_NE(table, nullptr) << kind;
        ASSERT_GE(table->Levels().size(), 5u) << kind;
        // Starting from 0 makes the first price positive, and the strict comparison rules out two
        // levels at the same price.
        int previous = 0;
        for (auto& level : table->Levels()) {
            EXPECT_GT(level.Price, previous) << kind;
            previous = level.Price;
            EXPECT_FALSE(level.Upgrades.empty()) << kind;
            for (auto* upgrade : level.Upgrades) EXPECT_TRUE(upgrades.count(upgrade)) << kind;
        }
        auto* milestones = engine.Assets().Get<TowerLevelIconData>(kind);
        ASSERT_NE(milestones, nullptr) << kind;
        ASSERT_GE(milestones->IconDatas.size(), 1u) << kind;
        for (auto& row : milestones->IconDatas) {
            for (const EvolveTower* evolution : {row.InfoA, row.InfoB}) {
                const std::string name = engine.Assets().NameOf(evolution);
                // Searching backwards from position 0 can match only at the start, so this is a
                // prefix test: the name must begin with, say, "BallistaEvolution".
                EXPECT_EQ(name.rfind(std::string(kind) + "Evolution", 0), 0u) << row.Title << ": " << name;
            }
            EXPECT_GE(row.UpgradeLevel, 1);
            EXPECT_LE(row.UpgradeLevel, static_cast<int>(table->Levels().size()));
        }
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}
