/*
 * Checks in which order renderers draw, and which are left out, by having each one note its label
 * in a list. Recorder places a DrawRecorder, Group puts a sorting group on an object, and
 * DrawFrame runs the frame that fills the list. The list grows with every frame, so a test that
 * draws twice must empty it in between. The tests of the background read pixels of the frame
 * instead of, or besides, the list.
 */
#include "engine/render/DrawRecorder.h"
#include "engine/render/PixelAssertions.h"
#include "engine/render/RenderTestBed.h"

#include "engine/log/LogCapture.h"
#include "engine/render/SortingGroup.h"

#include <gmock/gmock.h>

using namespace engine;
using namespace engine::testing;
using ::testing::ElementsAre;

namespace {

class RenderSystemTest : public RenderTestBed {
protected:
    /// A root object with a recorder on it.
    DrawRecorder& Recorder(Scene& scene, const std::string& label, int layer = 0, int order = 0, bool overlay = false) {
        return scene.CreateRoot(label).AddComponent<DrawRecorder>(drawn, label, layer, order, overlay);
    }
    // Puts the recorder on a new child, not on the parent itself, and can't make an overlay; tests
    // that need either add the component by hand.
    DrawRecorder& Recorder(GameObject& parent, const std::string& label, int layer = 0, int order = 0) {
        return parent.AddChild(label).AddComponent<DrawRecorder>(drawn, label, layer, order);
    }
    // Returns the group so that a test can go on to change it, for example to disable it.
    static SortingGroup& Group(GameObject& object, int layer, int order) {
        auto& group = object.AddComponent<SortingGroup>();
        group.SetSortingLayer(layer);
        group.SetSortingOrder(order);
        return group;
    }

