/*
 * Drives the main menu by taps at fixed screen points and checks which page, title and header
 * buttons are then active. Each test writes the save it needs, if any, and only then boots the
 * menu. TapButton waits out the animated click, while a plain Tap serves where the test counts
 * frames itself or expects a quicker answer.
 */
#include "MainMenuTestBed.h"

#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Screen points of the 720 × 1280 menu on the fixture's 720 × 1280 screen.
constexpr engine::Vector2 SettingsButton{76, 64};
// Same point as SettingsButton: the tap opens the settings from the main page and goes back from
// the settings page.
constexpr engine::Vector2 BackButton{76, 64};
constexpr engine::Vector2 UpgradesButton{195, 1019};
constexpr engine::Vector2 SoundSwitch{548, 400};

using MainMenuSceneTest = MainMenuTestBed;

TEST_F(MainMenuSceneTest, StartsOnTheMainPageWithoutAnyError) {
    // Capturing starts before the boot, so messages logged while the menu loads count too.
    engine::LogCapture log;
    BootMenu();
    Frames(10);
    EXPECT_EQ(MenuErrors(log), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
    EXPECT_EQ(ShownPage(), "MainPage");
    EXPECT_TRUE(Header("SettingsButton").ActiveSelf());
    EXPECT_TRUE(Header("EssenceHolder").ActiveSelf());
    EXPECT_FALSE(Header("BackButton").ActiveSelf());
}

TEST_F(MainMenuSceneTest, AFreshPlayerIsOfferedTheTutorial) {
    BootMenu();
    EXPECT_TRUE(Page("MainPage/TutorialButton").ActiveSelf());
    EXPECT_FALSE(Page("MainPage/PlayButton").ActiveSelf());
}

TEST_F(MainMenuSceneTest, APlayerWhoStartedTheTutorialIsOfferedPlay) {
    // The value 0 is enough: the player counts as having started.
    WriteData("prefs.json", R"({"tutorial":0})");
    BootMenu();
    EXPECT_TRUE(Page("MainPage/PlayButton").ActiveSelf());
    EXPECT_FALSE(Page("MainPage/TutorialButton").ActiveSelf());
}

TEST_F(MainMenuSceneTest, TappingAPageButtonOpensItsPageAfterTheCooldown) {
    BootMenu();
    Tap(UpgradesButton);
    // One frame short of the click: after 35 frames the old page must still show, and the 36th
    // changes it.
    Frames(ClickFrames - 1);
    EXPECT_EQ(ShownPage(), "MainPage") << "no page change before the click";
    Frames(1);
    EXPECT_EQ(ShownPage(), "UpgradesPage");
    EXPECT_EQ(Title(), "Upgrades");
    EXPECT_TRUE(Header("BackButton").ActiveSelf());
    EXPECT_TRUE(Header("EssenceHolder").ActiveSelf());
}

TEST_F(MainMenuSceneTest, TheHeaderOpensTheSettingsAndGoesBack) {
    BootMenu();
    TapButton(SettingsButton);
    EXPECT_EQ(ShownPage(), "SettingsPage");
    EXPECT_EQ(Title(), "Settings");
    EXPECT_FALSE(Header("SettingsButton").ActiveSelf());
    EXPECT_FALSE(Header("EssenceHolder").ActiveSelf());
    TapButton(BackButton);
    EXPECT_EQ(ShownPage(), "MainPage");
    EXPECT_EQ(Title(), "");
    EXPECT_TRUE(Header("SettingsButton").ActiveSelf());
}

TEST_F(MainMenuSceneTest, ATappedSettingToggleReachesTheSettingsFileOnTheNextFrame) {
    BootMenu();
    TapButton(SettingsButton);
    ASSERT_EQ(ShownPage(), "SettingsPage");
    // The starting value is checked first, so the later `true` can only come from the tap.
    EXPECT_NE(ReadData("V1/GameSettings.json").find(R"("SavedSounds":false)"), std::string::npos);
    Tap(SoundSwitch);
    Frames(1);
    EXPECT_NE(ReadData("V1/GameSettings.json").find(R"("SavedSounds":true)"), std::string::npos);
}

TEST_F(MainMenuSceneTest, ThePrivacyRowOpensTheConfiguredAddress) {
    BootMenu();
    TapButton(SettingsButton);
    engine::LogCapture log;
    Tap(engine::Vector2{360, 960});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "https://nightgate.example.org/privacy"));
}

} // namespace
