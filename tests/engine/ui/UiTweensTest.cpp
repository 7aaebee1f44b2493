/*
 * Checks the tweens that UiTweens starts on UI components: that they reach their targets, follow
 * or ignore the time scale, and end with their component. Tests start tweens, step the engine by a
 * fixed frame time through Frames, and read the widgets' values. Durations are chosen to fit whole
 * numbers of frames.
 */
#include "engine/ui/UiTweens.h"
#include "engine/log/LogCapture.h"
#include "engine/tween/TweenScheduler.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

constexpr double FrameTime = 1.0 / 60;

class UiTweensTest : public UiFixture {
protected:
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(FrameTime);
    }
};

TEST_F(UiTweensTest, UnscaledFadeRunsAtTimeScaleZeroAndGameTimeFadeWaits) {
    auto& overlay = Element(*canvasObject, "overlay").AddComponent<CanvasGroup>();
    auto& other = Element(*canvasObject, "other").AddComponent<CanvasGroup>();
    overlay.SetAlpha(0);
    other.SetAlpha(0);
    // Game time stands still from here on, so the plain fade cannot advance while the unscaled one
    // does.
    engine.SetTimeScale(0);
    Tween unscaled = UiTweens::Fade(overlay, 1, 0.5).SetUnscaled();
    UiTweens::Fade(other, 1, 0.5);
    // 15 frames are 0.25 s, half of the fade, so alpha must lie strictly between its ends; 15 more
    // complete the 0.5 s.
    Frames(15);
    EXPECT_GT(overlay.Alpha(), 0);
    EXPECT_LT(overlay.Alpha(), 1);
    Frames(15);
    EXPECT_EQ(overlay.Alpha(), 1.0f);
    EXPECT_FALSE(unscaled.IsActive());
    EXPECT_EQ(other.Alpha(), 0.0f);
}

TEST_F(UiTweensTest, WidgetValuesReachTheirTargets) {
    GameObject& object = Element(*canvasObject, "bar", {{0, 0}, {0, 0}, {0, 0}, {100, 20}, {0, 0}});
    auto& image = object.AddComponent<UIImage>();
    auto& label = Element(object, "label").AddComponent<Text>();
    RectTransform& rect = RectOf(object);
    image.SetFillAmount(0);
    label.SetColor({1, 0, 0, 1});

    UiTweens::FillAmount(image, 0.75f, 0.2);
    UiTweens::Size(rect, {300, 40}, 0.2);
    UiTweens::AnchorMoveX(rect, 50, 0.2);
    UiTweens::Fade(label, 0.25f, 0.2);
    UiTweens::ColorTo(image, {0, 1, 0, 1}, 0.2);
    // 12 frames of 1/60 s make up the 0.2 s each tween lasts. The exact comparisons after it
    // require the end values themselves, not values close to them.
    Frames(12);
    EXPECT_EQ(image.FillAmount(), 0.75f);
    // Both anchors are the same point, so the rectangle's size equals the tweened size.
    EXPECT_EQ(rect.Size(), Vector2(300, 40));
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(50, 0));
    EXPECT_EQ(label.GetColor(), (Color{1, 0, 0, 0.25f})) << "a fade keeps the other channels";
    EXPECT_EQ(image.GetColor(), (Color{0, 1, 0, 1}));
}

TEST_F(UiTweensTest, TweensEndWithTheirComponentAndAreKilledByTarget) {
    auto& group = Element(*canvasObject, "a").AddComponent<CanvasGroup>();
    auto& image = Element(*canvasObject, "b").AddComponent<UIImage>();
    Tween fade = UiTweens::Fade(group, 0, 1);
    Tween fill = UiTweens::FillAmount(image, 0, 1);
    // Two of the 60 frames a tween lasts, so both are still under way when they are cut off.
    Frames(2);
    engine.Destroy(group);
    engine.Tweens().KillTarget(&image);
    // The frames after the removal would show a tween that still ran on the destroyed group or the
    // killed image.
    Frames(2);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FALSE(fill.IsActive());
    EXPECT_GT(image.FillAmount(), 0.9f) << "killed where it was";
}

TEST_F(UiTweensTest, AComponentOutsideAnySceneGetsAnEmptyTweenAndAnError) {
    // Must exist before the fade is started to catch the error it logs.
    LogCapture log;
    // Built directly instead of through a scene, so the component on it belongs to none.
    GameObject detached("detached");
    auto& group = detached.AddComponent<CanvasGroup>();
    Tween tween = UiTweens::Fade(group, 0, 1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot tween 'detached'"));
}

} // namespace
