/*
 * Checks the menu's tower panels, stat rows and avatars one template at a time, without walking
 * through the menu's pages. A test writes save files, boots the menu over them, spawns a template
 * under the menu's canvas and then reads its texts, sprites and alphas or taps its buttons. What a
 * purchase did is read back from the save files as well as from the panel. Saves have to be
 * written before the boot, and a test that needs another profile starts a new engine over the same
 * data folder.
 */
#include "Framework/DI/SceneContainer.h"
#include "Framework/DI/VantorInjectUtils.h"
#include "Game/Upgrades/UpgradeInfo.h"
#include "GameFixture.h"
#include "Scenes/MainMenuScene.h"
#include "Scenes/MenuAvatarTemplates.h"
#include "Scenes/MenuModuleTemplates.h"
#include "Scenes/MenuStatTemplates.h"

#include "engine/log/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/AssetCache.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

/// Frames from a tap's release to the animated button's click (0.6 s of 1/60 s frames).
constexpr int ClickFrames = 36;

/// The game booted headless into the main menu over a saved profile; a template is placed in a
/// 640-wide holder on the menu's canvas and injected with the menu's scene container, as the
/// category panel does.
class MenuModulesTest : public GameFixture {
protected:
    // An empty `upgrades` or `towerLevels` writes nothing, which leaves a file from an earlier
    // boot in place instead of clearing it. Essence is written on each call, so it starts from the
    // given amount.
    void BootMenu(int essence, const std::string& upgrades = {}, const std::string& towerLevels = {}) {
        WriteData("V1/InventorySystem.json",
                  R"({"TemporaryEssence":0,"DreamEssenceCount":)" + std::to_string(essence) + "}");
        if (!upgrades.empty()) WriteData("V1/Upgrades.json", upgrades);
        if (!towerLevels.empty()) WriteData("V1/TowerUpgradesSaveData.json", towerLevels);
        Boot(MainMenuSceneName);
        Frames(2);
    }
    /// A new engine over the same data folder, not booted yet.
    void StartOver() {
        // The application goes first because it was built on the engine. The data folder is not
        // touched, so saves carry over to the next boot.
        application.reset();
        engine->Shutdown();
        engine = std::make_unique<engine::Engine>();
        MakeApplication();
    }
    // Throws instead of asserting because gtest's fatal assertions need a void function and this
    // one returns a reference. Each call adds its own holder and leaves the earlier ones in place,
    // so a test can spawn many templates after one boot.
    engine::GameObject& Spawn(const std::string& path) {
        engine::Scene& menu = *engine->Scenes().Scenes().back();
        engine::GameObject* canvas = nullptr;
        for (auto& root : menu.RootObjects())
            if (root->Name() == "MenuCanvas") canvas = root.get();
        if (!canvas) throw std::runtime_error("no menu canvas");
        engine::GameObject& holder = canvas->AddChild("Holder");
        engine::RectTransform& rect = engine::RectTransform::Of(holder);
        rect.SetSizeDelta({640, 900});
        engine::GameObject* object = engine->Instantiate(path, &holder);
        if (!object) throw std::runtime_error("no template " + path);
        // The template gets its dependencies from the menu's own container, so it works with the
        // same services as the menu. The frames after it let the template fill itself in before a
        // caller reads it.
        DI::VantorInjectUtils::InjectRoot(*menu.FindObjectOfType<DI::SceneContainer>()->GetContainer(), *object);
        Frames(2);
        return *object;
    }
    static engine::GameObject& Find(engine::GameObject& root, const std::string& path) { return FindPath(root, path); }
    static std::string TextOf(engine::GameObject& root, const std::string& path) {
        return Find(root, path).GetComponent<engine::Text>()->GetText();
    }
    // Rows count from 1, as their object names do.
    static float RowAlpha(engine::GameObject& panel, int row) {
        return Find(panel, "Milestone" + std::to_string(row)).GetComponent<engine::CanvasGroup>()->Alpha();
    }
    void TapOn(engine::GameObject& object, int afterFrames = 1) {
        auto corners = engine::RectTransform::Of(object).ScreenCorners();
        if (!corners) throw std::runtime_error("off screen: " + object.Name());
        // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre of the
        // rectangle.
        Tap(((*corners)[0] + (*corners)[2]) * 0.5f);
        Frames(afterFrames);
    }
};

