/*
 * Plays whole nights through the screen, from the main menu's play button to the end screen and
 * back, and checks what the game saves and reports. PlayFromTheMainMenu boots the game, enters the
 * match and fetches the scene's controllers, which the tests use to read state while taps do the
 * acting. Those pointers belong to the match scene, so they must not be used once Exit has loaded
 * the menu again. Waits are counted in frames with an upper limit, so a stuck game ends in a
 * failed check and not in an endless loop.
 */
#include "GameFixture.h"

#include "Game/GameStateMachine.h"
#include "Game/Grid/BuildFoundationInteractableAction.h"
#include "Game/Grid/BuildTowerInteractableAction.h"
#include "Game/Grid/GridController.h"
#include "Game/Grid/NightData.h"
#include "Game/Grid/WaveController.h"
#include "Game/Grid/WaveData.h"
#include "Game/PlayingStateMachine.h"
#include "UI/MainMenu/BaseMenuPage.h"
#include "UI/MainMenu/EndScreenReward.h"
#include "UI/MainMenu/InGameMenuController.h"

#include "engine/render/Image.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/AssetCache.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

namespace {

/// A player's night: the game booted headless in a data folder past both tutorials, driven only by
/// taps on what the screen shows.
class PlayANightTest : public GameFixture {
protected:
    // Past both tutorials and the first night's battle lesson.
    void SetUp() override { WriteData("prefs.json", R"({"gameTutorial":0,"tutorial":0,"battleTutorial":0})"); }

    /// Boots into the main menu and taps its play button, then waits for the night to be laid out.
    void PlayFromTheMainMenu() {
        ASSERT_EQ(BootGame(*engine, {.DataFolder = Data.Path(),
                                     .AssetsFolder = NIGHTGATE_SOURCE_ASSETS,
                                     .Headless = true,
                                     .FirstScene = {},
                                     .FirstRoom = "MainMenu"}),
                  BootOutcome::Started);
        WaitForScene("MainMenu");
        TapOn("PlayButton");
        WaitForScene("Game");
        // The scene becomes active before the match is ready, so this waits for the state machine
        // to exist and then to reach Playing.
        for (int i = 0;
             i < 600 && !(Find<GameStateMachine>() && Find<GameStateMachine>()->CurrentState() == GameState::Playing);
             ++i)
            Frames(1);
        Frames(150); // the loading screen fades away
        // Fetched only now because Find searches the active scene, and the menu was active before.
        game = Find<GameStateMachine>();
        ASSERT_NE(game, nullptr);
        playing = Find<PlayingStateMachine>();
        board = Find<GridController>();
        waves = Find<WaveController>();
    }

    void WaitForScene(const std::string& name) {
        // 900 frames are 15 s of game time. There may be no active scene during a load, so the
        // pointer is checked before its name is read.
        for (int i = 0; i < 900 && !(engine->Scenes().ActiveScene() && engine->Scenes().ActiveScene()->Name() == name);
             ++i)
            Frames(1);
        Frames(5);
        ASSERT_EQ(engine->Scenes().ActiveScene()->Name(), name);
    }

    template <class T> T* Find() const {
        engine::Scene* scene = engine->Scenes().ActiveScene();
        return scene ? scene->FindObjectOfType<T>(true) : nullptr;
    }
    /// Taps play whenever the night waits between waves, until it ends.
    void PlayEveryWave() {
        // The limit is 36000 frames, ten minutes of game time. Win, loss and running out of frames
        // all end the loop, so the caller has to check the state afterwards.
        for (int frame = 0; frame < 60 * 600 && game->CurrentState() == GameState::Playing; ++frame) {
            if (playing->CurrentState() == PlayingState::Preparing) TapOn("PlayButton");
            Frames(1);
        }
    }
    // A picture that cannot be loaded comes back as an empty image, so callers comparing two shots
    // should check the width first: two empty images would be equal.
    engine::Image Shot(const std::string& name) {
        const auto file = Data / (name + ".png");
        EXPECT_TRUE(application->SaveScreenshot(file));
        auto image = engine::Image::Load(file);
        return image ? *image : engine::Image();
    }

