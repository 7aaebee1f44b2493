/*
 * Checks how HeightSort turns a unit's height into a drawing order. Units are built in an empty
 * scene, a frame is run, and the order is then read from the sorting group if the unit has one,
 * otherwise from its sprite renderer.
 */
#include "HeightSort.h"

#include "engine/Engine.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

namespace {

class HeightSortTest : public testing::Test {
protected:
    void SetUp() override {
        engine.Scenes().Register("Match", [](engine::Scene&) {});
        scene = engine.Scenes().LoadScene("Match");
    }
    void TearDown() override { engine.Shutdown(); }

    /// A unit at height `y` with a sprite below it and, when `grouped`, a sorting group on it.
    HeightSort& Unit(float y, int orderAdd, float offset, bool grouped = false) {
        engine::GameObject& unit = scene->CreateRoot("Unit");
        unit.GetTransform().SetPosition({0, y});
        if (grouped) unit.AddComponent<engine::SortingGroup>();
        // The sprite sits on a child, so the component has to find its renderer below its own
        // object.
        unit.AddChild("Body").AddComponent<engine::SpriteRenderer>();
        auto& sort = unit.AddComponent<HeightSort>();
        sort.SetOrderAdd(orderAdd);
        sort.SetOffsetPivot(offset);
        return sort;
    }
    static int OrderOf(HeightSort& sort) {
        if (auto* group = sort.GetGameObject().GetComponent<engine::SortingGroup>()) return group->SortingOrder();
        return sort.Rend()->SortingOrder();
    }

    engine::Engine engine;
    engine::Scene* scene = nullptr;
};

TEST_F(HeightSortTest, TheOrderIsTheDistanceFromTwentyTimesTenRoundedHalfToEven) {
    struct Case {
        float y;
        int orderAdd;
        float offset;
        int order;
    } cases[] = {
        {3, 100, 0.5f, 265},
        {19.75f, 100, 0, 102},
        {19.25f, 100, 0, 108},
        {0, 0, 0, 200},
        // Symmetric about y = 20: above it an object is drawn further in front again.
        {20, 0, 0, 0},
        {20.25f, 0, 0, 2},
        {23, 0, 0, 30},
        {17, 0, 0, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        for (bool grouped : {false, true}) {
            HeightSort& sort = Unit(c.y, c.orderAdd, c.offset, grouped);
            engine.Frame(1.0 / 60);
            EXPECT_EQ(OrderOf(sort), c.order);
        }
    }
}

TEST_F(HeightSortTest, ALowerUnitIsDrawnInFrontAndFollowsItsMovesOnlyWhenUpdatedConstantly) {
    HeightSort& low = Unit(2, 0, 0, true);
    HeightSort& high = Unit(5, 0, 0, true);
    HeightSort& still = Unit(2, 0, 0, true);
    still.SetConstantUpdate(false);
    // The first frame sets an order even for the unit that is not updated constantly: 180 at
    // height 2, and 150 at height 5.
    engine.Frame(1.0 / 60);
    EXPECT_GT(OrderOf(low), OrderOf(high));
    for (HeightSort* sort : {&low, &still}) sort->GetGameObject().GetTransform().SetPosition({0, 8});
    // At height 8 the updated unit drops to 120, behind the 150 of the other, while the still one
    // keeps its 180.
    engine.Frame(1.0 / 60);
    EXPECT_LT(OrderOf(low), OrderOf(high));
    EXPECT_EQ(OrderOf(still), 180);
}

} // namespace
