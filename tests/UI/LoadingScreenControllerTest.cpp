/*
 * Instantiates the loading-screen template in an empty scene and checks its progress display and
 * its two fades. Show and Hide return tasks for the engine's scheduler, so after their first step
 * they advance only while the tests call Frame. The cases cover a full cycle with game time
 * stopped, a show that interrupts a hide, and a hide on a screen that is already hidden.
 */
#include "UI/LoadingScreenController.h"
#include "Scenes/LoadingScreenTemplate.h"
#include "UI/LoadingBarFill.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

#include <gtest/gtest.h>

namespace {

/// The game's loading-screen template, instantiated in a loaded scene.
class LoadingScreenControllerTest : public testing::Test {
protected:
    LoadingScreenControllerTest() {
        engine.Scenes().Register("S", [](engine::Scene&) {});
        engine.Scenes().LoadScene("S");
        root = &engine.Instantiate(BuildLoadingScreen);
        screen = root->GetComponent<LoadingScreenController>();
        group = root->GetComponent<engine::CanvasGroup>();
        fill = root->FindChild("LoadingBar")->FindChild("Fill")->GetComponent<engine::UIImage>();
        label = root->FindChild("Label")->GetComponent<engine::Text>();
    }
    ~LoadingScreenControllerTest() override { engine.Shutdown(); }

    /// Runs frames until the task ends (at most `limit`); returns how many ran.
    int RunUntilDone(engine::RoutineScheduler::Id task, int limit = 300) {
        // The default limit is five seconds at 60 frames per second. It keeps a task that never
        // ends from hanging the test run.
        int frames = 0;
        while (engine.Routines().IsRunning(task) && frames < limit) {
            engine.Frame(1.0 / 60);
            ++frames;
        }
        return frames;
    }

    engine::Engine engine;
    engine::GameObject* root = nullptr;
    LoadingScreenController* screen = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::UIImage* fill = nullptr;
    engine::Text* label = nullptr;
};

TEST_F(LoadingScreenControllerTest, ItHidesItselfOnCreation) { EXPECT_FALSE(root->ActiveSelf()); }

TEST_F(LoadingScreenControllerTest, TheBarShowsTheLoadProgressAsAPercentOfNinetyHundredths) {
    struct Case {
        float Progress;
        float Fill;
        const char* Text;
    };
    // The fill is the progress divided by 0.9 and capped at 1: 0.45 gives 0.5, and 1 gives 1.11,
    // which is cut to 1.
    for (const Case& c : {Case{0, 0, "LOADING 0 %"}, Case{0.45f, 0.5f, "LOADING 50 %"}, Case{0.9f, 1, "LOADING 100 %"},
                          Case{1, 1, "LOADING 100 %"}}) {
        screen->UpdateLoadingBar(c.Progress);
        EXPECT_FLOAT_EQ(fill->FillAmount(), c.Fill) << c.Progress;
        EXPECT_EQ(label->GetText(), c.Text) << c.Progress;
    }
    // The label prints the percentage as given, the fill stops at full.
    root->FindChild("LoadingBar")->GetComponent<LoadingBarFill>()->SetLoadingBarFill(150);
    EXPECT_FLOAT_EQ(fill->FillAmount(), 1);
    EXPECT_EQ(label->GetText(), "LOADING 150 %");
}

TEST_F(LoadingScreenControllerTest, BothFadesCompleteWhileTheGameIsPaused) {
    // With a time scale of 0, only a fade that runs on unscaled time can ever finish.
    engine.SetTimeScale(0);
    // Leaves the label at 100 percent, so the check after Show proves that it resets the progress.
    screen->UpdateLoadingBar(0.9f);
    auto show = engine.StartTask(screen->Show(), nullptr);
    // No frame has run yet: activating the object, resetting the label and clearing the alpha all
    // happen inside StartTask.
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_EQ(label->GetText(), "LOADING 0 %");
    EXPECT_EQ(group->Alpha(), 0);
    int frames = RunUntilDone(show);
    // 32 frames are 0.53 seconds, the most a fade may take here.
    EXPECT_LE(frames, 32);
    EXPECT_EQ(group->Alpha(), 1);

    auto hide = engine.StartTask(screen->Hide(), nullptr);
    frames = RunUntilDone(hide);
    EXPECT_LE(frames, 32);
    EXPECT_FALSE(root->ActiveSelf());
    EXPECT_EQ(group->Alpha(), 0);
}

TEST_F(LoadingScreenControllerTest, AShowDuringAHideStopsItSoTheScreenStaysUp) {
    RunUntilDone(engine.StartTask(screen->Show(), nullptr));
    auto hide = engine.StartTask(screen->Hide(), nullptr);
    // Ten frames are about 0.17 seconds, after which Show cuts in on the hide.
    for (int i = 0; i < 10; ++i) engine.Frame(1.0 / 60);
    auto show = engine.StartTask(screen->Show(), nullptr);
    RunUntilDone(show);
    EXPECT_FALSE(engine.Routines().IsRunning(hide));
    // Long enough for a leftover hide to finish. If one were still running, it would lower the
    // alpha or deactivate the screen.
    for (int i = 0; i < 40; ++i) engine.Frame(1.0 / 60);
    EXPECT_TRUE(root->ActiveSelf());
    EXPECT_EQ(group->Alpha(), 1);
}

TEST_F(LoadingScreenControllerTest, HidingAHiddenScreenCompletesAtOnceAndItsFadeStillEnds) {
    auto hide = engine.StartTask(screen->Hide(), nullptr);
    EXPECT_LE(RunUntilDone(hide), 1);
    EXPECT_FALSE(root->ActiveSelf());
    // The task has already ended, so these frames give any fade left behind time to settle at 0.
    for (int i = 0; i < 40; ++i) engine.Frame(1.0 / 60);
    EXPECT_EQ(group->Alpha(), 0);
}

} // namespace
