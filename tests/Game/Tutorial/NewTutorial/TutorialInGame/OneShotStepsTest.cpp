/*
 * Covers steps that do one thing and end: acting on the game and playing machines, waiting for a
 * gate hit, fading the hand, and switching interface objects. Steps that end at once run on into
 * the next one, so a test puts an interrupter named "hold" between them and releases it with
 * CompleteCurrentStep to look at the state in the middle. The machines are shared by the steps and
 * the test, which is why a test can pause or read them while a step is waiting.
 */
#include "Game/Tutorial/NewTutorial/BattleTutorialTestBed.h"
#include "Game/Tutorial/NewTutorial/TutorialInGame/StepGameStateChange.h"
#include "Game/Tutorial/NewTutorial/TutorialInGame/StepGate.h"
#include "Game/Tutorial/NewTutorial/TutorialInGame/StepHand.h"
#include "Game/Tutorial/NewTutorial/TutorialInGame/StepPlayStateChange.h"
#include "Game/Tutorial/NewTutorial/TutorialInGame/StepUiToggle.h"
#include "Game/Tutorial/NewTutorial/TutorialMenu/TutorialIntreruptorPP.h"

namespace {

using battletutorial::BattleTutorialTestBed;

/// The steps that act on the match's machines, wait for the gate, move the hand or switch a part
/// of the interface.
class OneShotStepsTest : public BattleTutorialTestBed {
protected:
    /// A lesson that starts the match, then acts `action` on the playing machine after `delay`.
    void LoadTimedAct(PlayingAction action, double delay) {
        // The start step comes first because the playing machine is acted on during a running
        // match; it ends at once, so the delay begins counting right after it.
        LoadLesson([&](engine::GameObject& lesson, engine::Scene&) {
            AddStep<StepGameStateChange>(lesson, "start").SetState(GameAction::StartGame);
            auto& timed = AddStep<StepPlayStateChange>(lesson, "timed");
            timed.SetState(action);
            timed.SetDelay(delay);
        });
    }
};

TEST_F(OneShotStepsTest, AGameActTheMachineRefusesHaltsTheListWithTheMachinesError) {
    LoadLesson([&](engine::GameObject& lesson, engine::Scene&) {
        AddStep<StepGameStateChange>(lesson, "start").SetState(GameAction::StartGame);
        // StartGame is not allowed from Playing, so this second act raises the machine's error
        // before the step can end. The step stays active and the lesson never finishes.
        AddStep<StepGameStateChange>(lesson, "again").SetState(GameAction::StartGame);
    });
    EXPECT_EQ(game->CurrentState(), GameState::Playing);
    EXPECT_TRUE(ActiveStepIs("again"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Exception, "Cannot act on StartGame from state Playing"));
    EXPECT_FALSE(LessonDone());
}

TEST_F(OneShotStepsTest, TheTimedActWaitsForGameTimeSoAPauseHoldsItBack) {
    LoadTimedAct(PlayingAction::Playing, 2);
    // The later checks mean nothing if the machine has already left Preparing, so the test stops
    // here in that case.
    ASSERT_EQ(playing->CurrentState(), PlayingState::Preparing);
    playing->Act(PlayingAction::Pause);
    // Three paused seconds are longer than the 2 s delay, so a wait on real time would already
    // have acted.
    Seconds(3);
    playing->Act(PlayingAction::Resume);
    // Only unpaused time counts: 1.9 s is short of the 2 s delay, and 1.9 + 0.2 = 2.1 s is past
    // it.
    Seconds(1.9);
    EXPECT_EQ(playing->CurrentState(), PlayingState::Preparing);
    EXPECT_FALSE(LessonDone());
    Seconds(0.2);
    EXPECT_EQ(playing->CurrentState(), PlayingState::Playing);
    EXPECT_TRUE(LessonDone());
}

TEST_F(OneShotStepsTest, AnEndFromOutsideActsAtOnceAndTheStoppedWaitNeverActsAgain) {
    LoadTimedAct(PlayingAction::Playing, 2);
    manager->CompleteCurrentStep();
    EXPECT_EQ(playing->CurrentState(), PlayingState::Playing);
    EXPECT_TRUE(LessonDone());
    // Runs past the original 2 s delay. A wait still alive would act on Playing a second time, and
    // the refusal would show in the log.
    Seconds(2.5);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Exception, "Cannot act on"));
}

TEST_F(OneShotStepsTest, AWaitOfNoTimeStillActsOnALaterFrameThanTheStart) {
    LoadLesson([&](engine::GameObject& lesson, engine::Scene&) {
        AddStep<StepGameStateChange>(lesson, "start").SetState(GameAction::StartGame);
        AddStep<Tutorial::TutorialIntreruptorPP>(lesson, "hold");
        // No delay is set, so the step runs with its default wait.
        AddStep<StepPlayStateChange>(lesson, "timed").SetState(PlayingAction::Playing);
    });
    // Ends the hold and starts the timed step within this same call, so the machine can be read
    // before another frame has run.
    manager->CompleteCurrentStep();
    EXPECT_EQ(playing->CurrentState(), PlayingState::Preparing) << "not inside the start";
    Frame();
    EXPECT_EQ(playing->CurrentState(), PlayingState::Playing);
}

