/*
 * Runs the menu tutorial's focus steps in a menu scene and checks what taps change: open pages,
 * tower level, tooltip, spotlight and hand. Each test gives LoadMenu a callback that adds its
 * proxies, and the scene builder calls it between the overlay's Begin and Finish. The first Frame
 * then starts the first step, Settle lets the spotlight and hand come to rest, and TapAt sends a
 * finger through the event system. Results are read through pointers that LoadMenu and AddPanel
 * leave in the fixture, so these hold nothing until the menu is loaded.
 */
#include "FocusOverlay.h"

#include "Data/Tags/Menu/MenuPageTag.h"
#include "Game/Tutorial/NewTutorial/TutorialMenu/TutorialIntreruptorPP.h"
#include "Game/Tutorial/NewTutorial/TutorialMenu/TutorialStepFocusCutoutOpenEvolutionTooltip.h"
#include "Game/Tutorial/NewTutorial/TutorialMenu/TutorialStepFocusCutoutOpenMenuPage.h"
#include "Game/Tutorial/NewTutorial/TutorialMenu/TutorialStepFocusCutoutUpgradeElement.h"
#include "Game/Upgrades/TowerLevelIconData.h"
#include "Game/Upgrades/TowerLevelInfo.h"
#include "Game/Upgrades/TowerUgrades.h"
#include "Game/Upgrades/UpgradesTestBed.h"
#include "UI/MainMenu/MainMenuController.h"
#include "UI/MainMenu/MainMenuPage.h"
#include "UI/MainMenu/TowerUpdateController.h"
#include "UI/TooltipWindow.h"

#include "engine/log/LogCapture.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>

using ::testing::ElementsAre;
using namespace Tutorial;

namespace {

// The manager's save name and so the preference key it leaves behind; the tests take its presence
// as the sign that the last step has ended.
constexpr const char* Key = "tutorial";
/// Proxies: the Towers button in the top-left corner, the buy button in the bottom-right one and
/// the evolution button in the middle; their canvas points once pinned to centre anchors.
constexpr engine::Vector2 TowersAt{-160, 340};
// The bottom-right corner is canvas point (360, −640), and the proxy's offset (−150, 200) from it
// gives (210, −440). In the same way the top-left corner (−360, 640) plus (200, −300) gives
// TowersAt.
constexpr engine::Vector2 BuyAt{210, -440};
// Already anchored to the centre, so the offset given to the proxy and its canvas point are the
// same.
constexpr engine::Vector2 EvolutionAt{0, 100};
/// Clear of every proxy, on the shade.
constexpr engine::Vector2 OffTheSpotlight{600, 150};

/// A menu scene over the services of the upgrades test bed: a canvas with a MainMenuController
/// over the pages Main, Shop and Towers (a tower panel for "Arrow", three levels priced 100 to 300,
/// on the Towers page), and the tutorial overlay, whose proxies the test adds.
class MenuFocusStepsTest : public progresstest::UpgradesTestBed {
protected:
    MenuFocusStepsTest() {
        engine.SetPreferences(std::make_unique<engine::PreferenceStore>(dataFolder.Path()));
        engine.AddSystem(events);
        // The assets have to be written before LoadMenu, because AddPanel fetches "Arrow" by name
        // while the scene is being built. The three entries here are where the 3 in the panel's
        // "0/3" comes from.
        nlohmann::json levels = nlohmann::json::array();
        for (int price : {100, 200, 300}) levels.push_back({{"Price", price}, {"Upgrades", {"FreeUp"}}});
        WriteAsset("TowerLevelInfo", "Arrow", {{"Levels", levels}});
        WriteAsset("TowerLevelIconData", "Arrow",
                   {{"IconDatas", {{{"Title", "I"}, {"InfoA", "Sharp"}, {"InfoB", "Swift"}, {"UpgradeLevel", 1}}}}});
        WriteAsset("EvolveTower", "Sharp", {{"Name", "Sharp bolts"}, {"Description", "Hits harder."}});
        WriteAsset("EvolveTower", "Swift", {{"Name", "Swift bolts"}, {"Description", "Shoots faster."}});
        towers = &Root().AddComponent<TowerUgrades>();
        Inject(*towers);
        Provide(*towers);
        Frame();
    }
    // The event system is a member of this class while the engine belongs to the base, so the
    // system is destroyed first and must be taken out of the engine before that.
    ~MenuFocusStepsTest() override { engine.RemoveSystem(events); }

