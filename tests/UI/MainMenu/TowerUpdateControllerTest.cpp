/*
 * Tests a tower upgrade panel against real assets, a wallet and an analytics file. The fixture
 * writes the level, milestone and evolution assets first, then provides the tower upgrades, and
 * each test builds a panel by hand and runs a frame so that it sets itself up. Purchases go
 * through the panel or its button, and the tests read back the texts, bar, row brightness,
 * tooltip, wallet and written events. The panel counts bought levels from 1 in its text, while the
 * tower upgrades and the analytics use an index that starts at 0.
 */
#include "UI/MainMenu/TowerUpdateController.h"
#include "Game/Upgrades/TowerLevelIconData.h"
#include "Game/Upgrades/TowerLevelInfo.h"
#include "Game/Upgrades/TowerUgrades.h"
#include "Game/Upgrades/UpgradesTestBed.h"
#include "UI/Buttons/CustomButtonAnimationStates.h"
#include "UI/TooltipWindow.h"
#include "engine/log/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/AnalyticsSink.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

using engine::LogLevel;

namespace {

/// A tower kind "Arrow" of five levels priced 100 to 500, each raising the owned "FreeUp", with
/// milestones at the levels 1, 3 and 5, and a panel with a row per milestone.
class TowerUpdateControllerTest : public progresstest::UpgradesTestBed {
protected:
    TowerUpdateControllerTest() {
        nlohmann::json levels = nlohmann::json::array();
        for (int price : {100, 200, 300, 400, 500}) levels.push_back({{"Price", price}, {"Upgrades", {"FreeUp"}}});
        WriteAsset("TowerLevelInfo", "Arrow", {{"Levels", levels}});
        // Only the first milestone names evolutions, InfoA and InfoB. The other two leave them
        // out, which is what the tooltip test uses for a row with nothing to open.
        WriteAsset("TowerLevelIconData", "Arrow",
                   {{"IconDatas",
                     {{{"Title", "I"}, {"InfoA", "Sharp"}, {"InfoB", "Swift"}, {"UpgradeLevel", 1}},
                      {{"Title", "III"}, {"UpgradeLevel", 3}},
                      {{"Title", "V"}, {"UpgradeLevel", 5}}}}});
        WriteAsset("EvolveTower", "Sharp", {{"Name", "Sharp bolts"}, {"Description", "Hits harder."}});
        WriteAsset("EvolveTower", "Swift", {{"Name", "Swift bolts"}, {"Description", "Shoots faster."}});
        towers = &Root().AddComponent<TowerUgrades>();
        Inject(*towers);
        // Has to come before a panel is injected, so that the tower upgrades are available to it.
        Provide(*towers);
        // Sends the events to the folder from which AnalyticsLines reads.
        engine.Analytics().SetFolder(dataFolder.Path());
        Frame();
    }

    /// The panel with `rows` milestone rows; it sets itself up on the next frame.
    UI::TowerUpdateController& Panel(int rows = 3) {
        engine::GameObject& panel = Root().AddChild("panel");
        engine::GameObject& buttonObject = panel.AddChild("buy");
        // Must stay the button's first child: ButtonEnabled reads the sprite of child 0, and the
        // currency and price objects are added after it.
        buttonObject.AddChild("look").AddComponent<engine::UIImage>();
        button = &buttonObject.AddComponent<CustomButtonAnimationStates>();
        button->SetSprites("on", "off");
        UI::TowerUpdateController::Parts parts;
        parts.Info = engine.Assets().Get<TowerLevelInfo>("Arrow");
        parts.InfoIcons = engine.Assets().Get<TowerLevelIconData>("Arrow");
        parts.UpgradeButton = button;
        currency = &buttonObject.AddChild("currency");
        parts.CurrencyIcon = currency;
        price = &buttonObject.AddChild("price").AddComponent<engine::Text>();
        parts.ButtonText = price;
        bar = &panel.AddChild("bar").AddComponent<engine::UIImage>();
        parts.ProgressBar = bar;
        levelText = &panel.AddChild("level").AddComponent<engine::Text>();
        parts.LevelTextInfo = levelText;
        engine::GameObject& tooltipObject = panel.AddChild("tooltip");
        tooltipTitle = &tooltipObject.AddChild("title").AddComponent<engine::Text>();
        tooltipDescription = &tooltipObject.AddChild("description").AddComponent<engine::Text>();
        tooltip = &tooltipObject.AddComponent<TooltipWindow>();
        tooltip->SetReferences(nullptr, tooltipTitle, tooltipDescription);
        parts.Tooltip = tooltip;
        // Cleared so that the lists describe only the panel built last if a test builds more than
        // one.
        rowGroups.clear();
        evolutionButtons.clear();
        for (int i = 0; i < rows; ++i) {
            engine::GameObject& row = panel.AddChild("row");
            UI::TowerUpdateController::LevelElement element;
            auto& buttonA = row.AddChild("a").AddComponent<engine::Button>();
            auto& buttonB = row.AddChild("b").AddComponent<engine::Button>();
            // The panel's parts hold weak references to the row's components, while the test keeps
            // plain pointers to the same ones for clicking and reading.
            element.ButtonA = buttonA.GetWeakAs<engine::Button>();
            element.ButtonB = buttonB.GetWeakAs<engine::Button>();
            evolutionButtons.push_back({&buttonA, &buttonB});
            element.Title = row.AddComponent<engine::Text>().GetWeakAs<engine::Text>();
            auto& group = row.AddComponent<engine::CanvasGroup>();
            element.CanvasGroup = group.GetWeakAs<engine::CanvasGroup>();
            rowGroups.push_back(&group);
            parts.LevelElements.push_back(element);
        }
        auto& controller = panel.AddComponent<UI::TowerUpdateController>();
        // Parts and injected services are both in place before the next frame, on which the panel
        // sets itself up. The local parts are moved from here, so later access goes through the
        // fixture's fields.
        controller.SetParts(std::move(parts));
        Inject(controller);
        return controller;
    }
    // Judges the state by what the player sees: the button swaps its sprite between "on" and
    // "off".
    bool ButtonEnabled() const {
        return button->GetGameObject().Child(0).GetComponent<engine::UIImage>()->Sprite() == "on";
    }
    std::vector<float> RowAlphas() const {
        std::vector<float> alphas;
        for (auto* group : rowGroups) alphas.push_back(group->Alpha());
        return alphas;
    }
    // Returns the whole file, or an empty string if nothing has been written yet, since a stream
    // that failed to open adds no text.
    std::string AnalyticsLines() const {
        std::ifstream in(dataFolder / "analytics.jsonl");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void Run(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60) Frame();
    }

