/*
 * Covers owning categories and upgrades, raising levels, and the save record behind them. The
 * first Frame() loads the record and grants what is free; after that, purchases change levels,
 * reach the registered stats as bonuses, notify subscribers and are saved by a later Frame().
 * Calls made before that first frame find nothing owned. Some tests drive the save record directly
 * to fix how it treats malformed text and when its digest changes.
 */
#include "Game/Upgrades/Upgrades.h"

#include "Framework/Stats/UpgradeableStat.h"
#include "Game/Upgrades/UpgradesTestBed.h"
#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>

using engine::LogLevel;

class UpgradesTest : public progresstest::UpgradesTestBed {};

TEST_F(UpgradesTest, OwnsNothingBeforeItsStartUp) {
    EXPECT_FALSE(upgrades->IsPermanentUpgradePurchased(CategoryTag("Free")));
    EXPECT_TRUE(upgrades->PurchasedUpgrades().empty());
}

TEST_F(UpgradesTest, FreshInstallOwnsTheFreeCategoryWithItsFreeUpgradeAndSavesIt) {
    Frame();
    // Price 0 makes the "Free" category owned at start-up, and "FreeUp" comes with it at level 0.
    // "PaidUp" has an unlock price of 50 and stays out, as does "LockedUp", which is free but sits
    // in a category not yet owned.
    EXPECT_TRUE(upgrades->IsPermanentUpgradePurchased(CategoryTag("Free")));
    EXPECT_FALSE(upgrades->IsPermanentUpgradePurchased(CategoryTag("Locked")));
    EXPECT_TRUE(upgrades->HasTag(Tag("FreeUp")));
    EXPECT_FALSE(upgrades->HasTag(Tag("PaidUp")));
    EXPECT_FALSE(upgrades->HasTag(Tag("LockedUp")));
    ASSERT_NE(upgrades->TryGetBonus(Tag("FreeUp")), nullptr);
    EXPECT_EQ(upgrades->TryGetBonus(Tag("FreeUp"))->Value(), 0.0);
    EXPECT_EQ(
        FileText("Upgrades"),
        R"({"PurchasedCategoryElements":["Free"],"PurchasedPermanentUpgrades":[{"TagName":"FreeUp","Level":0}]})");
}

TEST_F(UpgradesTest, AnEmptyRecordIsWhatAFreshInstallWritesFirst) {
    CharacterUpgradesSaveData record;
    EXPECT_EQ(record.SaveState(), R"({"PurchasedCategoryElements":[],"PurchasedPermanentUpgrades":[]})");
}

TEST_F(UpgradesTest, AnOwnedUpgradeRaisesEveryRegisteredStatOfItsTag) {
    UpgradeableStat early(2.0, &Tag("FreeUp"));
    UpgradeableStat other(2.0, &Tag("PaidUp"));
    // Registered before the start-up, whereas "late" joins after the purchases. Both must end up
    // with the same bonus, so the order of registering and buying does not matter.
    stats->RegisterStat(&early);
    stats->RegisterStat(&other);
    Frame();
    for (int i = 0; i < 3; ++i) upgrades->UpgradePurchase(Tag("FreeUp"));
    EXPECT_EQ(early.Value(), 2.0 + 0.30000001192092896);
    EXPECT_EQ(other.Value(), 2.0);

    UpgradeableStat late(1.0, &Tag("FreeUp"));
    stats->RegisterStat(&late);
    EXPECT_EQ(late.Value(), 1.0 + 0.30000001192092896);
    // The registry was given the addresses of these locals and outlives them, so they are taken
    // out before the test returns.
    for (auto* stat : {&early, &other, &late}) stats->UnregisterStat(stat);
}

