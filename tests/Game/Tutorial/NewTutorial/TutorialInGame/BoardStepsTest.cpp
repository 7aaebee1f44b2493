/*
 * Runs the build, tower and evolve steps against real cells, foundations and towers, and checks
 * what ends them and what a missing object does. A test loads one step under a lesson, taps the
 * spotlight, compares the interactable recorded in `simulated` with the one expected, and then
 * makes the board change that the step waits for. After that change the bubble still has to
 * shrink, so the lesson is done about a second later. The parameterised cases at the end point a
 * step at an empty place and expect an error and an ended step.
 */
#include "Game/Tutorial/NewTutorial/BattleTutorialTestBed.h"
#include "Game/Tutorial/NewTutorial/TutorialInGame/StepBuildBase.h"
#include "Game/Tutorial/NewTutorial/TutorialInGame/StepBuildTower.h"
#include "Game/Tutorial/NewTutorial/TutorialInGame/StepEvolveTurret.h"
#include "Game/Tutorial/NewTutorial/TutorialMenu/TutorialIntreruptorPP.h"

#include <string>

namespace {

using battletutorial::BattleTutorialTestBed;

/// The build, tower and evolve steps on the shipped board, with the build menu left out: the
/// spotlight's tap is seen as the board's simulated tap.
class BoardStepsTest : public BattleTutorialTestBed {
protected:
    // T has to offer SetCellPos and SetText; the three board steps share this set-up and differ in
    // type and cell.
    template <class T> T& AddBoardStep(engine::GameObject& lesson, const std::string& name, std::pair<int, int> cell) {
        auto& step = AddStep<T>(lesson, name);
        step.SetCellPos(cell);
        step.SetText("Tap it!");
        return step;
    }
    /// A waiting step first, so the board can be furnished before the step under test starts.
    static void AddHold(engine::GameObject& lesson) {
        // The interrupter gets no save name here, and the test ends it with CompleteCurrentStep
        // once the board is ready.
        lesson.AddChild("hold").AddComponent<Tutorial::TutorialIntreruptorPP>();
    }
    void ListenToSimulatedTaps() {
        // Keeps the address of the last tapped interactable, so a test can compare identity with a
        // cell, foundation or tower. It stays null until a simulated tap arrives, so subscribe
        // before clicking the spotlight.
        grid->OnSimulateInteractableClicked.Subscribe(*grid, [this](Interactable& tapped) { simulated = &tapped; });
    }
    // Builds through the game's own "BuildFoundation" action, so whatever listens for a new
    // foundation sees a normal build. The cell must exist and be free to build on, because both
    // the cell and the found foundation are dereferenced without a check.
    Foundation& FoundationOn(int x, int y) {
        Cell* cell = grid->GetCell(x, y);
        engine.Assets().Get<BuildFoundationInteractableAction>("BuildFoundation")->Activate(*cell);
        return *cell->GetGameObject().GetComponentInChildren<Foundation>();
    }

    Interactable* simulated = nullptr;
};

TEST_F(BoardStepsTest, TheBuildStepWaitsForTheTapEvenWhenItsBubbleIsDismissedAndEndsOnAnyFoundation) {
    LoadLesson([&](engine::GameObject& lesson, engine::Scene&) {
        AddBoardStep<StepBuildBase>(lesson, "build", {1, 2});
    });
    ListenToSimulatedTaps();
    // Starts from a state other than DEFAULT, so the DEFAULT read after the tap can only come from
    // a change made in between.
    mode->ChangeState(MainGameInteractionManager::MainInteractionStates::HERO_SELECTED);
    Seconds(1.5);
    EXPECT_NEAR(cutout->Radius(), CellRadius, 1e-5);
    ClickDismiss();
    Seconds(1.1);
    EXPECT_TRUE(ActiveStepIs("build")) << "the bubble's own button does not end a build step";
    EXPECT_FALSE(LessonDone());

    ClickSpotlight();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "TEST"));
    EXPECT_EQ(simulated, grid->GetCell(1, 2)) << "the build menu opens on the spotlighted cell";
    EXPECT_EQ(mode->CurrentState(), MainGameInteractionManager::MainInteractionStates::DEFAULT);

    FoundationOn(3, 2); // not the spotlighted cell
    // The shrink is bracketed: not done at 0.5 s, done at 0.5 + 0.6 = 1.1 s.
    Seconds(0.5);
    EXPECT_FALSE(LessonDone()) << "the bubble is still shrinking";
    Seconds(0.6);
    EXPECT_TRUE(LessonDone());
    EXPECT_NEAR(cutout->Radius(), CellRadius, 1e-5) << "the spotlight stays on the cell";
}

