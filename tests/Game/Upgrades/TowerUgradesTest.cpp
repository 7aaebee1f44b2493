/*
 * Follows the purchase of tower levels from the wallet to the save file. Levels count from 0, and
 * -1 stands for none bought, or for no price when nothing is left to buy. A purchase charges the
 * wallet, records the level under the tower's name and raises the upgrades listed for that level,
 * and the next Frame() writes the record. The last tests use the save record alone, without
 * component or frames.
 */
#include "Game/Upgrades/TowerUgrades.h"

#include "Game/Upgrades/TowerLevelInfo.h"
#include "Game/Upgrades/UpgradesTestBed.h"
#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

#include <limits>

using engine::LogLevel;

/// Adds a tower kind "Arrow" of three levels priced 100, 300 and 900; each level raises the owned
/// "FreeUp" and the unowned "PaidUp".
class TowerUgradesTest : public progresstest::UpgradesTestBed {
protected:
    // The base fixture has already written "FreeUp" and "PaidUp" when this body runs, so the level
    // table can refer to them. Injection comes before the first Frame(), which runs the start-up.
    TowerUgradesTest() {
        nlohmann::json levels = nlohmann::json::array();
        for (int price : {100, 300, 900}) levels.push_back({{"Price", price}, {"Upgrades", {"FreeUp", "PaidUp"}}});
        WriteAsset("TowerLevelInfo", "Arrow", {{"Levels", levels}});
        arrow = engine.Assets().Get<TowerLevelInfo>("Arrow");
        towers = &Root().AddComponent<TowerUgrades>();
        Inject(*towers);
    }

    const TowerLevelInfo* arrow = nullptr;
    TowerUgrades* towers = nullptr;
};

TEST_F(TowerUgradesTest, ReadsNoLevelBeforeItsStartUpAndWritesAnEmptyRecord) {
    EXPECT_EQ(towers->GetCurrentLevel(*arrow), -1);
    Frame();
    EXPECT_EQ(FileText("TowerUpgradesSaveData"), R"({"_towerSaveInfos":[]})");
}

TEST_F(TowerUgradesTest, LevelsPricesAndSpendingAlongTheTable) {
    struct Step {
        int levelAfter;
        int priceAfter;
        int essenceAfter;
        const char* file;
    };
    // The price after a purchase is that of the following level, hence -1 on the last row. The
    // balance runs 1300 - 100 = 1200, 1200 - 300 = 900 and 900 - 900 = 0.
    const Step steps[] = {
        {0, 300, 1200, R"({"_towerSaveInfos":[{"Name":"Arrow","CurrentLevel":0}]})"},
        {1, 900, 900, R"({"_towerSaveInfos":[{"Name":"Arrow","CurrentLevel":1}]})"},
        {2, -1, 0, R"({"_towerSaveInfos":[{"Name":"Arrow","CurrentLevel":2}]})"},
    };
    wallet.GainEssence(1300);
    Frame();
    EXPECT_EQ(towers->GetCurrentLevel(*arrow), -1);
    EXPECT_EQ(towers->GetUpgradePrice(*arrow), 100);
    for (auto& step : steps) {
        towers->PurchaseLevelUpgrade(*arrow);
        Frame();
        EXPECT_EQ(towers->GetCurrentLevel(*arrow), step.levelAfter);
        EXPECT_EQ(towers->GetUpgradePrice(*arrow), step.priceAfter);
        EXPECT_EQ(wallet.DreamEssence.Value(), step.essenceAfter);
        EXPECT_EQ(FileText("TowerUpgradesSaveData"), step.file);
    }
}

TEST_F(TowerUgradesTest, ALevelRaisesOnlyOwnedUpgrades) {
    wallet.GainEssence(100);
    Frame();
    // Four levels bought directly and one from the tower level make 5. "PaidUp" is listed for the
    // same level but is not owned, and the purchase must not make it so.
    for (int i = 0; i < 4; ++i) upgrades->UpgradePurchase(Tag("FreeUp"));
    towers->PurchaseLevelUpgrade(*arrow);
    EXPECT_EQ(upgrades->TryGetBonus(Tag("FreeUp"))->Level(), 5);
    EXPECT_FALSE(upgrades->HasTag(Tag("PaidUp")));
}

TEST_F(TowerUgradesTest, TheLastLevelCannotBeBoughtAgain) {
    wallet.GainEssence(5000);
    Frame();
    for (int i = 0; i < 3; ++i) towers->PurchaseLevelUpgrade(*arrow);
    ASSERT_EQ(towers->GetCurrentLevel(*arrow), 2);
    // Capturing starts only now, so the single error counted below belongs to the refused fourth
    // purchase.
    engine::LogCapture log;
    towers->PurchaseLevelUpgrade(*arrow);
    EXPECT_EQ(log.Count(LogLevel::Error, "last level"), 1u);
    EXPECT_EQ(towers->GetCurrentLevel(*arrow), 2);
    EXPECT_EQ(wallet.DreamEssence.Value(), 5000 - 1300);
    // One raise for each of the three levels bought. The refused purchase must not add a fourth.
    EXPECT_EQ(upgrades->TryGetBonus(Tag("FreeUp"))->Level(), 3);
}