TEST_F(OneShotStepsTest, TwoGateHitsInOneFrameEndTheGateStepOnce) {
    int ends = 0;
    // Declared outside the callback so that the subscription outlives the building of the scene.
    engine::Subscription counting;
    LoadLesson([&](engine::GameObject& lesson, engine::Scene&) {
        counting = AddStep<StepGate>(lesson, "gate").CompleteCallback().Subscribe([&](auto&) { ++ends; });
        AddStep<Tutorial::TutorialIntreruptorPP>(lesson, "after");
    });
    EXPECT_TRUE(ActiveStepIs("gate"));
    gate->TakeDamage(1);
    // The first hit has already moved the list on to "after", so this one must neither end the
    // gate step again nor end the step that follows.
    gate->TakeDamage(1);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(ActiveStepIs("after"));
}

TEST_F(OneShotStepsTest, TheHandStepsPutTheHandOverTheirObjectsAndFadeIt) {
    const engine::Vector2 where{1, 3};
    LoadLesson([&](engine::GameObject& lesson, engine::Scene&) {
        AddStep<StepHand>(lesson, "show", where).SetShow(true);
        AddStep<Tutorial::TutorialIntreruptorPP>(lesson, "hold");
        // SetShow is not called, so the step takes its default, which fades the hand out.
        AddStep<StepHand>(lesson, "hide", where);
    });
    Seconds(0.25);
    EXPECT_FLOAT_EQ(handGroup->Alpha(), 1);
    const auto corners = engine::RectTransform::Of(hand->GetGameObject()).ScreenCorners();
    ASSERT_TRUE(corners);
    // The midpoint of two opposite corners is the centre: (100, 40) and (140, 80) give (120, 60).
    const engine::Vector2 centre = ((*corners)[0] + (*corners)[2]) * 0.5f;
    EXPECT_NEAR(centre.x, ScreenOf(where).x, 1);
    EXPECT_NEAR(centre.y, ScreenOf(where).y, 1);
    manager->CompleteCurrentStep();
    // The hide step ends without waiting for its fade; the alpha reaches 0 later, with the lesson
    // already done.
    EXPECT_TRUE(LessonDone());
    Seconds(0.25);
    EXPECT_FLOAT_EQ(handGroup->Alpha(), 0);
}

TEST_F(OneShotStepsTest, TheUiToggleSwitchesItsObjectAndTheCanvasOnlyWhenOneIsGiven) {
    // Filled in while the scene is built and read afterwards, so these have to live outside the
    // callback.
    engine::GameObject* play = nullptr;
    engine::GameObject* other = nullptr;
    engine::Canvas* inGame = nullptr;
    LoadLesson([&](engine::GameObject& lesson, engine::Scene& built) {
        engine::GameObject& hud = built.CreateRoot("Hud");
        engine::RectTransform::Of(hud);
        inGame = &hud.AddComponent<engine::Canvas>();
        play = &hud.AddChild("Play");
        other = &hud.AddChild("Other");
        auto& hide = AddStep<StepUiToggle>(lesson, "hide play");
        // The toggle is left at its default, which hides the object.
        hide.SetTutorialUI(play);
        hide.SetInGameCanvas(inGame);
        AddStep<Tutorial::TutorialIntreruptorPP>(lesson, "hold");
        auto& show = AddStep<StepUiToggle>(lesson, "show play");
        show.SetToggle(true);
        show.SetTutorialUI(play);
        show.SetInGameCanvas(inGame);
        AddStep<Tutorial::TutorialIntreruptorPP>(lesson, "hold again");
        auto& plain = AddStep<StepUiToggle>(lesson, "hide other");
        // This step gets an object but no canvas, so the render mode set by the step before it
        // must survive.
        plain.SetTutorialUI(other);
    });
    EXPECT_FALSE(play->ActiveSelf());
    EXPECT_EQ(inGame->RenderMode(), engine::CanvasRenderMode::ScreenSpaceOverlay);
    manager->CompleteCurrentStep();
    EXPECT_TRUE(play->ActiveSelf());
    // Hiding with a canvas gave ScreenSpaceOverlay, and showing with the same canvas gives
    // WorldSpace.
    EXPECT_EQ(inGame->RenderMode(), engine::CanvasRenderMode::WorldSpace);
    manager->CompleteCurrentStep();
    EXPECT_FALSE(other->ActiveSelf());
    EXPECT_EQ(inGame->RenderMode(), engine::CanvasRenderMode::WorldSpace) << "no canvas given: canvases stay";
    EXPECT_TRUE(LessonDone());
}

} // namespace
