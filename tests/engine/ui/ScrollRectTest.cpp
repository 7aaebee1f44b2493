/*
 * Drives a ScrollRect with touch drags and checks where its content ends up. Drag feeds the
 * touches straight to the EventSystem, which finds the view by its image, and the ScrollRect then
 * moves the content's anchored position. That position is 0 at the top and grows as the content
 * moves up, as far as content height less viewport height.
 */
#include "engine/ui/ScrollRect.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UiFixture.h"

using namespace engine;
using namespace engine::testing;

namespace {

class ScrollRectTest : public UiFixture {
protected:
    ScrollRectTest() {
        view = &Element(*canvasObject, "view", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200}, {0, 0}});
        view->AddComponent<UIImage>();
        scroll = &view->AddComponent<ScrollRect>();
        // 600 tall, hanging from the viewport's top edge.
        content = &RectOf(Element(*view, "content", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {200, 600}, {0, 0}}));
        scroll->SetContent(content);
    }
    // A finger drag from `from` to `to` in one move.
    void Drag(Vector2 from, Vector2 to) {
        // The start must lie on the view, which covers 260 to 460 by 540 to 740 on the 720 × 1280
        // screen.
        events.ProcessTouches({{0, TouchPhase::Began, from}});
        events.ProcessTouches({{0, TouchPhase::Moved, to}});
        events.ProcessTouches({{0, TouchPhase::Ended, to}});
    }

    EventSystem events{engine};
    GameObject* view = nullptr;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, DraggingMovesTheContentAlongItsAxisAndStopsAtItsEnds) {
    struct Step {
        const char* name;
        Vector2 from, to;
        float expectedY;
    };
    // The steps build on each other, so their order matters. The first ends at 100; the second
    // adds 620 but stops at 600 - 200 = 400; the third takes off 150; the last would go far below
    // 0 and stops there.
    const Step steps[] = {
        {"up by 100 px shows what lies below", {360, 700}, {380, 600}, 100},
        {"far up stops with the content's bottom on the viewport's", {360, 720}, {360, 100}, 400},
        {"down by 150 px", {360, 600}, {360, 750}, 250},
        {"far down stops with the content's top on the viewport's", {360, 560}, {360, 1200}, 0},
    };
    for (const Step& s : steps) {
        Drag(s.from, s.to);
        EXPECT_EQ(content->AnchoredPosition(), Vector2(0, s.expectedY)) << s.name << " (x stays: vertical only)";
    }
}

TEST_F(ScrollRectTest, DragDistancesAreCanvasUnitsOnOtherScreens) {
    SetScreen(1080, 1920); // 1.5 px per unit
    // 150 px at 1.5 px per unit are 100 canvas units.
    Drag({540, 1000}, {540, 850});
    EXPECT_EQ(content->AnchoredPosition(), Vector2(0, 100));
}

TEST_F(ScrollRectTest, ContentShorterThanTheViewportStaysAtTheTop) {
    content->SetSizeDelta({200, 120});
    Drag({360, 700}, {360, 600});
    EXPECT_EQ(content->AnchoredPosition(), Vector2(0, 0));
    // Setting the position directly can leave the range, here by 50; ClampContent brings it back.
    // With 120 units of content in a 200 unit view the range is 0 alone.
    content->SetAnchoredPosition({0, -50});
    scroll->ClampContent();
    EXPECT_EQ(content->AnchoredPosition(), Vector2(0, 0));
}

} // namespace
