/*
 * Draws with the renderer of a headless 200 x 200 screen, without an engine, and compares the
 * pixels read back with colours worked out by hand. The fixture writes two SVG pictures, which the
 * texture cache loads by name, and clears the screen to black, so black in a check mostly means
 * that nothing was drawn there. Drawing calls add to what is already on the screen, so tests that
 * loop over cases clear it before each one. Most tests draw at once; those about held stretches
 * and clearing wrap their calls in BeginFrame and EndFrame.
 */
#include "engine/render/Renderer2D.h"
#include "engine/log/LogCapture.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/PixelAssertions.h"
#include "engine/render/ScratchFolder.h"
#include "engine/render/TextureCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

using namespace engine;
using namespace engine::testing;

namespace {

constexpr Color Red = Color::FromHex(0xff0000);
constexpr Color Blue = Color::FromHex(0x0000ff);
constexpr Color Green = Color::FromHex(0x00ff00);

// Left half red, right half blue: shows which way a texture was flipped or turned.
constexpr std::string_view HalvesSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
  <rect x="0" y="0" width="50" height="100" fill="#ff0000"/>
  <rect x="50" y="0" width="50" height="100" fill="#0000ff"/>
</svg>)";

// White times a tint is the tint itself, so this picture shows exactly the colour and alpha it was
// drawn with.
constexpr std::string_view WhiteSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
  <rect x="0" y="0" width="100" height="100" fill="#ffffff"/>
</svg>)";

class Renderer2DTest : public ::testing::Test {
protected:
    Renderer2DTest() {
        folder.Write("halves.svg", HalvesSvg);
        folder.Write("white.svg", WhiteSvg);
        renderer.Clear(Color::Black());
    }

    // Only reads the screen. Unlike the test bed's DrawFrame it runs no engine frame, so it can be
    // called at any point between drawing calls.
    Image Frame() const { return renderer.ReadPixels(); }

    ScratchFolder folder;
    HeadlessPlatform platform{{200, 200}};
    Renderer2D& renderer = platform.Renderer();
    // Comes after the renderer and folder it is built from, and as the last member it is destroyed
    // before them.
    TextureCache sprites{renderer, folder.Path()};
};

TEST_F(Renderer2DTest, FillsBlendByAlpha) {
    renderer.FillRect({0, 0, 100, 200}, Red);
    // Overlaps the red from x 50 to 100. There half of each colour remains, while from 100 to 150
    // the blue is halved over black.
    renderer.FillRect({50, 0, 100, 200}, Blue.WithAlpha(0.5f));
    Image frame = Frame();
    EXPECT_TRUE(PixelNear(frame, 25, 100, Red));
    EXPECT_TRUE(PixelNear(frame, 75, 100, {0.5f, 0, 0.5f, 1}));
    EXPECT_TRUE(PixelNear(frame, 125, 100, {0, 0, 0.5f, 1}));
    EXPECT_TRUE(PixelNear(frame, 175, 100, Color::Black()));
}

TEST_F(Renderer2DTest, RoundedRectangleLeavesItsCornersOut) {
    renderer.FillRoundedRect({20, 20, 160, 100}, 30, Green);
    Image frame = Frame();
    // The corner's curve is centred on (50, 50). This pixel is about 39 away, beyond the radius of
    // 30, while (40, 40) is about 13 away.
    EXPECT_TRUE(PixelNear(frame, 22, 22, Color::Black())) << "corner";
    EXPECT_TRUE(PixelNear(frame, 177, 117, Color::Black())) << "corner";
    EXPECT_TRUE(PixelNear(frame, 21, 70, Green)) << "left edge";
    EXPECT_TRUE(PixelNear(frame, 100, 21, Green)) << "top edge";
    EXPECT_TRUE(PixelNear(frame, 40, 40, Green)) << "inside the corner's curve";
    EXPECT_TRUE(PixelNear(frame, 100, 70, Green));
    EXPECT_TRUE(PixelNear(frame, 100, 125, Color::Black()));
}

TEST_F(Renderer2DTest, TranslucentRoundedRectangleHasNoDoubledSeams) {
    renderer.FillRoundedRect({20, 20, 160, 100}, 30, Color::White().WithAlpha(0.5f));
    Image frame = Frame();
    // These pixels lie beside x 50 and 150 and y 50 and 90, where the corners meet the straight
    // parts. A pixel covered by two pieces would come out at 0.75 instead of 0.5.
    for (auto [x, y] :
         std::array<std::pair<int, int>, 6>{{{49, 49}, {50, 50}, {100, 49}, {100, 50}, {150, 90}, {51, 90}}})
        EXPECT_TRUE(PixelNear(frame, x, y, {0.5f, 0.5f, 0.5f, 1})) << x << ", " << y;
}