TEST_F(UpgradesTest, LevelPurchasesStopAtTheMaximumButStillAnnounceAndSave) {
    PutFile("Upgrades",
            R"({"PurchasedCategoryElements":["Free"],"PurchasedPermanentUpgrades":[{"TagName":"FreeUp","Level":20}]})");
    Frame();
    int announced = 0;
    auto subscription = upgrades->OnUpgradePurchased.Subscribe([&] { ++announced; });
    // The level stays at 20, so the text alone could not show a new save. With the old file gone,
    // the one read below must have been written after the purchase.
    std::filesystem::remove(FileOf("Upgrades"));
    upgrades->UpgradePurchase(Tag("FreeUp"));
    EXPECT_EQ(upgrades->TryGetBonus(Tag("FreeUp"))->Level(), 20);
    EXPECT_EQ(announced, 1);
    Frame();
    EXPECT_EQ(
        FileText("Upgrades"),
        R"({"PurchasedCategoryElements":["Free"],"PurchasedPermanentUpgrades":[{"TagName":"FreeUp","Level":20}]})");
}

TEST_F(UpgradesTest, ALevelSavedAtTheLimitOfItsCounterStaysAtTheMaximum) {
    PutFile(
        "Upgrades",
        R"({"PurchasedCategoryElements":["Free"],"PurchasedPermanentUpgrades":[{"TagName":"FreeUp","Level":2147483647}]})");
    Frame();
    // Adding one to the saved level would overflow an int. The result has to be the maximum of 20.
    upgrades->UpgradePurchase(Tag("FreeUp"));
    EXPECT_EQ(upgrades->TryGetBonus(Tag("FreeUp"))->Level(), 20);
}

TEST_F(UpgradesTest, BuyingALevelOfAnUpgradeNotOwnedDoesNothing) {
    Frame();
    int announced = 0;
    auto subscription = upgrades->OnUpgradePurchased.Subscribe([&] { ++announced; });
    upgrades->UpgradePurchase(Tag("PaidUp"));
    EXPECT_FALSE(upgrades->HasTag(Tag("PaidUp")));
    EXPECT_EQ(announced, 0);
}

TEST_F(UpgradesTest, CostsAndLevels) {
    Frame();
    // An upgrade that is not owned is priced as at level 0, so its cost can be asked for. Its
    // level cannot: that call throws, and callers need HasTag first.
    EXPECT_EQ(upgrades->GetCostByTag(Tag("PaidUp")), 100);
    upgrades->UpgradePurchase(Tag("FreeUp"));
    upgrades->UpgradePurchase(Tag("FreeUp"));
    // Two purchases put it at level 2, where 100 x 1.2 x 1.2 = 144 is rounded to 140.
    EXPECT_EQ(upgrades->GetCostByTag(Tag("FreeUp")), 140);
    EXPECT_EQ(upgrades->GetUpgradeCurrentLevel(Tag("FreeUp")), 2);
    EXPECT_THROW(upgrades->GetUpgradeCurrentLevel(Tag("PaidUp")), std::out_of_range);
    upgrades->FirstPurchase(Tag("PaidUp"));
    EXPECT_EQ(upgrades->GetUpgradeCurrentLevel(Tag("PaidUp")), 0);
    // A repeated first purchase must not set an owned upgrade back to level 0.
    upgrades->FirstPurchase(Tag("FreeUp"));
    EXPECT_EQ(upgrades->GetUpgradeCurrentLevel(Tag("FreeUp")), 2);
}

TEST_F(UpgradesTest, UnlockingACategoryOwnsItsFreeUpgradesAndAnnouncesIt) {
    Frame();
    const PermanentUpgradeCategoryHolder* announced = nullptr;
    auto subscription = upgrades->OnPurchasedCategory.Subscribe([&](auto& holder) { announced = &holder; });
    upgrades->PurchaseCategory(CategoryTag("Locked"));
    EXPECT_EQ(announced, Holder("Locked"));
    EXPECT_TRUE(upgrades->HasTag(Tag("LockedUp")));
    // Cleared so that a second announcement would show: buying an owned category again must stay
    // silent.
    announced = nullptr;
    upgrades->PurchaseCategory(CategoryTag("Locked"));
    EXPECT_EQ(announced, nullptr);
    // The category is priced 500 and the wallet is empty, yet the unlock went through, so
    // PurchaseCategory does not depend on the balance.
    EXPECT_EQ(wallet.DreamEssence.Value(), 0);
    Frame();
    EXPECT_EQ(FileText("Upgrades"), R"({"PurchasedCategoryElements":["Free","Locked"],"PurchasedPermanentUpgrades":[)"
                                    R"({"TagName":"FreeUp","Level":0},{"TagName":"LockedUp","Level":0}]})");
}

