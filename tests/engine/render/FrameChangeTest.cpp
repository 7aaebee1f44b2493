/*
 * Checks that a frame is painted when its content changed and somebody reads it, and otherwise
 * not. Two signals are compared around each step: whether the rendering system saw a change in the
 * last frame, and the renderer's count of frames actually drawn. Reading the pixels is what makes
 * a waiting frame get drawn, so tests take the count after one look and compare it after the next.
 * The fixture's members are public because the change functions are lambdas outside the class.
 */
#include "engine/render/RenderTestBed.h"

#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

#include <functional>
#include <string>

using namespace engine;
using namespace engine::testing;

namespace {

/// A small world (two overlapping sprites, an idle emitter) under an overlay canvas with one label,
/// so every kind of change has something to act on.
class FrameChangeTest : public RenderTestBed {
public:
    void SetUp() override {
        WriteSprite("red", "<rect width='64' height='64' fill='#ff0000'/>");
        WriteSprite("blue", "<rect width='64' height='64' fill='#0000ff'/>");
        WriteSprite("green", "<rect width='64' height='64' fill='#00ff00'/>");
        LoadSceneWithCamera([this](Scene& scene) {
            // The squares overlap and the red one is in front, so swapping their order later
            // alters the pixels.
            front = &AddSprite(scene, "front", "red", {0, 0});
            back = &AddSprite(scene, "back", "blue", {0.25f, 0});
            front->SetSortingOrder(1);
            auto& emitterObject = scene.CreateRoot("sparks");
            emitterObject.GetTransform().SetPosition({-1.5f, 1.5f});
            emitter = &emitterObject.AddComponent<ParticleEmitter>();
            // A silent emitter keeps the scene still; sparks would make every frame differ and the
            // tests for unchanged frames could not hold.
            emitter->SetEmitting(false);
            auto& canvasObject = scene.CreateRoot("canvas");
            canvasObject.AddComponent<Canvas>();
            auto& labelObject = canvasObject.AddChild("label");
            RectTransform::Of(labelObject).SetSizeDelta({400, 80});
            RectTransform::Of(labelObject).SetAnchoredPosition({0, -400});
            label = &labelObject.AddComponent<Text>();
            label->SetText("Wave 1");
        });
    }
    SpriteRenderer& AddSprite(Scene& scene, const std::string& name, const std::string& sprite, Vector2 at) {
        auto& object = scene.CreateRoot(name);
        object.GetTransform().SetPosition(at);
        auto& renderer = object.AddComponent<SpriteRenderer>();
        renderer.SetSprite(sprite);
        renderer.SetSize({1, 1});
        return renderer;
    }
    void AddPanel(GameObject& object) {
        RectTransform::Of(object).SetSizeDelta({200, 200});
        object.AddComponent<UIImage>().SetColor(Color::FromHex(0x00ff00));
    }
    /// One frame, then its pixels as a screenshot would take them.
    Image LookedAtFrame() { return DrawFrame(); }

    // These point at components of the loaded scene and are set when its builder runs.
    SpriteRenderer* front = nullptr;
    SpriteRenderer* back = nullptr;
    ParticleEmitter* emitter = nullptr;
    Text* label = nullptr;
};

struct ChangeCase {
    const char* Kind;
    std::function<void(FrameChangeTest&)> Change;
};

} // namespace

class FrameChangeCases : public FrameChangeTest {
public:
    // Looks at one frame, applies the change and looks at the next. Three things must agree: the
    // change was noticed, exactly one more frame was drawn, and the pixels differ. A change that
    // leaves the picture the same therefore fails here, even if it was noticed.
    void Check(const ChangeCase& change) {
        SCOPED_TRACE(change.Kind);
        Image before = LookedAtFrame();
        // Counted after the first look, since that look may itself draw a frame.
        std::uint64_t drawn = platform.Renderer().DrawnFrames();
        change.Change(*this);
        Image after = LookedAtFrame();
        EXPECT_TRUE(rendering.LastFrameChanged());
        EXPECT_EQ(platform.Renderer().DrawnFrames(), drawn + 1) << "the changed frame is drawn";
        EXPECT_NE(after.Pixels(), before.Pixels()) << "and shows the change";
    }
};

