/*
 * Plays matches in the headless Game room and checks its menu pages: gameplay, pause and end
 * screen. Each test calls BootMatch, which writes the preferences, boots and waits until the match
 * is playing. The tests then tap buttons or push the state machines and compare three things that
 * must move together: the top page, the playing state and the engine's time scale. Other tests
 * cover the play button's slide, the reward rows, and leaving or restarting the night, which end
 * in an analytics record and a scene change.
 */
#include "GameFixture.h"

#include "Data/Tags/Menu/MenuPageTag.h"
#include "Framework/DI/Container.h"
#include "Framework/DI/DICore.h"
#include "Game/GameStateMachine.h"
#include "Game/Grid/Enemy.h"
#include "Game/Grid/GridController.h"
#include "Game/Grid/WaveController.h"
#include "Game/InventorySystem.h"
#include "Game/PlayingStateMachine.h"
#include "UI/MainMenu/BaseMenuPage.h"
#include "UI/MainMenu/EndScreenController.h"
#include "UI/MainMenu/EndScreenReward.h"
#include "UI/MainMenu/InGameMenuController.h"
#include "UI/MainMenu/MiniMenuGameplay.h"
#include "Utility/ActionMove.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Weak.h"
#include "engine/storage/AssetCache.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

namespace {

/// The first object named `name` at or below `object`, in hierarchy order, inactive ones included.
engine::GameObject* FindNamed(engine::GameObject& object, const std::string& name) {
    if (object.Name() == name) return &object;
    for (const auto& child : object.Children())
        if (engine::GameObject* found = FindNamed(*child, name)) return found;
    return nullptr;
}

/// The Game room booted headless on the first night, past the tutorials, with its pages at hand.
class MatchPagesTest : public GameFixture {
protected:
    void BootMatch() {
        WriteData("prefs.json", R"({"gameTutorial":0,"tutorial":0,"battleTutorial":0})");
        GameBootOptions options{Data.Path(), NIGHTGATE_SOURCE_ASSETS};
        options.FirstRoom = "Game";
        ASSERT_EQ(BootGame(*engine, options), BootOutcome::Started);
        WaitForMatch();
    }
    // Fetches the controllers anew on each call, because a restart replaces the scene and the
    // pointers from the previous match no longer apply. It gives loading up to 600 frames to reach
    // the playing state.
    void WaitForMatch() {
        for (int i = 0;
             i < 600 && !(Find<GameStateMachine>() && Find<GameStateMachine>()->CurrentState() == GameState::Playing);
             ++i)
            Frames(1);
        Frames(2);
        game = Find<GameStateMachine>();
        ASSERT_NE(game, nullptr);
        playing = Find<PlayingStateMachine>();
        menus = Find<InGameMenuController>();
        ASSERT_NE(menus, nullptr);
    }

    // Gives null until the Game scene is the active one, so the wait loop can call it while
    // another scene is still up.
    template <class T> T* Find() const {
        engine::Scene* scene = engine->Scenes().ActiveScene();
        return scene && scene->Name() == "Game" ? scene->FindObjectOfType<T>(true) : nullptr;
    }
    // The first match in root order wins, so this suits only names that are unique in the scene.
    // For a button that several pages hold, use ShownButton.
    engine::GameObject* Named(const std::string& name) const {
        engine::Scene* scene = engine->Scenes().ActiveScene();
        for (const auto& root : scene->RootObjects())
            if (engine::GameObject* found = FindNamed(*root, name)) return found;
        return nullptr;
    }
    const MenuPageTag* Tag(const std::string& name) const { return engine->Assets().Get<MenuPageTag>(name); }
    // The list of open pages works as a stack: the page opened last is at the back and is the one
    // shown.
    BaseMenuPage* Top() const { return menus->OpenPages().empty() ? nullptr : menus->OpenPages().back(); }

