/*
 * Checks how sprites are loaded from a folder, rasterised at a requested size, cached and dropped
 * again. The fixture draws through a headless renderer, so results can be read back as pixels.
 * Many cases compare addresses: the same address means the cache handed out the texture it already
 * had. Eviction is driven by calls to EndFrame, so a test that wants time to pass has to ask and
 * end frames in a loop.
 */
#include "engine/render/TextureCache.h"
#include "engine/log/LogCapture.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/PixelAssertions.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/ScratchFolder.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing;

namespace {

// The cases read the real art from here, so their sizes and colours change with ui_button_primary.
const std::filesystem::path GameSprites = std::filesystem::path(NIGHTGATE_SOURCE_ASSETS) / "sprites";

class TextureCacheTest : public ::testing::Test {
protected:
    // The order matters: the renderer reference comes from the platform and the cache is built on
    // that renderer, and destruction runs the other way.
    HeadlessPlatform platform{{300, 200}};
    Renderer2D& renderer = platform.Renderer();
    TextureCache sprites{renderer, GameSprites};
};

TEST_F(TextureCacheTest, ReadsAnSvgAtItsOwnSizeOrAtTheSizeAsked) {
    LogCapture log;
    const Texture& natural = sprites.Get("ui_button_primary");
    EXPECT_EQ(natural.Size(), (PixelSize{256, 112}));
    // A height of 0 follows from the width: 512 is twice 256, so 112 becomes 224. In the square
    // box of the next check the width is the tighter side, which halves both.
    EXPECT_EQ(sprites.Get("ui_button_primary", {512, 0}).Size(), (PixelSize{512, 224}));
    EXPECT_EQ(sprites.Get("ui_button_primary", {128, 128}).Size(), (PixelSize{128, 56})) << "fits, shape kept";
    EXPECT_EQ(&sprites.Get("ui_button_primary"), &natural) << "cached";
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(TextureCacheTest, ASettledDrawSizeIsRasterisedAtThatSize) {
    const Texture& drawn = sprites.GetForDrawSize("ui_button_primary", {320, 140});
    EXPECT_EQ(drawn.Size(), (PixelSize{320, 140}));
    EXPECT_EQ(&sprites.GetForDrawSize("ui_button_primary", {320, 140}), &drawn) << "cached";
    // The width limits the scale to 320 / 256 = 1.25, and 112 * 1.25 = 140, so the spare height is
    // left unused.
    EXPECT_EQ(sprites.GetForDrawSize("ui_button_primary", {320, 320}).Size(), (PixelSize{320, 140})) << "shape kept";
}

TEST_F(TextureCacheTest, ChangingDrawSizesShareAFewCoarseRasters) {
    // The last argument marks a size that is still changing. The steps near here are 256, about
    // 304.4 and about 362.04, so 330 and 350 both go up to 363.
    const Texture& a = sprites.GetForDrawSize("ui_button_primary", {330, 144}, true);
    const Texture& b = sprites.GetForDrawSize("ui_button_primary", {350, 153}, true);
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(a.Width(), 363)
        << "the next of four steps per doubling above 350: 256 times the square root of 2, rounded up";
    // A size far beyond the art stops at a width of 2048.
    EXPECT_EQ(sprites.GetForDrawSize("ui_button_primary", {9000, 9000}, true).Width(), 2048);
}

TEST_F(TextureCacheTest, DropsWhatHasNotBeenAskedForInAWhileAndKeepsWhatIs) {
    sprites.GetForDrawSize("ui_button_primary", {64, 28});
    const Texture& kept = sprites.GetForDrawSize("icon_play", {32, 32});
    // Only the icon is asked for in the loop, so the button's last use falls further behind. The
    // 60 extra frames mean that eviction need not happen on the exact frame the limit is reached.
    for (std::uint64_t frame = 0; frame < TextureCache::EvictAfterFrames + 60; ++frame) {
        sprites.GetForDrawSize("icon_play", {32, 32});
        sprites.EndFrame();
    }
    EXPECT_EQ(sprites.Count(), 1u);
    EXPECT_EQ(&sprites.GetForDrawSize("icon_play", {32, 32}), &kept);
}

TEST_F(TextureCacheTest, HoldsNoMorePixelsThanItsBudgetBeyondWhatTheLastFrameDrew) {
    // Five rasters of about 1.8 million pixels each: more than the budget together.
    for (int i = 0; i < 5; ++i) {
        // Widths go 2048, 2008, 1968, 1928, 1888, so each pass needs a raster of its own.
        sprites.GetForDrawSize("ui_button_primary", {2048 - 40 * i, 900});
        sprites.EndFrame();
    }
    // The same size as the last pass (i = 4, width 1888). It is asked for in each frame below, so
    // trimming to the budget has to spare it.
    const Texture& last = sprites.GetForDrawSize("ui_button_primary", {2048 - 40 * 4, 900});
    for (int frame = 0; frame < 60; ++frame) {
        sprites.GetForDrawSize("ui_button_primary", {2048 - 40 * 4, 900});
        sprites.EndFrame();
    }
    EXPECT_LT(sprites.Count(), 5u);
    EXPECT_EQ(&sprites.GetForDrawSize("ui_button_primary", {2048 - 40 * 4, 900}), &last);
}

TEST_F(TextureCacheTest, DrawsThePrimaryButtonAsTheArtSays) {
    renderer.Clear(Color::Black());
    renderer.DrawTexture(sprites.Get("ui_button_primary"), {20, 40, 256, 112});
    Image frame = renderer.ReadPixels();
    EXPECT_TRUE(PixelNear(frame, 148, 125, Color::FromHex(0x5ef2a0))) << "green body";
    EXPECT_TRUE(PixelNear(frame, 24, 96, Color::FromHex(0x141833), 24)) << "dark outline";
    EXPECT_TRUE(PixelNear(frame, 21, 41, Color::Black())) << "rounded corner left out";
    Pixel highlight = frame.At(148, 69);
    // 0x5e is 94, the red of the plain body, so red has to exceed 134 here.
    EXPECT_GT(highlight.r, 0x5e + 40) << "the soft highlight lightens the top";
}

TEST_F(TextureCacheTest, MissingOrBadSpritesShowThePlaceholderAndAreReportedOnce) {
    ScratchFolder folder;
    folder.Write("broken.svg", "this is not a picture");
    TextureCache local{renderer, folder.Path()};
    struct Case {
        const char* name;
        const char* logged;
    };
    const Case cases[] = {
        {"tower_nowhere", "Sprite \"tower_nowhere\" cannot be shown: no tower_nowhere.svg or tower_nowhere.png in"},
        {"broken", "Sprite \"broken\" cannot be shown"},
        {"../escape", "a sprite name is a file name without folders"},
        {"", "a sprite name is a file name without folders"},
    };
    for (const Case& c : cases) {
        // A new capture for each name, with two requests at different sizes inside it: one error
        // in total shows that reporting goes by name and not by size.
        LogCapture log;
        EXPECT_EQ(&local.Get(c.name), &local.Placeholder()) << c.name;
        EXPECT_EQ(&local.Get(c.name, {64, 64}), &local.Placeholder()) << c.name;
        EXPECT_FALSE(local.IsLoaded(c.name));
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << c.name;
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.logged)) << c.name;
    }
}

TEST_F(TextureCacheTest, ThePlaceholderIsPlainToSee) {
    renderer.Clear(Color::Black());
    renderer.DrawTexture(sprites.Get("no_such_sprite"), {0, 0, 32, 32});
    EXPECT_TRUE(PixelNear(renderer.ReadPixels(), 4, 4, Color::FromHex(0xff00ff)));
}

TEST(TextureLifetime, TexturesOutlivingTheirRendererLetGoSafely) {
    auto platform = std::make_unique<HeadlessPlatform>(PixelSize{64, 64});
    TextureCache sprites{platform->Renderer(), GameSprites};
    sprites.Get("ui_button_primary");
    // The renderer goes while the cache still holds a texture. The cache's own destructor runs
    // when the test body ends, after the last statement.
    platform.reset();
    SUCCEED() << "the cache is destroyed after its renderer without touching freed textures";
}

} // namespace