// The saved level counts from 0 while the header counts owned levels from 1: a saved 1 reads
// "2/6", a saved 3 reads "4/6", and no entry at all reads "0/6". An alpha of 0.4 marks a row not
// reached yet; the first row is lit by level 2, the second is still dim at level 4.
TEST_F(MenuModulesTest, ATowerPanelShowsTheSavedLevelItsPriceAndDimsTheRowsAboveIt) {
    struct Case {
        const char* Kind;
        const char* Saved;
        const char* Level;
        const char* Price;
        float FirstRow;
        float SecondRow;
        const char* FirstTitle;
    };
    // The case without a save has to stay first: its empty string writes no file, so in a later
    // place it would load the level saved for the case before it.
    const Case cases[] = {
        {"Ballista", "", "0/6", "80", 0.4f, 0.4f, "Sharpened bolts"},
        {"Teddy", R"({"_towerSaveInfos":[{"Name":"Teddy","CurrentLevel":1}]})", "2/6", "350", 1, 0.4f, "Bigger bears"},
        {"Plasma", R"({"_towerSaveInfos":[{"Name":"Plasma","CurrentLevel":3}]})", "4/6", "1000", 1, 0.4f,
         "Grounding coil"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Kind);
        // Comparing addresses picks out the first case, which uses the engine the fixture has
        // already made.
        if (&c != cases) StartOver();
        BootMenu(0, {}, c.Saved);
        // Capturing starts after the boot, so only errors from spawning the panel count.
        engine::LogCapture log;
        engine::GameObject& panel = Spawn(TowerLevelModulePath(c.Kind));
        EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
        EXPECT_EQ(TextOf(panel, "Header/LevelText"), c.Level);
        EXPECT_EQ(TextOf(panel, "Header/BuyButton/Price/PriceText"), c.Price);
        EXPECT_EQ(TextOf(panel, "Milestone1/Title"), c.FirstTitle);
        EXPECT_FLOAT_EQ(RowAlpha(panel, 1), c.FirstRow);
        EXPECT_FLOAT_EQ(RowAlpha(panel, 2), c.SecondRow);
        EXPECT_FALSE(Find(panel, "Tooltip").ActiveSelf());
    }
}

TEST_F(MenuModulesTest, TappingTheBuyButtonBuysALevelAndRaisesTheOwnedUpgrades) {
    BootMenu(1000, R"({"PurchasedCategoryElements":["Ballista"],"PurchasedPermanentUpgrades":[)"
                   R"({"TagName":"BallistaLevel","Level":0},{"TagName":"BallistaDamage","Level":3}]})");
    engine::GameObject& panel = Spawn(TowerLevelModulePath("Ballista"));
    // The click fires only when the button's animation has run, so a shorter wait would read the
    // panel before the purchase.
    TapOn(Find(panel, "Header/BuyButton"), ClickFrames);
    Frames(2);
    EXPECT_EQ(TextOf(panel, "Header/LevelText"), "1/6");
    EXPECT_EQ(TextOf(panel, "Header/BuyButton/Price/PriceText"), "160");
    // The first owned level is saved as 0, matching the "1/6" in the header.
    EXPECT_EQ(ReadData("V1/TowerUpgradesSaveData.json"),
              R"({"_towerSaveInfos":[{"Name":"Ballista","CurrentLevel":0}]})");
    const std::string upgrades = ReadData("V1/Upgrades.json");
    // One purchase raises both owned upgrades by one: the level from 0 to 1 and the damage from 3
    // to 4.
    EXPECT_NE(upgrades.find(R"({"TagName":"BallistaLevel","Level":1})"), std::string::npos) << upgrades;
    EXPECT_NE(upgrades.find(R"({"TagName":"BallistaDamage","Level":4})"), std::string::npos) << upgrades;
    // The first level costs 80, so 1000 - 80 leaves 920.
    EXPECT_NE(ReadData("V1/InventorySystem.json").find(R"("DreamEssenceCount":920)"), std::string::npos);
}