TEST_F(BoardStepsTest, TheTowerStepOpensTheMenuOnTheFoundationFoundAtTheTapAndEndsOnATower) {
    LoadLesson([&](engine::GameObject& lesson, engine::Scene&) {
        AddBoardStep<StepBuildTower>(lesson, "tower", {1, 1});
    });
    ListenToSimulatedTaps();
    // The foundation is built after the lesson was loaded, which works because the step looks for
    // it at the tap and not at its start.
    Foundation& foundation = FoundationOn(1, 1);
    ClickSpotlight();
    EXPECT_EQ(simulated, &foundation);
    buildTower.SetTowerPrefab(towertest::FixtureTowerPath);
    buildTower.Activate(foundation);
    Seconds(1.1);
    EXPECT_TRUE(LessonDone());
}

TEST_F(BoardStepsTest, TheEvolveStepOpensTheSpotlightOnTheEvolutionAndEndsWhenTheBubbleHasShrunk) {
    LoadLesson([&](engine::GameObject& lesson, engine::Scene&) {
        AddHold(lesson);
        AddBoardStep<StepEvolveTurret>(lesson, "evolve", {1, 1});
    });
    ListenToSimulatedTaps();
    // The tower has to stand before the hold ends: the evolve step looks for it when it starts and
    // logs an error if the cell has none.
    BaseTower& tower = BuildTower();
    Frame();
    manager->CompleteCurrentStep();
    Seconds(1.5);
    EXPECT_NEAR(cutout->Radius(), CellRadius, 1e-5);
    ClickSpotlight();
    EXPECT_EQ(simulated, &tower);

    // Raises the evolution event directly, so no real evolution has to be paid for or played.
    tower.OnEvolved.Invoke();
    Frame();
    // One frame after the event the radius must still be near its small starting value; 1.1 s
    // later it has grown to 1.
    EXPECT_LT(cutout->Radius(), 0.2f) << "the spotlight opens from 0.06";
    Seconds(0.5);
    EXPECT_FALSE(LessonDone());
    Seconds(0.6);
    EXPECT_TRUE(LessonDone());
    EXPECT_NEAR(cutout->Radius(), 1, 1e-5);
}

/// A step pointed at a board object that is not there.
struct MissingCase {
    // Becomes the test's name suffix through the generator below, so it must be unique and made of
    // letters and digits.
    const char* name;
    int kind; // 0 build, 1 tower, 2 evolve
    std::pair<int, int> cell;
    // True for the tower step, which fails at the tap; the build and evolve steps fail as they
    // start.
    bool tapFirst;
    const char* error;
};

class MissingBoardObjectTest : public BoardStepsTest, public testing::WithParamInterface<MissingCase> {};

TEST_P(MissingBoardObjectTest, IsLoggedWithTheCellAndEndsTheStep) {
    const MissingCase& c = GetParam();
    LoadLesson([&](engine::GameObject& lesson, engine::Scene&) {
        // One branch matches per case, so the lesson holds a single step and ending it finishes
        // the lesson.
        if (c.kind == 0) AddBoardStep<StepBuildBase>(lesson, "build", c.cell);
        if (c.kind == 1) AddBoardStep<StepBuildTower>(lesson, "tower", c.cell);
        if (c.kind == 2) AddBoardStep<StepEvolveTurret>(lesson, "evolve", c.cell);
    });
    if (c.tapFirst) {
        Seconds(1.5);
        EXPECT_FALSE(LessonDone()) << "the foundation is looked up at the tap";
        ClickSpotlight();
    }
    // The error must name the cell, the lesson must go on to its end and no bubble may be left
    // behind.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error));
    EXPECT_TRUE(LessonDone());
    EXPECT_FALSE(BubbleShown());
}

INSTANTIATE_TEST_SUITE_P(BoardSteps, MissingBoardObjectTest,
                         testing::Values(MissingCase{"NoCell", 0, {9, 9}, false, "no cell at cell (9, 9)"},
                                         MissingCase{"NoFoundation", 1, {2, 2}, true, "no foundation at cell (2, 2)"},
                                         MissingCase{"NoTower", 2, {2, 1}, false, "no tower at cell (2, 1)"}),
                         [](const testing::TestParamInfo<MissingCase>& info) { return std::string(info.param.name); });

} // namespace
