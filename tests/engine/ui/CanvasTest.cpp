/*
 * Checks how a canvas turns its units into screen pixels and back, and which pixels its children
 * light. The conversion tests set a screen size and compare points or sizes. The drawing tests
 * place elements on the fixture's canvas, draw it through a RenderContext into the headless
 * platform's renderer, read the pixels back and measure colours or lit bounds. Canvas coordinates
 * start at the centre with y up, while pixels start at the top left with y down, so expected
 * values flip the sign of y. Overlay canvases draw without a camera; world-space ones need one
 * both for conversion and for drawing.
 */
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/PixelAssertions.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/ScratchFolder.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UiFixture.h"

#include <cmath>

using namespace engine;
using namespace engine::testing;

namespace {

// The red channel here is 20 and no channel reaches 128, so the bounds predicates below, which
// look for red above 200 or for channels above 128, do not count cleared pixels as lit.
constexpr Color Background = Color::FromHex(0x141833);
constexpr Color Red = Color::FromHex(0xff0000);
constexpr Color Blue = Color::FromHex(0x0000ff);

// The ASSERT stops a missing point from being dereferenced, but it returns from this helper and
// not from the calling test, which carries on with its next check. Pass a distinct text so that a
// failure in a table loop can be traced to its case.
void ExpectPointNear(std::optional<Vector2> actual, Vector2 expected, const std::string& what) {
    ASSERT_TRUE(actual.has_value()) << what;
    EXPECT_NEAR(actual->x, expected.x, 0.01f) << what;
    EXPECT_NEAR(actual->y, expected.y, 0.01f) << what;
}

class CanvasTest : public UiFixture {
protected:
    // Runs after the members below are built, so the painter is ready and a test's first draw
    // lands on a known colour.
    CanvasTest() { painter.Clear(Background); }

    // The corner radius is set to zero so that the rectangle is filled right into its corners;
    // bounds and corner pixels can then be compared with plain rectangle arithmetic. Sibling order
    // follows the order of the calls, and that decides what covers what.
    UIImage& Panel(GameObject& parent, const std::string& name, const Placement& placement, Color color) {
        GameObject& object = Element(parent, name, placement);
        UIImage& image = object.AddComponent<UIImage>();
        image.SetColor(color);
        image.SetCornerRadius(0);
        return image;
    }
    // Draws with a null camera, which is enough for an overlay canvas. It does not clear first:
    // pixels from an earlier draw stay underneath, so a test that draws more than once clears the
    // painter itself when old pixels would matter.
    Image DrawOverlay() {
        RenderContext context{painter, nullptr, engine.GetScreen(), 0, &sprites};
        canvas->Draw(context);
        return painter.ReadPixels();
    }
    Camera& AddCamera() {
        GameObject& object = scene->CreateRoot("Camera");
        return object.AddComponent<Camera>(); // at the origin, 5 units up and down: 128 px per unit
    }

