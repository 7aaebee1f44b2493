/*
 * Runs an application on a headless platform and checks what crosses between platform, application
 * and engine: touches, focus and screen go in, quit requests end the run, and drawn frames come
 * out as screenshots. Fixture tests call Start first, because it builds the application and boots
 * the scene that sets the probe. They then inject events through the platform pointer, run frames
 * and read what the probe noted.
 */
#include "engine/render/PixelAssertions.h"
#include "engine/render/ScratchFolder.h"

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace engine;
using namespace engine::testing;

namespace {

/// Notes what each frame brought it.
class FrameProbe : public Component {
public:
    std::vector<std::vector<TouchEvent>> Touches;
    std::vector<bool> Focus;
    std::vector<Screen> Screens;
    // The default never matches, because an update compares it with a count that is at least 1.
    int QuitOnUpdate = -1;

protected:
    void Update() override {
        Touches.push_back(EngineRef().GetInput().Touches());
        Screens.push_back(EngineRef().GetScreen());
        // This update's touches are already stored, so the count includes it: a value of 3 quits
        // during the third update. Clearing Touches restarts the count.
        if (static_cast<int>(Touches.size()) == QuitOnUpdate) EngineRef().Quit();
    }
    void OnFocusChanged(bool hasFocus) override { Focus.push_back(hasFocus); }
};

class ApplicationTest : public ::testing::Test {
protected:
    void Start(PixelSize size = {720, 1280}, SafeAreaInsets insets = {}) {
        auto headless = std::make_unique<HeadlessPlatform>(size, insets);
        platform = headless.get();
        application = std::make_unique<Application>(engine, std::move(headless), folder.Path());
        engine.Scenes().Register("Probe", [this](Scene& scene) {
            probe = &scene.CreateRoot("probe").AddComponent<FrameProbe>();
            // The camera's background fills the otherwise empty scene, which gives the screenshot
            // test a known colour to look for.
            scene.CreateRoot("camera").AddComponent<Camera>().SetBackgroundColor(Background);
        });
        engine.Boot("Probe");
    }

    static constexpr Color Background = Color::FromHex(0x5ef2a0);

    ScratchFolder folder;
    Engine engine;
    std::unique_ptr<Application> application; // after the engine, so it goes first
    HeadlessPlatform* platform = nullptr;
    FrameProbe* probe = nullptr;
};

TEST_F(ApplicationTest, FeedsTheFramesTouchesFocusAndScreenFromThePlatform) {
    Start({1080, 2340}, {0, 90, 0, 60});
    ASSERT_TRUE(application->RunFrame()); // the probe starts
    // Drops the first frame's entry from this list only, so Touches[0] belongs to the second frame
    // while Screens[0] still belongs to the first.
    probe->Touches.clear();
    platform->InjectTouch(0, TouchPhase::Began, {100, 200});
    platform->InjectFocus(false);
    ASSERT_TRUE(application->RunFrame());
    platform->InjectFocus(true);
    ASSERT_TRUE(application->RunFrame());
    ASSERT_EQ(probe->Touches.size(), 2u);
    EXPECT_EQ(probe->Touches[0], (std::vector<TouchEvent>{{0, TouchPhase::Began, {100, 200}}}));
    EXPECT_TRUE(probe->Touches[1].empty()) << "touches last one frame";
    EXPECT_EQ(probe->Focus, (std::vector<bool>{false, true}));
    EXPECT_EQ(probe->Screens[0].Size, (PixelSize{1080, 2340}));
    EXPECT_EQ(probe->Screens[0].SafeArea, (SafeAreaInsets{0, 90, 0, 60}));
    // The top inset moves the rectangle down by 90, and both insets come off the height: 2340 - 90
    // - 60 = 2190.
    EXPECT_EQ(engine.GetScreen().SafeRect(), (Rect{0, 90, 1080, 2190}));
}

TEST_F(ApplicationTest, HeadlessFramesLastASixtiethOfASecond) {
    Start();
    EXPECT_EQ(application->Run(6), 6);
    EXPECT_DOUBLE_EQ(engine.GetTime().UnscaledTimeSinceStart, 6.0 / 60);
    // Six frames make 0.1 seconds, which holds five physics steps, so steps do not pair up with
    // frames.
    EXPECT_EQ(engine.PhysicsStepCount(), 5);
}

TEST_F(ApplicationTest, APlatformQuitEndsTheRunBeforeAnotherFrame) {
    Start();
    application->Run(2);
    platform->RequestQuit();
    EXPECT_FALSE(application->RunFrame());
    // The quit lasts: a later run draws no frame, and the frame count below stays at 2.
    EXPECT_EQ(application->Run(10), 0);
    EXPECT_EQ(engine.GetTime().FrameCount, 2);
    EXPECT_TRUE(engine.QuitRequested());
}

TEST_F(ApplicationTest, TheGameAskingToQuitEndsTheRunAfterThatFrame) {
    Start();
    probe->QuitOnUpdate = 3;
    // Without a limit the run goes on until something quits; the frame that asked is finished and
    // counted.
    EXPECT_EQ(application->Run(), 3);
}

TEST_F(ApplicationTest, DrawsEveryFrameAndScreenshotsTheLastOne) {
    Start({540, 960});
    application->Run(2);
    ASSERT_TRUE(application->SaveScreenshot(folder.Path() / "last.png"));
    auto shot = Image::Load(folder.Path() / "last.png");
    ASSERT_TRUE(shot.has_value());
    EXPECT_EQ(shot->Width(), 540);
    EXPECT_EQ(shot->Height(), 960);
    EXPECT_TRUE(PixelNear(*shot, 270, 480, Background, 1));
    // A missing parent folder makes the save report failure; it is not created on the way.
    EXPECT_FALSE(application->SaveScreenshot(folder.Path() / "missing" / "folder" / "x.png"));
}

TEST_F(ApplicationTest, LeavesTheEngineWithoutItsRenderSystemWhenGone) {
    Start();
    application->Run(1);
    // Also destroys the platform, which the application owns, so the fixture's platform pointer
    // must not be used from here on.
    application.reset();
    engine.Frame(1.0 / 60); // would draw through a freed painter if the system stayed
    SUCCEED();
}

TEST(ApplicationPlatform, TheOptionsChooseAHeadlessScreenOfTheirShape) {
    auto platform = Application::CreatePlatform(
        {.Headless = true, .ScreenSize = {1080, 2340}, .SafeArea = {1, 2, 3, 4}, .SpriteFolder = {}, .Seed = {}});
    EXPECT_TRUE(platform->IsHeadless());
    EXPECT_EQ(platform->ScreenSize(), (PixelSize{1080, 2340}));
    // Four different insets, so two sides swapped on the way would show.
    EXPECT_EQ(platform->SafeInsets(), (SafeAreaInsets{1, 2, 3, 4}));
}

} // namespace