TEST_F(Renderer2DTest, OutlineDrawsOnlyTheBorder) {
    struct Case {
        float radius;
        bool cornerPixelDrawn;
    };
    for (Case c : {Case{0, true}, Case{30, false}}) {
        // The square corner of the first case would otherwise stay on the screen and fail the
        // rounded one.
        renderer.Clear(Color::Black());
        renderer.OutlineRoundedRect({20, 20, 160, 100}, c.radius, 4, Red);
        Image frame = Frame();
        // The border lies inside the rectangle: on the left it covers x 20 to 24, so 21 is red and
        // 26 is already empty.
        EXPECT_TRUE(PixelNear(frame, 21, 70, Red)) << "radius " << c.radius;
        EXPECT_TRUE(PixelNear(frame, 178, 70, Red));
        EXPECT_TRUE(PixelNear(frame, 100, 21, Red));
        EXPECT_TRUE(PixelNear(frame, 100, 118, Red));
        EXPECT_TRUE(PixelNear(frame, 100, 70, Color::Black())) << "inside stays empty";
        EXPECT_TRUE(PixelNear(frame, 26, 70, Color::Black()));
        // Compared as a bool because the rounded case expects the match to fail: only a radius of
        // 0 reaches pixel (20, 20).
        EXPECT_EQ(static_cast<bool>(PixelNear(frame, 20, 20, Red)), c.cornerPixelDrawn) << "radius " << c.radius;
    }
}

TEST_F(Renderer2DTest, CirclesAndRings) {
    renderer.FillCircle({50, 50}, 30, Red);
    renderer.DrawRing({150, 150}, 40, 8, Blue);
    Image frame = Frame();
    EXPECT_TRUE(PixelNear(frame, 50, 50, Red));
    EXPECT_TRUE(PixelNear(frame, 50, 22, Red));
    EXPECT_TRUE(PixelNear(frame, 50, 18, Color::Black()));
    // Within 30 of the middle in x and in y, but about 35 away in a straight line, so a square
    // would be caught here.
    EXPECT_TRUE(PixelNear(frame, 74, 74, Color::Black())) << "beyond the radius on the diagonal";
    EXPECT_TRUE(PixelNear(frame, 150, 150, Color::Black())) << "the ring's hole";
    // About 36 from the middle. The 8 pixels of thickness run inwards from the radius, so the ring
    // covers 32 to 40.
    EXPECT_TRUE(PixelNear(frame, 150, 114, Blue));
    EXPECT_TRUE(PixelNear(frame, 186, 150, Blue));
    EXPECT_TRUE(PixelNear(frame, 150, 125, Color::Black()));
}