TEST_F(MenuModulesTest, AtTheLastLevelThePanelIsMaxedWithEveryRowLit) {
    // A saved 5 is the sixth and last level, so there is no next price to show: the text turns
    // into "MAXED" and the currency icon is hidden.
    BootMenu(5000, {}, R"({"_towerSaveInfos":[{"Name":"Ballista","CurrentLevel":5}]})");
    engine::GameObject& panel = Spawn(TowerLevelModulePath("Ballista"));
    EXPECT_EQ(TextOf(panel, "Header/LevelText"), "6/6");
    EXPECT_EQ(TextOf(panel, "Header/BuyButton/Price/PriceText"), "MAXED");
    EXPECT_FALSE(Find(panel, "Header/BuyButton/Price/CurrencyIcon").ActiveSelf());
    EXPECT_FLOAT_EQ(RowAlpha(panel, 1), 1);
    EXPECT_FLOAT_EQ(RowAlpha(panel, 2), 1);
}

TEST_F(MenuModulesTest, AnEvolutionButtonOpensTheTooltipWithItsEvolutionAndCloseHidesIt) {
    BootMenu(0);
    engine::GameObject& panel = Spawn(TowerLevelModulePath("Ballista"));
    EXPECT_EQ(Find(panel, "Milestone2/EvolutionB").GetComponent<engine::UIImage>()->Sprite(), "evolution_ballista_4");
    // The default wait of one frame is enough here; unlike the buy button, this one and the
    // tooltip's close button act without waiting for an animation.
    TapOn(Find(panel, "Milestone1/EvolutionA"));
    engine::GameObject& tooltip = Find(panel, "Tooltip");
    ASSERT_TRUE(tooltip.ActiveSelf());
    EXPECT_EQ(TextOf(tooltip, "Title"), "Sharpened bolts");
    EXPECT_EQ(TextOf(tooltip, "Description"), "Bolts with steel tips.\nDamage +50%.");
    TapOn(Find(tooltip, "Close"));
    EXPECT_FALSE(tooltip.ActiveSelf());
}

TEST_F(MenuModulesTest, AStatRowShowsItsStatsCurrentNumberInTheFormThatFitsIt) {
    struct Case {
        const char* Upgrade;
        const char* Caption;
        const char* Name;
        const char* Value;
    };
    // Three levels saved of each: 0.05 a level is 115 %; damage 10 and range 2.6 of the ballista
    // grow by 10 % and 4 % a level.
    const Case cases[] = {
        {"BallistaAttackSpeed", "ATTACK SPEED", "Quicker winch", "115%"},
        {"BallistaDamage", "DAMAGE", "Heavier bolts", "13"},
        {"BallistaRange", "RANGE", "Long sights", "2.91"},
        {"PillowguardMovement", "WALK SPEED", "Soft steps", "115%"},
    };
    BootMenu(0, R"({"PurchasedCategoryElements":["Ballista","Pillowguard"],"PurchasedPermanentUpgrades":[)"
                R"({"TagName":"BallistaAttackSpeed","Level":3},{"TagName":"BallistaDamage","Level":3},)"
                R"({"TagName":"BallistaRange","Level":3},{"TagName":"PillowguardMovement","Level":3}]})");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Upgrade);
        engine::GameObject& row = Spawn(StatTemplatePath(c.Upgrade));
        EXPECT_EQ(TextOf(row, "Caption"), c.Caption);
        EXPECT_EQ(TextOf(row, "Name"), c.Name);
        EXPECT_EQ(TextOf(row, "Value"), c.Value);
    }
}

// The upgrade names come from the assets, so a newly added upgrade without a stat template fails
// here: Spawn throws when the template is missing.
TEST_F(MenuModulesTest, EveryShownUpgradeHasAStatRowAndEveryKindAnAvatar) {
    BootMenu(0);
    engine::LogCapture log;
    for (const std::string& name : engine->Assets().ListNames<UpgradeInfo>()) {
        // Names ending in "Level", such as BallistaLevel, are raised through the tower panel and
        // have no stat row to check.
        if (name.ends_with("Level")) continue;
        SCOPED_TRACE(name);
        EXPECT_FALSE(TextOf(Spawn(StatTemplatePath(name)), "Value").empty());
    }
    const std::pair<const char*, const char*> avatars[] = {{"Ballista", "tower_ballista"},
                                                           {"Teddy", "tower_teddy"},
                                                           {"Plasma", "tower_plasma"},
                                                           {"Pillowguard", "hero_knight"},
                                                           {"Starling", "hero_archer"}};
    for (const auto& [kind, sprite] : avatars) {
        EXPECT_EQ(Spawn(AvatarTemplatePath(kind)).GetComponent<engine::UIImage>()->Sprite(), sprite) << kind;
    }
    // Checked once at the end, so it covers each stat row and avatar spawned above.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

} // namespace