    // Set in the constructor; the pointers below it are set by Panel and are null or empty until
    // then.
    TowerUgrades* towers = nullptr;
    CustomButtonAnimationStates* button = nullptr;
    engine::GameObject* currency = nullptr;
    engine::Text* price = nullptr;
    engine::UIImage* bar = nullptr;
    engine::Text* levelText = nullptr;
    std::vector<engine::CanvasGroup*> rowGroups;
    std::vector<std::pair<engine::Button*, engine::Button*>> evolutionButtons;
    TooltipWindow* tooltip = nullptr;
    engine::Text* tooltipTitle = nullptr;
    engine::Text* tooltipDescription = nullptr;
};

TEST_F(TowerUpdateControllerTest, ShowsTheLevelPriceBarAndRowsAlongThePurchases) {
    // The state expected after a number of purchases equal to the step's index. essence is the
    // balance left after the purchase, not the amount held before it.
    struct Step {
        int essence;
        std::string level;
        std::string price;
        bool enabled;
        float fill;
        std::vector<float> rows;
    };
    // The button depends on the balance against the next price: 50 is below 100 and 100 is below
    // 200, so the first two steps are disabled. At 5/5 it is disabled despite 1000 left. Rows turn
    // from 0.4 to 1 when the levels 1, 3 and 5 are reached.
    const std::vector<Step> steps{
        {50, "0/5", "100", false, 0, {0.4f, 0.4f, 0.4f}},  {100, "1/5", "200", false, 0.25f, {1, 0.4f, 0.4f}},
        {1000, "2/5", "300", true, 0.5f, {1, 0.4f, 0.4f}}, {1000, "3/5", "400", true, 0.75f, {1, 1, 0.4f}},
        {1000, "4/5", "500", true, 1, {1, 1, 0.4f}},       {1000, "5/5", "MAXED", false, 1, {1, 1, 1}},
    };
    wallet.DreamEssence.SetValue(steps[0].essence);
    UI::TowerUpdateController& panel = Panel();
    Frame();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& s = steps[i];
        if (i > 0) {
            // Adds the price of the level about to be bought, which is 100 times the step's index,
            // so the expected balance remains. For step 2 the wallet gets 1200, pays 200 and keeps
            // 1000.
            wallet.DreamEssence.SetValue(s.essence + 100 * static_cast<int>(i));
            panel.PurchaseUpgrade();
            // Gives the animations time to end, because the checks compare final values.
            Run(0.4);
        }
        EXPECT_EQ(levelText->GetText(), s.level) << i;
        EXPECT_EQ(price->GetText(), s.price) << i;
        EXPECT_EQ(ButtonEnabled(), s.enabled) << i;
        // The fill grows by a quarter per level and is full at the fourth, so the cap accepts any
        // higher value at the fifth.
        EXPECT_FLOAT_EQ(std::min(bar->FillAmount(), 1.0f), s.fill) << i;
        // Compares floats exactly, so the fades have to land precisely on 0.4f and 1.
        EXPECT_EQ(RowAlphas(), s.rows) << i;
        EXPECT_EQ(currency->ActiveSelf(), i + 1 < steps.size()) << i;
    }
    // Each of the five levels raises "FreeUp" once.
    EXPECT_EQ(upgrades->GetUpgradeCurrentLevel(Tag("FreeUp")), 5);
}