TEST_F(Renderer2DTest, LineStripIsThickJoinsCornersAndBlendsColours) {
    std::vector<Vector2> points{{20, 40}, {180, 40}, {180, 180}};
    renderer.DrawLineStrip(points, 10, Red, Blue);
    Image frame = Frame();
    EXPECT_TRUE(PixelNear(frame, 22, 40, Red, 12));
    // 80 / 300 = 0.267 of the way to blue. The 300 is the length of both legs together, 160 + 140,
    // so the blend runs on through the corner.
    EXPECT_TRUE(PixelNear(frame, 100, 36, {0.733f, 0, 0.267f, 1}, 16)) << "80 of 300 pixels along";
    EXPECT_TRUE(PixelNear(frame, 100, 30, Color::Black())) << "beyond half the width";
    // Right of the first leg's end at x 180 and above the second leg's start at y 40, so only the
    // join can cover it. It is 160 / 300 = 0.533 of the way along.
    EXPECT_TRUE(PixelNear(frame, 184, 36, {0.467f, 0, 0.533f, 1}, 20)) << "the mitred corner";
    EXPECT_TRUE(PixelNear(frame, 180, 177, Blue, 12));

    LogCapture log;
    // Two equal points give a strip without length or direction. It must be passed over quietly,
    // without a line in the log.
    renderer.DrawLineStrip(std::vector<Vector2>{{10, 10}, {10, 10}}, 10, Green);
    EXPECT_TRUE(PixelNear(Frame(), 10, 10, Color::Black())) << "a single point draws nothing";
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(Renderer2DTest, ClipsNestAndRestore) {
    renderer.PushClip({0, 0, 100, 200});
    renderer.PushClip({50, 150, 100, 100});
    // The second clip is cut down to its parent: x 50 to 150 against 0 to 100 leaves 50 to 100,
    // and y 150 to 250 against 0 to 200 leaves 150 to 200.
    EXPECT_EQ(renderer.CurrentClip(), (Rect{50, 150, 50, 50}));
    renderer.FillRect({0, 0, 200, 200}, Red);
    renderer.PopClip();
    renderer.PushClip({150, 0, 20, 20});
    EXPECT_TRUE(renderer.CurrentClip().IsEmpty()) << "outside its parent clip";
    renderer.FillRect({0, 0, 200, 200}, Green);
    renderer.DrawText("hidden", {0, 0, 200, 200}, {});
    renderer.PopClip();
    // The clip that left nothing is gone and the first one holds again, so this reaches x 100 and
    // not 200.
    renderer.FillRect({0, 0, 200, 10}, Blue);
    renderer.PopClip();
    renderer.FillRect({190, 190, 10, 10}, Blue);

    Image frame = Frame();
    EXPECT_TRUE(PixelNear(frame, 75, 175, Red));
    EXPECT_TRUE(PixelNear(frame, 125, 175, Color::Black()));
    EXPECT_TRUE(PixelNear(frame, 25, 100, Color::Black()));
    EXPECT_TRUE(PixelNear(frame, 160, 10, Color::Black())) << "an empty clip draws nothing";
    EXPECT_TRUE(PixelNear(frame, 50, 5, Blue));
    EXPECT_TRUE(PixelNear(frame, 150, 5, Color::Black()));
    EXPECT_TRUE(PixelNear(frame, 195, 195, Blue)) << "no clip left";
}

TEST_F(Renderer2DTest, PopClipWithoutPushIsReportedAndHarmless) {
    LogCapture log;
    renderer.PopClip();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "PopClip without a matching PushClip"));
    // The extra pop must leave the clip as it was, so a fill of the whole screen still reaches the
    // middle.
    renderer.FillRect({0, 0, 200, 200}, Red);
    EXPECT_TRUE(PixelNear(Frame(), 100, 100, Red));
}

TEST_F(Renderer2DTest, TexturesFlipAndTurn) {
    struct Case {
        const char* name;
        TextureDrawOptions options;
        // The left pair comes before the right pair, so a plain picture reads Red, Red, Blue,
        // Blue.
        Color topLeft, bottomLeft, topRight, bottomRight;
    };
    // Positive degrees turn counter-clockwise: at 90 the red left half ends up at the bottom. The
    // picture is the same from top to bottom, so a flip across and a half turn give the same four
    // colours.
    const Case cases[] = {
        {"plain", {}, Red, Red, Blue, Blue},
        {"flipped across", {.FlipX = true}, Blue, Blue, Red, Red},
        {"turned half a turn", {.RotationDegrees = 180}, Blue, Blue, Red, Red},
        {"turned a quarter counter-clockwise", {.RotationDegrees = 90}, Blue, Red, Blue, Red},
        {"turned a quarter clockwise", {.RotationDegrees = -90}, Red, Blue, Red, Blue},
    };
    const Texture& halves = sprites.Get("halves");
    for (const Case& c : cases) {
        renderer.Clear(Color::Black());
        renderer.DrawTexture(halves, {50, 50, 100, 100}, c.options);
        Image frame = Frame();
        EXPECT_TRUE(PixelNear(frame, 60, 60, c.topLeft)) << c.name;
        EXPECT_TRUE(PixelNear(frame, 60, 140, c.bottomLeft)) << c.name;
        EXPECT_TRUE(PixelNear(frame, 140, 60, c.topRight)) << c.name;
        EXPECT_TRUE(PixelNear(frame, 140, 140, c.bottomRight)) << c.name;
        EXPECT_TRUE(PixelNear(frame, 45, 100, Color::Black())) << c.name << ": outside";
    }
}

