/*
 * Boots the game on two kinds of saved preferences and checks, through the captured log and the
 * active scene, which room follows the start screen: Tutorial on a fresh profile, MainMenu once
 * gameTutorial is stored. Each test opens its log capture before booting, so lines written during
 * the boot count too.
 */
#include "GameFixture.h"

#include "engine/log/LogCapture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

using engine::LogLevel;

namespace {

class StartScreenSceneTest : public GameFixture {
protected:
    /// The main menu is built elsewhere; a stand-in takes its place until it is registered.
    void BootWithMainMenu() {
        Boot();
        // Runs after Boot, so a MainMenu the game has registered itself is kept and the empty
        // scene only fills a gap.
        if (!engine->Scenes().IsRegistered("MainMenu")) engine->Scenes().Register("MainMenu", [](engine::Scene&) {});
    }
};

TEST_F(StartScreenSceneTest, AFirstRunGoesFromTheStartScreenToTheTutorial) {
    engine::LogCapture log;
    BootWithMainMenu();
    EXPECT_EQ(engine->Scenes().ActiveScene()->Name(), "StartScreen");
    Frames(900);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Room : Tutorial Loaded!"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Room : StartScreen Unloaded!"));
    EXPECT_FALSE(log.Contains("Room : MainMenu Loaded!"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    // One scene left means the start screen is really gone, not just covered by the next room.
    ASSERT_EQ(engine->Scenes().Scenes().size(), 1u);
    EXPECT_EQ(engine->Scenes().ActiveScene()->Name(), "Tutorial");
}

TEST_F(StartScreenSceneTest, OnceTheTutorialIsDoneTheStartScreenGoesToTheMainMenu) {
    WriteData("prefs.json", R"({"gameTutorial":0})");
    engine::LogCapture log;
    BootWithMainMenu();
    Frames(900);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Room : MainMenu Loaded!"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Room : StartScreen Unloaded!"));
    EXPECT_FALSE(log.Contains("Room : Tutorial Loaded!"));
}

TEST_F(StartScreenSceneTest, TheStartAnimationLastsAFewSeconds) {
    engine::LogCapture log;
    BootWithMainMenu();
    // The change of room must fall between these two waits, so frame 180 is too early and frame
    // 360 too late.
    Frames(180);
    EXPECT_FALSE(log.Contains("Room : Tutorial Loaded!"));
    Frames(180);
    EXPECT_TRUE(log.Contains("Room : Tutorial Loaded!"));
}

} // namespace