TEST_F(FrameChangeCases, EachKindOfChangeIsDrawnOnTheNextFrame) {
    // The cases run in this order on one scene, so changes pile up. After "move" the front square
    // covers 0..1 on both axes and the back one -0.25..0.75 by -0.5..0.5; they still overlap,
    // which "order" relies on.
    const ChangeCase cases[] = {
        {"move",
         [](FrameChangeTest& t) {
             t.front->GetGameObject().GetTransform().SetPosition({0.5f, 0.5f});
         }},
        {"fade", [](FrameChangeTest& t) { t.front->SetTint(Color::White().WithAlpha(0.5f)); }},
        {"animation frame", [](FrameChangeTest& t) { t.front->SetSprite("green"); }},
        {"text", [](FrameChangeTest& t) { t.label->SetText("Wave 2"); }},
        {"order", [](FrameChangeTest& t) { t.back->SetSortingOrder(2); }},
        {"graphic added", [](FrameChangeTest& t) { t.AddPanel(t.label->GetGameObject().Parent()->AddChild("panel")); }},
        {"parent changed",
         [](FrameChangeTest& t) {
             GameObject& holder = t.label->GetGameObject().Parent()->AddChild("holder");
             // The offset matters: the label has to appear somewhere else under its new parent, or
             // the pixels would stay equal and the check would fail.
             RectTransform::Of(holder).SetAnchoredPosition({0, 300});
             t.label->GetGameObject().SetParent(&holder);
         }},
        {"particle",
         [](FrameChangeTest& t) {
             // Both calls come before the single frame that is looked at, so that frame must
             // already show particles.
             t.emitter->SetRate(600);
             t.emitter->SetEmitting(true);
         }},
    };
    for (const ChangeCase& change : cases) Check(change);
}

TEST_F(FrameChangeTest, AnUnchangedFrameIsNotDrawnAgain) {
    Image first = LookedAtFrame();
    // The first look has drawn the scene, so any increase from here on would be a repeated drawing
    // of the same content.
    std::uint64_t drawn = platform.Renderer().DrawnFrames();
    Image second = LookedAtFrame();
    EXPECT_FALSE(rendering.LastFrameChanged());
    EXPECT_EQ(platform.Renderer().DrawnFrames(), drawn);
    EXPECT_EQ(second.Pixels(), first.Pixels());
}

TEST_F(FrameChangeTest, FramesNobodyLooksAtAreNotDrawnAndTheLastOneShowsWhenLookedAt) {
    LookedAtFrame();
    std::uint64_t drawn = platform.Renderer().DrawnFrames();
    front->GetGameObject().GetTransform().SetPosition({1, 0});
    // Running a frame without reading its pixels leaves the draw count alone, although the sprite
    // has moved each time.
    engine.Frame(1.0 / 60);
    front->GetGameObject().GetTransform().SetPosition({2, 0});
    engine.Frame(1.0 / 60);
    EXPECT_EQ(platform.Renderer().DrawnFrames(), drawn) << "headless: no one looked yet";
    Image shown = platform.Renderer().ReadPixels();
    EXPECT_EQ(platform.Renderer().DrawnFrames(), drawn + 1) << "only the frame looked at is drawn";
    // The red square now spans world x 1.5..2.5: screen 552..680.
    Pixel at = shown.At(616, 640);
    EXPECT_GT(at.r, 200);
    EXPECT_LT(at.b, 60);
}

TEST_F(FrameChangeTest, DrawingOutsideAFrameComesOnTopOfTheLastFrameAndIsNotMistakenForIt) {
    LookedAtFrame();
    Renderer2D& painter = platform.Renderer();
    // Paints straight onto the finished frame. The scene itself does not change, yet the next
    // frame has to be drawn in full to cover the white square; comparing scene content alone would
    // leave it there.
    painter.FillRect({0, 0, 10, 10}, Color::White());
    EXPECT_EQ(painter.ReadPixels().At(5, 5), (Pixel{255, 255, 255, 255}));
    Image redrawn = LookedAtFrame();
    EXPECT_TRUE(rendering.LastFrameChanged()) << "the pixels no longer held the frame's list";
    EXPECT_NE(redrawn.At(5, 5), (Pixel{255, 255, 255, 255}));
}