    /// Loads the menu; `proxies` adds the steps. Nothing has had its first frame yet.
    void LoadMenu(const std::function<void(FocusOverlay&)>& proxies, bool withPanel = true) {
        // The builder is stored under the scene's name, so it copies `proxies` and `withPanel`
        // instead of referring to LoadMenu's parameters. The fixture's own pointers are filled in
        // through `this` when LoadScene runs it.
        engine.Scenes().Register("Menu", [=, this](engine::Scene& menu) {
            engine::GameObject& canvas = menu.CreateRoot("Canvas");
            engine::RectTransform::Of(canvas);
            canvas.AddComponent<engine::Canvas>();
            AddPage(canvas, "Main", mainTag);
            AddPage(canvas, "Shop", shopTag);
            engine::GameObject& towersPage = AddPage(canvas, "Towers", towersTag);
            if (withPanel) AddPanel(towersPage);
            // Begin creates the frame that the proxies hang from and Finish puts the shade,
            // spotlight and hand after them, so the callback has to run between the two.
            overlay = FocusOverlay::Begin(canvas, Key);
            proxies(overlay);
            overlay.Finish();
            controller = &canvas.AddComponent<MainMenuController>();
        });
        engine::Scene* menu = engine.Scenes().LoadScene("Menu");
        // The panel gets its services after the load but before any frame has run, so its first
        // frame already finds them.
        if (auto* panel = menu->FindObjectOfType<UI::TowerUpdateController>(true)) Inject(*panel);
    }
    engine::GameObject& AddPage(engine::GameObject& canvas, const std::string& name, const MenuPageTag& tag) {
        engine::GameObject& page = FocusOverlay::Stretched(canvas, name);
        // The tag goes in by address, so it is a member of the fixture; OpenPage and the open-page
        // step are later given the same object.
        page.AddComponent<MainMenuPage>().SetTag(&tag);
        return page;
    }
    void AddPanel(engine::GameObject& page) {
        engine::GameObject& panelObject = page.AddChild("Panel");
        UI::TowerUpdateController::Parts parts;
        parts.Info = engine.Assets().Get<TowerLevelInfo>("Arrow");
        parts.InfoIcons = engine.Assets().Get<TowerLevelIconData>("Arrow");
        levelText = &panelObject.AddChild("level").AddComponent<engine::Text>();
        parts.LevelTextInfo = levelText;
        engine::GameObject& tooltipObject = panelObject.AddChild("tooltip");
        tooltipTitle = &tooltipObject.AddChild("title").AddComponent<engine::Text>();
        tooltip = &tooltipObject.AddComponent<TooltipWindow>();
        // Only the title text is wired, as it is the one part of the tooltip the tests read.
        tooltip->SetReferences(nullptr, tooltipTitle, nullptr);
        parts.Tooltip = tooltip;
        engine::GameObject& row = panelObject.AddChild("row");
        // A single row with two buttons is enough: the icon data has one entry, with "Sharp" as
        // its A choice and "Swift" as its B choice.
        UI::TowerUpdateController::LevelElement element;
        element.ButtonA = row.AddChild("a").AddComponent<engine::Button>().GetWeakAs<engine::Button>();
        element.ButtonB = row.AddChild("b").AddComponent<engine::Button>().GetWeakAs<engine::Button>();
        parts.LevelElements.push_back(element);
        panelObject.AddComponent<UI::TowerUpdateController>().SetParts(std::move(parts));
    }

    // The names come in the controller's order with the bottom page first, so "Main" leads
    // whenever another page is open over it.
    std::vector<std::string> OpenPages() const {
        std::vector<std::string> names;
        for (BaseMenuPage* page : controller->OpenPages()) names.push_back(page->GetGameObject().Name());
        return names;
    }
    std::string ActiveStep() const {
        BaseTutorialStep* step = overlay.Manager->ActiveTutorial();
        return step ? step->GetGameObject().Name() : "none";
    }
    void TapAt(engine::Vector2 canvasPoint) { Tap(engine, FocusOverlay::Screen(canvasPoint)); }
    // RealSeconds turns 1.1 into 66 frames (1.1 × 60 + 0.5, cut to a whole number) at time scale
    // 0, so the spotlight and hand must move in real time to arrive. The scale stays 0 afterwards,
    // and later taps run in a paused game too.
    void Settle() { RealSeconds(engine, 1.1); }
    static bool Near(float a, float b) { return std::abs(a - b) < 1e-4f; }
    static bool Near(engine::Vector2 a, engine::Vector2 b) { return Near(a.x, b.x) && Near(a.y, b.y); }
    /// The spotlight closed to 0.04 and the hand shown, both at `at`.
    bool Focused(engine::Vector2 at) const {
        return Near(overlay.Cutout->Radius(), 0.04f) && Near(overlay.CutoutPosition(), at) &&
               Near(overlay.HandPosition(), at) && Near(overlay.HandGroup->Alpha(), 1);
    }
    // Looks only at the open radius of 1 and the hidden hand; where the two widgets stand does not
    // matter once they are cleared.
    bool Cleared() const { return Near(overlay.Cutout->Radius(), 1) && Near(overlay.HandGroup->Alpha(), 0); }
    // The level is −1 until the first one is bought, while the panel's text counts from 0 and
    // shows "0/3" at that point.
    int ArrowLevel() { return towers->GetCurrentLevel(*engine.Assets().Get<TowerLevelInfo>("Arrow")); }

