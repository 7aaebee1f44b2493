/*
 * Follows the menu's tutorial as a player would, from the welcome bubble to the room it ends in.
 * The tutorial lays its own elements over the menu, and the tests tap these proxies instead of the
 * real controls; the steps must be taken in order, with each bubble dismissed before the next
 * spotlight is used. Progress is judged by the shown page, the active scene and the keys in the
 * preferences file, which also decide whether the tutorial appears at all and which room its
 * button loads.
 */
#include "MainMenuTestBed.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

/// A focus animation takes 1 s; the panel on the Towers page is set up 0.1 s after it shows.
constexpr int FocusFrames = 66;
constexpr int PanelFrames = 12;
/// Long enough for the welcome bubble to grow and type its text.
constexpr int BubbleFrames = 360;

/// The menu after the first-level lesson: "gameTutorial" written, "tutorial" not, no essence.
class MenuTutorialTest : public MainMenuTestBed {
protected:
    // Only writes the preferences and does not boot, so a test can replace them or choose another
    // screen first.
    void SetUp() override { WriteData("prefs.json", R"({"gameTutorial":0})"); }

    engine::GameObject& Proxy(const std::string& name) { return Find("MainMenu/Tutorial/" + name); }
    void TapMiddleOf(engine::GameObject& element) {
        ScreenBox box = BoxOf(element);
        Tap({(box.Left + box.Right) / 2, (box.Top + box.Bottom) / 2});
        Frames(ClickFrames);
    }
    /// The tower-level panel the Towers page shows.
    engine::GameObject& TowerPanel() {
        // Other modules may sit inactive beside the shown one, so the active flag decides.
        for (auto& module : Page("TowersPage/Body/Panel/Module").Children())
            if (module->ActiveSelf()) return *module;
        throw std::runtime_error("no tower panel on the Towers page");
    }
    /// Lets the bubble talk, taps its button and waits for it to shrink and the next spotlight.
    void DismissBubble() {
        Frames(BubbleFrames);
        TapMiddleOf(Proxy("Bubble/Dismiss"));
        Frames(FocusFrames);
    }
    // Expects the welcome bubble to be dismissed already, and dismisses the page's own bubble
    // before it returns, which leaves the spotlight on the next step.
    void OpenTowersPage() {
        TapMiddleOf(Proxy("TowersButton"));
        Frames(PanelFrames);
        DismissBubble();
    }
    bool InGameRoom() {
        // There may be no active scene while a room loads, hence the null check.
        engine::Scene* active = engine->Scenes().ActiveScene();
        return active && active->Name() == "Game";
    }
    /// Boots the menu, taps its tutorial button while the welcome bubble talks, and waits for the
    /// room it loads.
    std::string RoomTheTutorialButtonLoads() {
        BootMenu();
        TapMiddleOf(Page("MainPage/TutorialButton"));
        for (int i = 0; i < 600; ++i, Frames(1)) {
            engine::Scene* active = engine->Scenes().ActiveScene();
            if (active && (active->Name() == "Game" || active->Name() == "Tutorial")) return active->Name();
        }
        // Returned instead of failing, so that the caller's comparison prints it against the
        // expected room.
        return "no room";
    }
    // Centre and size are compared separately, each within 1.5 pixels. A proxy spanning 101 to 201
    // matches a target spanning 100 to 200; one spanning 102 to 202 is off by 2 at the centre and
    // fails.
    static void ExpectOnTarget(const ScreenBox& proxy, const ScreenBox& target, const std::string& what) {
        EXPECT_NEAR((proxy.Left + proxy.Right) / 2, (target.Left + target.Right) / 2, 1.5f) << what;
        EXPECT_NEAR((proxy.Top + proxy.Bottom) / 2, (target.Top + target.Bottom) / 2, 1.5f) << what;
        EXPECT_NEAR(proxy.Right - proxy.Left, target.Right - target.Left, 1.5f) << what;
        EXPECT_NEAR(proxy.Bottom - proxy.Top, target.Bottom - target.Top, 1.5f) << what;
    }

    engine::LogCapture log;
};