    GameStateMachine* game = nullptr;
    PlayingStateMachine* playing = nullptr;
    GridController* board = nullptr;
    WaveController* waves = nullptr;
};

TEST_F(PlayANightTest, TheFirstNightWonByBuildingThenExitSavesTheNextNightAndItsEssence) {
    PlayFromTheMainMenu();
    auto& assets = engine->Assets();
    const auto* foundation = assets.Get<BuildFoundationInteractableAction>("BuildFoundation");
    const auto* ballista = assets.Get<BuildTowerInteractableAction>("BuildBallista");
    ASSERT_TRUE(foundation && ballista);
    const NightData* night = waves->GetCurrentNight();
    ASSERT_NE(night, nullptr);
    // The expected total comes from the night's own data, so new reward values do not break the
    // test. With a night reward of 50 and waves worth 10 and 20, for instance, it would be 80. The
    // profile starts without saved essence, so this is also the final balance.
    int essence = night->NightReward();
    for (const WaveData* wave : night->Waves()) essence += wave->EssenceReward();

    for (auto [column, row] : {std::pair{2, 8}, std::pair{4, 8}}) {
        // The foundation comes first because the tower is built on it.
        BuyThroughRing(*board, {column, row}, foundation);
        BuyThroughRing(*board, {column, row}, ballista);
    }
    PlayEveryWave();
    ASSERT_EQ(game->CurrentState(), GameState::EndedInWin);
    Frames(180); // the reward rows come in one after another
    EXPECT_NE(Named("WinScreen"), nullptr);
    // The win screen shows one row per reward above zero: rewards of 30 and 0 give one row, two
    // positive ones give two.
    const std::size_t prizes =
        (waves->RewardsThisNight()[0] > 0 ? 1u : 0u) + (waves->RewardsThisNight()[1] > 0 ? 1u : 0u);
    EXPECT_EQ(Find<InGameMenuController>()
                  ->OpenPages()
                  .back()
                  ->GetGameObject()
                  .GetComponentsInChildren<EndScreenReward>()
                  .size(),
              prizes);

    TapOn("ExitButton");
    WaitForScene("MainMenu");
    // Winning night 0 moves the saved index on to 1, so the next match starts on the following
    // night.
    EXPECT_EQ(ReadData("V1/WaveSaver.json"), R"({"SavedCapitolIndex":0,"SavedNightIndex":1})");
    EXPECT_EQ(ReadData("V1/InventorySystem.json"),
              R"({"TemporaryEssence":0,"DreamEssenceCount":)" + std::to_string(essence) + "}");
    EXPECT_EQ(AnalyticsLinesWith(R"({"event":"GameStarted","properties":{"labels":["Chapter: 0","Night: 0"]}})"), 2);
    // Each wave survived is reported once as completed, with its number counted from 0 as the
    // score.
    for (int wave = 0; wave < static_cast<int>(night->Waves().size()); ++wave)
        EXPECT_EQ(AnalyticsLinesWith(R"({"event":"GameFinished","properties":{"completed":true,"score":)" +
                                     std::to_string(wave) + R"(,"labels":["Chapter: 0","Night: 0"]}})"),
                  1)
            << "wave " << wave;
    // The exit is reported under night 1, not night 0, because the win has already moved the index
    // on; its score is 0 as no wave of that night was played.
    EXPECT_EQ(
        AnalyticsLinesWith(
            R"({"event":"GameFinished","properties":{"completed":false,"score":0,"labels":["Chapter: 0","Night: 1","Exit"]}})"),
        1);
}

TEST_F(PlayANightTest, TheFirstWaveLostWithNothingBuiltShowsTheLoseScreenAndOnlyExitReports) {
    PlayFromTheMainMenu();
    // One tap is enough, since the first wave alone ends the night when nothing stands in its way.
    // The loop below allows it two minutes of game time.
    TapOn("PlayButton");
    for (int frame = 0; frame < 60 * 120 && game->CurrentState() == GameState::Playing; ++frame) Frames(1);
    ASSERT_EQ(game->CurrentState(), GameState::EndedInLose);
    EXPECT_EQ(ReadData("V1/WaveSaver.json").find("\"SavedNightIndex\":1"), std::string::npos);
    Frames(60);
    EXPECT_NE(Named("LoseScreen"), nullptr);
    // Losing reports nothing by itself; the single GameFinished line appears only after the tap on
    // Exit below, and still names night 0.
    EXPECT_EQ(AnalyticsLinesWith("\"GameFinished\""), 0);

    TapOn("ExitButton");
    WaitForScene("MainMenu");
    EXPECT_EQ(
        AnalyticsLinesWith(
            R"({"event":"GameFinished","properties":{"completed":false,"score":0,"labels":["Chapter: 0","Night: 0","Exit"]}})"),
        1);
    EXPECT_EQ(AnalyticsLinesWith("\"completed\":true"), 0);
}

TEST_F(PlayANightTest, APauseDuringAWaveStopsTheNightAndResumingGoesOnWhereItStopped) {
    PlayFromTheMainMenu();
    TapOn("PlayButton");
    Frames(60 * 5); // the first walkers are out
    TapOn("PauseButton");
    // Headless draws only the frames it is asked for, and a picture that moved is drawn again at
    // its exact size on its next drawing: one look first, so the two compared see the same settled
    // drawing of a night that stands still.
    Shot("settling");
    Frames(60);
    const engine::Image paused = Shot("paused-a");
    // A second of frames passes between the two shots, so anything still moving would show up as a
    // difference.
    Frames(60);
    const engine::Image later = Shot("paused-b");
    // Guards the comparison below, which two failed screenshots would pass as equal empty images.
    ASSERT_GT(paused.Width(), 0);
    EXPECT_TRUE(paused.Pixels() == later.Pixels()) << "something moved while paused";
    EXPECT_EQ(playing->CurrentState(), PlayingState::Paused);

    TapOn("ResumeButton");
    EXPECT_EQ(playing->CurrentState(), PlayingState::Playing);
    Frames(30);
    // Compared with the last paused shot, so the same kind of picture that proved the standstill
    // now proves that the night moves again.
    EXPECT_FALSE(Shot("resumed").Pixels() == later.Pixels()) << "nothing moved after resuming";
}

} // namespace
