/*
 * Checks the windowed platform against an Xvfb display: window sizing, drawing, presenting, and
 * the turning of SDL events into touches, focus changes and quit requests. The fixture opens the
 * display and then the platform, and clears the startup events. Input tests queue events through
 * an injector and read the outcome from one poll. Touches are expected in pixels of the 720 x 1280
 * frame, whatever size the window has, so window positions are converted first.
 */
#include "engine/platform/SdlPlatform.h"
#include "engine/platform/SdlEventInjector.h"
#include "engine/platform/ThirdPartyLeaks.h"
#include "engine/platform/XvfbDisplay.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/ScratchFolder.h"
#include "engine/render/SmallScene.h"
#include "engine/render/TextureCache.h"

#include <gtest/gtest.h>

#include <link.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using namespace engine;
using namespace engine::testing;

TEST(SdlPlatformSizing, ShrinksTheWindowToFitTheDesktopKeepingItsShape) {
    struct Case {
        PixelSize frame, desktop, expected;
    };
    // A window may take up nine tenths of the desktop in each direction, with fractions dropped:
    // 1080 * 0.9 = 972 high gives 972 * 720 / 1280 = 546 wide. The second case already fits and is
    // not enlarged.
    const Case cases[] = {
        {{720, 1280}, {1920, 1080}, {546, 972}},
        {{720, 1280}, {1600, 3000}, {720, 1280}},
        {{1080, 2340}, {2560, 1400}, {581, 1260}},
        {{1280, 720}, {1000, 1000}, {900, 506}},
    };
    for (const Case& c : cases) EXPECT_EQ(SdlPlatform::FitWindow(c.frame, c.desktop), c.expected);
}

TEST(SdlPlatformSizing, LetterboxCentresTheFrame) {
    EXPECT_EQ(SdlPlatform::Letterbox({720, 1280}, {360, 640}), (Rect{0, 0, 360, 640}));
    // The frame keeps its shape and the spare room is split evenly: (800 - 360) / 2 = 220 on
    // either side. In the next case (1000 - 640) / 2 = 180 is left above and below.
    EXPECT_EQ(SdlPlatform::Letterbox({720, 1280}, {800, 640}), (Rect{220, 0, 360, 640}));
    EXPECT_EQ(SdlPlatform::Letterbox({720, 1280}, {360, 1000}), (Rect{0, 180, 360, 640}));
}

class SdlPlatformTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Skipping or failing in SetUp keeps the test body from running, so the bodies can use the
        // platform without a null check. TearDown still runs, and resetting an empty pointer does
        // nothing.
        if (!display.Available()) GTEST_SKIP() << display.Problem();
        try {
            platform = std::make_unique<SdlPlatform>(SdlPlatformOptions{.SafeInsets = {0, 60, 0, 40}, .VSync = false});
        } catch (const std::runtime_error& error) {
            FAIL() << error.what();
        }
        // Events left in the queue would otherwise turn up in a test's own first poll and upset
        // its counts.
        platform->PollEvents(); // whatever the server said about the new window
    }

    void TearDown() override {
        KeepLoadedLibraries();
        platform.reset();
    }

    /// Window coordinates of a frame pixel.
    Vector2 InWindow(Vector2 framePoint) const {
        // The inverse of what the platform does to mouse positions. With a frame area of {0, 0,
        // 360, 640}, the frame's centre {360, 640} becomes {180, 320}. The divisors are the
        // default frame size, which the fixture does not change.
        Rect area = platform->FrameArea();
        return {area.x + framePoint.x * area.width / 720, area.y + framePoint.y * area.height / 1280};
    }

    // Declared before the platform so that the display is there when the window opens and is
    // destroyed after it.
    XvfbDisplay display;
    std::unique_ptr<SdlPlatform> platform;
};

TEST_F(SdlPlatformTest, OpensAPortraitWindowThatFitsTheDesktop) {
    EXPECT_FALSE(platform->IsHeadless());
    EXPECT_EQ(platform->ScreenSize(), (PixelSize{720, 1280}));
    // The insets of 60 at the top and 40 at the bottom leave 1280 - 100 = 1180.
    EXPECT_EQ(platform->SafeArea(), (Rect{0, 60, 720, 1180}));
    PixelSize window = platform->WindowSize();
    EXPECT_LE(window.height, 1024) << "Xvfb's screen is 1024 high";
    EXPECT_NEAR(static_cast<float>(window.width) / window.height, 720.0f / 1280, 0.01f);
}

