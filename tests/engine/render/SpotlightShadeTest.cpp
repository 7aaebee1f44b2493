/*
 * Renders a shade with a round hole over a white background and probes pixels on both sides of the
 * hole's edge. PlaceShade builds the scene and hands back the material, on which a test sets the
 * radius before it calls DrawFrame. One world unit is 128 pixels and screen y grows downward, so
 * world (1, 2) is 128 right of and 256 above the middle (360, 640), which gives (488, 384).
 */
#include "engine/render/DrawRecorder.h"
#include "engine/render/PixelAssertions.h"
#include "engine/render/RenderTestBed.h"

#include "engine/render/MaterialProperties.h"
#include "engine/render/SpotlightShade.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;
using namespace engine::testing;

namespace {

constexpr Color White = Color::White();
constexpr Color HalfShade{0, 0, 0, 0.5f};
// Black at alpha 0.5 over white leaves half of each channel, the same as a blend halfway from
// white to black.
const Color Shaded = Color::Lerp(White, Color::Black(), 0.5f);

class SpotlightShadeTest : public RenderTestBed {
protected:
    /// A shade on a white background whose hole is centred on world (1, 2), screen (488, 384).
    MaterialProperties& PlaceShade() {
        // Filled in by the callback, which has to run before LoadSceneWithCamera returns for the
        // dereference below to be valid.
        MaterialProperties* material = nullptr;
        LoadSceneWithCamera(
            [&](Scene& scene) {
                auto& object = scene.CreateRoot("spotlight");
                object.GetTransform().SetPosition({1, 2});
                object.AddComponent<SpotlightShade>();
                material = &object.AddComponent<MaterialProperties>();
                material->SetColor(SpotlightShade::ColorProperty, HalfShade);
            },
            White);
        return *material;
    }
};

TEST_F(SpotlightShadeTest, LeavesAClearCircleOfItsRadiusAndShadesTheRestOnce) {
    PlaceShade().SetFloat(SpotlightShade::RadiusProperty, 1); // 128 pixels
    Image frame = DrawFrame();
    EXPECT_TRUE(PixelNear(frame, 488, 384, White, 2));
    EXPECT_TRUE(PixelNear(frame, 488 + 120, 384, White, 2));
    EXPECT_TRUE(PixelNear(frame, 488, 384 - 120, White, 2));
    // 84 pixels on both axes is about 119 from the centre, just within the radius of 128.
    EXPECT_TRUE(PixelNear(frame, 488 + 84, 384 + 84, White, 2)) << "inside the circle's diagonal";
    // Past the circle the shade is the same everywhere: inside its square, outside it, at the edges.
    const int shaded[][2] = {{488 + 136, 384}, {488 + 100, 384 + 100}, {488 - 125, 384 - 125},
                             {488 + 200, 384}, {488, 384 + 200},       {5, 5},
                             {715, 1275},      {488 - 127, 384 + 60}};
    // The point 125 off on both axes is about 177 from the centre, past the circle but inside the
    // square around it. Shading a spot twice would leave a quarter of the white instead of half,
    // so an overlap between parts of the shade fails here.
    for (auto& p : shaded) EXPECT_TRUE(PixelNear(frame, p[0], p[1], Shaded, 2)) << p[0] << ", " << p[1];
}

TEST_F(SpotlightShadeTest, WithoutARadiusTheWholeScreenIsShadedWithTheDefaultShade) {
    // The object gets no MaterialProperties, so both the radius and the colour have to come from
    // the component's own defaults.
    LoadSceneWithCamera([](Scene& scene) { scene.CreateRoot("spotlight").AddComponent<SpotlightShade>(); }, White);
    Image frame = DrawFrame();
    const Color expected = Color::Lerp(White, Color::Black(), SpotlightShade::DefaultShade.a);
    EXPECT_TRUE(PixelNear(frame, 360, 640, expected, 2));
    EXPECT_TRUE(PixelNear(frame, 0, 0, expected, 2));
}

TEST_F(SpotlightShadeTest, AHoleReachingPastTheScreenEdgeStillShadesTheRest) {
    MaterialProperties& material = PlaceShade();
    material.SetFloat(SpotlightShade::RadiusProperty, 3); // 384 pixels, past the top and right edges
    Image frame = DrawFrame();
    EXPECT_TRUE(PixelNear(frame, 488, 5, White, 2));
    EXPECT_TRUE(PixelNear(frame, 715, 300, White, 2));
    // The hole spans x from 104 to 872 and is cut off by the right edge. This corner pixel is 227
    // right and 374 up, about 437 from the centre and so beyond the radius of 384, while (715,
    // 300) is only about 242 away.
    EXPECT_TRUE(PixelNear(frame, 715, 10, Shaded, 2));
    EXPECT_TRUE(PixelNear(frame, 488, 384 + 370, White, 2));
    EXPECT_TRUE(PixelNear(frame, 488, 384 + 400, Shaded, 2));
    EXPECT_TRUE(PixelNear(frame, 10, 1270, Shaded, 2));
}

TEST_F(SpotlightShadeTest, AHoleLargerThanTheCachedShapesKeepsItsRadius) {
    PlaceShade().SetFloat(SpotlightShade::RadiusProperty, 7); // 896 pixels, a ring of over 1024
    Image frame = DrawFrame();
    EXPECT_TRUE(PixelNear(frame, 488, 384 + 880, White, 2));
    EXPECT_TRUE(PixelNear(frame, 488 - 440, 384 + 760, White, 2)) << "about 880 pixels out, on a slant";
    // 478 left and 891 down is about 1011 from the centre, beyond the radius of 896.
    EXPECT_TRUE(PixelNear(frame, 10, 1275, Shaded, 2));
}

TEST_F(SpotlightShadeTest, ShadesTheWorldBeneathIt) {
    WriteHalvesSprite();
    MaterialProperties& material = PlaceShade();
    // The hole is 32 pixels in radius while the sprite reaches 64 to each side, so the sprite's
    // red half has pixels both in the hole and under the shade.
    material.SetFloat(SpotlightShade::RadiusProperty, 0.25f);
    auto& sprite = engine.CreateObject("sprite").AddComponent<SpriteRenderer>();
    sprite.SetSprite("halves");
    // Even an order as high as 1000 must leave the sprite below the shade.
    sprite.SetSortingOrder(1000);
    sprite.GetGameObject().GetTransform().SetPosition({1, 2});
    Image frame = DrawFrame();
    // 8 pixels from the centre is in the hole; the next probe, 58 away, is outside it but still on
    // the sprite.
    EXPECT_TRUE(PixelNear(frame, 480, 384, Red, 6)) << "in the hole";
    EXPECT_TRUE(PixelNear(frame, 430, 384, Color::Lerp(Red, Color::Black(), 0.5f), 6)) << "under the shade";
}

} // namespace