    /// A tap on the middle of a UI element, then the frames an animated button waits before its click.
    void TapOn(engine::GameObject& element) {
        // Corners 0 and 2 lie diagonally opposite, so half their sum is the centre of the element.
        auto corners = element.GetComponent<engine::RectTransform>()->ScreenCorners();
        ASSERT_TRUE(corners.has_value()) << element.Name();
        Tap(((*corners)[0] + (*corners)[2]) * 0.5f);
        Frames(45);
    }
    /// The shown page's copy of a button that several pages hold.
    engine::GameObject* ShownButton(const std::string& name) const { return FindNamed(Top()->GetGameObject(), name); }

    // The log holds one JSON record per line and the match is plain text, so a whole record passed
    // in must agree in key order and spacing too.
    int AnalyticsLinesWith(const std::string& text) const {
        std::istringstream lines(ReadData("analytics.jsonl"));
        int count = 0;
        for (std::string line; std::getline(lines, line);) count += line.find(text) != std::string::npos ? 1 : 0;
        return count;
    }
    engine::Vector2 PlayButtonPosition() const {
        return Named("PlayButton")->GetComponent<engine::RectTransform>()->AnchoredPosition();
    }
    void RunUntil(PlayingState state, int limit = 60 * 120) {
        for (int i = 0; i < limit && playing->CurrentState() != state; ++i) Frames(1);
    }

    GameStateMachine* game = nullptr;
    PlayingStateMachine* playing = nullptr;
    InGameMenuController* menus = nullptr;
};

TEST_F(MatchPagesTest, TheGameplayPageIsOpenedFirstAndTheMatchPreparesBelowIt) {
    BootMatch();
    ASSERT_EQ(menus->OpenPages().size(), 1u);
    EXPECT_EQ(Top()->Tag(), Tag("Gameplay"));
    EXPECT_TRUE(Top()->Visible());
    EXPECT_EQ(playing->CurrentState(), PlayingState::Preparing);
    // Preparing is not a pause: game time runs while the player gets ready.
    EXPECT_EQ(engine->TimeScale(), 1);
    for (const char* hidden : {"PausePage", "EndPage"}) EXPECT_FALSE(Named(hidden)->ActiveSelf()) << hidden;
}

TEST_F(MatchPagesTest, APageOpenedOverTheGameplayPagePausesAndGoingBackResumesWhereItWas) {
    struct Case {
        const char* name;
        bool startWave;
        PlayingState before;
    };
    const Case cases[] = {{"preparing", false, PlayingState::Preparing},
                          {"during a wave", true, PlayingState::Playing}};
    BootMatch();
    // Both cases use the same match, one after the other. The second can start its wave only
    // because resuming in the first brought the match back to preparing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.startWave) Find<MiniMenuGameplay>()->Play();
        Frames(10);
        ASSERT_EQ(playing->CurrentState(), c.before);

        TapOn(*Named("PauseButton"));
        EXPECT_EQ(Top()->Tag(), Tag("Pause"));
        EXPECT_EQ(playing->CurrentState(), PlayingState::Paused);
        EXPECT_EQ(engine->TimeScale(), 0);
        // In the wave case the pause can catch the play button in the middle of its slide. With
        // the time scale at 0 it must not move during the next thirty frames.
        const engine::Vector2 slideWhilePaused = PlayButtonPosition();
        Frames(30);
        EXPECT_EQ(PlayButtonPosition(), slideWhilePaused) << "the slide runs on game time";

        // Time is still stopped here, so this tap also shows that a button's click delay does not
        // depend on game time.
        TapOn(*ShownButton("ResumeButton"));
        EXPECT_EQ(Top()->Tag(), Tag("Gameplay"));
        EXPECT_EQ(playing->CurrentState(), c.before);
        EXPECT_EQ(engine->TimeScale(), 1);
    }
}

