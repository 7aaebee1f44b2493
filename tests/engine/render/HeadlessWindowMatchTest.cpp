/*
 * Draws one scene twice, once headless and once in a real window, and compares the results pixel
 * by pixel. DrawThroughApplication builds the same scene for either platform and hands back what
 * the renderer holds; its hooks let the window run set the size first and read the window itself
 * at the end. That gives three images, which must agree with each other and show the pieces at
 * their known places. Without a display the test is skipped.
 */
#include "engine/platform/ThirdPartyLeaks.h"
#include "engine/platform/XvfbDisplay.h"
#include "engine/render/PixelAssertions.h"

#include "engine/Application.h"
#include "engine/Engine.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/platform/SdlPlatform.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>

using namespace engine;
using namespace engine::testing;

namespace {

constexpr Color Panel = Color::FromHex(0x232a52);
constexpr Color PanelOutline = Color::FromHex(0x3b4480);
constexpr Color Danger = Color::FromHex(0xff5d73);
constexpr Color Gold = Color::FromHex(0xffd54a);
constexpr Color Violet = Color::FromHex(0xa98bff);
constexpr Rect TitleBox{0, 60, 720, 100};

/// A rounded panel with a gold coin, in world space.
class PanelRenderer : public Renderer {
public:
    void Draw(RenderContext& context) override {
        // The panel covers x 300..680 and y 900..1200 in frame pixels, and the coin sits in its
        // middle: 300 + 190 = 490 and 900 + 150 = 1050. The samples at the end of the test depend
        // on these numbers.
        context.Painter.FillRoundedRect({300, 900, 380, 300}, 20, Panel);
        context.Painter.OutlineRoundedRect({300, 900, 380, 300}, 20, 4, PanelOutline);
        context.Painter.FillCircle({490, 1050}, 90, Gold);
    }
};

/// A red bar and a title over everything.
class TitleRenderer : public Renderer {
public:
    void Draw(RenderContext& context) override {
        context.Painter.FillRect({40, 900, 200, 120}, Danger);
        context.Painter.DrawText("Nightgate", TitleBox,
                                 {.Face = FontFace::Bold,
                                  .Size = 64,
                                  .Horizontal = HorizontalAlignment::Center,
                                  .Vertical = VerticalAlignment::Middle});
    }
    bool IsScreenOverlay() const override { return true; }
};

/// Runs the small scene for three frames on `platform` and reads the last frame back; `beforeRun`
/// sees the platform first.
Image DrawThroughApplication(std::unique_ptr<IPlatform> platform,
                             const std::function<void(Application&)>& beforeRun = {},
                             const std::function<void(Application&)>& afterRun = {}) {
    Engine engine;
    // Taken before the platform is moved into the application, after which the pointer is null.
    // The reference is used while `application` still exists.
    Renderer2D& painter = platform->Renderer();
    Application application(engine, std::move(platform), std::filesystem::path(NIGHTGATE_SOURCE_ASSETS) / "sprites");
    engine.Scenes().Register("Small", [](Scene& scene) {
        scene.CreateRoot("camera").AddComponent<Camera>();
        auto& button = scene.CreateRoot("button");
        button.GetTransform().SetPosition({0, 1});
        auto& sprite = button.AddComponent<SpriteRenderer>();
        sprite.SetSprite("ui_button_primary");
        sprite.SetSize({4, 1.75f});
        scene.CreateRoot("panel").AddComponent<PanelRenderer>();
        scene.CreateRoot("title").AddComponent<TitleRenderer>();
        // Widgets: a violet badge near the bottom of an overlay canvas, with a label on it.
        auto& canvas = scene.CreateRoot("canvas");
        canvas.AddComponent<Canvas>();
        auto& badge = canvas.AddChild("badge");
        auto& rect = RectTransform::Of(badge);
        // Anchored to the middle of the bottom edge and raised by 80, the badge has its centre at
        // (360, 1200) and covers x 240..480, y 1160..1240.
        rect.SetAnchors({0.5f, 0}, {0.5f, 0});
        rect.SetSizeDelta({240, 80});
        rect.SetAnchoredPosition({0, 80});
        badge.AddComponent<UIImage>().SetColor(Violet);
        auto& label = badge.AddChild("label");
        // Anchors at opposite corners with no size added stretch the label over the whole badge,
        // so its text is centred there.
        RectTransform::Of(label).SetAnchors({0, 0}, {1, 1});
        RectTransform::Of(label).SetSizeDelta({0, 0});
        auto& text = label.AddComponent<Text>();
        text.SetText("Essence");
        text.SetFontSize(36);
        text.SetBold(true);
        text.SetHorizontalAlignment(HorizontalAlignment::Center);
        text.SetVerticalAlignment(VerticalAlignment::Middle);
    });
    engine.Boot("Small");
    if (beforeRun) beforeRun(application);
    application.Run(3);
    // Runs while the platform is alive; once this function returns, the window can no longer be
    // read.
    if (afterRun) afterRun(application);
    return painter.ReadPixels();
}

// Compares colour channels one by one and leaves alpha out.
bool Near(Pixel a, Pixel b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

TEST(HeadlessWindowMatch, TheWindowAndTheHeadlessScreenshotShowTheSameLayout) {
    // Outlives the window, which is destroyed inside DrawThroughApplication.
    XvfbDisplay display;
    if (!display.Available()) GTEST_SKIP() << display.Problem();
    Image headless = DrawThroughApplication(std::make_unique<HeadlessPlatform>());
    std::unique_ptr<IPlatform> window;
    try {
        window = std::make_unique<SdlPlatform>(SdlPlatformOptions{.SafeInsets = {}, .VSync = false});
    } catch (const std::runtime_error& error) {
        FAIL() << error.what();
    }
    KeepLoadedLibraries(); // the display libraries' leftovers stay nameable for the leak check
    Image inWindow;
    // At the frame's own size the window shows the frame pixel for pixel, so the two can be compared
    // as they are.
    auto frameSized = [](Application& application) {
        auto& platform = static_cast<SdlPlatform&>(application.Platform());
        platform.SetWindowSize({720, 1280});
        // The new size shows up only once its event has been handled, so events are polled up to
        // 60 times. This happens before the three frames run, so they are drawn at the final size;
        // if the size does not arrive, the size checks below fail.
        for (int i = 0; i < 60 && platform.WindowSize() != PixelSize{720, 1280}; ++i) platform.PollEvents();
    };
    // Stores what the window shows, while the returned image is what the renderer holds. Both are
    // compared with the headless frame, so a fault in presenting the frame can be told from one in
    // drawing it.
    auto readWindow = [&](Application& application) {
        inWindow = static_cast<SdlPlatform&>(application.Platform()).ReadWindow();
    };
    Image shown = DrawThroughApplication(std::move(window), frameSized, readWindow);
    ASSERT_EQ(shown.Width(), headless.Width());
    ASSERT_EQ(shown.Height(), headless.Height());
    ASSERT_EQ(inWindow.Width(), headless.Width());
    ASSERT_EQ(inWindow.Height(), headless.Height());

    // Window and headless runs draw with the same software renderer: what the window shows is the
    // headless frame, within a step of rounding in any channel.
    int different = 0;
    for (int y = 0; y < headless.Height(); ++y) {
        for (int x = 0; x < headless.Width(); ++x) {
            // A pixel counts once, even when both images differ from the headless one there.
            if (!Near(headless.At(x, y), inWindow.At(x, y), 1) || !Near(headless.At(x, y), shown.At(x, y), 1))
                ++different;
        }
    }
    EXPECT_EQ(different, 0) << different << " pixels differ";

    // The pieces are where the scene put them in both.
    const Image* frames[] = {&headless, &shown, &inWindow};
    for (const Image* frame : frames) {
        // Nothing is drawn in this corner, so the background shows.
        EXPECT_TRUE(PixelNear(*frame, 5, 5, Color::FromHex(0x141833)));
        EXPECT_TRUE(PixelNear(*frame, 360, 560, Color::FromHex(0x5ef2a0))) << "the button's body";
        EXPECT_TRUE(PixelNear(*frame, 140, 960, Danger));
        // Inside the panel but clear of the coin: (340, 1150) is about 180 pixels from its centre,
        // and the radius is 90.
        EXPECT_TRUE(PixelNear(*frame, 340, 1150, Panel));
        EXPECT_TRUE(PixelNear(*frame, 490, 1050, Gold));
        // One pixel in from the panel's left edge, within the outline of width 4.
        EXPECT_TRUE(PixelNear(*frame, 301, 1050, PanelOutline));
        // Ten pixels in from the badge's left edge and left of the panel, which starts at 300, so
        // violet can come only from the badge.
        EXPECT_TRUE(PixelNear(*frame, 250, 1200, Violet)) << "the badge widget, left of its label";
        // The search covers exactly the badge. Violet has a red value of 169 and fails the test
        // for near-white, so a hit means the text was drawn.
        auto label =
            LitBounds(*frame, {240, 1160, 240, 80}, [](Pixel p) { return p.r > 230 && p.g > 230 && p.b > 230; });
        EXPECT_TRUE(label.has_value()) << "the badge's label";
    }
    // The region ends at row 300, above the panel, the bar and the badge, so their bright pixels
    // cannot widen the title's bounds.
    auto headlessTitle = LitBounds(headless, {0, 0, 720, 300}, IsBright);
    auto shownTitle = LitBounds(shown, {0, 0, 720, 300}, IsBright);
    ASSERT_TRUE(headlessTitle.has_value());
    ASSERT_TRUE(shownTitle.has_value());
    EXPECT_NEAR(headlessTitle->x, shownTitle->x, 2);
    EXPECT_NEAR(headlessTitle->y, shownTitle->y, 2);
    EXPECT_NEAR(headlessTitle->width, shownTitle->width, 3);
    EXPECT_NEAR(headlessTitle->height, shownTitle->height, 3);
    // Two equally tiny or broken titles would pass the comparisons above; the minimum width rules
    // that out.
    EXPECT_GT(headlessTitle->width, 200);
}

} // namespace
