/*
 * Checks a spotlight effect: a black shade over the screen with a round hole that closes in on a
 * point, both in rendered pixels and in how taps are handled. The cutout animates the hole's
 * radius, from 1 for fully open down to a small focus value, and its own position says where the
 * hole is. The shade is tied to the cutout's rectangle and may block taps outside the hole. Tests
 * place the cutout, start a focus or unfocus, let real time pass, and then look at a frame or tap.
 * Screen y runs downwards and canvas y upwards, so expected points flip the sign.
 */
#include "UI/FocusCutout.h"

#include "UI/CutoutShade.h"
#include "engine/render/PixelAssertions.h"
#include "engine/render/RenderTestBed.h"

#include "engine/render/MaterialProperties.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

using namespace engine;
using namespace engine::testing;

namespace {

constexpr double FrameTime = 1.0 / 60;
constexpr Color White = Color::White();
/// On 720 × 1280 a focus to 0.04 leaves a hole of about 112 pixels.
constexpr float FocusedRadius = 0.04f;

/// An overlay canvas over a white world: a button behind everything at the top-left, the shade
/// stretched over the screen, and the spotlight's 160 × 160 tap button in the middle.
class FocusCutoutTest : public RenderTestBed {
protected:
    FocusCutoutTest() {
        engine.AddSystem(events);
        LoadSceneWithCamera(
            [this](Scene& scene) {
                GameObject& canvasObject = scene.CreateRoot("Canvas");
                RectTransform::Of(canvasObject);
                canvasObject.AddComponent<Canvas>();
                GameObject& overlay = Stretched(canvasObject, "Overlay");

                // Added before the shade, so it lies beneath it and gets a tap only if the shade
                // lets it through. Its centre is 100 right of and 100 below the top-left corner,
                // which is screen (100, 100).
                GameObject& behind = overlay.AddChild("Behind");
                RectTransform& behindRect = RectTransform::Of(behind);
                behindRect.SetAnchors({0, 1}, {0, 1});
                behindRect.SetAnchoredPosition({100, -100});
                // With alpha 0 the image leaves the pixel checks undisturbed but still gives the
                // button an area to tap.
                behind.AddComponent<UIImage>().SetColor({1, 1, 1, 0});
                behind.AddComponent<Button>().AddListener([this] { ++behindClicks; });

                GameObject& shadeObject = Stretched(overlay, "Shade");
                material = &shadeObject.AddComponent<MaterialProperties>();
                shade = &shadeObject.AddComponent<CutoutShade>();
                shade->SetColor(Color::Black());

                GameObject& cutoutObject = overlay.AddChild("Cutout");
                RectTransform::Of(cutoutObject).SetSizeDelta({160, 160});
                cutoutObject.AddComponent<UIImage>().SetColor({1, 1, 1, 0});
                auto& button = cutoutObject.AddComponent<Button>();
                cutout = &cutoutObject.AddComponent<FocusCutout>();
                // The cutout needs the shade's material and the shade needs the cutout's
                // rectangle, so both objects must exist before they are linked.
                cutout->SetReferences(material, nullptr, &button);
                shade->SetHole(&RectTransform::Of(cutoutObject));
            },
            White);
    }
    // Taken off here because `events` is destroyed before the base class's engine.
    ~FocusCutoutTest() override { engine.RemoveSystem(events); }

    static GameObject& Stretched(GameObject& parent, const std::string& name) {
        GameObject& object = parent.AddChild(name);
        RectTransform& rect = RectTransform::Of(object);
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        return object;
    }
    // Press and release need a frame each, since one call sets the touches of a single frame.
    void Tap(Vector2 at) {
        engine.GetInput().SetFrameTouches({{0, TouchPhase::Began, at}});
        engine.Frame(FrameTime);
        engine.GetInput().SetFrameTouches({{0, TouchPhase::Ended, at}});
        engine.Frame(FrameTime);
    }
    /// Runs `seconds` of real time in frames of 1/60 s while the game is paused.
    void RealSeconds(double seconds) {
        engine.SetTimeScale(0);
        // Adding 0.5 rounds to the nearest frame: 1.0 / 60 gives 1.5, cut to 1, where a product
        // just under 1 would otherwise run no frame at all. The time scale stays 0 afterwards, so
        // later taps also happen in a paused game.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) engine.Frame(FrameTime);
    }

