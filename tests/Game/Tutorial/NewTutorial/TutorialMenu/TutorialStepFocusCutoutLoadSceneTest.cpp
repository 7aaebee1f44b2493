#include "FocusOverlay.h"
#include "RoomTestBed.h"

#include "Game/Tutorial/NewTutorial/TutorialMenu/TutorialStepFocusCutoutLoadScene.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace {

using Tutorial::TutorialStepFocusCutout;
using Tutorial::TutorialStepFocusCutoutLoadScene;

/// The play button's proxy, in the middle of the screen.
constexpr engine::Vector2 PlayAt{0, -200};

/// Room A is loaded, and beside it a menu scene whose tutorial overlay holds a load step for room
/// B followed by a step that waits for its own tap.
class LoadSceneStepTest : public RoomTestBed {
protected:
    LoadSceneStepTest() {
        engine.AddSystem(events);
        Manager();
        engine.Scenes().Register("Menu", [this](engine::Scene& scene) {
            engine::GameObject& canvas = scene.CreateRoot("Canvas");
            engine::RectTransform::Of(canvas);
            canvas.AddComponent<engine::Canvas>();
            overlay = FocusOverlay::Begin(canvas, "tutorial");
            overlay.AddProxy<TutorialStepFocusCutoutLoadScene>("Play", {0.5f, 0.5f}, PlayAt).SetRoom(RoomNamed("B"));
            overlay.AddProxy<TutorialStepFocusCutout>("Next", {0.5f, 0.5f}, {0, 300});
            overlay.Finish();
        });
        engine.Scenes().LoadScene("Menu");
        Frames(70);
    }
    ~LoadSceneStepTest() override { engine.RemoveSystem(events); }

    std::string ActiveStep() const { return overlay.Manager->ActiveTutorial()->GetGameObject().Name(); }

    engine::EventSystem events{engine};
    FocusOverlay overlay;
};

TEST_F(LoadSceneStepTest, TheTapStartsTheRoomLoadAndTheNextStepStartsWhileItRuns) {
    EXPECT_EQ(ActiveStep(), "Play");
    Tap(engine, FocusOverlay::Screen(PlayAt));
    EXPECT_EQ(ActiveStep(), "Next") << "the step does not wait for the load";
    EXPECT_TRUE(ScreenShows()) << "the loading screen comes up";
    EXPECT_FALSE(Log.Contains("Room : B Loaded!"));
    Frames(240);
    EXPECT_TRUE(Log.Contains(engine::LogLevel::Info, "Room : B Loaded!"));
    EXPECT_TRUE(Log.Contains(engine::LogLevel::Info, "Room : A Unloaded!"));
}

} // namespace
