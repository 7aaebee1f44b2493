/*
 * Plays the first lesson headless from a fresh profile, and checks the room's set-up and its
 * shipped data. EnterTheLesson boots, waits for the match to run and keeps pointers to the room's
 * machines, which the other helpers and the tests then read, so it has to come first in each test.
 * PlayTheLesson looks at the lesson's state and answers with taps and purchases until the match
 * ends. The captured log gives the order in which the steps happened, and prefs.json shows whether
 * the lesson counts as done.
 */
#include "GameFixture.h"

#include "Game/GamePreparingBehaviour.h"
#include "Game/GameStateMachine.h"
#include "Game/Grid/BuildFoundationInteractableAction.h"
#include "Game/Grid/BuildTowerInteractableAction.h"
#include "Game/Grid/Cell.h"
#include "Game/Grid/EnemyPortal.h"
#include "Game/Grid/EnemyStats.h"
#include "Game/Grid/Foundation.h"
#include "Game/Grid/Gate.h"
#include "Game/Grid/GridController.h"
#include "Game/Grid/NightCollection.h"
#include "Game/Grid/NightData.h"
#include "Game/Grid/TutorialDataSpawner.h"
#include "Game/Grid/TutorialWaveController.h"
#include "Game/Grid/WaveData.h"
#include "Game/PlayingStateMachine.h"
#include "Game/Tutorial/OnClickStartNextTutorialStep.h"
#include "Game/Tutorial/TutorialStateMachine.h"
#include "Game/VisitingSystem/BoardData.h"
#include "Scenes/TutorialScene.h"

#include "engine/log/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/AssetCache.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Game::Tutorial::TutorialState;

constexpr GridController::Coordinates LessonCell{TutorialLessonColumn, TutorialLessonRow};