TEST_F(UpgradesTest, LoadingRestoresLevelsAndSkipsNamesItDoesNotKnow) {
    PutFile("Upgrades",
            R"({"PurchasedCategoryElements":["Free","Ghost","Free"],)"
            R"("PurchasedPermanentUpgrades":[{"TagName":"GhostUp","Level":1},{"TagName":"PaidUp","Level":4}]})");
    UpgradeableStat stat(10.0, &Tag("PaidUp"));
    stats->RegisterStat(&stat);
    // Loading happens inside the next Frame(), so the capture must already be running to see its
    // errors.
    engine::LogCapture log;
    Frame();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "info not found for Ghost"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "info not found for GhostUp"));
    EXPECT_EQ(upgrades->GetUpgradeCurrentLevel(Tag("PaidUp")), 4);
    // Level 4 at 0.1 a level gives 0.4, and without "Add" the bonus is a share of the base: 10 +
    // 10 x 0.4 = 14.
    EXPECT_FLOAT_EQ(static_cast<float>(stat.Value()), 14.0f);
    // "Ghost" is dropped but the repeated "Free" is kept twice, so this counts entries and not
    // distinct categories.
    EXPECT_EQ(upgrades->PurchasedCategoryElements().size(), 2u);

    upgrades->PurchaseCategory(CategoryTag("Locked"));
    Frame();
    // "FreeUp" was absent from the file and joins at level 0 because its category is owned. It
    // comes after the loaded upgrade, so the saved order is the order of acquiring.
    EXPECT_EQ(FileText("Upgrades"),
              R"({"PurchasedCategoryElements":["Free","Free","Locked"],"PurchasedPermanentUpgrades":[)"
              R"({"TagName":"PaidUp","Level":4},{"TagName":"FreeUp","Level":0},)"
              R"({"TagName":"LockedUp","Level":0}]})");
    stats->UnregisterStat(&stat);
}

TEST_F(UpgradesTest, RecordLoadingToleratesWronglyTypedMembers) {
    CharacterUpgradesSaveData record;
    record.LoadState(
        R"({"PurchasedCategoryElements":["Free"],"PurchasedPermanentUpgrades":[{"TagName":"A","Level":2}]})");
    auto hash = record.GetHash();
    // Neither a list holding a number nor an object in place of a list may replace what was
    // loaded, and the unknown member is ignored.
    record.LoadState(R"({"PurchasedCategoryElements":[1],"PurchasedPermanentUpgrades":{"TagName":"B"},"More":0})");
    EXPECT_EQ(record.GetHash(), hash);
    // The category list is absent here and keeps "Free", while the upgrade list is replaced and
    // its unreadable level becomes 0.
    record.LoadState(R"({"PurchasedPermanentUpgrades":[{"TagName":"B","Level":"high"}]})");
    EXPECT_EQ(record.SaveState(),
              R"({"PurchasedCategoryElements":["Free"],"PurchasedPermanentUpgrades":[{"TagName":"B","Level":0}]})");
}

TEST_F(UpgradesTest, EveryInstalledListChangesTheRecordDigest) {
    CharacterUpgradesSaveData record;
    auto first = record.GetHash();
    // Both lists are empty before and after, so the digest cannot rest on their contents alone:
    // installing a list has to change it.
    record.SetPurchasedPermanentUpgrades({});
    auto second = record.GetHash();
    record.SetPurchasedCategoryElements({});
    EXPECT_NE(first, second);
    EXPECT_NE(record.GetHash(), second);
}

TEST_F(UpgradesTest, ACategoryTagWithoutCategoryIsRefusedAndNotOwned) {
    Frame();
    // Writes the tag but no category holder for it. The purchase must throw and leave "Free" as
    // the one owned category.
    WriteAsset("CategoryElementTag", "Stray", nlohmann::json::object());
    EXPECT_THROW(upgrades->PurchaseCategory(CategoryTag("Stray")), std::invalid_argument);
    EXPECT_FALSE(upgrades->IsPermanentUpgradePurchased(CategoryTag("Stray")));
    EXPECT_EQ(upgrades->PurchasedCategoryElements().size(), 1u);
}