TEST_F(MatchPagesTest, ThePlayButtonStartsTheWaveSlidesOutWhileItRunsAndBackWhenPreparing) {
    BootMatch();
    auto* slide = Named("PlayButton")->GetComponent<ActionMove>();
    EXPECT_EQ(PlayButtonPosition(), slide->StartPosition());

    TapOn(*Named("PlayButton"));
    ASSERT_EQ(playing->CurrentState(), PlayingState::Playing);
    // One second is enough for the rest of the slide, so the position can be compared with the end
    // exactly.
    Frames(60);
    EXPECT_EQ(PlayButtonPosition(), slide->EndPosition());
    // A second press while the wave runs does nothing.
    Find<MiniMenuGameplay>()->Play();
    EXPECT_EQ(playing->CurrentState(), PlayingState::Playing);

    // The wave is lost to nobody: kill its enemies until the player prepares again.
    for (int i = 0; i < 60 * 120 && playing->CurrentState() == PlayingState::Playing; ++i) {
        // The frame runs first so that enemies spawned in it are hit right away. Damage of one
        // more than the current health kills each of them, and the loop ends when the state leaves
        // Playing or after two minutes of frames.
        Frames(1);
        for (Enemy* enemy : engine->Scenes().ActiveScene()->FindObjectsOfType<Enemy>())
            if (!enemy->IsDead()) enemy->TakeDamage(enemy->CurrentHealth() + 1);
    }
    ASSERT_EQ(playing->CurrentState(), PlayingState::Preparing);
    // Five frames into the way back the button must be at neither end, which proves that it slides
    // and does not jump.
    Frames(5);
    const engine::Vector2 part = PlayButtonPosition();
    EXPECT_NE(part, slide->EndPosition());
    EXPECT_NE(part, slide->StartPosition());
    Frames(60);
    EXPECT_EQ(PlayButtonPosition(), slide->StartPosition());
}

TEST_F(MatchPagesTest, ExecuteDuringARevertHeadsForTheEndFromWhereTheSlideStopped) {
    BootMatch();
    auto* slide = Named("PlayButton")->GetComponent<ActionMove>();
    // The slide is driven directly, without the state machine, so the test can reverse it at a
    // chosen moment: Execute heads for the end, Revert for the start.
    slide->Execute();
    Frames(60);
    slide->Revert();
    // Six frames stop the way back part-way, leaving a position that differs from the end.
    Frames(6);
    const engine::Vector2 stopped = PlayButtonPosition();
    ASSERT_NE(stopped, slide->EndPosition());
    slide->Execute();
    // A single frame is enough to tell the outcomes apart: restarting from the start would put y
    // above the stopped value, and jumping to the end would leave y equal to the end's.
    Frames(1);
    const engine::Vector2 next = PlayButtonPosition();
    // Heading back down from where it was, not jumping to either end.
    EXPECT_LT(next.y, stopped.y);
    EXPECT_GT(next.y, slide->EndPosition().y);
}

// Skips handles that are empty, so the size is the number of live rows, in the controller's order.
std::vector<EndScreenReward*> RowsOf(const EndScreenController& controller) {
    std::vector<EndScreenReward*> rows;
    for (const auto& row : controller.Rewards())
        if (row) rows.push_back(row.Get());
    return rows;
}

float AlphaOf(const EndScreenReward& row) { return row.GetGameObject().GetComponent<engine::CanvasGroup>()->Alpha(); }

TEST_F(MatchPagesTest, ALostNightShowsTheLoseScreenWithNoRowsForPrizesOfNothing) {
    BootMatch();
    Find<MiniMenuGameplay>()->Play();
    Frames(10);
    // The night is lost ten frames into the first wave, before anything has been earned. Both
    // prizes are therefore 0, and a prize of 0 gets no row.
    ASSERT_TRUE(game->TryAct(GameAction::GameLost));
    Frames(1);
    EXPECT_EQ(Top()->Tag(), Tag("EndScreen"));
    ASSERT_EQ(menus->OpenPages().size(), 2u) << "the gameplay page stays at the bottom";
    // Ending the match takes the playing state machine out of play altogether, so it is neither
    // paused nor preparing behind the end screen.
    EXPECT_EQ(playing->CurrentState(), PlayingState::None);
    EXPECT_EQ(engine->TimeScale(), 0);
    EXPECT_TRUE(Named("LoseScreen")->ActiveSelf());
    EXPECT_FALSE(Named("WinScreen")->ActiveSelf());
    EXPECT_FALSE(Named("WinBackground")->ActiveSelf());
    EXPECT_TRUE(RowsOf(*Find<EndScreenController>()).empty());
}

