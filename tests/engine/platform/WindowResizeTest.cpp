/*
 * Drives a real window from outside and checks the picture it shows: the 720x1280 frame must be
 * scaled to fit, centred between black bars, and still turn a mouse click into a press of the
 * button drawn there. SetUp needs a display and xdotool, otherwise the test is skipped. Resizes
 * and clicks come from a separate process, so the helpers run frames until the effect has arrived.
 * Expected positions are worked out from the platform's frame area.
 */
#include "engine/platform/ThirdPartyLeaks.h"
#include "engine/platform/XvfbDisplay.h"
#include "engine/render/PixelAssertions.h"

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

#include <gtest/gtest.h>

#include <memory>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

using namespace engine;
using namespace engine::testing;

namespace {

constexpr Color Backdrop = Color::FromHex(0x141833);
constexpr Color ButtonColor = Color::FromHex(0xffd54a);
// Off the middle, so a tap mapped as if the frame filled the window, or sat in its corner, misses.
constexpr Vector2 ButtonAnchor{0.25f, 0.3f}; // anchors count from the bottom

/// Runs xdotool with `arguments`: its exit code, or 127 when it cannot be started.
int RunXdotool(std::vector<std::string> arguments) {
    // argv[0] has to be the program name. It is inserted before the pointers are collected,
    // because the insert may move the strings; after that the vector stays untouched while the
    // pointers are in use.
    arguments.insert(arguments.begin(), "xdotool");
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child;
    if (posix_spawnp(&child, "xdotool", nullptr, nullptr, argv.data(), environ) != 0) return 127;
    int status = 0;
    // -1 stands for a child that a signal ended or that could not be waited for. Exit codes run
    // from 0 to 255, so the two cannot be confused.
    if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

// ButtonColor is (255, 213, 74) and passes; Backdrop (20, 24, 51) and the black bars fail on red
// already.
bool IsButton(Pixel p) { return p.r > 220 && p.g > 180 && p.b < 120; }

// A window on a private X display, resized from outside the way a desktop does it, with one button
// on a dark screen; xdotool plays the desktop and the mouse.
class WindowResizeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping returns from SetUp, as FAIL does below: the test body is then not run, but
        // TearDown still is.
        if (!display.Available()) GTEST_SKIP() << display.Problem();
        if (RunXdotool({"version"}) != 0) GTEST_SKIP() << "xdotool is not installed (scripts/install-deps)";
        std::unique_ptr<SdlPlatform> window;
        try {
            window =
                std::make_unique<SdlPlatform>(SdlPlatformOptions{.Title = title, .SafeInsets = {}, .VSync = false});
        } catch (const std::runtime_error& error) {
            FAIL() << error.what();
        }
        // Called while the window exists, because it can keep just those libraries that are loaded
        // at that moment.
        KeepLoadedLibraries();
        // Taken before the move below, which leaves `window` null. Use it only until TearDown
        // resets the application that took the platform over.
        platform = window.get();
        application = std::make_unique<Application>(engine, std::move(window),
                                                    std::filesystem::path(NIGHTGATE_SOURCE_ASSETS) / "sprites");
        engine.Scenes().Register("OneButton", [this](Scene& scene) {
            scene.CreateRoot("camera").AddComponent<Camera>().SetBackgroundColor(Backdrop);
            auto& canvas = scene.CreateRoot("canvas");
            canvas.AddComponent<Canvas>();
            auto& object = canvas.AddChild("button");
            auto& rect = RectTransform::Of(object);
            rect.SetAnchors(ButtonAnchor, ButtonAnchor);
            rect.SetSizeDelta({200, 120});
            object.AddComponent<UIImage>().SetColor(ButtonColor);
            object.AddComponent<Button>().AddListener([this] { ++clicks; });
        });
        engine.Boot("OneButton");
        application->Run(2);
    }

    void TearDown() override {
        // The application goes before the engine it was built on. After a skipped SetUp the
        // pointer is null and the reset does nothing.
        application.reset();
        engine.Shutdown();
    }