    // The order of these members matters. The painter refers to the platform's renderer, and the
    // cache is built from the painter and the folder's path, so platform and folder must come
    // before it. Destruction runs in reverse, so the cache goes first, while both still exist.
    HeadlessPlatform platform{{720, 1280}};
    Renderer2D& painter = platform.Renderer();
    ScratchFolder folder;
    TextureCache sprites{painter, folder.Path()};
};

TEST_F(CanvasTest, ScaleAndSizeKeepTheReferenceProportions) {
    struct Case {
        const char* name;
        PixelSize screen;
        float match;
        float scale;
        Vector2 size;
    };
    // Matching width gives 1080 / 720 = 1.5 and matching height gives 2400 / 1280 = 1.875.
    // Halfway, the logarithms are averaged, which is the square root of the product, about 1.677,
    // and not the plain mean 1.6875. The size is the screen divided by the scale, such as 2400 /
    // 1.5 = 1600 units of height.
    const Case cases[] = {
        {"the reference screen", {720, 1280}, 0, 1, {720, 1280}},
        {"a tall phone, matching width", {1080, 2400}, 0, 1.5f, {720, 1600}},
        {"a tall phone, matching height", {1080, 2400}, 1, 1.875f, {576, 1280}},
        {"a tall phone, half and half (log blend)",
         {1080, 2400},
         0.5f,
         std::sqrt(1.5f * 1.875f),
         {1080 / std::sqrt(1.5f * 1.875f), 2400 / std::sqrt(1.5f * 1.875f)}},
    };
    for (const Case& c : cases) {
        SetScreen(c.screen.width, c.screen.height);
        canvas->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(canvas->ScaleFactor(engine.GetScreen()), c.scale, 1e-4f) << c.name;
        EXPECT_NEAR(canvas->Size().x, c.size.x, 0.01f) << c.name;
        EXPECT_NEAR(canvas->Size().y, c.size.y, 0.01f) << c.name;
    }
}

TEST_F(CanvasTest, ScreenAndCanvasPointsConvertBothWaysOnTwoShapes) {
    struct Case {
        const char* name;
        PixelSize screen;
        Vector2 screenPoint;
        Vector2 canvasPoint;
    };
    // On the tall phone one unit is 1.5 px. Pixel (810, 1800) is 270 right of and 600 below the
    // centre (540, 1200), which gives (270 / 1.5, -600 / 1.5) = (180, -400). Each pair is checked
    // in both directions.
    const Case cases[] = {
        {"centre of the reference screen", {720, 1280}, {360, 640}, {0, 0}},
        {"top-left pixel corner", {720, 1280}, {0, 0}, {-360, 640}},
        {"lower right quarter", {720, 1280}, {540, 960}, {180, -320}},
        {"centre of a tall phone", {1080, 2400}, {540, 1200}, {0, 0}},
        {"top-left of a tall phone", {1080, 2400}, {0, 0}, {-360, 800}},
        {"lower right quarter of a tall phone", {1080, 2400}, {810, 1800}, {180, -400}},
    };
    for (const Case& c : cases) {
        SetScreen(c.screen.width, c.screen.height);
        ExpectPointNear(canvas->ScreenToCanvasPoint(c.screenPoint), c.canvasPoint, c.name);
        ExpectPointNear(canvas->CanvasToScreenPoint(c.canvasPoint), c.screenPoint, c.name);
    }
}

TEST_F(CanvasTest, WorldSpaceCanvasIsPlacedByItsTransformAndSeenThroughTheCamera) {
    AddCamera();
    canvas->SetRenderMode(CanvasRenderMode::WorldSpace);
    canvas->SetReferenceResolution({100, 50});
    canvas->SetWorldSize({2, 1});
    // The 100 units of width cover 2 world units, so one canvas unit is 0.02 world units and shows
    // up as the local scale. Moving the object moves the canvas centre, so corner (50, 25) lands
    // at 1 + 50 × 0.02 = 2 and 1 + 25 × 0.02 = 1.5.
    canvasObject->GetTransform().SetPosition({1, 1});
    EXPECT_EQ(canvas->WorldSize(), Vector2(2, 1));
    EXPECT_NEAR(canvasObject->GetTransform().LocalScale().x, 0.02f, 1e-6f);

    // The upper-right corner (50, 25) is at world (2, 1.5): 2 × 128 px right of centre, 1.5 × 128 up.
    ExpectPointNear(canvas->CanvasToScreenPoint({50, 25}), {616, 448}, "corner to screen");
    ExpectPointNear(canvas->ScreenToCanvasPoint({616, 448}), {50, 25}, "screen to corner");
    // Index 2 is the upper-right corner, and index 1, used by the layout tests, the upper-left.
    auto corners = RectOf(*canvasObject).WorldCorners();
    EXPECT_NEAR(corners[2].x, 2, 1e-5f);
    EXPECT_NEAR(corners[2].y, 1.5f, 1e-5f);

    // Objects on the board are in true world units through the transform hierarchy.
    GameObject& menu = Element(*canvasObject, "menu", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10}, {25, 0}});
    EXPECT_NEAR(menu.GetTransform().Position().x, 1.5f, 1e-5f);
    EXPECT_NEAR(menu.GetTransform().Position().y, 1, 1e-5f);
    // Setting a world position has to be carried back into the anchored position: (0 - 1) / 0.02 =
    // -50 and (2 - 1) / 0.02 = 50.
    menu.GetTransform().SetPosition({0, 2}); // over a tapped board object
    EXPECT_NEAR(RectOf(menu).AnchoredPosition().x, -50, 1e-3f);
    EXPECT_NEAR(RectOf(menu).AnchoredPosition().y, 50, 1e-3f);

    canvas->SetRenderMode(CanvasRenderMode::ScreenSpaceOverlay); // switched at run time
    // As an overlay the 100 × 50 reference fills the screen's width: 7.2 px per unit.
    ExpectPointNear(canvas->ScreenToCanvasPoint({616, 448}), {256 / 7.2f, 192 / 7.2f}, "the same pixel on the overlay");
}

