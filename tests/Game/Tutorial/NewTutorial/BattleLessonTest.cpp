/*
 * Plays a short battle lesson from greeting to end on a real board. The set-up places the steps
 * below the lesson object, and the test then alternates between running game time, acting as the
 * player and checking which step is active. The builds go through screen taps: the spotlight's tap
 * opens the build ring on the cell, and a second tap picks the action. The gate's first damage
 * ends the lesson, which shows as a saved preference key.
 */
#include "BuildRingButton.h"
#include "Game/Tutorial/NewTutorial/BattleTutorialTestBed.h"
#include "Game/Tutorial/NewTutorial/StepBubble.h"
#include "Game/Tutorial/NewTutorial/TutorialInGame/StepBuildBase.h"
#include "Game/Tutorial/NewTutorial/TutorialInGame/StepBuildTower.h"
#include "Game/Tutorial/NewTutorial/TutorialInGame/StepGate.h"
#include "Game/Tutorial/NewTutorial/TutorialInGame/StepPlayStateChange.h"
#include "Game/Tutorial/NewTutorial/TutorialInGame/StepUiToggle.h"
#include "Scenes/BuildMenuTemplates.h"

namespace {

using battletutorial::BattleTutorialTestBed;

/// A short battle lesson run by its manager on the shipped board with the match's build menu,
/// played through real taps: a greeting, the play button hidden, the wave started on a timer, a
/// foundation and a tower built under the spotlight, and the gate's first hit.
class BattleLessonTest : public BattleTutorialTestBed {
protected:
    // Both build steps share this cell, so the tower step points at the foundation built in the
    // step before.
    static constexpr std::pair<int, int> Spot{2, 3};

    void SetUp() override {
        // A board tall enough for the whole ring round the spotlighted cell.
        layout.Columns = 5;
        layout.Rows = 6;
        rugSize = {5, 7};
        wallet.DreamDust().SetValue(1000);
        LoadLesson(
            [this](engine::GameObject& lesson, engine::Scene& built) {
                playButton = &built.CreateRoot("PlayButton");
                // The steps run in the order they are added here, which is the order the test
                // walks through.
                auto& hello = AddStep<StepBubble>(lesson, "hello", {0, 4});
                hello.SetText("Nightmares are coming!");
                auto& hidePlay = AddStep<StepUiToggle>(lesson, "hide play");
                hidePlay.SetTutorialUI(playButton);
                auto& start = AddStep<StepPlayStateChange>(lesson, "start wave");
                start.SetState(PlayingAction::Playing);
                start.SetDelay(2);
                auto& base = AddStep<StepBuildBase>(lesson, "build base");
                base.SetCellPos(Spot);
                base.SetText("Tap the light to build.");
                auto& tower = AddStep<StepBuildTower>(lesson, "build tower");
                tower.SetCellPos(Spot);
                tower.SetText("Now a tower on it.");
                AddStep<StepGate>(lesson, "gate");
            },
            [](engine::Scene& built) { AddBuildMenu(built, built.GetEngine().Assets()); });
        // Starts the game only after the board and lesson are loaded; the wave itself is left to
        // the timed step.
        game->Act(GameAction::StartGame);
    }
    Cell& SpotCell() const { return *grid->GetCell(Spot); }
    /// Taps the ring's button for `action` on `target`, once the ring has opened.
    void TapRing(Interactable& target, const InteractableActionBase* action) {
        Seconds(0.5);
        // When the ring offers no such button nothing is tapped, and the failure surfaces in the
        // caller's check for the built object.
        if (auto at = BuildRingButton(*scene, target, action)) Tap(*at);
        Frame();
    }

    engine::GameObject* playButton = nullptr;
};

TEST_F(BattleLessonTest, RunsFromTheGreetingToTheGatesFirstHitAndIsRememberedAtTheEnd) {
    ASSERT_TRUE(ActiveStepIs("hello"));
    EXPECT_TRUE(playButton->ActiveSelf());
    Seconds(2);
    ClickDismiss();
    // The hide step finishes without input, so by now the lesson has already passed it and waits
    // on the wave's timer.
    Seconds(1.1);
    EXPECT_TRUE(ActiveStepIs("start wave"));
    EXPECT_FALSE(playButton->ActiveSelf()) << "no early play";
    EXPECT_EQ(playing->CurrentState(), PlayingState::Preparing);

    // The timed step was already active above, so 2.1 s (126 frames) is enough to cover its whole
    // 2 s delay.
    Seconds(2.1);
    EXPECT_EQ(playing->CurrentState(), PlayingState::Playing) << "the timed start";
    ASSERT_TRUE(ActiveStepIs("build base"));
    Seconds(1.5);
    const engine::Vector2 spotOnScreen = ScreenOf(grid->GetCellPosition(Spot));
    // The spotlight may be at most one pixel off the cell's centre on either axis, since the next
    // tap lands wherever the spotlight is.
    EXPECT_NEAR(SpotlightOnScreen().x, spotOnScreen.x, 1);
    EXPECT_NEAR(SpotlightOnScreen().y, spotOnScreen.y, 1);

    Tap(SpotlightOnScreen());
    TapRing(SpotCell(), engine.Assets().Get<BuildFoundationInteractableAction>("BuildFoundation"));
    Foundation* foundation = SpotCell().GetGameObject().GetComponentInChildren<Foundation>();
    ASSERT_NE(foundation, nullptr) << "built through the ring opened by the spotlight's tap";
    Seconds(1.1);
    ASSERT_TRUE(ActiveStepIs("build tower"));

    Seconds(1.5);
    Tap(SpotlightOnScreen());
    // The tower is built on the foundation, so the ring is looked up for that object and no longer
    // for the cell.
    TapRing(*foundation, engine.Assets().Get<BuildTowerInteractableAction>("BuildBallista"));
    ASSERT_NE(foundation->GetGameObject().GetComponentInChildren<BaseTower>(), nullptr);
    Seconds(1.1);
    ASSERT_TRUE(ActiveStepIs("gate"));
    EXPECT_FALSE(LessonDone());

    // No frame runs between the hit and the check: the lesson must be saved as done within the
    // damage call itself.
    gate->TakeDamage(1);
    EXPECT_TRUE(LessonDone());
    EXPECT_FALSE(log.Contains(engine::LogLevel::Exception, "Cannot act on"));
}

} // namespace