TEST_F(MatchPagesTest, AWonNightShowsTheWinScreenAndARowPerPrizeWithItsAmount) {
    BootMatch();
    auto& wallet = DI::DICore::Root()->Resolve<InventorySystem>();
    auto* waves = Find<WaveController>();
    // Play is pressed on every frame: it does nothing while a wave runs and starts the next one as
    // soon as the match prepares. Enemies die in the frame they are found, so the night is won
    // quickly; the limit is ten minutes of frames.
    for (int i = 0; i < 60 * 600 && game->CurrentState() == GameState::Playing; ++i) {
        Find<MiniMenuGameplay>()->Play();
        Frames(1);
        for (Enemy* enemy : engine->Scenes().ActiveScene()->FindObjectsOfType<Enemy>())
            if (!enemy->IsDead()) enemy->TakeDamage(enemy->CurrentHealth() + 1);
    }
    ASSERT_EQ(game->CurrentState(), GameState::EndedInWin);
    EXPECT_TRUE(Named("WinScreen")->ActiveSelf());
    EXPECT_TRUE(Named("WinBackground")->ActiveSelf());
    EXPECT_FALSE(Named("LoseScreen")->ActiveSelf());
    // By the time the win screen is up, the essence gathered during the match no longer sits in
    // the temporary balance.
    EXPECT_EQ(wallet.TemporaryEssence, 0);

    const std::array<int, 2> prizes = waves->RewardsThisNight();
    // Both prizes have to be above 0 for the count of two rows to hold, since a prize of 0 would
    // drop its row.
    ASSERT_GT(prizes[0], 0);
    ASSERT_GT(prizes[1], 0);
    std::vector<EndScreenReward*> rows = RowsOf(*Find<EndScreenController>());
    ASSERT_EQ(rows.size(), 2u);
    // Rows follow the order of the prize array, so row 0 shows prize 0.
    EXPECT_EQ(rows[0]->GetGameObject().GetComponentInChildren<engine::Text>()->GetText(),
              "+" + std::to_string(prizes[0]));
    EXPECT_EQ(rows[1]->GetGameObject().GetComponentInChildren<engine::Text>()->GetText(),
              "+" + std::to_string(prizes[1]));
}

TEST_F(MatchPagesTest, RewardRowsComeInAfterTheirPlaceInThePrizesOnUnscaledTime) {
    struct Case {
        const char* name;
        std::array<int, 2> prizes;
        std::vector<double> delays;
    };
    // A row's delay in seconds is its prize's index in the array, not its position among the rows.
    // With {0, 30} there is a single row, yet it still waits one second.
    const Case cases[] = {
        {"both prizes", {12, 30}, {0, 1}},
        {"no wave essence: the night's row still waits a second", {0, 30}, {1}},
        {"nothing won", {0, 0}, {}},
    };
    BootMatch();
    // Shown as at the end of the match, when time has stopped; the night has paid nothing yet.
    ASSERT_NE(menus->OpenPage(Tag("EndScreen"), true), nullptr);
    // Stops game time, so the rows can come in only if their delay and entrance run on unscaled
    // time.
    engine->SetTimeScale(0);
    auto* controller = Find<EndScreenController>();
    ASSERT_TRUE(RowsOf(*controller).empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Setup adds rows and keeps those of earlier cases, so the count beforehand marks where
        // this case's rows begin.
        const std::size_t before = RowsOf(*controller).size();
        controller->Setup(c.prizes, true);
        std::vector<EndScreenReward*> rows = RowsOf(*controller);
        ASSERT_EQ(rows.size() - before, c.delays.size());
        rows.erase(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(before));
        // Measures the row's first child, which starts RiseDistance below its place and rises to 0
        // while the row's alpha goes from 0 to 1.
        const auto& rise = [](EndScreenReward& row) {
            return row.GetGameObject().Children().front()->GetTransform().LocalPosition().y;
        };
        for (EndScreenReward* row : rows) {
            EXPECT_EQ(AlphaOf(*row), 0);
            EXPECT_EQ(rise(*row), -EndScreenReward::RiseDistance);
        }
        // Sample each row just before its delay ends and once its entrance is over.
        double clock = 0;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            // Stops three frames short of the delay. For a delay of 1 with the clock at 0 that is
            // 60 - 3 = 57 frames; for a delay of 0 it is -3, which counts as no frames at all.
            const int framesToJustBefore = static_cast<int>((c.delays[i] - clock) * 60) - 3;
            Frames(framesToJustBefore > 0 ? framesToJustBefore : 0);
            // Counts only the frames that were really run, so the clock stays in step with the
            // time since Setup.
            clock += (framesToJustBefore > 0 ? framesToJustBefore : 0) / 60.0;
            EXPECT_EQ(AlphaOf(*rows[i]), 0) << "row " << i << " came in early";
        }
        // Runs on to two seconds after Setup: from 57 / 60 = 0.95 that is about 63 frames. The row
        // with the longest delay then has about a second for its entrance.
        Frames(static_cast<int>((2 - clock) * 60));
        for (EndScreenReward* row : rows) {
            EXPECT_FLOAT_EQ(AlphaOf(*row), 1);
            EXPECT_FLOAT_EQ(rise(*row), 0);
        }
    }
}

