/*
 * Draws a fixed scene and probes single pixels of a captured frame to tell whether it came out
 * right. The drawing and the checks share the colours and the title box, but the other shapes are
 * repeated as plain numbers, so moving one means moving its probes too.
 */
#include "engine/render/SmallScene.h"

#include "engine/render/PixelAssertions.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/TextureCache.h"

namespace engine::testing {
namespace {

constexpr Color Night = Color::FromHex(0x141833);
constexpr Color Danger = Color::FromHex(0xff5d73);
constexpr Color Panel = Color::FromHex(0x232a52);
constexpr Color PanelOutline = Color::FromHex(0x3b4480);
constexpr Color Good = Color::FromHex(0x5ef2a0);
constexpr Color Gold = Color::FromHex(0xffd54a);

constexpr Rect Title{0, 800, 720, 100};

} // namespace

void DrawSmallScene(Renderer2D& renderer, TextureCache& sprites) {
    renderer.Clear(Night);
    renderer.FillRect({40, 40, 200, 120}, Danger);
    renderer.FillRoundedRect({300, 40, 300, 200}, 20, Panel);
    renderer.OutlineRoundedRect({300, 40, 300, 200}, 20, 4, PanelOutline);
    renderer.DrawTexture(sprites.Get("ui_button_primary", {512, 224}), {104, 400, 512, 224});
    renderer.DrawText("Nightgate", Title,
                      {.Face = FontFace::Bold,
                       .Size = 64,
                       .Horizontal = HorizontalAlignment::Center,
                       .Vertical = VerticalAlignment::Middle});
    renderer.FillCircle({360, 1100}, 80, Gold);
}

void ExpectSmallScene(const Image& frame) {
    // A failed ASSERT leaves this function at once, so the probes below run only on a frame of the
    // expected size.
    ASSERT_EQ(frame.Width(), 720);
    ASSERT_EQ(frame.Height(), 1280);
    EXPECT_TRUE(PixelNear(frame, 5, 5, Night));
    EXPECT_TRUE(PixelNear(frame, 140, 100, Danger));
    EXPECT_TRUE(PixelNear(frame, 450, 140, Panel));
    // The panel starts at x = 300, so 301 falls in the 4-pixel outline.
    EXPECT_TRUE(PixelNear(frame, 301, 140, PanelOutline));
    // The corner's arc has radius 20 around (320, 60), and this pixel is about 27 away from that
    // point.
    EXPECT_TRUE(PixelNear(frame, 301, 41, Night)) << "outside the panel's rounded corner";
    EXPECT_TRUE(PixelNear(frame, 360, 570, Good)) << "the button's body, below its highlight";
    EXPECT_TRUE(PixelNear(frame, 106, 402, Night)) << "outside the button's rounded corner";
    EXPECT_TRUE(PixelNear(frame, 360, 1100, Gold));
    // This is 50 pixels off on both axes, about 71 from the centre and inside the radius of 80;
    // the next probe is 90 away.
    EXPECT_TRUE(PixelNear(frame, 410, 1150, Gold));
    EXPECT_TRUE(PixelNear(frame, 450, 1100, Night));

    // The searched strip runs from y = 700 to 1000, wider than the title's 800 to 900, so text
    // spilling out of its box is caught.
    auto title = LitBounds(frame, {0, 700, 720, 300}, IsBright);
    ASSERT_TRUE(title.has_value()) << "the title is missing";
    EXPECT_GE(title->y, Title.y);
    EXPECT_LE(title->Bottom(), Title.Bottom());
    EXPECT_GT(title->width, 200);
    EXPECT_NEAR(title->Center().x, 360, 6) << "the title is centred";
}

} // namespace engine::testing