TEST_F(Renderer2DTest, TintMultipliesAndFades) {
    renderer.FillRect({0, 0, 200, 200}, Red);
    renderer.DrawTexture(sprites.Get("white"), {50, 50, 100, 100}, {.Tint = Green.WithAlpha(0.5f)});
    // Red (1, 0, 0) times green (0, 1, 0) is black in every channel. At full alpha that replaces
    // the red fill, so the black at (10, 190) was drawn and is not empty screen.
    renderer.DrawTexture(sprites.Get("halves"), {0, 150, 50, 50}, {.Tint = Green});
    Image frame = Frame();
    EXPECT_TRUE(PixelNear(frame, 100, 100, {0.5f, 0.5f, 0, 1}));
    EXPECT_TRUE(PixelNear(frame, 10, 190, Color::Black())) << "red times green";
}

// The pivot is given in fractions of the picture's size, so {0, 0} is the corner at (100, 100),
// and the square moves from 100-150 to 50-100 on both axes.
TEST_F(Renderer2DTest, RotationTurnsAboutThePivot) {
    // Turned half a turn about its top-left corner, the square lands up and left of that corner.
    renderer.DrawTexture(sprites.Get("white"), {100, 100, 50, 50}, {.RotationDegrees = 180, .Pivot = {0, 0}});
    Image frame = Frame();
    EXPECT_TRUE(PixelNear(frame, 75, 75, Color::White()));
    EXPECT_TRUE(PixelNear(frame, 125, 125, Color::Black()));
}

TEST_F(Renderer2DTest, TurnedPicturesLandWhereTheExactAngleTakesThem) {
    // A turned picture is drawn from a raster turned by the nearest angle step, placed by the exact
    // angle on whole pixels, so within a pixel and a half of each edge it may go either way; past
    // that it must not.
    struct Case {
        float degrees;
        // Fractions of the picture, with y down: {1, 0.5} is the middle of the right edge, here
        // (130, 100).
        Vector2 pivot;
    };
    const Case cases[] = {
        {30, {0.5f, 0.5f}}, {45, {0.5f, 0.5f}}, {137.3f, {0, 0}}, {-61, {1, 0.5f}}, {200.5f, {0.2f, 0.9f}}};
    const Rect place{70, 80, 60, 40};
    // In pixels, measured from the edge of the picture to either side.
    constexpr float tolerance = 1.5f;
    for (const Case& c : cases) {
        renderer.Clear(Color::Black());
        renderer.DrawTexture(sprites.Get("white"), place, {.RotationDegrees = c.degrees, .Pivot = c.pivot});
        Image frame = Frame();
        const Vector2 pivot{place.x + c.pivot.x * place.width, place.y + c.pivot.y * place.height};
        const float radians = c.degrees * std::numbers::pi_v<float> / 180;
        int wrong = 0;
        for (int y = 0; y < frame.Height(); ++y) {
            for (int x = 0; x < frame.Width(); ++x) {
                // The pixel's middle turned back clockwise into the unturned picture.
                const float dx = x + 0.5f - pivot.x, dy = y + 0.5f - pivot.y;
                // The inverse of the counter-clockwise turn, with y down. At 90 degrees a pixel 10
                // above the pivot has dy -10 and gives ux = pivot.x + 10, so the right side of the
                // picture is found on top.
                const float ux = pivot.x + dx * std::cos(radians) - dy * std::sin(radians);
                const float uy = pivot.y + dx * std::sin(radians) + dy * std::cos(radians);
                // Distance to the nearest edge, positive inside the picture. Outside it is
                // negative, by the side that is overshot the furthest.
                const float inside =
                    std::min({ux - place.x, place.x + place.width - ux, uy - place.y, place.y + place.height - uy});
                if (std::abs(inside) <= tolerance) continue;
                // Counted, so that a misplaced picture gives one failure per case and not
                // thousands.
                wrong += !PixelNear(frame, x, y, inside > 0 ? Color::White() : Color::Black());
            }
        }
        EXPECT_EQ(wrong, 0) << c.degrees << " degrees";
    }
}

