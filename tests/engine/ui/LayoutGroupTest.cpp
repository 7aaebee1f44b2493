/*
 * Checks where layout groups put their children. Each test builds a panel with a group, adds
 * children that all start at the panel's centre, runs the layout and compares the children's
 * upper-left corners in canvas units. Three tests force a rebuild of the panel directly; the last
 * goes through the canvas's own layout update, which has to notice changes by itself. Nothing is
 * drawn, so results are read from the rect transforms after the layout has run.
 */
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiFixture.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <vector>

using namespace engine;
using namespace engine::testing;

namespace {

class LayoutGroupTest : public UiFixture {
protected:
    // A 400 × 300 panel whose lower-left corner is the canvas centre: canvas points inside it read
    // as offsets from that corner.
    GameObject& Panel() {
        return Element(*canvasObject, "panel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 300}, {0, 0}});
    }
    static GameObject& Child(GameObject& parent, const std::string& name, Vector2 size, Vector2 pivot = {0.5f, 0.5f}) {
        return Element(parent, name, {{0.5f, 0.5f}, {0.5f, 0.5f}, pivot, size, {0, 0}});
    }
    // Upper-left corner of a child in the panel's frame (x right, y up from the panel's bottom).
    static Vector2 TopLeft(GameObject& child) { return RectOf(child).CanvasCorners()[1]; }
};

TEST_F(LayoutGroupTest, VerticalGroupStacksChildrenFromThePaddedTop) {
    GameObject& panel = Panel();
    auto& group = panel.AddComponent<VerticalLayoutGroup>();
    // The first value is the left padding and the third the top one. The first child starts at 300
    // - 20 = 280, the second at 280 - 40 - 5 = 235 and the third at 235 - 60 - 5 = 170.
    group.SetPadding({10, 10, 20, 0});
    group.SetSpacing(5);
    GameObject& a = Child(panel, "a", {100, 40});
    GameObject& b = Child(panel, "b", {200, 60}, {0, 1}); // a pivot of its own changes nothing
    GameObject& c = Child(panel, "c", {50, 30});

    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(panel));
    EXPECT_EQ(TopLeft(a), Vector2(10, 280));
    EXPECT_EQ(TopLeft(b), Vector2(10, 235));
    EXPECT_EQ(TopLeft(c), Vector2(10, 170));
    EXPECT_EQ(RectOf(b).Size(), Vector2(200, 60)) << "sizes are kept";
}

TEST_F(LayoutGroupTest, AlignmentPlacesTheBlockAndEachChildAcross) {
    struct Case {
        const char* name;
        LayoutAlignment alignment;
        Vector2 first, second;
    };
    // Row of 100 × 40 and 60 × 80, 10 apart: 170 wide in a 400 × 300 panel.
    const Case cases[] = {
        {"upper left", LayoutAlignment::UpperLeft, {0, 300}, {110, 300}},
        {"middle centre", LayoutAlignment::MiddleCenter, {115, 170}, {225, 190}},
        {"lower right", LayoutAlignment::LowerRight, {230, 40}, {340, 80}},
    };
    for (const Case& c : cases) {
        GameObject& panel = Panel();
        auto& group = panel.AddComponent<HorizontalLayoutGroup>();
        group.SetSpacing(10);
        group.SetChildAlignment(c.alignment);
        GameObject& first = Child(panel, "first", {100, 40});
        GameObject& second = Child(panel, "second", {60, 80});
        LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(panel));
        EXPECT_EQ(TopLeft(first), c.first) << c.name;
        EXPECT_EQ(TopLeft(second), c.second) << c.name;
        panel.SetActive(false);
    }
}

TEST_F(LayoutGroupTest, GridFillsRowsWithAsManyCellsAsFit) {
    GameObject& panel = Panel();
    auto& grid = panel.AddComponent<GridLayoutGroup>();
    grid.SetCellSize({120, 50});
    grid.SetSpacing({20, 10});
    grid.SetPadding({10, 0, 0, 0});
    std::vector<GameObject*> cells;
    // The 7 × 7 size is unlike the cell size on purpose for the check below: the grid must replace
    // it with 120 × 50.
    for (int i = 0; i < 4; ++i) cells.push_back(&Child(panel, "cell", {7, 7}));
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(panel));

    // 390 units of width hold (390 + 20) / 140 = 2 whole cells... and a bit: three columns need 400.
    EXPECT_EQ(TopLeft(*cells[0]), Vector2(10, 300));
    // The second column starts at 10 + 120 + 20 = 150, and the second row at 300 - 50 - 10 = 240.
    EXPECT_EQ(TopLeft(*cells[1]), Vector2(150, 300));
    EXPECT_EQ(TopLeft(*cells[2]), Vector2(10, 240)) << "the third cell starts the second row";
    EXPECT_EQ(TopLeft(*cells[3]), Vector2(150, 240));
    EXPECT_EQ(RectOf(*cells[0]).Size(), Vector2(120, 50)) << "cells take the cell size";

    // Three cells and two gaps need 3 × 120 + 2 × 20 = 400, so an exact fit has to count as
    // fitting; rounding down by a hair would drop the third column.
    grid.SetPadding({0, 0, 0, 0}); // 400 wide: exactly three columns
    LayoutRebuilder::ForceRebuildLayoutImmediate(RectOf(panel));
    EXPECT_EQ(TopLeft(*cells[2]), Vector2(280, 300));
    EXPECT_EQ(TopLeft(*cells[3]), Vector2(0, 240));
}

TEST_F(LayoutGroupTest, ChildrenAddedOrHiddenAreLaidOutBeforeTheNextDraw) {
    GameObject& panel = Panel();
    panel.AddComponent<VerticalLayoutGroup>();
    GameObject& a = Child(panel, "a", {100, 40});
    // No forced rebuild here or below: the canvas must find out by itself that a child was added,
    // hidden, shown or resized.
    canvas->UpdateLayout();
    EXPECT_EQ(TopLeft(a), Vector2(0, 300));

    GameObject& b = Child(panel, "b", {100, 40});
    canvas->UpdateLayout();
    EXPECT_EQ(TopLeft(b), Vector2(0, 260)) << "a new child is noticed";

    a.SetActive(false);
    canvas->UpdateLayout();
    EXPECT_EQ(TopLeft(b), Vector2(0, 300)) << "an inactive child takes no place";

    // Back in its old place before b, and now 100 tall, so b moves from 300 down to 200.
    a.SetActive(true);
    RectOf(a).SetSizeDelta({100, 100});
    canvas->UpdateLayout();
    EXPECT_EQ(TopLeft(b), Vector2(0, 200)) << "a resized child moves the next one";
}

} // namespace
