/*
 * Checks that a panel with a `SafeArea` has its anchors set to the part of the screen inside the
 * insets, for the sides that are switched on. The fixture sets the screen first and then loads a
 * scene whose builder adds the panel, so the first fit already sees the notch.
 */
#include "SafeArea.h"

#include "engine/Engine.h"
#include "engine/math/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

namespace {

struct Flags {
    bool Top = true, Bottom = true, Left = true, Right = true;
};

// A 1000 x 2000 screen with a notch of 100 on top, 50 at the bottom and 20 on the left.
struct PanelFixture {
    engine::Engine engine;
    engine::RectTransform* panel = nullptr;

    explicit PanelFixture(Flags flags) {
        engine.SetScreen({{1000, 2000}, {.left = 20, .top = 100, .right = 0, .bottom = 50}});
        // The builder borrows `flags` by reference, so the scene has to be loaded before this
        // constructor returns.
        engine.Scenes().Register("S", [&](engine::Scene& scene) {
            engine::GameObject& object = scene.CreateRoot("Panel");
            panel = &engine::RectTransform::Of(object);
            SafeArea& fit = object.AddComponent<SafeArea>();
            fit.UseTop = flags.Top;
            fit.UseBottom = flags.Bottom;
            fit.UseLeft = flags.Left;
            fit.UseRight = flags.Right;
        });
        engine.Scenes().LoadScene("S");
    }
    ~PanelFixture() { engine.Shutdown(); }
};

void ExpectAnchors(const engine::RectTransform& panel, engine::Vector2 min, engine::Vector2 max) {
    EXPECT_FLOAT_EQ(panel.AnchorMin().x, min.x);
    EXPECT_FLOAT_EQ(panel.AnchorMin().y, min.y);
    EXPECT_FLOAT_EQ(panel.AnchorMax().x, max.x);
    EXPECT_FLOAT_EQ(panel.AnchorMax().y, max.y);
}

TEST(SafeAreaTest, AnchorsTheChosenSidesToTheSafeArea) {
    struct Case {
        const char* Name;
        Flags Sides;
        engine::Vector2 Min, Max;
    };
    // Anchors are fractions of the screen with y upwards: left 20 / 1000 = 0.02, bottom 50 / 2000
    // = 0.025, top 1 - 100 / 2000 = 0.95. A side switched off stays at 0 or 1.
    const Case cases[] = {
        {"all", {}, {0.02f, 0.025f}, {1, 0.95f}},
        {"none", {false, false, false, false}, {0, 0}, {1, 1}},
        {"top only", {true, false, false, false}, {0, 0}, {1, 0.95f}},
        {"bottom and left", {false, true, true, false}, {0.02f, 0.025f}, {1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        PanelFixture f(c.Sides);
        ExpectAnchors(*f.panel, c.Min, c.Max);
    }
}

TEST(SafeAreaTest, FollowsAChangedSafeAreaWithinHalfASecondButNotWhilePaused) {
    PanelFixture f({});
    f.engine.SetScreen({{1000, 2000}, {}});
    f.engine.SetTimeScale(0);
    // Sixty frames are a full second of real time, but none of game time, so the old anchors must
    // remain.
    for (int i = 0; i < 60; ++i) f.engine.Frame(1.0 / 60);
    ExpectAnchors(*f.panel, {0.02f, 0.025f}, {1, 0.95f});

    f.engine.SetTimeScale(1);
    // Forty frames are about 0.67 seconds, enough to pass the half second.
    for (int i = 0; i < 40; ++i) f.engine.Frame(1.0 / 60);
    ExpectAnchors(*f.panel, {0, 0}, {1, 1});
}

} // namespace