/// The Tutorial room as a first start meets it: the game booted headless in a fresh data folder,
/// the lesson driven only by taps on what the screen shows.
class TutorialSceneTest : public GameFixture {
protected:
    // Gives the scene up to 1200 frames to become active, then five more to settle before the
    // check that reports a failure by the scene's name.
    void WaitForScene(const std::string& name) {
        for (int i = 0; i < 1200 && !InScene(name); ++i) Frames(1);
        Frames(5);
        ASSERT_TRUE(InScene(name)) << name;
    }
    bool InScene(const std::string& name) const {
        engine::Scene* scene = engine->Scenes().ActiveScene();
        return scene && scene->Name() == name;
    }
    // Looks in whichever scene is active at the time of the call and gives null when there is none
    // or it holds no such object, so wait loops can poll it while rooms are still changing.
    template <class T> T* Find() const {
        engine::Scene* scene = engine->Scenes().ActiveScene();
        return scene ? scene->FindObjectOfType<T>(true) : nullptr;
    }
    /// Boots into the Tutorial room and waits until its board stands and the loading screen is gone.
    void EnterTheLesson() {
        Boot();
        WaitForScene("Tutorial");
        for (int i = 0;
             i < 600 && !(Find<GameStateMachine>() && Find<GameStateMachine>()->CurrentState() == GameState::Playing);
             ++i)
            Frames(1);
        // The match already runs at this point, but the loading screen may still cover it; a tap
        // made before these frames have passed might not reach the lesson.
        Frames(150);
        // These pointers belong to the Tutorial room. The tests use them only while that room is
        // the active scene, and look nothing up through them after leaving it.
        machine = Find<Game::Tutorial::TutorialStateMachine>();
        receiver = Find<OnClickStartNextTutorialStep>();
        board = Find<GridController>();
        game = Find<GameStateMachine>();
        ASSERT_TRUE(machine && receiver && board && game);
    }
    bool ReceiverOn() const { return receiver->GetGameObject().ActiveSelf(); }
    /// A tap in the middle of the screen, where nothing but the receiver is.
    void TapTheScreen() {
        const engine::PixelSize size = platform->ScreenSize();
        Tap({size.width / 2.0f, size.height / 2.0f});
        // Two frames let the lesson react, so the caller's next look at the receiver or the state
        // sees the result of this tap.
        Frames(2);
    }
    /// Plays the lesson as a player does: taps on while the receiver shows, builds where the lesson
    /// points, presses play when it points there, and waits otherwise, until the match ends.
    void PlayTheLesson() {
        auto& assets = engine->Assets();
        const auto* foundation = assets.Get<BuildFoundationInteractableAction>("BuildFoundation");
        const auto* ballista = assets.Get<BuildTowerInteractableAction>("BuildBallista");
        ASSERT_TRUE(foundation && ballista);
        bool pressedPlay = false;
        // The bound keeps a stuck lesson from hanging the test: after 18000 rounds the loop ends
        // with the match still Playing, and the caller reports the state it stuck in. A round can
        // last longer than one frame.
        for (int frame = 0; frame < 60 * 300 && game->CurrentState() == GameState::Playing; ++frame) {
            const TutorialState state = machine->CurrentState();
            Cell* cell = board->GetCell(LessonCell);
            const bool built = cell->GetGameObject().GetComponentInChildren<Foundation>() != nullptr;
            // Comes before the state checks because the receiver lies over the screen while it is
            // on: a tap meant for a cell or button would go to the lesson instead.
            if (ReceiverOn()) {
                TapTheScreen();
            } else if (state == TutorialState::BuildFoundation && !cell->IgnorePointer && !built) {
                // Bought only once the cell takes pointer input and has no foundation yet. If the
                // foundation stands but the state has not moved on, the last branch just waits a
                // frame, so it is not bought twice.
                BuyThroughRing(*board, LessonCell, foundation);
            } else if (state == TutorialState::BuildTower && !built) {
                ADD_FAILURE() << "the tower is asked for before its foundation stands";
                return;
            } else if (state == TutorialState::BuildTower) {
                BuyThroughRing(*board, LessonCell, ballista);
                // Gives the lesson time to leave BuildTower. Without the wait the next round could
                // still see that state and try to buy a second tower.
                Frames(30);
            } else if (state == TutorialState::ClickPlay && !pressedPlay) {
                TapOn("PlayButton");
                // Play is pressed once, even if the state stays at ClickPlay for some frames;
                // later rounds fall through to waiting.
                pressedPlay = true;
            } else {
                Frames(1);
            }
        }
    }

    Game::Tutorial::TutorialStateMachine* machine = nullptr;
    OnClickStartNextTutorialStep* receiver = nullptr;
    GridController* board = nullptr;
    GameStateMachine* game = nullptr;
};

// Index of the first line at or after `from` that contains `text`, or the number of lines when
// there is none, so callers compare the result with size() to tell a miss.
std::size_t IndexOf(const engine::LogCapture& log, const std::string& text, std::size_t from) {
    const auto& lines = log.Lines();
    for (std::size_t i = from; i < lines.size(); ++i)
        if (lines[i].Text.find(text) != std::string::npos) return i;
    return lines.size();
}

