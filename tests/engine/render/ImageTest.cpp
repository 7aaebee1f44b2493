/*
 * Checks that images survive a trip through PNG files, that a screenshot equals the frame in the
 * renderer, and that failures surface: file problems as a failed result plus an error in the log,
 * misuse in code as an exception.
 */
#include "engine/render/Image.h"
#include "engine/log/LogCapture.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/ScratchFolder.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing;

TEST(Image, PngKeepsEveryPixel) {
    ScratchFolder folder;
    // Includes pixels with alpha 0 and 4, whose colours would be lost if they were multiplied by
    // alpha on the way.
    std::vector<Pixel> pixels{{255, 0, 0, 255},  {0, 255, 0, 128}, {0, 0, 255, 0},
                              {10, 20, 30, 255}, {1, 2, 3, 4},     {200, 100, 50, 255}};
    Image image(3, 2, pixels);
    ASSERT_TRUE(image.SavePng(folder.Path() / "tiny.png"));
    auto loaded = Image::Load(folder.Path() / "tiny.png");
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->Width(), 3);
    EXPECT_EQ(loaded->Height(), 2);
    EXPECT_EQ(loaded->Pixels(), pixels);
    EXPECT_EQ(loaded->At(2, 1), (Pixel{200, 100, 50, 255}));
    // Index 3 exists in the pixel list, as the start of the second row, so x must be checked
    // against the width by itself.
    EXPECT_THROW(loaded->At(3, 0), std::out_of_range);
}

TEST(Image, ScreenshotIsTheFrame) {
    ScratchFolder folder;
    HeadlessPlatform platform{{40, 30}};
    platform.Renderer().Clear(Color::FromHex(0x141833));
    platform.Renderer().FillRect({0, 0, 20, 30}, Color::FromHex(0xffd54a));
    ASSERT_TRUE(platform.Renderer().SaveScreenshot(folder.Path() / "shot.png"));
    auto shot = Image::Load(folder.Path() / "shot.png");
    ASSERT_TRUE(shot.has_value());
    EXPECT_EQ(shot->Pixels(), platform.Renderer().ReadPixels().Pixels());
    EXPECT_EQ(shot->At(5, 5), (Pixel{0xff, 0xd5, 0x4a, 255}));
    EXPECT_EQ(shot->At(35, 5), (Pixel{0x14, 0x18, 0x33, 255}));
}

TEST(Image, FailuresAreReportedNotHidden) {
    ScratchFolder folder;
    LogCapture log;
    Image image(1, 1, {{0, 0, 0, 255}});
    EXPECT_FALSE(image.SavePng(folder.Path() / "missing-folder" / "shot.png"));
    EXPECT_FALSE(Image().SavePng(folder.Path() / "empty.png"));
    EXPECT_FALSE(Image::Load(folder.Path() / "nothing.png").has_value());
    // One error for each of the three calls above: a missing folder, an image without pixels and a
    // missing file.
    EXPECT_EQ(log.Count(LogLevel::Error), 3u);
    // A 2x2 image needs four pixels and gets one.
    EXPECT_THROW(Image(2, 2, {{0, 0, 0, 0}}), std::invalid_argument);
}