TEST_F(Renderer2DTest, TurnedPicturesAreTintedAndFaded) {
    renderer.FillRect({0, 0, 200, 200}, Red);
    renderer.DrawTexture(sprites.Get("white"), {50, 50, 100, 100},
                         {.RotationDegrees = 45, .Tint = Green.WithAlpha(0.5f)});
    renderer.DrawTexture(sprites.Get("white"), {50, 50, 100, 100},
                         {.RotationDegrees = 45, .Tint = Green.WithAlpha(0.5f)});
    Image frame = Frame();
    // Each pass keeps half of what is there and adds half green: red goes 1, 0.5, 0.25 and green
    // 0, 0.5, 0.75.
    EXPECT_TRUE(PixelNear(frame, 100, 100, {0.25f, 0.75f, 0, 1})) << "drawn twice from the same turned raster";
    // About 63 from the middle along the diagonal, where the turned square reaches only 50;
    // unturned it would cover this pixel.
    EXPECT_TRUE(PixelNear(frame, 55, 55, Red)) << "the corners turned away";
}

TEST_F(Renderer2DTest, ClipHoldsAcrossANewlyTurnedPicture) {
    renderer.PushClip({0, 0, 100, 200});
    // Lies wholly past the clip and is the first use of this picture and angle in the test, so its
    // turned raster has to be made while the clip is set. The fill after it shows whether the clip
    // survived that.
    renderer.DrawTexture(sprites.Get("white"), {120, 80, 40, 40}, {.RotationDegrees = 33});
    renderer.FillRect({0, 0, 200, 200}, Red);
    renderer.PopClip();
    Image frame = Frame();
    EXPECT_TRUE(PixelNear(frame, 50, 100, Red));
    EXPECT_TRUE(PixelNear(frame, 140, 100, Color::Black())) << "neither the turned picture nor the fill past the clip";
}

