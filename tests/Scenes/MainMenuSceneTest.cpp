#include "Scenes/MainMenuScene.h"

#include "GameFixture.h"
#include "UI/MainMenu/MainMenuPage.h"

#include "engine/log/LogCapture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

/// Frames from a tap's release to the animated button's click (0.6 s of 1/60 s frames).
constexpr int ClickFrames = 36;

// Screen points of the 720 × 1280 menu on the fixture's 720 × 1280 screen.
constexpr engine::Vector2 SettingsButton{644, 64};
constexpr engine::Vector2 BackButton{76, 64};
constexpr engine::Vector2 UpgradesButton{195, 810};
constexpr engine::Vector2 SoundSwitch{548, 390};

/// The whole game booted headless into the main menu.
class MainMenuSceneTest : public GameFixture {
protected:
    void BootMenu() {
        Boot(MainMenuSceneName);
        Frames(2);
    }
    engine::Scene& Menu() { return *engine->Scenes().Scenes().back(); }
    engine::GameObject& Find(const std::string& path) {
        engine::GameObject* object = nullptr;
        for (auto& root : Menu().RootObjects())
            if (root->Name() == "MenuCanvas") object = root.get();
        std::size_t start = 0;
        while (object && start <= path.size()) {
            std::size_t end = path.find('/', start);
            if (end == std::string::npos) end = path.size();
            object = object->FindChild(path.substr(start, end - start));
            start = end + 1;
        }
        if (!object) throw std::runtime_error("no " + path);
        return *object;
    }
    /// The name of the one page shown.
    std::string ShownPage() {
        std::string shown;
        for (auto& page : Find("MainMenu/Pages").Children())
            if (page->ActiveSelf()) shown += (shown.empty() ? "" : "+") + page->Name();
        return shown;
    }
    std::string Title() { return Find("MainMenu/Header/Title").GetComponent<engine::Text>()->GetText(); }
    void TapButton(engine::Vector2 at) {
        Tap(at);
        Frames(ClickFrames);
    }
};

TEST_F(MainMenuSceneTest, StartsOnTheMainPageWithoutAnyError) {
    engine::LogCapture log;
    BootMenu();
    Frames(10);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
    EXPECT_EQ(ShownPage(), "MainPage");
    EXPECT_TRUE(Find("MainMenu/Header/SettingsButton").ActiveSelf());
    EXPECT_FALSE(Find("MainMenu/Header/BackButton").ActiveSelf());
}

TEST_F(MainMenuSceneTest, AFreshPlayerIsOfferedTheTutorial) {
    BootMenu();
    EXPECT_TRUE(Find("MainMenu/Pages/MainPage/TutorialButton").ActiveSelf());
    EXPECT_FALSE(Find("MainMenu/Pages/MainPage/PlayButton").ActiveSelf());
}

TEST_F(MainMenuSceneTest, APlayerWhoStartedTheTutorialIsOfferedPlay) {
    WriteData("prefs.json", R"({"tutorial":0})");
    BootMenu();
    EXPECT_TRUE(Find("MainMenu/Pages/MainPage/PlayButton").ActiveSelf());
    EXPECT_FALSE(Find("MainMenu/Pages/MainPage/TutorialButton").ActiveSelf());
}

TEST_F(MainMenuSceneTest, TappingAPageButtonOpensItsPageAfterTheCooldown) {
    BootMenu();
    Tap(UpgradesButton);
    Frames(ClickFrames - 1);
    EXPECT_EQ(ShownPage(), "MainPage") << "no page change before the click";
    Frames(1);
    EXPECT_EQ(ShownPage(), "UpgradesPage");
    EXPECT_EQ(Title(), "Upgrades");
    EXPECT_TRUE(Find("MainMenu/Header/BackButton").ActiveSelf());
}

TEST_F(MainMenuSceneTest, TheHeaderOpensTheSettingsAndGoesBack) {
    BootMenu();
    TapButton(SettingsButton);
    EXPECT_EQ(ShownPage(), "SettingsPage");
    EXPECT_EQ(Title(), "Settings");
    EXPECT_FALSE(Find("MainMenu/Header/SettingsButton").ActiveSelf());
    TapButton(BackButton);
    EXPECT_EQ(ShownPage(), "MainPage");
    EXPECT_EQ(Title(), "");
    EXPECT_TRUE(Find("MainMenu/Header/SettingsButton").ActiveSelf());
}

TEST_F(MainMenuSceneTest, ATappedSettingToggleReachesTheSettingsFileOnTheNextFrame) {
    BootMenu();
    TapButton(SettingsButton);
    ASSERT_EQ(ShownPage(), "SettingsPage");
    EXPECT_NE(ReadData("V1/GameSettings.json").find(R"("SavedSounds":false)"), std::string::npos);
    Tap(SoundSwitch);
    Frames(1);
    EXPECT_NE(ReadData("V1/GameSettings.json").find(R"("SavedSounds":true)"), std::string::npos);
}

} // namespace
