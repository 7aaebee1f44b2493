/*
 * Places a sprite with a red left half and a blue right half in a scene, changes one property and
 * probes the pixels of the drawn frame. The probes sit a few pixels inside or outside the expected
 * edges, so they show place, size and mirroring together. PlaceSprite is the common start, and its
 * result can be altered until DrawFrame is called. The last test checks MaterialProperties by
 * itself, without a scene.
 */
#include "engine/render/PixelAssertions.h"
#include "engine/render/RenderTestBed.h"

#include "engine/render/MaterialProperties.h"
#include "engine/render/SpriteRenderer.h"

#include <functional>
#include <vector>

using namespace engine;
using namespace engine::testing;

namespace {

struct ExpectedPixel {
    int X, Y;
    Color Colour;
};

// Setup runs on a freshly placed sprite just before the frame is drawn; Name labels the failures
// of that case.
struct SpriteCase {
    const char* Name;
    std::function<void(SpriteRenderer&)> Setup;
    std::vector<ExpectedPixel> Pixels;
};

constexpr Color Night = RenderTestBed::Night;
constexpr Color Red = RenderTestBed::Red;
constexpr Color Blue = RenderTestBed::Blue;

class SpriteRendererTest : public RenderTestBed {
protected:
    /// The halves sprite, one unit wide, at world (1, 2): screen (488, 384), 128 pixels a side.
    SpriteRenderer& PlaceSprite() {
        WriteHalvesSprite();
        SpriteRenderer* sprite = nullptr;
        LoadSceneWithCamera([&](Scene& scene) {
            // The holder stays at its default place, so the child's local (1, 2) is also its world
            // position; it is there so that a case can scale a parent.
            auto& holder = scene.CreateRoot("holder");
            auto& object = holder.AddChild("sprite");
            object.GetTransform().SetLocalPosition({1, 2});
            sprite = &object.AddComponent<SpriteRenderer>();
            sprite->SetSprite("halves");
        });
        // The sprite belongs to the loaded scene, so the reference must not be used after the
        // scenes are unloaded.
        return *sprite;
    }
};

TEST_F(SpriteRendererTest, LandsOnThePixelsItsWorldPlaceGives) {
    // The plain sprite covers x 424 to 552 and y 320 to 448 and changes colour at x = 488, so 418,
    // 558, 314 and 454 each lie 6 pixels outside. A quarter turn counter-clockwise carries the
    // left half to the bottom, which puts red below y = 384 and blue above it.
    const SpriteCase cases[] = {
        {"plain",
         [](SpriteRenderer&) {},
         {{430, 384, Red},
          {546, 384, Blue},
          {418, 384, Night},
          {558, 384, Night},
          {488, 314, Night},
          {488, 454, Night},
          {440, 326, Red},
          {540, 442, Blue}}},
        {"flipX", [](SpriteRenderer& s) { s.SetFlipX(true); }, {{430, 384, Blue}, {546, 384, Red}}},
        {"negative scale mirrors",
         [](SpriteRenderer& s) {
             // The mirroring is about the sprite's centre, so it covers the same pixels with its
             // colours swapped.
             s.GetGameObject().GetTransform().SetLocalScale({-1, 1});
         },
         {{430, 384, Blue}, {546, 384, Red}}},
        {"flip and negative scale cancel",
         [](SpriteRenderer& s) {
             s.SetFlipX(true);
             // Two mirrorings undo each other, so the colours are back where the plain case has
             // them.
             s.GetGameObject().GetTransform().SetLocalScale({-1, 1});
         },
         {{430, 384, Red}, {546, 384, Blue}}},
        {"turned a quarter counter-clockwise",
         [](SpriteRenderer& s) { s.GetGameObject().GetTransform().SetLocalRotation(90); },
         {{488, 440, Red}, {488, 330, Blue}, {430, 384, Red}, {546, 384, Red}}},
        {"pivot at the bottom-left corner",
         [](SpriteRenderer& s) {
             // The object's point becomes the sprite's bottom-left corner, so it covers x 488 to
             // 616 and y 256 to 384, and red meets blue at x = 552.
             s.SetPivot({0, 0});
         },
         {{500, 300, Red}, {600, 300, Blue}, {480, 300, Night}, {500, 390, Night}, {500, 262, Red}}},
        {"pivot with flipX stays on the object",
         [](SpriteRenderer& s) {
             s.SetPivot({0, 0});
             // The flip mirrors about the pivot, not the sprite's middle: it now covers x 360 to
             // 488, with red still next to the object and blue on the far side.
             s.SetFlipX(true);
         },
         {{354, 300, Night}, {494, 300, Night}, {370, 300, Blue}, {480, 300, Red}}},
        {"a parent's scale grows it about the parent",
         [](SpriteRenderer& s) {
             // The child's offset doubles along with its size, so it covers x 488 to 744 and y 0
             // to 256; 250 is inside the lower edge and 262 is outside.
             s.GetGameObject().Parent()->GetTransform().SetLocalScale({2, 2});
         },
         // world (2, 4): screen (616, 128), 256 pixels a side
         {{500, 128, Red}, {700, 128, Blue}, {480, 128, Night}, {610, 250, Red}, {610, 262, Night}}},
        {"its own size",
         [](SpriteRenderer& s) {
             // The size is in world units: 256 by 64 pixels, covering x 360 to 616 and y 352 to
             // 416, so 356 is inside and 346 is above it.
             s.SetSize({2, 0.5f});
         },
         {{370, 384, Red}, {600, 384, Blue}, {480, 356, Red}, {480, 346, Night}}},
        {"half transparent tint",
         [](SpriteRenderer& s) { s.SetTint(Color::White().WithAlpha(0.5f)); },
         {{430, 384, Color::Lerp(Night, Red, 0.5f)}, {546, 384, Color::Lerp(Night, Blue, 0.5f)}}},
        {"colour tint",
         [](SpriteRenderer& s) {
             // The tint multiplies each channel, so the red half drops to 0.5 while the blue half,
             // having no red, stays as it was.
             s.SetTint(Color{0.5f, 1, 1, 1});
         },
         {{430, 384, Color{0.5f, 0, 0, 1}}, {546, 384, Blue}}},
        {"no sprite name", [](SpriteRenderer& s) { s.SetSprite(""); }, {{430, 384, Night}}},
    };
    for (const SpriteCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Without this, the sprite of the case before could still be in the frame.
        engine.Scenes().UnloadAll();
        SpriteRenderer& sprite = PlaceSprite();
        c.Setup(sprite);
        Image frame = DrawFrame();
        for (const ExpectedPixel& p : c.Pixels) EXPECT_TRUE(PixelNear(frame, p.X, p.Y, p.Colour, 6));
    }
}

TEST_F(SpriteRendererTest, TheFlashAmountBlendsTowardWhite) {
    SpriteRenderer& sprite = PlaceSprite();
    auto& material = sprite.GetGameObject().AddComponent<MaterialProperties>();
    // The last amount lies past the full flash and must look the same as 1, which is why the
    // expected blend is capped below.
    const float amounts[] = {0, 0.5f, 1, 3};
    for (float amount : amounts) {
        SCOPED_TRACE(amount);
        material.SetFloat(SpriteRenderer::FlashAmountProperty, amount);
        Image frame = DrawFrame();
        float t = std::min(amount, 1.0f);
        EXPECT_TRUE(PixelNear(frame, 430, 384, Color::Lerp(Red, Color::White(), t), 6));
        EXPECT_TRUE(PixelNear(frame, 546, 384, Color::Lerp(Blue, Color::White(), t), 6));
        EXPECT_TRUE(PixelNear(frame, 418, 384, Night, 2)) << "only the sprite's shape flashes";
    }
}

TEST_F(SpriteRendererTest, TheFlashKeepsTheSpritesShape) {
    WriteSprite("dot", "<circle cx='32' cy='32' r='16' fill='#ff0000'/>");
    SpriteRenderer& sprite = PlaceSprite();
    sprite.SetSprite("dot");
    // The flash has to follow the sprite's transparency; painting its whole square white would
    // also turn the corner probed below white.
    sprite.GetGameObject().AddComponent<MaterialProperties>().SetFloat("_FlashAmount", 1);
    Image frame = DrawFrame();
    EXPECT_TRUE(PixelNear(frame, 488, 384, Color::White(), 6));
    EXPECT_TRUE(PixelNear(frame, 430, 330, Night, 2)) << "the transparent corner stays clear";
}

TEST_F(SpriteRendererTest, AMissingSpriteShowsThePlaceholder) {
    SpriteRenderer& sprite = PlaceSprite();
    sprite.SetSprite("no_such_sprite");
    Image frame = DrawFrame();
    // This pixel is near the sprite's top-left corner. Either placeholder colour passes, so the
    // check does not depend on how the two are laid out.
    Pixel p = frame.At(430, 330);
    EXPECT_TRUE((p.r > 200 && p.b > 200 && p.g < 50) || (p.r < 20 && p.g < 20 && p.b < 20))
        << "magenta or black, not the background";
}

TEST(MaterialPropertiesTest, KeepsNamedFloatsAndColoursWithFallbacks) {
    MaterialProperties material;
    EXPECT_FALSE(material.HasFloat("_Radius"));
    EXPECT_FLOAT_EQ(material.GetFloat("_Radius", 2.5f), 2.5f);
    material.SetFloat("_Radius", 1);
    // Setting a name again replaces its value, so 3 is read back below, not 1.
    material.SetFloat("_Radius", 3);
    material.SetFloat("_FlashAmount", 0.25f);
    EXPECT_TRUE(material.HasFloat("_Radius"));
    EXPECT_FLOAT_EQ(material.GetFloat("_Radius"), 3);
    EXPECT_FLOAT_EQ(material.GetFloat("_FlashAmount"), 0.25f);
    // The same name is already set as a float here, so a store shared by both kinds would fail.
    EXPECT_FALSE(material.HasColor("_Radius")) << "floats and colours are apart";
    EXPECT_EQ(material.GetColor("_Color", Color::Black()), Color::Black());
    material.SetColor("_Color", Red);
    EXPECT_EQ(material.GetColor("_Color"), Red);
}

} // namespace