TEST_F(TutorialSceneTest, AFreshStartIsTaughtTheFirstLevelAndLeavingItsEndOpensTheMainMenuFromThenOn) {
    engine::LogCapture log;
    EnterTheLesson();
    PlayTheLesson();
    ASSERT_NE(game->CurrentState(), GameState::Playing) << "stuck in " << ToString(machine->CurrentState());
    EXPECT_EQ(game->CurrentState(), GameState::EndedInWin);
    std::size_t at = 0;
    for (const char* line : {"Preparing tutorial", "Showing portals", "Showing enemies", "Showing path", "Showing gate",
                             "Creating build foundation indicator", "Showing path", "Creating build tower indicator",
                             "Creating play button indicator"}) {
        at = IndexOf(log, line, at);
        ASSERT_LT(at, log.Lines().size()) << line << " is missing or out of order";
        // Steps past the line just found, so each text has to appear later than the one before.
        // "Showing path" is listed twice: if the first is found at index 7, the search goes on
        // from 8 and the second needs a line of its own after the foundation indicator.
        ++at;
    }
    EXPECT_FALSE(log.Contains("Cannot act on"));
    EXPECT_EQ(ReadData("prefs.json").find("gameTutorial"), std::string::npos) << "written before the Exit";

    Frames(120);
    TapOn("ExitButton");
    WaitForScene("MainMenu");
    // Winning alone did not store the key, as checked above; it appears only after the way out has
    // been taken.
    EXPECT_NE(ReadData("prefs.json").find(R"("gameTutorial":0)"), std::string::npos);
    EXPECT_EQ(AnalyticsLinesWith(R"({"event":"GameStarted","properties":{"level":"Tutorial"}})"), 1);
    // Both reports of the night's portal, each as the tutorial.
    EXPECT_EQ(
        AnalyticsLinesWith(R"("event":"GameFinished","properties":{"completed":true,"score":0,"level":"Tutorial")"), 2);

    // A new start has to read the stored key from the data folder, which shows that the choice of
    // room does not depend on anything kept in memory.
    Restart();
    WaitForScene("MainMenu");
}

TEST_F(TutorialSceneTest, LeavingThroughThePausePageKeepsTheLessonForTheNextStart) {
    EnterTheLesson();
    TapOn("PauseButton"); // hidden under the receiver: the tap is the lesson's
    // The lesson moving on to ShowPortal proves that the receiver took the tap; the pause page did
    // not open.
    EXPECT_EQ(machine->CurrentState(), TutorialState::ShowPortal);
    // Taps on until the lesson waits in ShowEnemies with the receiver off, the point where the
    // pause button can be reached.
    for (int i = 0; i < 600 && !(machine->CurrentState() == TutorialState::ShowEnemies && !ReceiverOn()); ++i)
        TapTheScreen();
    TapOn("PauseButton");
    TapOn("ExitButton");
    WaitForScene("MainMenu");
    EXPECT_EQ(ReadData("prefs.json").find("gameTutorial"), std::string::npos);
    Restart();
    WaitForScene("Tutorial");
}

TEST_F(TutorialSceneTest, TheBoardIsSetUpByTheTourFirstAndHeardBeforeTheLessonStarts) {
    engine::LogCapture log;
    EnterTheLesson();
    engine::Scene& scene = *engine->Scenes().ActiveScene();
    auto* tour = scene.FindObjectOfType<TutorialDataSpawner>();
    auto* waves = scene.FindObjectOfType<TutorialWaveController>();
    ASSERT_TRUE(tour && waves);
    // The tour's portals are placed before the wave controller's, under the same cell.
    ASSERT_EQ(tour->SpawnedPortals().size(), 1u);
    std::vector<EnemyPortal*> portals = scene.FindObjectsOfType<EnemyPortal>();
    // One portal comes from the tour and one from the wave controller. The front one must be the
    // tour's, which pins the order in which the two were placed.
    ASSERT_EQ(portals.size(), 2u);
    EXPECT_EQ(portals.front(), tour->SpawnedPortals().front());
    // The machine was created after the board's set-up: it locked the portal cell the set-up made.
    const std::size_t prepared = IndexOf(log, "Preparing tutorial", 0);
    ASSERT_LT(prepared, log.Lines().size());
    const auto& roots = scene.RootObjects();
    // A root's place in the scene's list is read here as its order of creation, so Board has to
    // stand before Lesson.
    auto position = [&roots](const std::string& name) {
        return std::find_if(roots.begin(), roots.end(), [&name](const auto& root) { return root->Name() == name; }) -
               roots.begin();
    };
    EXPECT_LT(position("Board"), position("Lesson"));
    // The y loop includes Rows() itself, so cells one row beyond the board are checked as well;
    // coordinates without a cell are skipped.
    for (int x = 0; x < board->Columns(); ++x)
        for (int y = 0; y <= board->Rows(); ++y)
            if (Cell* cell = board->GetCell(x, y)) {
                EXPECT_TRUE(cell->IgnorePointer) << x << ", " << y;
            }
}

