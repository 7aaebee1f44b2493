/*
 * Runs the program with command line options and judges it by its exit code and the screenshot it
 * leaves. Each test has a scratch folder for the program's data and picture, and a picture is
 * loaded only after the run has ended with 0. The test of the real window needs a display and is
 * skipped without one; the others run headless.
 */
#include "app/NightgateProcess.h"
#include "engine/platform/XvfbDisplay.h"
#include "engine/render/PixelAssertions.h"
#include "engine/render/ScratchFolder.h"

#include "engine/render/Image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using namespace engine::testing;

namespace {

/// The first scene is the start screen: the middle of the screen is its dream door.
constexpr Color StartScreenDoor = Color::FromHex(0x5a4aa6);

/// Whether any pixel has colour (not every one black or see-through).
bool HasContent(const Image& image) {
    // Channels up to 8 still count as black, and a pixel with alpha 0 is passed over whatever
    // colour it holds.
    for (const Pixel& p : image.Pixels())
        if (p.a > 0 && (p.r > 8 || p.g > 8 || p.b > 8)) return true;
    return false;
}

TEST(ProgramScreenshot, TheWindowRunsUnderXvfbAndItsScreenshotIsNotBlank) {
    // Lives until the test ends, so the window has a display for the whole run.
    XvfbDisplay display;
    if (!display.Available()) GTEST_SKIP() << display.Problem();
    ScratchFolder folder;
    auto shot = folder.Path() / "out.png";
    ASSERT_EQ(RunNightgate(
                  {"--frames", "30", "--screenshot", shot.string(), "--data-dir", (folder.Path() / "data").string()}),
              0);
    auto image = Image::Load(shot);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->Width(), 720);
    EXPECT_EQ(image->Height(), 1280);
    EXPECT_TRUE(HasContent(*image));
    EXPECT_TRUE(PixelNear(*image, 360, 640, StartScreenDoor, 2));
}

TEST(ProgramScreenshot, HeadlessRunsDrawTheScreenTheOptionsName) {
    ScratchFolder folder;
    auto shot = folder.Path() / "phone.png";
    ASSERT_EQ(RunNightgate({"--headless", "--frames", "3", "--window", "1080x2340", "--safe-area", "0,90,0,60",
                            "--screenshot", shot.string(), "--data-dir", (folder.Path() / "data").string()}),
              0);
    auto image = Image::Load(shot);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->Width(), 1080);
    EXPECT_EQ(image->Height(), 2340);
    // The middle of the whole 1080 x 2340 window: the uneven safe area must not move the door off
    // it.
    EXPECT_TRUE(PixelNear(*image, 540, 1170, StartScreenDoor, 2));
}

TEST(ProgramScreenshot, MalformedScreenOptionsAreRefused) {
    ScratchFolder folder;
    const std::vector<std::string> bad[] = {{"--window", "720"},         {"--window", "0x1280"},
                                            {"--window", "720x1280x2"},  {"--safe-area", "0,60,0"},
                                            {"--safe-area", "0,-1,0,0"}, {"--safe-area", "a,b,c,d"}};
    // Copied because the common options go in front of the bad pair. The trace is made before
    // that, while the pair is still at 0 and 1.
    for (auto arguments : bad) {
        SCOPED_TRACE(arguments[0] + " " + arguments[1]);
        arguments.insert(arguments.begin(), {"--headless", "--frames", "1", "--data-dir", folder.Path().string()});
        EXPECT_NE(RunNightgate(arguments), 0);
    }
}

TEST(ProgramScreenshot, AScreenshotThatCannotBeWrittenFailsTheRun) {
    ScratchFolder folder;
    // Neither folder on the way to the picture exists, so it can't be saved.
    EXPECT_EQ(
        RunNightgate({"--headless", "--frames", "1", "--screenshot", (folder.Path() / "no" / "such" / "x.png").string(),
                      "--data-dir", (folder.Path() / "data").string()}),
        1);
}

} // namespace