TEST_F(MatchPagesTest, ExitReportsTheAbandonedNightAndLeavesForTheMainMenu) {
    BootMatch();
    // The loss brings up the end screen, and the Exit button tapped below is the one on that page.
    ASSERT_TRUE(game->TryAct(GameAction::GameLost));
    Frames(1);
    TapOn(*ShownButton("ExitButton"));
    EXPECT_EQ(
        AnalyticsLinesWith(
            R"({"event":"GameFinished","properties":{"completed":false,"score":0,"labels":["Chapter: 0","Night: 0","Exit"]}})"),
        1);
    // The scene change takes a number of frames, so wait for it. The last check then makes sure
    // the match's scene is gone and not merely inactive.
    for (int i = 0; i < 600 && engine->Scenes().ActiveScene()->Name() != "MainMenu"; ++i) Frames(1);
    EXPECT_EQ(engine->Scenes().ActiveScene()->Name(), "MainMenu");
    EXPECT_EQ(engine->Scenes().FindScene("Game"), nullptr);
}

TEST_F(MatchPagesTest, RestartFromThePausePageReportsItAndPlaysTheNightAfreshFromPreparing) {
    BootMatch();
    Find<MiniMenuGameplay>()->Play();
    Frames(30);
    // The weak handle shows when the old board is destroyed. Without that wait, WaitForMatch could
    // find the old match still in its playing state and return at once with its controllers.
    engine::Weak<GridController> oldBoard = Find<GridController>()->GetWeakAs<GridController>();
    TapOn(*Named("PauseButton"));
    ASSERT_EQ(playing->CurrentState(), PlayingState::Paused);
    TapOn(*ShownButton("RestartButton"));
    EXPECT_EQ(
        AnalyticsLinesWith(
            R"({"event":"GameFinished","properties":{"completed":false,"score":0,"labels":["Chapter: 0","Night: 0","Restart"]}})"),
        1);
    for (int i = 0; i < 600 && oldBoard.IsAlive(); ++i) Frames(1);
    EXPECT_FALSE(oldBoard.IsAlive());
    // Refreshes the cached pointers, which until now still referred to the match before the
    // restart.
    WaitForMatch();
    EXPECT_EQ(playing->CurrentState(), PlayingState::Preparing);
    // The restart was made from a paused match, so time has to be running again in the new one.
    EXPECT_EQ(engine->TimeScale(), 1);
    EXPECT_EQ(Top()->Tag(), Tag("Gameplay"));
}

} // namespace