/// The largest difference of any channel between two pictures of one size.
int LargestDifference(const Image& a, const Image& b) {
    // The pictures must have the same number of pixels, since b is read at a's indices. Alpha is
    // left out of the comparison, and empty pictures give 0.
    int largest = 0;
    for (std::size_t i = 0; i < a.Pixels().size(); ++i) {
        const Pixel p = a.Pixels()[i], q = b.Pixels()[i];
        largest = std::max({largest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
    }
    return largest;
}

TEST_F(Renderer2DTest, AStretchHeldOverManyFramesLooksLikeTheStretchDrawnEachTime) {
    auto drawScene = [&] {
        renderer.Clear(Color::Black());
        // 123 x 77 is neither the size nor the shape of the 100 x 100 picture, so it is stretched
        // differently in each direction.
        renderer.DrawTexture(sprites.Get("halves"), {40, 60, 123, 77},
                             {.Tint = Color::FromHex(0xffffff).WithAlpha(0.75f)});
    };
    drawScene(); // outside a frame: stretched by SDL at once
    const Image eachTime = Frame();
    for (int frame = 0; frame < 30; ++frame) {
        renderer.BeginFrame();
        drawScene();
        // A corner that blinks makes each frame's list new, so every frame is drawn; it ends black.
        renderer.FillRect({0, 0, 1, 1}, frame % 2 == 0 ? Red : Color::Black());
        renderer.EndFrame();
        renderer.WantFrame();
    }
    // Makes sure the frames were really drawn: if unchanged ones had been skipped, the comparison
    // below would say little about a stretch held over many frames.
    ASSERT_GE(renderer.DrawnFrames(), 30u);
    // A difference of 2 out of 255 is allowed for rounding, as the two ways of stretching need not
    // agree to the last bit.
    EXPECT_LE(LargestDifference(Frame(), eachTime), 2);
}

TEST_F(Renderer2DTest, AFrameIsClearedUnlessAPictureCoversItWhole) {
    // The frame holds black from before; wherever the clear colour belongs, it must be there.
    struct Case {
        const char* name;
        Rect place;
        TextureDrawOptions options;
        Color left;
    };
    // Only an opaque picture over the whole screen may stand in for the clear. Half white over red
    // gives (1, 0.5, 0.5), but over the old black it would give grey.
    const Case cases[] = {
        {"covered whole", {0, 0, 200, 200}, {}, Color::White()},
        {"covered past the edges", {-10, -10, 220, 220}, {}, Color::White()},
        {"a column left out", {1, 0, 200, 200}, {}, Red},
        {"a fractional edge", {0.6f, 0, 200, 200}, {}, Red},
        {"faded", {0, 0, 200, 200}, {.Tint = Color::White().WithAlpha(0.5f)}, {1, 0.5f, 0.5f, 1}},
    };
    for (const Case& c : cases) {
        // Done outside the frame, so the black is on the screen before the frame asks for red.
        renderer.Clear(Color::Black());
        renderer.BeginFrame();
        renderer.Clear(Red);
        // Asked for at 200 x 200, so the cases of that size draw the picture without stretching
        // it.
        renderer.DrawTexture(sprites.Get("white", {200, 200}), c.place, c.options);
        renderer.EndFrame();
        // Reads the leftmost column, the one that a picture starting at x 1 or 0.6 leaves to the
        // clear colour.
        EXPECT_TRUE(PixelNear(Frame(), 0, 100, c.left)) << c.name;
    }
}

TEST_F(Renderer2DTest, FilledImagesShowOnlyTheirFilledPart) {
    struct Case {
        const char* name;
        // The method, where the filling starts and how much is filled. A fourth value of false
        // turns a radial fill counter-clockwise; without it the fill goes clockwise.
        ImageFill fill;
        std::vector<std::pair<int, int>> shown, hidden;
    };
    // The image covers (0, 0)-(200, 200); its middle is (100, 100).
    const std::vector<Case> cases = {
        {"horizontal from the left",
         {FillMethod::Horizontal, FillOrigin::Left, 0.5f},
         {{20, 100}, {95, 20}},
         {{105, 100}, {180, 180}}},
        {"horizontal from the right",
         {FillMethod::Horizontal, FillOrigin::Right, 0.25f},
         {{180, 100}},
         {{140, 100}, {20, 20}}},
        {"vertical from the bottom",
         {FillMethod::Vertical, FillOrigin::Bottom, 0.25f},
         {{100, 180}},
         {{100, 140}, {100, 20}}},
        {"vertical from the top", {FillMethod::Vertical, FillOrigin::Top, 0.5f}, {{100, 20}, {20, 95}}, {{100, 105}}},
        {"a misfit origin means the method's first one",
         {FillMethod::Vertical, FillOrigin::Left, 0.25f},
         {{100, 180}},
         {{100, 20}}},
        {"radial clockwise from the top",
         {FillMethod::Radial360, FillOrigin::Top, 0.25f},
         {{150, 50}, {190, 10}},
         {{50, 50}, {150, 150}, {50, 150}}},
        {"radial counter-clockwise from the top",
         {FillMethod::Radial360, FillOrigin::Top, 0.25f, false},
         {{50, 50}},
         {{150, 50}, {150, 150}, {50, 150}}},
        {"radial three quarters from the bottom",
         {FillMethod::Radial360, FillOrigin::Bottom, 0.75f},
         {{50, 150}, {50, 50}, {150, 50}},
         {{150, 150}}},
        {"radial nearly all",
         {FillMethod::Radial360, FillOrigin::Right, 0.99f},
         {{150, 150}, {50, 150}, {50, 50}, {150, 50}},
         {}},
        {"nothing", {FillMethod::Radial360, FillOrigin::Top, 0}, {}, {{100, 100}, {150, 50}}},
        {"whole", {FillMethod::Horizontal, FillOrigin::Left, 1.5f}, {{5, 5}, {195, 195}}, {}},
    };
    // Pixels on both sides of the boundary are read. A quarter from the right covers x 150 to 200,
    // so 180 is green and 140 is black; three quarters clockwise from the bottom leave only the
    // lower right quarter black. An amount of 1.5 counts as whole.
    for (const Case& c : cases) {
        renderer.Clear(Color::Black());
        renderer.DrawTextureFilled(sprites.Get("white"), {0, 0, 200, 200}, c.fill, Green);
        Image frame = Frame();
        for (auto [x, y] : c.shown) EXPECT_TRUE(PixelNear(frame, x, y, Green)) << c.name;
        for (auto [x, y] : c.hidden) EXPECT_TRUE(PixelNear(frame, x, y, Color::Black())) << c.name;
    }
}

TEST_F(Renderer2DTest, FrameCanChangeSizeAndStartsBlank) {
    renderer.FillRect({0, 0, 200, 200}, Red);
    platform.SetScreenSize({90, 160});
    Image frame = Frame();
    ASSERT_EQ(frame.Width(), 90);
    ASSERT_EQ(frame.Height(), 160);
    // The old frame was red all over, so black here shows that nothing was carried into the new
    // size.
    EXPECT_TRUE(PixelNear(frame, 45, 80, Color::Black()));
    // With nothing pushed, the clip is the whole screen, and it has to follow the new size.
    EXPECT_EQ(renderer.CurrentClip(), (Rect{0, 0, 90, 160}));
}

} // namespace
