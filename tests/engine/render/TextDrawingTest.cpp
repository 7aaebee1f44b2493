/*
 * Draws text with a headless 400 by 300 renderer and judges it by the bounds of the bright pixels,
 * so the checks need no reference images. Since font shapes differ a little from their nominal
 * size, the limits are loose ones of a few pixels or a share of the width. Most tests go through
 * Draw, which starts from a black frame each time; the last one asks a FontCache directly.
 */
#include "engine/log/LogCapture.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/PixelAssertions.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/TextTextureCache.h"

#include <string>

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing;

namespace {

constexpr Rect Box{50, 50, 300, 200};

class TextDrawingTest : public ::testing::Test {
protected:
    // Empty when nothing bright was drawn. The search covers the whole frame, not just the box, so
    // text that leaves its box is noticed.
    std::optional<Rect> Draw(std::string_view text, const TextStyle& style, const Rect& box = Box) {
        renderer.Clear(Color::Black());
        renderer.DrawText(text, box, style);
        return LitBounds(renderer.ReadPixels(), {0, 0, 400, 300}, IsBright);
    }

    // Has to stay above the reference, because members are initialised in the order they are
    // declared and the renderer comes from the platform.
    HeadlessPlatform platform{{400, 300}};
    Renderer2D& renderer = platform.Renderer();
};

TEST_F(TextDrawingTest, SitsInItsBoxAsAligned) {
    struct Case {
        HorizontalAlignment horizontal;
        VerticalAlignment vertical;
        // Read only for the Center and Middle row, where the box gives 50 + 300 / 2 = 200 and 50 +
        // 200 / 2 = 150; the corner rows compare with the box's edges instead.
        float expectedX, expectedY; // where the text's middle should be, roughly
    };
    const Case cases[] = {
        {HorizontalAlignment::Left, VerticalAlignment::Top, 0, 0},
        {HorizontalAlignment::Center, VerticalAlignment::Middle, 200, 150},
        {HorizontalAlignment::Right, VerticalAlignment::Bottom, 0, 0},
    };
    for (const Case& c : cases) {
        auto lit = Draw("Wave 12", {.Size = 40, .Horizontal = c.horizontal, .Vertical = c.vertical});
        ASSERT_TRUE(lit.has_value());
        EXPECT_GE(lit->x, Box.x);
        EXPECT_LE(lit->Right(), Box.Right());
        EXPECT_GE(lit->y, Box.y);
        EXPECT_LE(lit->Bottom(), Box.Bottom());
        // Letters rarely touch the edge of their line, so a gap is allowed: 6 pixels at the sides,
        // and more at the top and bottom, where a line keeps room for accents and descenders.
        if (c.horizontal == HorizontalAlignment::Left) {
            EXPECT_LT(lit->x, Box.x + 6);
        }
        if (c.horizontal == HorizontalAlignment::Right) {
            EXPECT_GT(lit->Right(), Box.Right() - 6);
        }
        if (c.vertical == VerticalAlignment::Top) {
            EXPECT_LT(lit->y, Box.y + 15);
        }
        if (c.vertical == VerticalAlignment::Bottom) {
            EXPECT_GT(lit->Bottom(), Box.Bottom() - 20);
        }
        if (c.horizontal == HorizontalAlignment::Center) {
            EXPECT_NEAR(lit->Center().x, c.expectedX, 4);
        }
        if (c.vertical == VerticalAlignment::Middle) {
            EXPECT_NEAR(lit->Center().y, c.expectedY, 8);
        }
    }
}

TEST_F(TextDrawingTest, TakesItsColour) {
    // Full blocks give large solid areas, so there are pixels with the pure text colour (255, 213,
    // 74), which the limits below accept, and not just blended edges.
    renderer.DrawText("█████", Box, {.Size = 40, .TextColor = Color::FromHex(0xffd54a)});
    auto gold = LitBounds(renderer.ReadPixels(), Box, [](Pixel p) { return p.r > 240 && p.g > 200 && p.b < 90; });
    EXPECT_TRUE(gold.has_value());
}

TEST_F(TextDrawingTest, VisibleCharactersTypeInPlace) {
    TextStyle style{.Size = 40, .Horizontal = HorizontalAlignment::Center, .Vertical = VerticalAlignment::Middle};
    auto whole = Draw("Go go", style);
    // Two characters show "Go". Centring has to use the whole string: if only the visible part
    // were centred, the left edge would move right and the comparison with the whole text would
    // fail.
    style.VisibleCharacters = 2;
    auto typed = Draw("Go go", style);
    style.VisibleCharacters = 0;
    auto none = Draw("Go go", style);
    ASSERT_TRUE(whole.has_value());
    ASSERT_TRUE(typed.has_value());
    EXPECT_FALSE(none.has_value());
    EXPECT_NEAR(typed->x, whole->x, 1) << "the first letters do not move while the rest is typed";
    EXPECT_LT(typed->Right(), whole->x + whole->width * 0.6f);
}

TEST_F(TextDrawingTest, VisibleCharactersCountAcrossLines) {
    // "abc" uses three and the line break the fourth, so nothing of the second line shows yet; the
    // fifth brings in the "d".
    TextStyle style{.Size = 30, .VisibleCharacters = 4};
    auto firstLineOnly = Draw("abc\ndef", style);
    style.VisibleCharacters = 5;
    auto secondLineStarted = Draw("abc\ndef", style);
    ASSERT_TRUE(firstLineOnly.has_value());
    ASSERT_TRUE(secondLineStarted.has_value());
    // One line of size 30 ends above y = 85, and a letter on the second line reaches below it.
    EXPECT_LT(firstLineOnly->Bottom(), Box.y + 35) << "the line break is the fourth character";
    EXPECT_GT(secondLineStarted->Bottom(), Box.y + 35);
}

TEST_F(TextDrawingTest, WrapsToTheBoxAndMeasuresTheSame) {
    TextStyle style{.Size = 30};
    const Rect narrow{50, 50, 150, 250};
    Vector2 size = renderer.MeasureText("one two three four", style, narrow.width);
    // Without a width the text stays on one line, which gives the height of a single line to
    // compare with.
    Vector2 unwrapped = renderer.MeasureText("one two three four", style);
    EXPECT_LE(size.x, narrow.width);
    EXPECT_GT(unwrapped.x, narrow.width);
    // More than one and a half times the height of one line means that the text wrapped at least
    // once.
    EXPECT_GT(size.y, unwrapped.y * 1.5f);
    auto lit = Draw("one two three four", style, narrow);
    ASSERT_TRUE(lit.has_value());
    EXPECT_LE(lit->Right(), narrow.Right());
    // The lit pixels are taller than one line, so the drawing wrapped too and not only the
    // measuring.
    EXPECT_GT(lit->height, unwrapped.y);
    EXPECT_GT(renderer.MeasureText("Wave", {.Face = FontFace::Bold, .Size = 30}).x,
              renderer.MeasureText("Wave", style).x)
        << "bold is wider";
}

TEST_F(TextDrawingTest, KeepsDrawingPastTheCacheOfDrawnLines) {
    // Damage numbers and timers make new strings all the time; the cache must drop old ones safely.
    TextStyle style{.Size = 12};
    // Each number is a new string, so no drawn line can be reused and the count goes past the
    // capacity twice over.
    for (std::size_t i = 0; i < TextTextureCache::Capacity * 2 + 10; ++i) {
        renderer.DrawText(std::to_string(i), {0, 0, 100, 20}, style);
    }
    // Draw clears the frame first, so the numbers drawn above do not count toward the width.
    auto lit = Draw("Wave 3", {.Size = 40});
    ASSERT_TRUE(lit.has_value());
    EXPECT_GT(lit->width, 60);
}

TEST(TextDrawingFonts, AMissingFontIsReportedOnceAndDrawsNothing) {
    HeadlessPlatform platform{{100, 100}};
    FontCache fonts{"/nonexistent/Regular.ttf", FontCache::DefaultBoldFile()};
    // Has to exist before the first Get, or the error logged there would not be counted.
    LogCapture log;
    EXPECT_EQ(fonts.Get(FontFace::Regular, 20), nullptr);
    // A second size of the same missing file fails again but adds no second error, so the report
    // is once per font and not per size.
    EXPECT_EQ(fonts.Get(FontFace::Regular, 30), nullptr);
    // The bold face has its own file and still loads after the regular one has failed.
    EXPECT_NE(fonts.Get(FontFace::Bold, 20), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error, "Could not open the font /nonexistent/Regular.ttf"), 1u);
}

} // namespace
