/*
 * Checks when a tutorial bubble appears, where it stands on screen and when its step hands over to
 * the next. A test adds its steps inside the LoadLesson callback, lets time pass with Seconds,
 * then clicks or ends the step and reads the active step, the label and the screen positions. The
 * waits bracket the shrinking: 0.5 s after a click the old step is still active, and 0.6 s later
 * the next one is.
 */
#include "Game/Tutorial/NewTutorial/StepBubble.h"

#include "Game/Tutorial/NewTutorial/BattleTutorialTestBed.h"
#include "Game/Tutorial/NewTutorial/TutorialInGame/StepBubbleAction.h"
#include "Game/Tutorial/NewTutorial/TutorialInGame/StepBuildBase.h"

namespace {

using battletutorial::BattleTutorialTestBed;

class StepBubbleTest : public BattleTutorialTestBed {
protected:
    // The world position goes to the step's object, and the tests expect the bubble's pivot on
    // that same point.
    StepBubble& AddBubble(engine::GameObject& lesson, const std::string& name, const std::string& text,
                          engine::Vector2 world) {
        auto& step = AddStep<StepBubble>(lesson, name, world);
        step.SetText(text);
        step.SetSize(400, 200);
        return step;
    }
    /// The screen pixel of the bubble's position (its pivot).
    engine::Vector2 BubbleOnScreen() const {
        // Goes from corner 0 towards the opposite corner 2 by the pivot's fraction on each axis.
        // Corners (100, 50) and (500, 250) with a pivot of (0.5, 0) give (300, 50).
        const auto corners = bubbleRect->ScreenCorners();
        const engine::Vector2 pivot = bubbleRect->Pivot();
        // Must come before the corners are dereferenced, since the optional can be empty.
        if (!corners) return {-1, -1};
        const engine::Vector2 low = (*corners)[0];
        const engine::Vector2 high = (*corners)[2];
        return {low.x + (high.x - low.x) * pivot.x, low.y + (high.y - low.y) * pivot.y};
    }
};

TEST_F(StepBubbleTest, ADismissedBubbleShrinksForItsDurationThenTheNextGrowsAtItsOwnPlaceWithItsOwnText) {
    const engine::Vector2 first{-1, 2};
    const engine::Vector2 second{1, 4};
    LoadLesson([&](engine::GameObject& lesson, engine::Scene&) {
        AddBubble(lesson, "first", "Hello!", first);
        AddBubble(lesson, "second", "Build here.", second);
    });
    Seconds(1.5);
    EXPECT_EQ(bubbleLabel->GetText(), "Hello!");
    EXPECT_TRUE(DismissShown());
    EXPECT_NEAR(BubbleOnScreen().x, ScreenOf(first).x, 1);
    EXPECT_NEAR(BubbleOnScreen().y, ScreenOf(first).y, 1);

    ClickDismiss();
    Seconds(0.5);
    EXPECT_TRUE(ActiveStepIs("first")) << "the step ends when the bubble has hidden";
    EXPECT_TRUE(BubbleShown());
    Seconds(0.6);
    EXPECT_TRUE(ActiveStepIs("second"));
    Seconds(1.7);
    EXPECT_EQ(bubbleLabel->GetText(), "Build here.");
    EXPECT_NEAR(BubbleOnScreen().x, ScreenOf(second).x, 1);
    EXPECT_NEAR(BubbleOnScreen().y, ScreenOf(second).y, 1);
    EXPECT_FALSE(LessonDone());
}

TEST_F(StepBubbleTest, AnEndFromOutsideHidesTheBubbleAtOnceAndEndsTheStep) {
    LoadLesson([&](engine::GameObject& lesson, engine::Scene&) { AddBubble(lesson, "only", "Hi there", {0, 2}); });
    Seconds(0.5);
    EXPECT_TRUE(BubbleShown());
    manager->CompleteCurrentStep();
    // No time passes between the outside end and this check, so a shrink like the one after a
    // click would fail it.
    EXPECT_FALSE(BubbleShown());
    EXPECT_TRUE(LessonDone());
}

TEST_F(StepBubbleTest, ABubbleActionEndsOnTheSpotlightTapAfterShrinkingAndOpensTheSpotlightForTheBuildStep) {
    const engine::Vector2 where{0, 2};
    LoadLesson([&](engine::GameObject& lesson, engine::Scene&) {
        auto& action = AddStep<StepBubbleAction>(lesson, "look", where);
        action.SetText("Look at the rug!");
        auto& build = AddStep<StepBuildBase>(lesson, "build");
        build.SetCellPos({1, 2});
        build.SetText("Tap the light.");
    });
    // The object is at (0, 2), so the light is expected over world point (0, 3).
    EXPECT_NEAR(SpotlightOnScreen().x, ScreenOf(where + engine::Vector2{0, 1}).x, 1) << "one unit above the object";
    EXPECT_NEAR(SpotlightOnScreen().y, ScreenOf(where + engine::Vector2{0, 1}).y, 1);
    Seconds(1.1);
    EXPECT_NEAR(cutout->Radius(), StepBubbleAction::FocusRadius, 1e-5);

    ClickSpotlight();
    Seconds(0.5);
    EXPECT_TRUE(ActiveStepIs("look"));
    Seconds(0.6);
    EXPECT_TRUE(ActiveStepIs("build"));
    // The build step reuses the same cutout, so its radius and place are read again once it has
    // had time to open on cell (1, 2).
    Seconds(1.1);
    EXPECT_NEAR(cutout->Radius(), BattleTutorialTestBed::CellRadius, 1e-5);
    EXPECT_NEAR(SpotlightOnScreen().x, ScreenOf(grid->GetCellPosition({1, 2})).x, 1);
    EXPECT_NEAR(SpotlightOnScreen().y, ScreenOf(grid->GetCellPosition({1, 2})).y, 1);
    Seconds(1);
    EXPECT_EQ(bubbleLabel->GetText(), "Tap the light.");
}

} // namespace