    /// Resizes the window from outside and runs frames until the platform has heard of it.
    void ResizeTo(PixelSize size) {
        // The search waits until a window with this title exists; "%1" then names the first one it
        // found.
        ASSERT_EQ(RunXdotool({"search", "--sync", "--name", title, "windowsize", "--sync", "%1",
                              std::to_string(size.width), std::to_string(size.height)}),
                  0);
        // xdotool coming back does not mean the platform has handled the resize, so up to 120
        // frames run until its size agrees. The two frames after the check are then drawn at the
        // new size.
        for (int frame = 0; frame < 120 && platform->WindowSize() != size; ++frame) application->Run(1);
        ASSERT_EQ(platform->WindowSize(), size);
        application->Run(2);
    }

    /// Clicks the left button at a window point and runs frames until the click was delivered.
    void ClickAt(Vector2 point) {
        ASSERT_EQ(RunXdotool({"search", "--sync", "--name", title, "mousemove", "--sync", "--window", "%1",
                              std::to_string(int(point.x)), std::to_string(int(point.y)), "click", "1"}),
                  0);
        // Stops at the first click, so `clicks` must be 0 on entry or no frame is run. A click
        // that misses the button ends the wait after 60 frames with the count still 0.
        for (int frame = 0; frame < 60 && clicks == 0; ++frame) application->Run(1);
    }

    // Declared first and so destroyed last: a private X server must outlive the window opened on
    // it.
    XvfbDisplay display;
    Engine engine;
    std::unique_ptr<Application> application;
    SdlPlatform* platform = nullptr;
    // Unique, so that tests sharing one display find their own window.
    std::string title = "Nightgate window test " + std::to_string(getpid());
    int clicks = 0;
};

TEST_F(WindowResizeTest, TheFrameIsScaledToFitCentredAndTheButtonShownTakesTheTap) {
    struct Case {
        PixelSize window;
        const char* shape;
    };
    // 900x600 gives a scale of min(900/720, 600/1280) = 0.46875, so a frame about 337 wide between
    // bars of about 281. 400x1000 gives about 0.556, so a frame about 711 high between bars of
    // about 144.
    const Case cases[] = {{{900, 600}, "wide: bars left and right"},
                          {{400, 1000}, "narrow: bars above and below"},
                          {{300, 400}, "smaller than the frame"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        ResizeTo(c.window);
        Rect area = platform->FrameArea();
        EXPECT_EQ(area, SdlPlatform::Letterbox({720, 1280}, c.window));

        Image shown = platform->ReadWindow();
        ASSERT_EQ(shown.Width(), c.window.width);
        ASSERT_EQ(shown.Height(), c.window.height);
        EXPECT_TRUE(PixelNear(shown, c.window.width / 2, c.window.height / 2, Backdrop, 6)) << "the frame's middle";
        if (area.x >= 2) {
            EXPECT_TRUE(PixelNear(shown, 0, c.window.height / 2, Color::Black()));
            EXPECT_TRUE(PixelNear(shown, c.window.width - 1, c.window.height / 2, Color::Black()));
        }
        if (area.y >= 2) {
            EXPECT_TRUE(PixelNear(shown, c.window.width / 2, 0, Color::Black()));
            EXPECT_TRUE(PixelNear(shown, c.window.width / 2, c.window.height - 1, Color::Black()));
        }

        auto button = LitBounds(shown, {0, 0, float(c.window.width), float(c.window.height)}, IsButton);
        ASSERT_TRUE(button.has_value()) << "the button is on screen";
        // For 300x400 the scale is about 225/720 = 0.3125 with side bars of about 37. The button's
        // centre is then expected near x = 37.5 + 180 * 0.3125 = 94 and y = 896 * 0.3125 = 280,
        // where 896 is 0.7 * 1280 because window rows count from the top.
        float scale = area.width / 720;
        EXPECT_NEAR(button->Center().x, area.x + ButtonAnchor.x * 720 * scale, 2);
        EXPECT_NEAR(button->Center().y, area.y + (1 - ButtonAnchor.y) * 1280 * scale, 2);
        EXPECT_NEAR(button->width, 200 * scale, 2);
        EXPECT_NEAR(button->height, 120 * scale, 2);

        clicks = 0;
        ClickAt(button->Center());
        EXPECT_EQ(clicks, 1) << "a tap on the button drawn presses it";
    }
}

} // namespace