TEST_F(SdlPlatformTest, ShowsTheSmallSceneAndScreenshotsIt) {
    ScratchFolder folder;
    TextureCache sprites{platform->Renderer(), std::filesystem::path(NIGHTGATE_SOURCE_ASSETS) / "sprites"};
    DrawSmallScene(platform->Renderer(), sprites);
    platform->Present();
    ASSERT_TRUE(platform->Renderer().SaveScreenshot(folder.Path() / "window.png"));
    auto shot = Image::Load(folder.Path() / "window.png");
    ASSERT_TRUE(shot.has_value());
    ExpectSmallScene(*shot);
}

/// The loaded libraries whose names say they are a GL driver or its loader.
std::vector<std::string> LoadedGraphicsDrivers() {
    std::vector<std::string> drivers;
    // Visits the libraries loaded in the whole process, so a driver brought in by an earlier test
    // in the same run would be listed too. The callback is a plain C function pointer and cannot
    // capture, so the vector travels through the void pointer.
    dl_iterate_phdr(
        [](dl_phdr_info* info, std::size_t, void* found) {
            // A string_view must not be built from a null pointer, so a missing name becomes an
            // empty one, which matches no driver.
            std::string_view name = info->dlpi_name ? info->dlpi_name : "";
            for (std::string_view driver : {"libGL", "libEGL", "libgallium", "_dri.so", "swrast", "llvmpipe"}) {
                if (name.find(driver) != std::string_view::npos) {
                    static_cast<std::vector<std::string>*>(found)->emplace_back(name);
                    // Stops at the first match, so a name such as "swrast_dri.so", which fits two
                    // patterns, is listed once.
                    break;
                }
            }
            // Zero asks for the next library; any other value would end the walk early.
            return 0;
        },
        &drivers);
    return drivers;
}

TEST_F(SdlPlatformTest, PresentsWithoutLoadingAGraphicsDriver) {
    platform->Renderer().Clear(Color::FromHex(0x141833));
    platform->Present();
    EXPECT_EQ(LoadedGraphicsDrivers(), std::vector<std::string>{});
}

TEST_F(SdlPlatformTest, AnUnchangedFrameIsNotGivenToTheWindowAgainAndAChangedOneIs) {
    Renderer2D& renderer = platform->Renderer();
    auto drawFrame = [&](Color color) {
        renderer.BeginFrame();
        renderer.Clear(color);
        renderer.EndFrame();
        platform->Present();
    };
    drawFrame(Color::FromHex(0x141833));
    // Later counts are compared with this one, so the test does not depend on how many presents
    // the start-up took.
    const std::uint64_t afterFirst = platform->WindowPresents();
    drawFrame(Color::FromHex(0x141833));
    EXPECT_EQ(platform->WindowPresents(), afterFirst) << "the same picture was scaled into the window again";

    drawFrame(Color::FromHex(0xE85D75));
    EXPECT_EQ(platform->WindowPresents(), afterFirst + 1);
    Image window = platform->ReadWindow();
    ASSERT_FALSE(window.IsEmpty());
    Rect area = platform->FrameArea();
    // The middle of the frame area, not of the window, so that any border around the frame does
    // not matter. The frame is one flat colour, so scaling has nothing to blend and the exact
    // channel values can be expected.
    Pixel middle = window.At(static_cast<int>(area.x + area.width / 2), static_cast<int>(area.y + area.height / 2));
    EXPECT_EQ(middle.r, 0xE8);
    EXPECT_EQ(middle.g, 0x5D);
    EXPECT_EQ(middle.b, 0x75);
}

TEST_F(SdlPlatformTest, TheLeftButtonIsOneFingerInFramePixels) {
    SdlEventInjector inject(*platform);
    inject.MousePress(InWindow({360, 640}));
    inject.MouseMove(InWindow({400, 700}));
    // This press, marked as not the left button, must add no touch, and neither must the move
    // after the release. Five events therefore give three touches.
    inject.MousePress(InWindow({10, 10}), false);
    inject.MouseRelease(InWindow({400, 700}));
    inject.MouseMove(InWindow({500, 500}));
    PlatformEvents events = platform->PollEvents();
    ASSERT_EQ(events.Touches.size(), 3u);
    const TouchPhase phases[] = {TouchPhase::Began, TouchPhase::Moved, TouchPhase::Ended};
    const Vector2 positions[] = {{360, 640}, {400, 700}, {400, 700}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(events.Touches[i].FingerId, 0);
        EXPECT_EQ(events.Touches[i].Phase, phases[i]);
        // The window is at most 1024 high, so one window pixel covers 1.25 frame pixels or more,
        // and a position loses some precision on the way.
        EXPECT_NEAR(events.Touches[i].Position.x, positions[i].x, 3);
        EXPECT_NEAR(events.Touches[i].Position.y, positions[i].y, 3);
    }
}

