/*
 * Checks hit testing on a world-space canvas, seen through the camera of the scene it belongs to.
 * Target puts a 100 × 100 image on the board's canvas, and the tests either send touches to the
 * EventSystem or ask it through Hits what lies under a pixel. Scaling is the second subject: it
 * changes the area that is hit, and a scale of zero leaves none.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UiFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using namespace engine::testing;

namespace {

/// A board scene loaded beside the fixture's active one: its camera looks at (10, 0) at 100 pixels
/// per world unit, and a world-space canvas there spans a hundredth of a world unit per canvas
/// unit, so one canvas unit is one pixel and canvas (0, 0) is the screen's centre. The active
/// scene has a camera of its own looking elsewhere.
class WorldSpaceRaycastTest : public UiFixture {
protected:
    WorldSpaceRaycastTest() {
        // Stays at its default place, away from the board, so a ray cast through this camera
        // instead of the board's would miss the targets.
        scene->CreateRoot("elsewhere").AddComponent<Camera>();
        engine.Scenes().Register("Board", [this](Scene& board) {
            GameObject& eye = board.CreateRoot("camera");
            eye.GetTransform().SetPosition(BoardCentre);
            // The orthographic size is half the view's height: 12.8 world units over 1280 px make
            // 100 px per unit.
            eye.AddComponent<Camera>().SetOrthographicSize(6.4f);
            world = &board.CreateRoot("world");
            RectTransform::Of(*world);
            world->AddComponent<Canvas>().SetRenderMode(CanvasRenderMode::WorldSpace);
            world->GetTransform().SetPosition(BoardCentre);
            world->GetTransform().SetLocalScale({0.01f, 0.01f});
        });
        // Runs the callback above, which sets the world pointer that the tests build on.
        engine.Scenes().LoadScene("Board");
        engine.AddSystem(events);
    }
    // The event system is a member of this class and goes before the engine does, so it is
    // unregistered first.
    ~WorldSpaceRaycastTest() override { engine.RemoveSystem(events); }

    GameObject& Target(GameObject& parent, const std::string& name, Vector2 position, Vector2 scale = {1, 1}) {
        GameObject& object = Element(parent, name, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, position});
        object.AddComponent<UIImage>();
        object.GetTransform().SetLocalScale(scale);
        return object;
    }
    // Looks through all hits under the pixel, not just the front one, so an element covered by
    // another still counts.
    bool Hits(Vector2 pixel, const std::string& name) const {
        for (const RaycastResult& hit : events.RaycastAll(pixel))
            if (hit.Object->Name() == name) return true;
        return false;
    }

    static constexpr Vector2 BoardCentre{10, 0};
    static constexpr Vector2 Centre{360, 640};
    EventSystem events{engine};
    GameObject* world = nullptr;
};

TEST_F(WorldSpaceRaycastTest, AButtonOnAWorldCanvasIsTappedThroughItsOwnScenesCamera) {
    GameObject& target = Target(*world, "button", {100, 0});
    int clicks = 0;
    target.AddComponent<Button>().AddListener([&] { ++clicks; });
    const Vector2 onIt = Centre + Vector2{100, 0};
    // Both phases arrive in one call and still have to make one click.
    events.ProcessTouches({{0, TouchPhase::Began, onIt}, {0, TouchPhase::Ended, onIt}});
    EXPECT_EQ(clicks, 1);
    // The button is centred at x 460 and reaches from 410 to 510, so the screen's centre at 360
    // lies outside it.
    EXPECT_FALSE(Hits(Centre, "button"));
}

TEST_F(WorldSpaceRaycastTest, AnElementsScaleSizesWhereItIsHit) {
    struct Case {
        Vector2 Scale;
        float Offset; // pixels right of the element's centre
        bool Hit;
    };
    // The half width is 50 px times the x scale: 50, 100 or 25, and the offsets fall 5 px to
    // either side of it. Where either axis is zero, even the exact centre must miss.
    const std::vector<Case> cases = {
        {{1, 1}, 45, true},     {{1, 1}, 55, false}, {{2, 2}, 95, true}, {{2, 2}, 105, false}, {{0.5f, 1}, 20, true},
        {{0.5f, 1}, 30, false}, {{0, 0}, 0, false},  {{0, 1}, 0, false}, {{1, 0}, 0, false},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const std::string name = "scaled " + std::to_string(i);
        GameObject& target = Target(*world, name, {0, 0}, c.Scale);
        EXPECT_EQ(Hits(Centre + Vector2{c.Offset, 0}, name), c.Hit)
            << "scale (" << c.Scale.x << ", " << c.Scale.y << "), " << c.Offset << " px off centre";
        // Takes the finished target out, so it does not lie over the next one at the same place.
        target.SetActive(false);
    }
}

TEST_F(WorldSpaceRaycastTest, NothingUnderAnElementOfZeroScaleIsHit) {
    GameObject& shrunk = Element(*world, "shrunk", {});
    shrunk.GetTransform().SetLocalScale({0, 0});
    Target(shrunk, "child", {0, 0});
    EXPECT_FALSE(Hits(Centre, "child"));

    // The same child is hit once its parent has a size again, which shows that the zero scale
    // alone caused the miss.
    shrunk.GetTransform().SetLocalScale({1, 1});
    EXPECT_TRUE(Hits(Centre, "child"));
    world->GetTransform().SetLocalScale({0, 0});
    EXPECT_FALSE(Hits(Centre, "child")) << "a shrunk canvas has nothing to hit";
}

} // namespace