    engine::EventSystem events{engine};
    engine::LogCapture log;
    MenuPageTag mainTag, shopTag, towersTag;
    TowerUgrades* towers = nullptr;
    FocusOverlay overlay;
    MainMenuController* controller = nullptr;
    engine::Text* levelText = nullptr;
    TooltipWindow* tooltip = nullptr;
    engine::Text* tooltipTitle = nullptr;
};

// Starting a step moves its rectangle to centre anchors, which makes its anchored position
// directly usable for the spotlight and hand. The test checks that this rewrites the numbers,
// (200, −300) to (−160, 340), without moving the element.
TEST_F(MenuFocusStepsTest, AStepStartedBeforeItsFirstFrameBringsTheSpotlightAndHandOntoItsElement) {
    TutorialStepFocusCutout* step = nullptr;
    LoadMenu([&](FocusOverlay& o) { step = &o.AddProxy<TutorialStepFocusCutout>("Towers", {0, 1}, {200, -300}); });
    auto& rect = engine::RectTransform::Of(step->GetGameObject());
    // Taken before any frame, while the rectangle still has its corner anchors, and kept as a copy
    // to compare with the corners after the step has started.
    const auto cornersBefore = rect.ScreenCorners();

    // The manager sits above its steps, so it starts this one before the step's own first frame.
    Frame();
    EXPECT_EQ(ActiveStep(), "Towers");
    EXPECT_EQ(rect.AnchorMin(), (engine::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(rect.AnchorMax(), (engine::Vector2{0.5f, 0.5f}));
    EXPECT_TRUE(Near(rect.AnchoredPosition(), TowersAt));
    // ScreenCorners returns an optional, so both results are checked before the loop dereferences
    // them.
    ASSERT_TRUE(cornersBefore && rect.ScreenCorners());
    for (std::size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(Near((*rect.ScreenCorners())[i], (*cornersBefore)[i])) << "the element keeps its place on screen";
    Settle();
    EXPECT_TRUE(Focused(TowersAt)) << "radius " << overlay.Cutout->Radius() << ", hand " << overlay.HandGroup->Alpha();
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "finds no"));
}

TEST_F(MenuFocusStepsTest, FollowingTheSpotlightOpensThePageBuysALevelAndOpensTheTooltip) {
    LoadMenu([&](FocusOverlay& o) {
        o.AddProxy<TutorialStepFocusCutoutOpenMenuPage>("Towers", {0, 1}, {200, -300}).SetOpenPage(&towersTag);
        o.AddProxy<TutorialStepFocusCutoutUpgradeElement>("Buy", {1, 0}, {-150, 200});
        o.AddProxy<TutorialStepFocusCutoutOpenEvolutionTooltip>("Evolution", {0.5f, 0.5f}, EvolutionAt);
    });
    // With nothing in the wallet the first level, priced 100, could not be paid for, so the later
    // purchase shows that the step does not depend on the balance.
    wallet.DreamEssence.SetValue(0);
    Frame();
    // Shop is put on top first so that the tap has a page to replace: Towers must end up directly
    // over Main, not over Shop.
    controller->OpenPage(&shopTag, false);
    Settle();

    // The second point is the next step's own proxy. It must stay dead as well, since only the
    // element under the spotlight may react.
    TapAt(OffTheSpotlight);
    TapAt(BuyAt);
    EXPECT_EQ(ActiveStep(), "Towers") << "taps outside the spotlight change nothing";
    EXPECT_THAT(OpenPages(), ElementsAre("Main", "Shop"));

    TapAt(TowersAt);
    EXPECT_THAT(OpenPages(), ElementsAre("Main", "Towers")) << "opened with force, straight over the bottom page";
    EXPECT_EQ(ActiveStep(), "Buy");
    Settle();
    EXPECT_TRUE(Focused(BuyAt));
    EXPECT_EQ(levelText->GetText(), "0/3");

    TapAt(BuyAt);
    EXPECT_EQ(levelText->GetText(), "1/3") << "bought on a short balance, as the buy button would";
    EXPECT_EQ(wallet.DreamEssence.Value(), 0);
    EXPECT_EQ(ActiveStep(), "Evolution");
    Settle();

    TapAt(EvolutionAt);
    EXPECT_TRUE(tooltip->GetGameObject().ActiveSelf());
    // "Swift" is the B choice of the only icon entry, so the title shows which of the two
    // evolutions the step opens.
    EXPECT_EQ(tooltipTitle->GetText(), "Swift bolts");
    EXPECT_TRUE(engine.Preferences()->HasKey(Key));
    Settle();
    EXPECT_TRUE(Cleared());
}

TEST_F(MenuFocusStepsTest, WithoutHideOnEndTheTapLeavesTheSpotlightAndHandInPlace) {
    LoadMenu([&](FocusOverlay& o) {
        o.AddProxy<TutorialStepFocusCutout>("Towers", {0, 1}, {200, -300}).SetHideFocusOnEnd(false);
    });
    Frame();
    Settle();
    TapAt(TowersAt);
    EXPECT_TRUE(engine.Preferences()->HasKey(Key));
    // Gives a closing animation time to show itself; checking right after the tap would pass even
    // if the spotlight had begun to open.
    Settle();
    EXPECT_TRUE(Focused(TowersAt));
}

// Completing a step from outside and tapping it are separate paths. The first moves the list on
// without opening the page, yet the spotlight's button stays wired to the old step, so a tap on it
// still opens the page and clears the focus.
TEST_F(MenuFocusStepsTest, AnOutsideEndSkipsTheActionButALaterTapStillRunsIt) {
    LoadMenu([&](FocusOverlay& o) {
        o.AddProxy<TutorialStepFocusCutoutOpenMenuPage>("Shop", {0, 1}, {200, -300}).SetOpenPage(&shopTag);
        // A second step that no tap here completes keeps the list from finishing, so the test can
        // see that the late tap does not move it.
        o.AddProxy<TutorialIntreruptorPP>("Wait", {0.5f, 0.5f}, {}).SetSaveName("never written");
    });
    Frame();
    Settle();
    overlay.Manager->CompleteCurrentStep();
    EXPECT_EQ(ActiveStep(), "Wait");
    EXPECT_THAT(OpenPages(), ElementsAre("Main"));
    Settle();
    EXPECT_TRUE(Focused(TowersAt)) << "an outside end does not clear the spotlight";

    TapAt(TowersAt);
    EXPECT_THAT(OpenPages(), ElementsAre("Main", "Shop"));
    EXPECT_EQ(ActiveStep(), "Wait") << "the late completion reaches no one";
    Settle();
    EXPECT_TRUE(Cleared());
}

// The step starts while only Main is open and the panel's page is closed. A panel looked up once
// at the start would be missed, so the purchase succeeds only through a new lookup at the tap.
TEST_F(MenuFocusStepsTest, TheTowerPanelIsLookedUpAgainAtTheTap) {
    LoadMenu([&](FocusOverlay& o) { o.AddProxy<TutorialStepFocusCutoutUpgradeElement>("Buy", {1, 0}, {-150, 200}); });
    Frame();
    // The panel shows only with its page, after the step started.
    controller->OpenPage(&towersTag, false);
    Settle();
    TapAt(BuyAt);
    EXPECT_EQ(levelText->GetText(), "1/3");
    EXPECT_TRUE(engine.Preferences()->HasKey(Key));
}

// The panel is in the scene, but its page is never opened, so the step does not find it. Hiding on
// end is switched off, which means the cleared spotlight can only come from the failure path, and
// the saved key shows that the tutorial does not get stuck.
TEST_F(MenuFocusStepsTest, WithNoTowerPanelAtTheTapTheStepSaysSoClearsTheSpotlightAndEnds) {
    LoadMenu([&](FocusOverlay& o) {
        o.AddProxy<TutorialStepFocusCutoutUpgradeElement>("Buy", {1, 0}, {-150, 200}).SetHideFocusOnEnd(false);
    });
    Frame();
    Settle();
    TapAt(BuyAt);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Tutorial step 'Buy' finds no tower panel at the tap"));
    EXPECT_EQ(ArrowLevel(), -1) << "nothing bought";
    EXPECT_TRUE(engine.Preferences()->HasKey(Key));
    Settle();
    EXPECT_TRUE(Cleared()) << "cleared even when the step keeps its focus on a tap";
}

} // namespace