    std::vector<std::string> drawn; // outlives the engine
};

TEST_F(RenderSystemTest, SortsByLayerThenOrderThenHierarchy) {
    LoadSceneWithCamera([&](Scene& scene) {
        // The layer outranks the order: -50 in layer 1 still draws after 5 in layer 0, and 100 in
        // layer -1 draws before everything else.
        Recorder(scene, "layer1", 1, -50);
        Recorder(scene, "order5", 0, 5);
        auto& parent = scene.CreateRoot("parent");
        Recorder(parent, "first", 0, 0);
        Recorder(parent, "second", 0, 0);
        // Has the same key as the two children, and follows them because its root was made after
        // their parent.
        Recorder(scene, "third", 0, 0);
        Recorder(scene, "below", -1, 100);
    });
    DrawFrame();
    EXPECT_THAT(drawn, ElementsAre("below", "first", "second", "third", "order5", "layer1"));
}

TEST_F(RenderSystemTest, ASortingGroupDrawsItsRenderersAsOneUnitAtItsKey) {
    LoadSceneWithCamera([&](Scene& scene) {
        Recorder(scene, "beforeAtFive", 0, 5);
        auto& tower = scene.CreateRoot("tower");
        // Ties with beforeAtFive and afterAtFive, so the hierarchy places the tower as a whole
        // between them. The orders -100 and 100 inside it count only among the tower's own
        // content.
        Group(tower, 0, 5);
        Recorder(tower, "high", 0, 100);
        Recorder(tower, "low", 0, -100);
        auto& nested = tower.AddChild("nested");
        // Stands at 0 within the tower, after low at -100 and before middle at 50; the 1 and 2 of
        // its recorders only sort them against each other.
        Group(nested, 0, 0);
        Recorder(nested, "nestedB", 0, 2);
        Recorder(nested, "nestedA", 0, 1);
        Recorder(tower, "middle", 0, 50);
        Recorder(scene, "afterAtFive", 0, 5);
        Recorder(scene, "six", 0, 6);
        Recorder(scene, "four", 0, 4);
    });
    DrawFrame();
    EXPECT_THAT(drawn, ElementsAre("four", "beforeAtFive", "low", "nestedA", "nestedB", "middle", "high", "afterAtFive",
                                   "six"));
}

TEST_F(RenderSystemTest, AGroupOnTheRenderersOwnObjectGroupsItAndADisabledGroupDoesNot) {
    LoadSceneWithCamera([&](Scene& scene) {
        auto& grouped = scene.CreateRoot("grouped");
        // Added by hand so that recorder and group share one object. The group's -1 replaces the
        // recorder's 100, which puts it before plain at 0.
        grouped.AddComponent<DrawRecorder>(drawn, "ownGroup", 0, 100);
        Group(grouped, 0, -1);
        auto& ungrouped = scene.CreateRoot("ungrouped");
        // If it counted, -2 would draw this recorder first; disabled, it leaves the recorder's own
        // 10 to put it last.
        Group(ungrouped, 0, -2).SetEnabled(false);
        Recorder(ungrouped, "disabledGroup", 0, 10);
        Recorder(scene, "plain", 0, 0);
    });
    DrawFrame();
    EXPECT_THAT(drawn, ElementsAre("ownGroup", "plain", "disabledGroup"));
}

TEST_F(RenderSystemTest, KeptObjectsComeFirstThenScenesInLoadOrder) {
    LoadSceneWithCamera([&](Scene& scene) { Recorder(scene, "world"); });
    LoadScene("Later", [&](Scene& scene) { Recorder(scene, "later"); });
    // Made last and in the active scene, so only being kept can bring it to the front.
    auto& kept = Recorder(*engine.Scenes().ActiveScene(), "kept");
    engine.DontDestroyOnLoad(kept.GetGameObject());
    DrawFrame();
    EXPECT_THAT(drawn, ElementsAre("kept", "world", "later"));
}

TEST_F(RenderSystemTest, OverlaysDrawAfterTheWorldSortedByTheirOwnKeysOutsideGroups) {
    LoadSceneWithCamera([&](Scene& scene) {
        Recorder(scene, "hud", 0, 10, true);
        Recorder(scene, "worldTop", 100, 100);
        auto& grouped = scene.CreateRoot("grouped");
        Group(grouped, 200, 0);
        // Sorts by its own layer -1 and not by the group's 200, so it leads the overlays. It still
        // comes after worldTop in layer 100, since the whole world is drawn first.
        grouped.AddChild("popup").AddComponent<DrawRecorder>(drawn, "popup", -1, 0, true);
        Recorder(scene, "worldBottom", -100, 0);
        Recorder(scene, "dialog", 0, 20, true);
    });
    DrawFrame();
    EXPECT_THAT(drawn, ElementsAre("worldBottom", "worldTop", "popup", "hud", "dialog"));
}

TEST_F(RenderSystemTest, DrawsOnlyActiveEnabledRenderersOfRunningScenes) {
    DrawRecorder* doomed = nullptr;
    DrawRecorder* disabled = nullptr;
    GameObject* hiddenParent = nullptr;
    LoadSceneWithCamera([&](Scene& scene) {
        Recorder(scene, "shown");
        hiddenParent = &scene.CreateRoot("hiddenParent");
        Recorder(*hiddenParent, "underHidden");
        disabled = &Recorder(scene, "disabled");
        doomed = &Recorder(scene, "doomed");
    });
    Scene& leaving = LoadScene("Leaving", [&](Scene& scene) { Recorder(scene, "suspended", 0, 0, true); });
    // Each way of not being drawn is applied after loading: an inactive parent, a disabled
    // renderer, a destroyed object and a suspended scene.
    hiddenParent->SetActive(false);
    disabled->SetEnabled(false);
    engine.Destroy(doomed->GetGameObject());
    leaving.SetSuspended(true);
    DrawFrame();
    EXPECT_THAT(drawn, ElementsAre("shown"));

    // Without this the first frame's label would still be in the list. What was switched off comes
    // back in its old place, the destroyed recorder does not, and the suspended one is last
    // because it is an overlay.
    drawn.clear();
    hiddenParent->SetActive(true);
    disabled->SetEnabled(true);
    leaving.SetSuspended(false);
    DrawFrame();
    EXPECT_THAT(drawn, ElementsAre("shown", "underHidden", "disabled", "suspended"));
}

TEST_F(RenderSystemTest, WithoutACameraOnlyOverlaysDrawOnTheNightBackground) {
    LoadScene("NoCamera", [&](Scene& scene) {
        Recorder(scene, "world");
        Recorder(scene, "overlay", 0, 0, true);
    });
    Image frame = DrawFrame();
    EXPECT_THAT(drawn, ElementsAre("overlay"));
    EXPECT_TRUE(PixelNear(frame, 10, 10, Night, 1));
    EXPECT_TRUE(PixelNear(frame, 700, 1270, Night, 1));
}

TEST_F(RenderSystemTest, ClearsWithTheMainCamerasBackground) {
    // Differs from Night, so a frame cleared with the default colour would fail.
    constexpr Color Rug = Color::FromHex(0x6a3d2a);
    LoadSceneWithCamera([](Scene&) {}, Rug);
    Image frame = DrawFrame();
    EXPECT_TRUE(PixelNear(frame, 10, 10, Rug, 1));
    EXPECT_TRUE(PixelNear(frame, 360, 640, Rug, 1));
}

TEST_F(RenderSystemTest, ARendererThatThrowsIsLoggedAndTheOthersStillDraw) {
    LoadSceneWithCamera([&](Scene& scene) {
        Recorder(scene, "before", 0, 0);
        Recorder(scene, "broken", 0, 1).Throws = true;
        Recorder(scene, "after", 0, 2);
    });
    LogCapture log;
    DrawFrame();
    // The broken one is listed too because it notes its label before it throws.
    EXPECT_THAT(drawn, ElementsAre("before", "broken", "after"));
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "broken brush"));
}

} // namespace