// The scene holds no camera here, so there is no view to convert through, and both directions
// return an empty optional instead of a made-up point.
TEST_F(CanvasTest, WorldSpaceCanvasWithoutCameraConvertsNothing) {
    canvas->SetRenderMode(CanvasRenderMode::WorldSpace);
    EXPECT_FALSE(canvas->ScreenToCanvasPoint({10, 10}));
    EXPECT_FALSE(canvas->CanvasToScreenPoint({0, 0}));
}

TEST_F(CanvasTest, DrawsAnImageAtThePixelsItsRectTransformGives) {
    SetScreen(720, 1280);
    // A Placement lists anchor minimum, anchor maximum, pivot, size and position. Anchors and
    // pivot at (0, 1) tie the panel's top-left corner to the canvas's, and y points up, so -100
    // moves it 100 px down the frame.
    Panel(*canvasObject, "panel", {{0, 1}, {0, 1}, {0, 1}, {200, 100}, {50, -100}}, Red);
    Image frame = DrawOverlay();
    auto bounds = LitBounds(frame, {0, 0, 720, 1280}, [](Pixel p) { return p.r > 200 && p.g < 50; });
    ASSERT_TRUE(bounds);
    EXPECT_EQ(*bounds, (Rect{50, 100, 200, 100}));
}

TEST_F(CanvasTest, LaterChildrenDrawOnTopAndGroupsFadeTheirBranch) {
    Panel(*canvasObject, "back", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200}, {0, 0}}, Red);
    // The pivot at the left edge makes this panel cover x 360 to 560, while the centred one covers
    // 260 to 460. Pixel 300 therefore shows the back alone, 400 both, and 500 the front alone.
    UIImage& front = Panel(*canvasObject, "front", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}, {200, 200}, {0, 0}}, Blue);
    Image frame = DrawOverlay();
    EXPECT_TRUE(PixelNear(frame, 300, 640, Red)) << "left half shows only the back";
    EXPECT_TRUE(PixelNear(frame, 400, 640, Blue)) << "the later sibling covers the earlier";

    // Anchors from (0, 0) to (1, 1) with zero size stretch the holder over the whole canvas, so
    // the front keeps its place after moving under it. The back stays outside both groups and
    // remains opaque. Where they overlap, 0.5 × 0.5 = 0.25 of blue goes over 0.75 of red.
    GameObject& holder = Element(*canvasObject, "holder", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    front.GetGameObject().SetParent(&holder);
    holder.AddComponent<CanvasGroup>().SetAlpha(0.5f);
    front.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
    // Black replaces the dark blue background so that the faded colour at pixel 500 is a quarter
    // of blue with nothing else mixed in.
    painter.Clear(Color::Black());
    frame = DrawOverlay();
    EXPECT_TRUE(PixelNear(frame, 500, 640, {0, 0, 0.25f, 1})) << "nested group alphas multiply: a quarter of blue";
    EXPECT_TRUE(PixelNear(frame, 400, 640, {0.75f, 0, 0.25f, 1})) << "over the back's red";
}