TEST_F(SdlPlatformTest, TouchesArriveOnceEachWithTheirOwnIds) {
    SdlEventInjector inject(*platform);
    // Finger positions are fractions: 0.5 * 720 = 360 and 0.25 * 1280 = 320, the same point as the
    // mouse press that follows.
    inject.FingerDown(501, {0.5f, 0.25f});
    inject.MousePress(InWindow({360, 320}), true, true); // what SDL would make up from that touch
    inject.FingerDown(502, {0.25f, 0.75f});
    inject.FingerMove(502, {0.3f, 0.75f});
    inject.FingerUp(501, {0.5f, 0.25f});
    inject.MouseRelease(InWindow({360, 320}), true, true);
    PlatformEvents events = platform->PollEvents();
    // Six events give four touches, since the mouse press and release marked as made up from a
    // touch are dropped. SDL's ids 501 and 502 become 0 and 1.
    ASSERT_EQ(events.Touches.size(), 4u);
    EXPECT_EQ(events.Touches[0].FingerId, 0);
    EXPECT_EQ(events.Touches[0].Phase, TouchPhase::Began);
    EXPECT_NEAR(events.Touches[0].Position.x, 360, 2);
    EXPECT_NEAR(events.Touches[0].Position.y, 320, 2);
    EXPECT_EQ(events.Touches[1].FingerId, 1);
    EXPECT_EQ(events.Touches[2].FingerId, 1);
    EXPECT_EQ(events.Touches[2].Phase, TouchPhase::Moved);
    EXPECT_NEAR(events.Touches[2].Position.x, 216, 2);
    EXPECT_EQ(events.Touches[3].FingerId, 0);
    EXPECT_EQ(events.Touches[3].Phase, TouchPhase::Ended);
}

TEST_F(SdlPlatformTest, LosingFocusCancelsFingersAndIsReportedOnce) {
    SdlEventInjector inject(*platform);
    // Whether the new window has focus is up to the display, so the events are written relative to
    // this and the expected list has two forms.
    bool start = platform->HasFocus();
    inject.FingerDown(9, {0.5f, 0.5f});
    inject.MousePress(InWindow({100, 100}));
    inject.Focus(!start);
    inject.Focus(!start);
    inject.Focus(start);
    // If the window started without focus, this repeats the previous change and is dropped;
    // otherwise it is a third change. Either way the test ends unfocused.
    inject.Focus(false);
    PlatformEvents events = platform->PollEvents();
    // Losing focus cancels both fingers first, so that change comes after all four touches.
    auto expected = start ? std::vector<FocusChange>{{false, 4}, {true, 4}, {false, 4}}
                          : std::vector<FocusChange>{{true, 2}, {false, 4}};
    EXPECT_EQ(events.FocusChanges, expected);
    EXPECT_FALSE(platform->HasFocus());
    ASSERT_EQ(events.Touches.size(), 4u);
    EXPECT_EQ(events.Touches[2].Phase, TouchPhase::Canceled);
    EXPECT_EQ(events.Touches[2].FingerId, 0);
    EXPECT_EQ(events.Touches[3].Phase, TouchPhase::Canceled);
    EXPECT_EQ(events.Touches[3].FingerId, 1);
    // The button was still down when its finger was cancelled, so this release has no finger left
    // to end.
    inject.MouseRelease(InWindow({100, 100}));
    EXPECT_TRUE(platform->PollEvents().Touches.empty()) << "a cancelled finger does not end again";
}

TEST_F(SdlPlatformTest, QuitRequestsAreReported) {
    SdlEventInjector(*platform).Quit();
    // The first poll hands the request over and clears it, so the second one reports nothing.
    EXPECT_TRUE(platform->PollEvents().QuitRequested);
    EXPECT_FALSE(platform->PollEvents().QuitRequested);
}