TEST_F(TowerUgradesTest, AShortBalanceIsRefusedByTheWalletButTheLevelIsStillBought) {
    wallet.GainEssence(99);
    Frame();
    engine::LogCapture log;
    towers->PurchaseLevelUpgrade(*arrow);
    EXPECT_EQ(log.Count(LogLevel::Warning, InventorySystem::OverspendWarning), 1u);
    EXPECT_EQ(wallet.DreamEssence.Value(), 99);
    EXPECT_EQ(towers->GetCurrentLevel(*arrow), 0);
    EXPECT_EQ(upgrades->TryGetBonus(Tag("FreeUp"))->Level(), 1);
}

TEST_F(TowerUgradesTest, LoadingKeepsEntriesOfTowerKindsThatNoLongerExist) {
    // An entry without a matching asset must survive loading and saving, in its old place. Arrow
    // moves from 0 to 1 for 300, exactly the balance given.
    PutFile("TowerUpgradesSaveData",
            R"({"_towerSaveInfos":[{"Name":"Gone","CurrentLevel":4},{"Name":"Arrow","CurrentLevel":0}]})");
    wallet.GainEssence(300);
    Frame();
    EXPECT_EQ(towers->GetCurrentLevel(*arrow), 0);
    towers->PurchaseLevelUpgrade(*arrow);
    Frame();
    EXPECT_EQ(FileText("TowerUpgradesSaveData"),
              R"({"_towerSaveInfos":[{"Name":"Gone","CurrentLevel":4},{"Name":"Arrow","CurrentLevel":1}]})");
}

TEST_F(TowerUgradesTest, ALevelSavedAtTheLimitOfItsCounterHasNoLevelToBuy) {
    // This is the largest int, so working out the next level by adding one would overflow. The
    // tower must count as finished, with no price and no charge.
    PutFile("TowerUpgradesSaveData", R"({"_towerSaveInfos":[{"Name":"Arrow","CurrentLevel":2147483647}]})");
    wallet.GainEssence(300);
    Frame();
    EXPECT_EQ(towers->GetUpgradePrice(*arrow), -1);
    towers->PurchaseLevelUpgrade(*arrow);
    EXPECT_EQ(towers->GetCurrentLevel(*arrow), std::numeric_limits<int>::max());
    EXPECT_EQ(wallet.DreamEssence.Value(), 300);
}

TEST(TowerUpgradesSaveDataTest, ALevelAtTheLimitOfItsCounterStaysThere) {
    TowerUpgradesSaveData levels;
    levels.LoadState(R"({"_towerSaveInfos":[{"Name":"Arrow","CurrentLevel":2147483647}]})");
    EXPECT_EQ(levels.PurchaseTowerLevel("Arrow"), std::numeric_limits<int>::max());
}

TEST(TowerUpgradesSaveDataTest, LoadingToleratesWronglyTypedMembers) {
    TowerUpgradesSaveData record;
    record.LoadState(R"({"_towerSaveInfos":[{"Name":"A","CurrentLevel":1}]})");
    // A list of the wrong type, an entry that is not an object and a missing list all leave the
    // earlier entries in place.
    for (const char* text : {R"({"_towerSaveInfos":{"Name":"B"}})", R"({"_towerSaveInfos":[3]})", R"({"other":1})"}) {
        record.LoadState(text);
        EXPECT_EQ(record.GetTowerLevel("A"), 1) << text;
    }
    // Here the entries are objects, so the list is replaced and "A" is gone. A level of the wrong
    // type becomes 0 and a missing name becomes empty.
    record.LoadState(R"({"_towerSaveInfos":[{"Name":"B","CurrentLevel":"x"},{"CurrentLevel":2}]})");
    EXPECT_EQ(record.SaveState(),
              R"({"_towerSaveInfos":[{"Name":"B","CurrentLevel":0},{"Name":"","CurrentLevel":2}]})");
}

TEST(TowerUpgradesSaveDataTest, DigestFollowsTheCountAndTheLevels) {
    TowerUpgradesSaveData record;
    auto empty = record.GetHash();
    // The first purchase adds an entry at level 0 and the second raises it to 1. The digest has to
    // change both times.
    EXPECT_EQ(record.PurchaseTowerLevel("A"), 0);
    auto one = record.GetHash();
    EXPECT_NE(one, empty);
    EXPECT_EQ(record.PurchaseTowerLevel("A"), 1);
    EXPECT_NE(record.GetHash(), one);
    EXPECT_EQ(record.GetTowerLevel("B"), -1);
}