TEST_F(CanvasTest, InactiveObjectsAndDisabledGraphicsAreNotDrawn) {
    UIImage& hidden =
        Panel(*canvasObject, "hidden", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {0, 0}}, Red);
    // Sits 200 units above the centre, at pixel row 640 - 200 = 440, so the inactive object and
    // the disabled graphic are tested at separate pixels.
    UIImage& off = Panel(*canvasObject, "off", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {0, 200}}, Red);
    hidden.GetGameObject().SetActive(false);
    off.SetEnabled(false);
    Image frame = DrawOverlay();
    EXPECT_TRUE(PixelNear(frame, 360, 640, Background));
    EXPECT_TRUE(PixelNear(frame, 360, 440, Background));
}

TEST_F(CanvasTest, ScrollViewCutsItsContentToTheViewport) {
    GameObject& view = Element(*canvasObject, "view", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200}, {0, 0}});
    view.AddComponent<ScrollRect>();
    // The content is 600 units tall and would cover rows 340 to 940. The view covers rows 540 to
    // 740, so 200 rows remain; the width of 100 fits inside the view and is left whole.
    Panel(view, "content", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 600}, {0, 0}}, Red);
    Image frame = DrawOverlay();
    auto bounds = LitBounds(frame, {0, 0, 720, 1280}, [](Pixel p) { return p.r > 200; });
    ASSERT_TRUE(bounds);
    EXPECT_EQ(*bounds, (Rect{310, 540, 100, 200})) << "only the viewport's 200 rows show";
}

TEST_F(CanvasTest, PartialFillsShowTheFilledPart) {
    struct Case {
        const char* name;
        FillMethod method;
        FillOrigin origin;
        Rect lit;
        float tolerance; // the software rasteriser's slanted edges stray by a pixel or two
    };
    // The full bar covers x 260 to 460 and y 590 to 690. A quarter of it is 50 px across, 25 px
    // up, or, for the radial fills, a 90 degree sweep that covers exactly one 100 × 50 quadrant.
    const Case cases[] = {
        {"horizontal from the left", FillMethod::Horizontal, FillOrigin::Left, {260, 590, 50, 100}, 0.5f},
        {"horizontal from the right", FillMethod::Horizontal, FillOrigin::Right, {410, 590, 50, 100}, 0.5f},
        {"vertical from the bottom", FillMethod::Vertical, FillOrigin::Bottom, {260, 665, 200, 25}, 0.5f},
        {"radial from the top, clockwise: the upper right quarter",
         FillMethod::Radial360,
         FillOrigin::Top,
         {360, 590, 100, 50},
         2.5f},
        {"radial from the left, anticlockwise: the lower left quarter",
         FillMethod::Radial360,
         FillOrigin::Left,
         {260, 640, 100, 50},
         2.5f},
    };
    for (const Case& c : cases) {
        painter.Clear(Background);
        UIImage& bar =
            Panel(*canvasObject, c.name, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}}, Red);
        bar.SetFillMethod(c.method);
        bar.SetFillOrigin(c.origin);
        // False just for the radial case that starts at the left, where an anticlockwise sweep
        // runs downwards into the lower left quarter. The linear cases get true.
        bar.SetFillClockwise(c.method != FillMethod::Radial360 || c.origin == FillOrigin::Top);
        bar.SetFillAmount(0.25f);
        Image frame = DrawOverlay();
        auto bounds = LitBounds(frame, {0, 0, 720, 1280}, [](Pixel p) { return p.r > 200; });
        ASSERT_TRUE(bounds) << c.name;
        EXPECT_NEAR(bounds->x, c.lit.x, c.tolerance) << c.name;
        EXPECT_NEAR(bounds->y, c.lit.y, c.tolerance) << c.name;
        EXPECT_NEAR(bounds->width, c.lit.width, c.tolerance) << c.name;
        EXPECT_NEAR(bounds->height, c.lit.height, c.tolerance) << c.name;
        // The bars share one rectangle, so one left active would light its own part again in the
        // next case and widen the bounds.
        bar.GetGameObject().SetActive(false);
    }
}