TEST_F(TowerUpdateControllerTest, ReportsEachPurchaseWithTheLevelReachedAndNotARefusedOne) {
    // All five prices add up to 1500, so the sixth purchase can only be refused for the level
    // limit, not for lack of essence.
    wallet.DreamEssence.SetValue(10000);
    UI::TowerUpdateController& panel = Panel();
    Frame();
    panel.PurchaseUpgrade();
    // The first purchase reports level 0, the index of the level reached, although the panel shows
    // 1/5.
    EXPECT_EQ(AnalyticsLines(), R"({"event":"Upgrade","properties":{"upgrade":"Arrow","level":0}})"
                                "\n");
    for (int i = 0; i < 4; ++i) panel.PurchaseUpgrade();
    const std::string atTheTop = AnalyticsLines();
    panel.PurchaseUpgrade();
    EXPECT_EQ(AnalyticsLines(), atTheTop);
    EXPECT_EQ(levelText->GetText(), "5/5");
}

TEST_F(TowerUpdateControllerTest, TheBuyButtonBuysALevel) {
    wallet.DreamEssence.SetValue(150);
    Panel();
    Frame();
    button->OnClick().Invoke();
    // Index 0 is the first level, matching "1/5" on the panel. The wallet falls from 150 to 50,
    // the price of that level being 100.
    EXPECT_EQ(towers->GetCurrentLevel(*engine.Assets().Get<TowerLevelInfo>("Arrow")), 0);
    EXPECT_EQ(wallet.DreamEssence.Value(), 50);
    EXPECT_EQ(levelText->GetText(), "1/5");
}

TEST_F(TowerUpdateControllerTest, EvolutionButtonsAndTheTutorialOpenTheTooltipWithTheirEvolution) {
    UI::TowerUpdateController& controller = Panel();
    Frame();
    EXPECT_FALSE(tooltip->GetGameObject().ActiveSelf());
    struct Case {
        std::function<void()> open;
        const char* title;
        const char* description;
    };
    // A row's first button opens InfoA and its second InfoB of the milestone; the tutorial call is
    // expected to show the same evolution as the second button of the first row.
    const Case cases[] = {
        {[&] { evolutionButtons[0].first->OnClick.Invoke(); }, "Sharp bolts", "Hits harder."},
        {[&] { evolutionButtons[0].second->OnClick.Invoke(); }, "Swift bolts", "Shoots faster."},
        {[&] { controller.OpenTutorialTooltip(); }, "Swift bolts", "Shoots faster."},
    };
    for (const Case& c : cases) {
        // Hidden before each case, so an active tooltip proves that this very action opened it.
        tooltip->Hide();
        c.open();
        EXPECT_TRUE(tooltip->GetGameObject().ActiveSelf()) << c.title;
        EXPECT_EQ(tooltipTitle->GetText(), c.title);
        EXPECT_EQ(tooltipDescription->GetText(), c.description);
    }
    // A row whose milestone names no evolution opens nothing.
    tooltip->Hide();
    evolutionButtons[1].first->OnClick.Invoke();
    EXPECT_FALSE(tooltip->GetGameObject().ActiveSelf());
}

TEST_F(TowerUpdateControllerTest, FewerRowsThanMilestonesAreFilledAndLogged) {
    // Capturing starts before the panel is built, since the error is logged while it sets itself
    // up.
    engine::LogCapture log;
    Panel(2);
    Frame();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "3 milestones but only 2 rows"));
    // The two rows that exist are still filled and the level text is written, so the mismatch does
    // not stop the setup.
    EXPECT_EQ(RowAlphas(), (std::vector<float>{0.4f, 0.4f}));
    EXPECT_EQ(levelText->GetText(), "0/5");
}

TEST_F(TowerUpdateControllerTest, ALevelTableOfFewerThanTwoLevelsIsRefused) {
    for (const char* levels : {R"([])", R"([{"Price":100}])"}) {
        // Builds the asset name from the length of the text, "Short2" for the empty array and
        // "Short15" for the single level, so each case loads an asset of its own.
        const std::string name = std::string("Short") + std::to_string(std::string(levels).size());
        WriteAsset("TowerLevelInfo", name, {{"Levels", nlohmann::json::parse(levels)}});
        engine::LogCapture log;
        // A refused table gives a null asset plus an error in the log, not an exception.
        EXPECT_EQ(engine.Assets().Get<TowerLevelInfo>(name), nullptr) << levels;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "at least two Levels")) << levels;
    }
}

} // namespace
