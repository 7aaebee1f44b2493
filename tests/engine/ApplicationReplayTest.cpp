/*
 * Covers touch replay, touch recording and the seeding of random numbers by the application. The
 * fixture boots a scene whose probe stores the touches it sees in each update, so a position in
 * its list is also the frame number that scripts and recordings use. The seed tests skip the
 * fixture and compare the first eight numbers drawn from separate engines.
 */
#include "engine/render/ScratchFolder.h"

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/math/Random.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::testing;

namespace {

/// Keeps the touches each frame's input layer held.
class TouchProbe : public Component {
public:
    // A frame without touches still adds an empty list, which keeps later positions equal to their
    // frame numbers.
    std::vector<std::vector<TouchEvent>> Frames;

protected:
    void Update() override { Frames.push_back(GetEngine()->GetInput().Touches()); }
};

class ApplicationReplayTest : public ::testing::Test {
protected:
    ApplicationReplayTest() {
        auto headless = std::make_unique<HeadlessPlatform>();
        // Taken before the move below, which hands ownership to the application; the pointer is
        // good only while the application lives.
        platform = headless.get();
        application = std::make_unique<Application>(engine, std::move(headless), folder.Path());
        engine.Scenes().Register(
            "Probe", [this](Scene& scene) { probe = &scene.CreateRoot("probe").AddComponent<TouchProbe>(); });
        engine.Boot("Probe");
    }

    ScratchFolder folder;
    Engine engine;
    // Declared after the engine and the folder, so it is destroyed before both.
    std::unique_ptr<Application> application;
    HeadlessPlatform* platform = nullptr;
    TouchProbe* probe = nullptr;
};

TEST_F(ApplicationReplayTest, ScriptedTouchesArriveAtTheStartOfTheirFrameAfterThePlatformsOwn) {
    const TouchEvent down{0, TouchPhase::Began, {10, 20}};
    const TouchEvent up{0, TouchPhase::Ended, {12.5f, 20}};
    const TouchEvent real{1, TouchPhase::Began, {300, 400}};
    application->ReplayTouches(TouchScript({{1, down}, {3, up}}));
    // This is frame 0. The real touch injected next therefore lands in frame 1 together with the
    // scripted one, which is what puts their order to the test.
    application->RunFrame();
    platform->InjectTouch(real);
    application->Run(4);
    ASSERT_EQ(probe->Frames.size(), 5u);
    EXPECT_TRUE(probe->Frames[0].empty());
    EXPECT_EQ(probe->Frames[1], (std::vector<TouchEvent>{real, down}));
    EXPECT_TRUE(probe->Frames[2].empty());
    EXPECT_EQ(probe->Frames[3], (std::vector<TouchEvent>{up}));
    EXPECT_TRUE(probe->Frames[4].empty());
}

TEST_F(ApplicationReplayTest, TheRecordingHoldsEveryTouchWithItsFrameAndReadsBackAsTheSameScript) {
    auto file = folder.Path() / "touches.jsonl";
    auto recorder = TouchRecorder::Open(file);
    ASSERT_TRUE(recorder.has_value());
    application->RecordTouches(std::move(*recorder));
    // Two frames without touches come first, so the recorded frame numbers must count frames and
    // not touches.
    application->Run(2);
    platform->InjectTouch(0, TouchPhase::Began, {5, 6});
    platform->InjectTouch(1, TouchPhase::Began, {7.25f, 8});
    application->RunFrame();
    platform->InjectTouch(0, TouchPhase::Canceled, {5, 6});
    application->RunFrame();

    std::string error;
    // The application still holds the recorder here, so the touches must already have reached the
    // file without waiting for it to close.
    auto script = TouchScript::Read(file, error);
    ASSERT_TRUE(script.has_value()) << error;
    std::vector<TouchEvent> frame2, frame3;
    script->TakeFrame(2, frame2);
    script->TakeFrame(3, frame3);
    EXPECT_EQ(frame2, (std::vector<TouchEvent>{{0, TouchPhase::Began, {5, 6}}, {1, TouchPhase::Began, {7.25f, 8}}}));
    EXPECT_EQ(frame3, (std::vector<TouchEvent>{{0, TouchPhase::Canceled, {5, 6}}}));
}

std::vector<int> Draws(Engine& engine) {
    std::vector<int> draws;
    for (int i = 0; i < 8; ++i) draws.push_back(engine.GetRandom().Range(0, 1'000'000));
    return draws;
}

std::vector<int> DrawsOfARun(ApplicationOptions options) {
    Engine engine;
    // Must exist before the numbers are drawn, since constructing it is what seeds the engine; no
    // frame is run.
    Application application(engine, options);
    return Draws(engine);
}

TEST(ApplicationSeed, TheSeedOrTheHeadlessDefaultMakesEveryRunDrawTheSameNumbers) {
    const ApplicationOptions headless{
        .Headless = true, .ScreenSize = {64, 64}, .SafeArea = {}, .SpriteFolder = {}, .Seed = {}};
    ApplicationOptions seeded = headless;
    seeded.Seed = 1234;
    EXPECT_EQ(DrawsOfARun(headless), DrawsOfARun(headless));
    EXPECT_EQ(DrawsOfARun(seeded), DrawsOfARun(seeded));
    EXPECT_NE(DrawsOfARun(seeded), DrawsOfARun(headless));
    // An engine without an application, seeded by hand: the match shows that the option reaches
    // the generator unchanged and that setting up the application uses up no numbers.
    Engine reference;
    reference.GetRandom().Seed(1234);
    EXPECT_EQ(DrawsOfARun(seeded), Draws(reference));
}

// The game's tests hand the application a headless platform of their own; a run that drew from
// the machine's entropy instead made a scripted night win or lose by luck.
TEST(ApplicationSeed, AHeadlessPlatformMadeElsewhereDrawsAsTheHeadlessDefault) {
    const ApplicationOptions headless{
        .Headless = true, .ScreenSize = {64, 64}, .SafeArea = {}, .SpriteFolder = {}, .Seed = {}};
    Engine engine;
    // No seed is passed, so the match has to come from the platform being headless.
    Application application(engine, std::make_unique<HeadlessPlatform>(), {});
    EXPECT_EQ(Draws(engine), DrawsOfARun(headless));
}

} // namespace
