/*
 * Draws lines through the whole engine on a headless screen and checks single pixels of the
 * result. PlaceLine loads a camera scene with one line and hands the line back, the test changes
 * it, and DrawFrame runs one engine frame and reads the screen. TexturedLineTest adds a
 * two-coloured sprite, written to the scratch folder first. World y points up while screen y runs
 * down.
 */
#include "engine/render/PixelAssertions.h"
#include "engine/render/RenderTestBed.h"

#include "engine/render/LineRenderer.h"

using namespace engine;
using namespace engine::testing;

namespace {

class LineRendererTest : public RenderTestBed {
protected:
    LineRenderer& PlaceLine(std::vector<Vector2> points, float width) {
        // Filled in by the build function, which runs before LoadSceneWithCamera returns. The
        // lambda refers to these locals, so it must not run after this call has ended.
        LineRenderer* line = nullptr;
        LoadSceneWithCamera([&](Scene& scene) {
            line = &scene.CreateRoot("line").AddComponent<LineRenderer>();
            line->SetPositions(points);
            line->SetWidth(width);
        });
        return *line;
    }
};

TEST_F(LineRendererTest, DrawsWorldPointsWithItsWidthAndBlendsItsColours) {
    LineRenderer& line = PlaceLine({{-2, 0}, {2, 0}}, 0.25f); // screen x 104..616, 32 pixels thick
    line.SetColors(Red, Blue);
    Image frame = DrawFrame();
    EXPECT_TRUE(PixelNear(frame, 106, 640, Red, 6));
    EXPECT_TRUE(PixelNear(frame, 614, 640, Blue, 6));
    EXPECT_TRUE(PixelNear(frame, 360, 640, Color::Lerp(Red, Blue, 0.5f), 6));
    // The line covers y 624 to 656, so 628 is inside, while 620 and 660 lie 4 pixels beyond its
    // edges.
    EXPECT_TRUE(PixelNear(frame, 360, 628, Color::Lerp(Red, Blue, 0.5f), 6));
    EXPECT_TRUE(PixelNear(frame, 360, 620, Night, 2));
    EXPECT_TRUE(PixelNear(frame, 360, 660, Night, 2));
    EXPECT_TRUE(PixelNear(frame, 96, 640, Night, 2));
}

TEST_F(LineRendererTest, LocalPointsMoveAndTurnWithTheObject) {
    LineRenderer& line = PlaceLine({{-1, 0}, {1, 0}}, 0.25f);
    line.SetUseWorldSpace(false);
    line.GetGameObject().GetTransform().SetLocalPosition({0, 2});
    line.GetGameObject().GetTransform().SetLocalRotation(90); // now from world (0, 1) up to (0, 3)
    Image frame = DrawFrame();
    // The line now covers screen y 512 to 256, so 260 is just short of its far end. With the move
    // but no turn it would lie across at y 384 and cover (300, 384).
    EXPECT_TRUE(PixelNear(frame, 360, 384, Color::White(), 6));
    EXPECT_TRUE(PixelNear(frame, 360, 260, Color::White(), 6));
    EXPECT_TRUE(PixelNear(frame, 300, 384, Night, 2));
    EXPECT_TRUE(PixelNear(frame, 360, 640, Night, 2)) << "the world points alone would be drawn here";
}

class TexturedLineTest : public LineRendererTest {
protected:
    /// A line from world (-2, 0) to (2, 0) (screen x 104 to 616), half a unit thick, with the halves
    /// texture repeated every world unit (128 pixels): red for the first 64 pixels of each tile.
    LineRenderer& PlaceTexturedLine() {
        WriteHalvesSprite();
        LineRenderer& line = PlaceLine({{-2, 0}, {2, 0}}, 0.5f);
        line.SetTextureSprite("halves");
        line.SetTextureTileLength(1);
        return line;
    }
};

TEST_F(TexturedLineTest, RepeatsTheTextureAlongTheLine) {
    PlaceTexturedLine();
    Image frame = DrawFrame();
    for (int tile = 0; tile < 4; ++tile) {
        SCOPED_TRACE(tile);
        // The middles of a tile's red and blue halves; for tile 1 they are x 264 and 328.
        EXPECT_TRUE(PixelNear(frame, 104 + 128 * tile + 32, 640, Red, 8));
        EXPECT_TRUE(PixelNear(frame, 104 + 128 * tile + 96, 640, Blue, 8));
    }
    EXPECT_TRUE(PixelNear(frame, 136, 620, Red, 8)) << "the texture spans the line's width";
    EXPECT_TRUE(PixelNear(frame, 136, 600, Night, 2));
}

TEST_F(TexturedLineTest, AGrowingOffsetMovesThePatternTowardsTheFirstPoint) {
    LineRenderer& line = PlaceTexturedLine();
    struct Case {
        float Offset;
        Color At136, At200;
    };
    // Without an offset x 136 is at 0.25 of a tile and x 200 at 0.75. The offset is added and
    // whole tiles drop out: 2.5 puts x 136 at 2.75, in the blue half, and -0.5 puts it at -0.25,
    // which wraps to 0.75.
    const Case cases[] = {{0, Red, Blue}, {0.5f, Blue, Red}, {1, Red, Blue}, {-0.5f, Blue, Red}, {2.5f, Blue, Red}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Offset);
        line.SetTextureOffset(c.Offset);
        Image frame = DrawFrame();
        EXPECT_TRUE(PixelNear(frame, 136, 640, c.At136, 8));
        EXPECT_TRUE(PixelNear(frame, 200, 640, c.At200, 8));
    }
    // A quarter tile on, the red part that began at x 232 begins 32 pixels earlier.
    line.SetTextureOffset(0.25f);
    Image frame = DrawFrame();
    EXPECT_TRUE(PixelNear(frame, 108, 640, Red, 8));
    // 36 pixels along: 36 / 128 + 0.25 = 0.53, just into the blue half.
    EXPECT_TRUE(PixelNear(frame, 140, 640, Blue, 8));
    EXPECT_TRUE(PixelNear(frame, 196, 640, Blue, 8));
    EXPECT_TRUE(PixelNear(frame, 204, 640, Red, 8));
}

TEST_F(TexturedLineTest, FollowsABendAndIsTintedByTheLineColours) {
    LineRenderer& line = PlaceTexturedLine();
    line.SetPositions({{-2, 0}, {0, 0}, {0, -2}}); // right, then down on screen from (360, 640) to (360, 896)
    line.SetColors(Color::White(), Color::Black());
    Image frame = DrawFrame();
    Pixel start = frame.At(136, 640), down = frame.At(360, 680), further = frame.At(360, 750);
    // The second leg starts 256 pixels along, at the start of a tile: red, then blue.
    EXPECT_GT(start.r, 180);
    EXPECT_LT(start.g + start.b, 20);
    // 256 + 40 of 512 pixels along, where 42% of the white is left: red is about 108.
    EXPECT_GT(down.r, 60);
    EXPECT_LT(down.r, start.r) << "darker towards the black end";
    EXPECT_LT(down.g + down.b, 20);
    EXPECT_GT(further.b, 30);
    EXPECT_LT(further.r + further.g, 20);
    // 110 pixels down the second leg is past the tile's red 64, and the tint leaves blue at about
    // 73.
    EXPECT_TRUE(PixelNear(frame, 360, 750, Color::Lerp(Blue, Color::Black(), 366.0f / 512), 24));
    EXPECT_TRUE(PixelNear(frame, 420, 750, Night, 2));
}

} // namespace