    EventSystem events{engine};
    MaterialProperties* material = nullptr;
    CutoutShade* shade = nullptr;
    FocusCutout* cutout = nullptr;
    int behindClicks = 0;
};

TEST_F(FocusCutoutTest, StartsOpenAndDrawsNothing) {
    EXPECT_FLOAT_EQ(cutout->Radius(), 1);
    Image frame = DrawFrame();
    EXPECT_TRUE(PixelNear(frame, 5, 5, White, 2));
    EXPECT_TRUE(PixelNear(frame, 715, 1275, White, 2));
}

TEST_F(FocusCutoutTest, AFocusedHoleIsClearAroundTheWidgetAndTheRestIsShaded) {
    cutout->UpdatePosition({100, -200}); // screen (460, 840)
    cutout->Focus(FocusedRadius);
    RealSeconds(1);
    Image frame = DrawFrame();
    EXPECT_TRUE(PixelNear(frame, 460, 840, White, 2));
    // With a radius of about 112, the points at 100 and at (70, 70), about 99 away, are inside.
    // Those at 125 and at (85, 85), about 120 away, are outside, so the checks enclose the edge on
    // the axes and on a diagonal.
    EXPECT_NEAR(CutoutShade::HoleRadiusPixels(FocusedRadius, {720, 1280}), 112, 1);
    EXPECT_TRUE(PixelNear(frame, 460 + 100, 840, White, 2));
    EXPECT_TRUE(PixelNear(frame, 460, 840 - 100, White, 2));
    EXPECT_TRUE(PixelNear(frame, 460 + 70, 840 + 70, White, 2));
    for (auto [x, y] : {std::pair{460 + 125, 840}, {460, 840 + 125}, {460 - 85, 840 - 85}, {5, 5}, {715, 1275}})
        EXPECT_TRUE(PixelNear(frame, x, y, Color::Black(), 2)) << x << ", " << y;
}

TEST_F(FocusCutoutTest, FocusAndUnfocusRunOnRealTimeAndStartFromTheirOwnEnds) {
    cutout->Focus(0.025f);
    RealSeconds(0.5);
    const float halfway = cutout->Radius();
    EXPECT_GT(halfway, 0.025f);
    // The upper limit matters for the next step: from below 0.9, a radius above 0.95 one frame
    // later can come only from a restart at the open hole.
    EXPECT_LT(halfway, 0.9f);

    cutout->Focus(FocusedRadius);
    RealSeconds(1.0 / 60);
    EXPECT_GT(cutout->Radius(), 0.95f) << "a new focus starts from the open hole";
    RealSeconds(1);
    EXPECT_NEAR(cutout->Radius(), FocusedRadius, 1e-6);

    cutout->Unfocus();
    RealSeconds(1);
    cutout->Unfocus(); // on an open hole: it drops to 0.06 and opens again
    RealSeconds(1.0 / 60);
    EXPECT_LT(cutout->Radius(), 0.1f);
    // One frame in, the radius has left its starting value but is still far from open, so the jump
    // down and the new opening are both seen.
    EXPECT_GT(cutout->Radius(), FocusCutout::UnfocusStartRadius);
    RealSeconds(1);
    EXPECT_FLOAT_EQ(cutout->Radius(), 1);
}

TEST_F(FocusCutoutTest, ATapOnTheSpotlightRunsItsActionOnce) {
    int actions = 0;
    cutout->SetClickAction([&] { ++actions; });
    cutout->Focus(FocusedRadius);
    RealSeconds(1);
    Tap({360, 640});
    // The first tap uses the action up, so this one must do nothing.
    Tap({360, 640});
    EXPECT_EQ(actions, 1);
    cutout->SetClickAction({});
    Tap({360, 640}); // an empty action is taken off like any other
    EXPECT_EQ(actions, 1);
}

TEST_F(FocusCutoutTest, ABlockingShadeStopsTapsOutsideTheHoleOnlyWhileItShades) {
    struct Case {
        bool Blocks;
        bool Focused;
        int BehindClicks;
    };
    for (const Case& c : {Case{true, true, 0}, Case{true, false, 1}, Case{false, true, 1}, Case{false, false, 1}}) {
        SCOPED_TRACE(::testing::Message() << "blocks " << c.Blocks << ", focused " << c.Focused);
        // The count restarts for each case, but the cutout keeps the radius the previous case
        // left.
        behindClicks = 0;
        shade->SetBlocksTaps(c.Blocks);
        if (c.Focused) cutout->Focus(FocusedRadius);
        else cutout->Unfocus();
        // Long enough for the animation to end; the other tests find it finished after a second.
        RealSeconds(1.1);
        // About 600 pixels from the centre, far outside the focused hole of about 112.
        Tap({100, 100});
        EXPECT_EQ(behindClicks, c.BehindClicks);
    }
}

TEST_F(FocusCutoutTest, AWorldPointPutsTheHoleOverIt) {
    // World (1, 2) is screen (488, 384), canvas (128, 256).
    cutout->WorldUpdatePosition({1, 2});
    cutout->Focus(FocusedRadius);
    RealSeconds(1);
    EXPECT_FLOAT_EQ(RectTransform::Of(cutout->GetGameObject()).AnchoredPosition().x, 128);
    EXPECT_FLOAT_EQ(RectTransform::Of(cutout->GetGameObject()).AnchoredPosition().y, 256);
    Image frame = DrawFrame();
    EXPECT_TRUE(PixelNear(frame, 488, 384, White, 2));
    // 130 pixels below the centre is past the edge of the hole, so it shows that the hole moved
    // here and is not simply wide open.
    EXPECT_TRUE(PixelNear(frame, 488, 384 + 130, Color::Black(), 2));
}

} // namespace
