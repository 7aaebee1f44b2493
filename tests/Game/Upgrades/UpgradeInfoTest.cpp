/*
 * Checks the price curve of an upgrade and how its asset is read. The cost is the base cost times
 * the growth rate to the power of the level, then rounded and kept between 0 and the largest int.
 * Members absent from the asset keep their defaults.
 */
#include "Game/Upgrades/UpgradeInfo.h"

#include "Framework/Stats/UpgradeTag.h"
#include "Game/ProgressTestBed.h"

#include <gtest/gtest.h>

#include <limits>

class UpgradeInfoTest : public progresstest::ProgressTestBed {
protected:
    /// An upgrade asset with the given members on top of the defaults.
    const UpgradeInfo& Upgrade(const std::string& name, nlohmann::json members = nlohmann::json::object()) {
        // The tag asset has to be there before the info is loaded, because an info whose tag
        // cannot be found loads as null.
        WriteAsset("UpgradeTag", name, nlohmann::json::object());
        members["Tag"] = name;
        WriteAsset("UpgradeInfo", name, members);
        const UpgradeInfo* info = engine.Assets().Get<UpgradeInfo>(name);
        EXPECT_NE(info, nullptr);
        return *info;
    }
};

TEST_F(UpgradeInfoTest, DefaultCostTable) {
    // Base 100 and growth 1.2. Level 2 gives 144, rounded to 140, while level 13 gives about 1070
    // and becomes 1100, as steps of 100 apply from 1000 on.
    const int expected[] = {100, 120, 140,  170,  210,  250,  300,  360,  430,  520, 620,
                            740, 890, 1100, 1300, 1500, 1800, 2200, 2700, 3200, 3800};
    const UpgradeInfo& info = Upgrade("Plain");
    for (int level = 0; level <= 20; ++level) EXPECT_EQ(info.GetCostForLevel(level), expected[level]) << level;
}

TEST_F(UpgradeInfoTest, RoundsHalvesToEven) {
    struct Case {
        int baseCost;
        int cost;
    };
    // 25 is 2.5 tens and goes to the even 2, while 35 is 3.5 tens and goes to 4. Likewise 1250 is
    // 12.5 hundreds and becomes 1200.
    const Case cases[] = {{25, 20}, {35, 40}, {1250, 1200}, {1350, 1400}, {7, 10}, {4, 0}, {999, 1000}};
    for (auto& c : cases) {
        const UpgradeInfo& info = Upgrade("Base" + std::to_string(c.baseCost), {{"DefaultCost", c.baseCost}});
        EXPECT_EQ(info.GetCostForLevel(0), c.cost) << c.baseCost;
    }
}

TEST_F(UpgradeInfoTest, NoBaseCostIsFreeAndHugeCostsNeverTurnNegative) {
    EXPECT_EQ(Upgrade("Zero", {{"DefaultCost", 0}}).GetCostForLevel(5), 0);
    EXPECT_EQ(Upgrade("Negative", {{"DefaultCost", -100}}).GetCostForLevel(0), 0);
    EXPECT_EQ(Upgrade("NoGrowth", {{"GrowthRate", 0.0}}).GetCostForLevel(3), 0);
    const UpgradeInfo& steep = Upgrade("Steep", {{"DefaultCost", 1000}, {"GrowthRate", 10.0}});
    EXPECT_EQ(steep.GetCostForLevel(5), 100000000);
    EXPECT_EQ(steep.GetCostForLevel(6), 1000000000);
    // Level 7 would cost 10,000,000,000, more than an int holds. At level 400 even a double
    // overflows to infinity, and the result must still be the limit.
    for (int level : {7, 40, 400}) EXPECT_EQ(steep.GetCostForLevel(level), std::numeric_limits<int>::max()) << level;
}

TEST_F(UpgradeInfoTest, ReadsItsMembersAndKeepsDefaultsForTheRest) {
    const UpgradeInfo& info = Upgrade("Custom", {{"Name", "Heavier bolts"},
                                                 {"UnlockPrice", 50},
                                                 {"MaxLevel", 5},
                                                 {"AdditionPerLevel", 2.5},
                                                 {"StatType", "Add"}});
    EXPECT_EQ(info.Tag(), engine.Assets().Get<UpgradeTag>("Custom"));
    EXPECT_EQ(info.Name(), "Heavier bolts");
    EXPECT_EQ(info.Price(), 50);
    EXPECT_EQ(info.MaxLevel(), 5);
    EXPECT_FLOAT_EQ(info.AdditionPerLevel(), 2.5f);
    EXPECT_EQ(info.StatType(), StatBonusType::Add);
    EXPECT_EQ(info.DefaultCost(), 100);
    EXPECT_FLOAT_EQ(info.GrowthRate(), 1.2f);
    EXPECT_FALSE(info.IsMaxLevel(4));
    EXPECT_TRUE(info.IsMaxLevel(5));
    EXPECT_TRUE(info.IsMaxLevel(6));
}

TEST_F(UpgradeInfoTest, AnUpgradeWithoutItsTagDoesNotLoad) {
    WriteAsset("UpgradeInfo", "Orphan", {{"Tag", "Missing"}});
    EXPECT_EQ(engine.Assets().Get<UpgradeInfo>("Orphan"), nullptr);
}