TEST_F(CanvasTest, SpritesComeFromTheFramesSpriteCacheTintedByTheColour) {
    // The sprite is looked up by its file name without the extension, in the folder the cache was
    // given. White multiplied by the image's colour gives that colour exactly.
    folder.Write("white.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="64">
  <rect x="0" y="0" width="64" height="64" fill="#ffffff"/></svg>)");
    UIImage& icon = Panel(*canvasObject, "icon", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {128, 128}, {0, 0}}, Blue);
    icon.SetSprite("white");
    Image frame = DrawOverlay();
    EXPECT_TRUE(PixelNear(frame, 360, 640, Blue));
    // The 64 px drawing is stretched to 128 units, covering x 296 to 424 and y 576 to 704. This
    // pixel is just inside the upper-left corner, the next one just outside.
    EXPECT_TRUE(PixelNear(frame, 300, 580, Blue)) << "the sprite fills the rectangle";
    EXPECT_TRUE(PixelNear(frame, 290, 570, Background));
}

TEST_F(CanvasTest, WorldSpaceCanvasDrawsThroughTheFramesCamera) {
    Camera& camera = AddCamera();
    canvas->SetRenderMode(CanvasRenderMode::WorldSpace);
    canvas->SetReferenceResolution({100, 100});
    canvas->SetWorldSize({1, 1});
    // One world unit to the right is 128 px, which puts the canvas centre at pixel 360 + 128 = 488
    // and its left edge at 488 - 64 = 424.
    canvasObject->GetTransform().SetPosition({1, 0});
    Panel(*canvasObject, "fill", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, Red);

    RenderContext withoutCamera{painter, nullptr, engine.GetScreen(), 0, &sprites};
    canvas->Draw(withoutCamera);
    EXPECT_TRUE(PixelNear(painter.ReadPixels(), 488, 640, Background)) << "no camera, nothing drawn";

    RenderContext context{painter, &camera, engine.GetScreen(), 0, &sprites};
    canvas->Draw(context);
    Image frame = painter.ReadPixels();
    auto bounds = LitBounds(frame, {0, 0, 720, 1280}, [](Pixel p) { return p.r > 200; });
    ASSERT_TRUE(bounds);
    EXPECT_EQ(*bounds, (Rect{424, 576, 128, 128})) << "one world unit square centred one unit right of centre";
}

TEST_F(CanvasTest, TextScalesWithTheCanvasAndTypesCharacterByCharacter) {
    GameObject& object = Element(*canvasObject, "label", {{0, 1}, {0, 1}, {0, 1}, {600, 100}, {20, -20}});
    Text& label = object.AddComponent<Text>();
    label.SetText("WWWW");
    label.SetFontSize(40);
    auto bright = [](Pixel p) { return p.r > 128 && p.g > 128 && p.b > 128; };
    // Clears before every draw; otherwise the glyphs of the longer text would still be there when
    // fewer characters are shown, and the bounds would not shrink.
    auto textBounds = [&] {
        painter.Clear(Background);
        return LitBounds(DrawOverlay(), {0, 0, 720, 1280}, bright);
    };

    auto full = textBounds();
    ASSERT_TRUE(full);
    EXPECT_GE(full->x, 20);
    EXPECT_LT(full->x, 26) << "starts at the rectangle's left edge";
    label.SetVisibleCharacters(2);
    auto half = textBounds();
    ASSERT_TRUE(half);
    EXPECT_EQ(half->x, full->x) << "typed characters stay where the whole text puts them";
    EXPECT_NEAR(half->width, full->width / 2, 4);
    label.SetVisibleCharacters(0);
    EXPECT_FALSE(textBounds());

    // A negative count shows the whole text again, so the scaled width can be compared with the
    // first measurement.
    label.SetVisibleCharacters(-1);
    // The platform's size sets the frame that is drawn into, SetScreen the size the canvas scales
    // by. Both must change together when pixels are read back. The label's offset of 20 units then
    // becomes 20 × 1.5 = 30 px.
    platform.SetScreenSize({1080, 1920}); // 1.5 px per unit
    SetScreen(1080, 1920);
    auto scaled = textBounds();
    ASSERT_TRUE(scaled);
    EXPECT_NEAR(scaled->width, full->width * 1.5f, 4) << "the font grows with the canvas";
    EXPECT_NEAR(scaled->x, 30, 6);
}

} // namespace