TEST_F(MenuTutorialTest, TheSpotlightWalksFromTheTowersPageThroughALevelAndTheTooltipIntoTheGameRoom) {
    BootMenu();
    DismissBubble();
    // The shade keeps every tap outside the spotlight off the menu.
    TapMiddleOf(Page("MainPage/HeroesButton"));
    EXPECT_EQ(ShownPage(), "MainPage");

    OpenTowersPage();
    ASSERT_EQ(ShownPage(), "TowersPage");

    // The profile has no essence, so an ordinary purchase could not be paid for.
    TapMiddleOf(Proxy("BuyLevel"));
    Frames(FocusFrames);
    EXPECT_NE(ReadData("V1/TowerUpgradesSaveData.json").find("Ballista"), std::string::npos)
        << "the tutorial's purchase of the first level is saved even on no essence";

    TapMiddleOf(Proxy("EvolutionTooltip"));
    EXPECT_TRUE(TowerPanel().FindChild("Tooltip")->ActiveSelf());
    DismissBubble();
    // The key is searched with its quotes, so "gameTutorial" does not match. It must be missing
    // until the last step below has been taken.
    EXPECT_EQ(ReadData("prefs.json").find("\"tutorial\""), std::string::npos) << "the list is not done yet";

    TapMiddleOf(Proxy("PlayNight"));
    for (int i = 0; i < 600 && !InGameRoom(); ++i) Frames(1);
    EXPECT_TRUE(InGameRoom());
    EXPECT_NE(ReadData("prefs.json").find("\"tutorial\":0"), std::string::npos);
    EXPECT_EQ(MenuErrors(log), 0u);
}

TEST_F(MenuTutorialTest, OnceDoneTheMenuShowsNoTutorialAndOffersPlay) {
    // Replaces the file from SetUp, which has to happen before the boot reads it.
    WriteData("prefs.json", R"({"gameTutorial":0,"tutorial":0})");
    BootMenu();
    EXPECT_EQ(Find("MainMenu").FindChild("Tutorial"), nullptr) << "the finished list removes itself";
    EXPECT_TRUE(Page("MainPage/PlayButton").ActiveSelf());
    EXPECT_FALSE(Page("MainPage/TutorialButton").ActiveSelf());
    TapMiddleOf(Page("MainPage/TowersButton"));
    EXPECT_EQ(ShownPage(), "TowersPage") << "nothing shades the menu";
}

TEST_F(MenuTutorialTest, AfterTheFirstLevelLessonTheTutorialButtonLeadsIntoTheGameRoom) {
    EXPECT_EQ(RoomTheTutorialButtonLoads(), "Game");
}

TEST_F(MenuTutorialTest, BeforeTheFirstLevelLessonTheTutorialButtonLeadsIntoTheTutorialRoom) {
    // With neither key written the first-level lesson counts as not done, which sends the same
    // button to the other room.
    WriteData("prefs.json", "{}");
    EXPECT_EQ(RoomTheTutorialButtonLoads(), "Tutorial");
}

TEST_F(MenuTutorialTest, OnANotchedPhoneEverySpotlightTargetSitsUnderItsStep) {
    BootMenuOnScreen({1080, 1920}, {0, 88, 0, 68});
    // Measured before the bubble is dismissed: the proxy already lies over its button by then.
    ExpectOnTarget(BoxOf(Proxy("TowersButton")), BoxOf(Page("MainPage/TowersButton")), "Towers page button");
    DismissBubble();
    OpenTowersPage();
    ASSERT_EQ(ShownPage(), "TowersPage");
    engine::GameObject& panel = TowerPanel();
    ExpectOnTarget(BoxOf(Proxy("BuyLevel")), BoxOf(*panel.FindChild("Header")->FindChild("BuyButton")), "buy button");
    ExpectOnTarget(BoxOf(Proxy("EvolutionTooltip")),
                   BoxOf(*panel.FindChild("Milestone1")->FindChild("EvolutionBBacking")), "evolution button");
    TapMiddleOf(Proxy("BuyLevel"));
    Frames(FocusFrames);
    TapMiddleOf(Proxy("EvolutionTooltip"));
    DismissBubble();
    // The last proxy can only be compared once the tooltip is open, because its target is the
    // close button inside that tooltip.
    ExpectOnTarget(BoxOf(Proxy("PlayNight")), BoxOf(*panel.FindChild("Tooltip")->FindChild("Close")),
                   "tooltip's close button");
    EXPECT_EQ(MenuErrors(log), 0u);
}

} // namespace