TEST_F(TutorialSceneTest, TheLessonsCellIsOffThePathItsBudgetBuysOneTowerAndItsGateOutlastsTheShowcase) {
    EnterTheLesson();
    auto& assets = engine->Assets();
    std::vector<EnemyPortal*> portals = engine->Scenes().ActiveScene()->FindObjectsOfType<EnemyPortal>();
    ASSERT_FALSE(portals.empty());
    for (EnemyPortal* portal : portals) {
        ASSERT_TRUE(portal->Path().has_value());
        std::string path;
        for (auto [x, y] : *portal->Path()) path += " (" + std::to_string(x) + "," + std::to_string(y) + ")";
        // A foundation on the path would stand in the enemies' way, so the lesson's cell may not
        // appear in any portal's path. The path is spelled out only for the failure message.
        EXPECT_EQ(std::count(portal->Path()->begin(), portal->Path()->end(), LessonCell), 0) << path;
    }
    EXPECT_FALSE(board->GetCell(LessonCell)->Occupied());

    const auto* foundation = assets.Get<BuildFoundationInteractableAction>("BuildFoundation");
    const int budget = Find<GamePreparingBehaviour>()->StartingBudget();
    for (const char* tower : {"BuildBallista", "BuildTeddy", "BuildPlasma"}) {
        const int both = foundation->Cost + assets.Get<BuildTowerInteractableAction>(tower)->Cost;
        EXPECT_GE(budget, both) << tower;
        // With a foundation at 100 and a tower at 300, say, the budget would have to lie from 400
        // to 699: enough for the pair, but short of a second foundation with 200 to spare. The
        // limits must hold for each of the three towers.
        EXPECT_LT(budget, both + foundation->Cost + 200) << tower << ": more than one tower's worth";
    }

    // Everything the tour and the night send walks into the gate before the player builds.
    const NightData* night = assets.Get<NightCollection>("Tutorial")->GetNight(0, 0);
    ASSERT_NE(night, nullptr);
    int portalCells = 0;
    for (const auto& info : night->CellInfos()) {
        portalCells += info.Type == NightData::CellInfo::CellType::Portal ? 1 : 0;
        EXPECT_TRUE(info.Type == NightData::CellInfo::CellType::Portal ||
                    info.Type == NightData::CellInfo::CellType::Foundation);
    }
    EXPECT_EQ(portalCells, 1);
    int showcase = 0;
    auto cost = [&assets](const WaveData::WaveGroup& group) {
        // The stats are looked up by the part of the prefab path after its first slash:
        // "Enemies/Ghost" would give "Ghost". Without a slash, find gives npos, adding one wraps
        // to 0 and the whole name is used.
        const std::string kind = group.Prefab.substr(group.Prefab.find('/') + 1);
        return group.EnemyCount * assets.Get<EnemyStats>(kind)->Values().GateDamage;
    };
    for (const auto& data : assets.Get<BoardData>("Tutorial")->PortalDatas) {
        int enemies = 0;
        for (const auto& group : data.WaveElements) {
            enemies += group.EnemyCount;
            showcase += cost(group);
        }
        EXPECT_GE(enemies, 1) << "a portal that spawns nothing never reports clear";
    }
    for (const auto& portal : night->Waves().front()->Portals())
        for (const auto& group : portal.EnemyGroups) showcase += cost(group);
    // Strictly greater, because a gate hit for exactly its health would have none left. The sum
    // counts each enemy of the tour and of the night's first wave as reaching the gate.
    EXPECT_GT(Find<Gate>()->Health().Value(), showcase);
}

} // namespace
