/*
 * Buys a hero and then an upgrade through the real menu pages, using taps alone, and checks the
 * result in the save files and the analytics log. The fixture saves 1500 essence and boots the
 * menu before the test starts; the helpers find the element to tap and reread the saves from disk
 * on each call, so they see what the game has written and not its state in memory.
 */
#include "MainMenuTestBed.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

// Screen points of the 720 × 1280 menu on the fixture's 720 × 1280 screen.
constexpr engine::Vector2 HeroesButton{195, 1175};
/// The subcategory panel is set up 0.1 s after its page shows.
constexpr int PanelFrames = 12;

/// A player with essence to spend, buying through the menu's pages as a finger would.
class MenuPurchasesTest : public MainMenuTestBed {
protected:
    void SetUp() override {
        WriteData("V1/InventorySystem.json", R"({"TemporaryEssence":0,"DreamEssenceCount":1500})");
        BootMenu();
    }
    void TapMiddleOf(engine::GameObject& element) {
        ScreenBox box = BoxOf(element);
        Tap({(box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2});
        Frames(ClickFrames);
    }
    /// The first row's buy button in the shown module of `page`.
    engine::GameObject& FirstRowButton(const std::string& page) {
        // Takes the first row in child order that has a buy button.
        for (auto& module : Page(page + "/Body/Panel/Module").Children())
            for (auto& row : module->Children())
                if (engine::GameObject* button = row->FindChild("BuyButton")) return *button;
        throw std::runtime_error("no row in " + page);
    }
    nlohmann::json Saved(const std::string& file) { return nlohmann::json::parse(ReadData("V1/" + file)); }
    int Essence() { return Saved("InventorySystem.json")["DreamEssenceCount"].get<int>(); }
    // Returns -1 for an upgrade that is not owned, which keeps it apart from one owned at level 0.
    int SavedLevel(const std::string& upgrade) {
        const nlohmann::json upgrades = Saved("Upgrades.json");
        for (auto& entry : upgrades["PurchasedPermanentUpgrades"])
            if (entry["TagName"] == upgrade) return entry["Level"].get<int>();
        return -1;
    }
    bool OwnsCategory(const std::string& category) {
        const nlohmann::json upgrades = Saved("Upgrades.json");
        for (auto& owned : upgrades["PurchasedCategoryElements"])
            if (owned == category) return true;
        return false;
    }

    // Being a member, it exists before SetUp boots the menu, so errors from the boot count too.
    engine::LogCapture log;
};

TEST_F(MenuPurchasesTest, TheHeroesPageUnlocksAHeroThenBuysALevelOfItsFirstUpgrade) {
    TapButton(HeroesButton);
    Frames(PanelFrames);
    ASSERT_EQ(ShownPage(), "HeroesPage");
    ASSERT_FALSE(OwnsCategory("Pillowguard"));

    TapMiddleOf(Page("HeroesPage/Body/Panel/UnlockOffer/BuyButton"));
    Frames(2);
    EXPECT_TRUE(OwnsCategory("Pillowguard"));
    EXPECT_EQ(SavedLevel("PillowguardDamage"), 0) << "a category's free upgrades come with it";
    // 1500 - 400 leaves 1100, and the level bought below takes 120 more, leaving 980.
    EXPECT_EQ(Essence(), 1500 - 400);
    EXPECT_EQ(AnalyticsLinesWith("CategoryUnlock"), 1);
    EXPECT_FALSE(Page("HeroesPage/Body/Panel/Lock").ActiveSelf());

    TapMiddleOf(FirstRowButton("HeroesPage"));
    Frames(2);
    EXPECT_EQ(SavedLevel("PillowguardDamage"), 1);
    EXPECT_EQ(Essence(), 1500 - 400 - 120) << "the first level costs the upgrade's default cost";
    EXPECT_EQ(AnalyticsLinesWith(R"("upgrade":"PillowguardDamage","level":1)"), 1);
    EXPECT_EQ(MenuErrors(log), 0u);
}

} // namespace
