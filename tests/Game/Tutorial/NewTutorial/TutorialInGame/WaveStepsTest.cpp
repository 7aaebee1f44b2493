/*
 * Checks that the portal step lays out the night's portals and that the path step reveals the path
 * preview. The fixture writes one night with one portal, and a test adds the lesson and its steps
 * while the match board is being built. The lesson's end is read from the preference key that the
 * manager writes after its last step.
 */
#include "Game/Grid/MatchBoardTestBed.h"
#include "Game/PathDisplay.h"
#include "Game/Tutorial/NewTutorial/TutorialInGame/StepPath.h"
#include "Game/Tutorial/NewTutorial/TutorialInGame/StepPortal.h"
#include "Game/Tutorial/NewTutorial/TutorialManager.h"
#include "Game/Tutorial/NewTutorial/TutorialMenu/TutorialIntreruptorPP.h"

#include "engine/render/LineRenderer.h"
#include "engine/storage/PreferenceStore.h"

namespace {

// The manager writes this key and LessonDone looks for it, so both must use the same one.
constexpr const char* Key = "battleLesson";

/// The steps that reach the wave controller: the night's layout and the path preview, on a 3 x 4
/// board of the test's own with one portal at (1, 3).
class WaveStepsTest : public matchtest::MatchBoardTestBed {
protected:
    WaveStepsTest() {
        // The store sits in a temporary folder, so no key from an earlier run can make the manager
        // skip the lesson.
        engine.SetPreferences(std::make_unique<engine::PreferenceStore>(prefsFolder.Path()));
        WriteNight("Night", {matchtest::WaveSpec{}}, Portals({{1, 3}}));
        WriteCollection({{"Night"}});
    }
    /// The lesson sits under the board, so the board has its cells when the lesson starts.
    static Tutorial::TutorialManager& AddLesson(engine::GameObject& board) {
        auto& manager = board.AddChild("Lesson").AddComponent<Tutorial::TutorialManager>();
        manager.SetTutorialSaveName(Key);
        return manager;
    }
    bool LessonDone() { return engine.Preferences()->HasKey(Key); }

    TempFolder prefsFolder;
};

TEST_F(WaveStepsTest, ThePortalStepLaysTheNightOutWhenTheBoardsSetUpLeftItToTheLesson) {
    WaveController& controller = LoadMatch([](engine::GameObject& board) {
        // Emptying the set-up's actions leaves the layout to the lesson, so the one portal counted
        // below comes from the step.
        board.GetComponent<OrderedGridSetup>()->SetActions({});
        AddLesson(board).GetGameObject().AddChild("portals").AddComponent<StepPortal>();
    });
    Frame();
    EXPECT_EQ(PlacedPortals(controller).size(), 1u);
    EXPECT_TRUE(LessonDone());
}

TEST_F(WaveStepsTest, ThePathStepShowsThePreviewHiddenSinceTheSceneBegan) {
    PathDisplay* display = nullptr;
    engine::LineRenderer* line = nullptr;
    Tutorial::TutorialManager* manager = nullptr;
    LoadMatch([&](engine::GameObject& board) {
        engine::GameObject& preview = board.AddChild("PathPreview");
        line = &preview.AddComponent<engine::LineRenderer>();
        display = &preview.AddComponent<PathDisplay>();
        display->SetLineRenderer(line);
        manager = &AddLesson(board);
        // Holds the list so that the preview can be seen hidden for several frames before the path
        // step runs.
        manager->GetGameObject().AddChild("hold").AddComponent<Tutorial::TutorialIntreruptorPP>();
        manager->GetGameObject().AddChild("path").AddComponent<StepPath>();
    });
    EXPECT_FALSE(display->GetGameObject().ActiveSelf()) << "hidden from the scene's creation";
    // Frames alone must not reveal the preview while the hold is active.
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_FALSE(display->GetGameObject().ActiveSelf());

    manager->CompleteCurrentStep();
    EXPECT_TRUE(display->GetGameObject().ActiveSelf());
    EXPECT_TRUE(LessonDone());
    // The line is filled over the following frames, not inside the call that shows the preview.
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_FALSE(line->Positions().empty()) << "the portal's fresh path is drawn";
}

} // namespace
