/*
 * Checks how RectTransform turns anchors, pivot, size delta and anchored position into a
 * rectangle, and how it maps points and moves back again. Most tests build elements with the
 * fixture's Element, choose a screen with SetScreen, then read the result through ScreenRect and
 * compare it by ExpectRectNear. Canvas coordinates run y up and screen coordinates y down, so
 * expected screen rectangles are flipped against the placements. No test runs an engine frame: a
 * rectangle has to be right as soon as a setter or SetScreen returns.
 */
#include "engine/ui/UiFixture.h"

#include <array>
#include <cmath>

using namespace engine;
using namespace engine::testing;

namespace {

// Absorbs the rounding of float scaling; a hundredth of a pixel or canvas unit is far below the
// differences the tests look for.
constexpr float Tolerance = 0.01f;

// The upright screen rectangle of the element's corners (y down).
Rect ScreenRect(RectTransform& rect) {
    // Missing corners fail the test but do not end it, so the empty rectangle is returned instead
    // of reading an empty optional.
    auto corners = rect.ScreenCorners();
    EXPECT_TRUE(corners.has_value());
    if (!corners) return {};
    const auto& c = *corners; // lower-left, upper-left, upper-right, lower-right
    // The upper-left corner holds the smallest x and y on a y-down screen, so the subtractions
    // give positive sizes. That holds for elements that are neither turned nor mirrored.
    return {c[1].x, c[1].y, c[3].x - c[1].x, c[3].y - c[1].y};
}

void ExpectRectNear(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, Tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, Tolerance) << what;
    EXPECT_NEAR(actual.width, expected.width, Tolerance) << what;
    EXPECT_NEAR(actual.height, expected.height, Tolerance) << what;
}

class RectTransformTest : public UiFixture {};

TEST_F(RectTransformTest, AnchorsAndPivotsPlaceTheRectangleOnTwoPhoneShapes) {
    struct Case {
        const char* name;
        Placement placement;
        Rect onReferenceScreen; // 720 × 1280: one pixel per canvas unit
        Rect onTallScreen;      // 1080 × 2400, matching width: 1.5 px per unit, canvas 720 × 1600
    };
    // The lower-right case traced: the pivot corner starts at canvas (720, 0) and moves by (-10,
    // 10), so it stands at x 710 and 10 above the bottom, which is screen y 1270. Taking off 100 ×
    // 50 gives (610, 1220). On the tall screen the margin is 15 px and the size 150 × 75, giving
    // (1080 - 15 - 150, 2400 - 15 - 75) = (915, 2310).
    const Case cases[] = {
        {"centred point, centred pivot",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}},
         {260, 590, 200, 100},
         {390, 1125, 300, 150}},
        {"stretched with 20 units of margin",
         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-40, -40}, {0, 0}},
         {20, 20, 680, 1240},
         {30, 30, 1020, 2340}},
        {"upper-left corner, pivot (0, 1)",
         {{0, 1}, {0, 1}, {0, 1}, {100, 50}, {10, -20}},
         {10, 20, 100, 50},
         {15, 30, 150, 75}},
        {"lower-right corner, pivot (1, 0)",
         {{1, 0}, {1, 0}, {1, 0}, {100, 50}, {-10, 10}},
         {610, 1220, 100, 50},
         {915, 2310, 150, 75}},
        {"top bar stretched across, pivot (0.5, 1)",
         {{0, 1}, {1, 1}, {0.5f, 1}, {0, 120}, {0, 0}},
         {0, 0, 720, 120},
         {0, 0, 1080, 180}},
        {"centred point, pivot (0, 0)",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 100}, {0, 0}},
         {360, 540, 100, 100},
         {540, 1050, 150, 150}},
    };
    for (const Case& c : cases) {
        GameObject& element = Element(*canvasObject, c.name, c.placement);
        // The element exists before either screen is set, so both checks also show that it follows
        // a change of the canvas.
        SetScreen(720, 1280);
        ExpectRectNear(ScreenRect(RectOf(element)), c.onReferenceScreen, std::string(c.name) + " on 720 x 1280");
        SetScreen(1080, 2400);
        ExpectRectNear(ScreenRect(RectOf(element)), c.onTallScreen, std::string(c.name) + " on 1080 x 2400");
    }
}

TEST_F(RectTransformTest, ChildrenFollowTheirParentsRectangle) {
    SetScreen(720, 1280);
    // With pivot (0, 0) the offset places the lower-left corner, so the panel spans 200 units left
    // and right of the centre and 100 above and below: 160 to 560 by 540 to 740 on the screen.
    GameObject& panel = Element(*canvasObject, "panel", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 200}, {-200, -100}});
    // Anchored to half the panel's width, the child gets 400 / 2 - 10 = 190 units across and 200 -
    // 10 = 190 up, centred in that half.
    GameObject& inner = Element(panel, "inner", {{0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {-10, -10}, {0, 0}});
    ExpectRectNear(ScreenRect(RectOf(inner)), {165, 545, 190, 190}, "left half of the panel, 5 units inside");

    // The pivot at the lower-left keeps that corner in place, so the panel grows to the right
    // alone. The child's width becomes 600 / 2 - 10 = 290 while its left edge stays at 165.
    RectOf(panel).SetSizeDelta({600, 200});
    ExpectRectNear(ScreenRect(RectOf(inner)), {165, 545, 290, 190}, "the stretched half grows with its parent");
    EXPECT_NEAR(RectOf(inner).Size().x, 290, Tolerance);
}

TEST_F(RectTransformTest, SafeAreaAnchorsKeepPanelsInsideTheInsets) {
    const SafeAreaInsets insets{0, 90, 0, 60}; // a notch on top, a gesture bar below
    SetScreen(1080, 2400, insets);
    // What a safe-area panel does: anchors from the safe rectangle, in canvas fractions (y up).
    const float height = 2400;
    // The anchors come to 60 / 2400 = 0.025 and 1 - 90 / 2400 = 0.9625. The y flip is why the
    // bottom inset feeds the lower anchor and the top inset is taken from 1.
    GameObject& safe =
        Element(*canvasObject, "safe",
                {{0, insets.bottom / height}, {1, 1 - insets.top / height}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    GameObject& title = Element(safe, "title", {{0, 1}, {0, 1}, {0, 1}, {100, 50}, {0, 0}});
    // 40 units are 60 px here, so a bar whose lower edge is at 2400 - 60 = 2340 begins at 2280.
    GameObject& bar = Element(safe, "bar", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {0, 0}});

    ExpectRectNear(ScreenRect(RectOf(safe)), {0, 90, 1080, 2250}, "the safe panel covers the safe rectangle");
    ExpectRectNear(ScreenRect(RectOf(title)), {0, 90, 150, 75}, "pinned under the notch");
    ExpectRectNear(ScreenRect(RectOf(bar)), {0, 2280, 1080, 60}, "standing on the gesture bar");
}

TEST_F(RectTransformTest, OffsetsMoveOneCornerAndKeepTheOther) {
    // The offsets are the corners measured from their anchors. In x the pivot is 0, so they are 6
    // and 6 - 12 = -6; in y the pivot is 0.5, so the -12 is shared out as 6 and -6.
    GameObject& bar = Element(*canvasObject, "bar", {{0, 0}, {1, 1}, {0, 0.5f}, {-12, -12}, {6, 0}});
    RectTransform& rect = RectOf(bar);
    EXPECT_EQ(rect.OffsetMin(), Vector2(6, 6));
    EXPECT_EQ(rect.OffsetMax(), Vector2(-6, -6));

    // Moving one corner has to change both size delta and anchored position, or the other corner
    // would drift. The x size delta becomes -300 - 6 = -306.
    rect.SetOffsetMax({-300, -6});
    EXPECT_EQ(rect.OffsetMin(), Vector2(6, 6)) << "the lower-left corner stays";
    EXPECT_EQ(rect.OffsetMax(), Vector2(-300, -6));
    EXPECT_NEAR(rect.Size().x, 720 - 306, Tolerance);

    rect.SetOffsetMin({10, 6});
    EXPECT_EQ(rect.OffsetMax(), Vector2(-300, -6)) << "the upper-right corner stays";
    EXPECT_NEAR(rect.Size().x, 720 - 310, Tolerance);
}

TEST_F(RectTransformTest, MovesOfTheTransformBecomeMovesOfTheAnchoredPosition) {
    // The anchor lies on the canvas's left edge, 360 units left of its centre, so anchored x 40 is
    // local x -320 and local x -300 is anchored x 60.
    GameObject& knob = Element(*canvasObject, "knob", {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {50, 50}, {40, 0}});
    RectTransform& rect = RectOf(knob);
    Transform& transform = knob.GetTransform();
    EXPECT_EQ(transform.LocalPosition(), Vector2(-320, 0)) << "pivot relative to the canvas centre";

    transform.SetLocalPosition({-300, 10}); // what a tween of the local position does
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(60, 10));

    // The canvas becomes 720 × 1600. The anchor is at half the height and the width is unchanged,
    // so its distance from the centre, and with it the local position, stays the same.
    SetScreen(1080, 2400); // the canvas widens nothing (match width) but grows taller
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(60, 10)) << "a new screen keeps the anchored position";
    EXPECT_EQ(transform.LocalPosition(), Vector2(-300, 10));
}

TEST_F(RectTransformTest, LocalPointsRoundTripThroughRotationAndScale) {
    GameObject& ring = Element(*canvasObject, "ring", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 200}, {100, 0}});
    ring.GetTransform().SetLocalRotation(90);
    ring.GetTransform().SetLocalScale({2, 2});
    GameObject& button = Element(ring, "button", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {20, 20}, {0, 50}});

    // The button's (0, 50) doubles to (0, 100) and turns to (-100, 0); the ring's own (100, 0)
    // then brings it to the canvas centre.
    Vector2 canvasPoint = RectOf(button).LocalToCanvasPoint({0, 0});
    EXPECT_NEAR(canvasPoint.x, 0, Tolerance) << "50 up, doubled and turned a quarter left: 100 to the left";
    EXPECT_NEAR(canvasPoint.y, 0, Tolerance);
    auto back = RectOf(button).CanvasToLocalPoint({0, 0});
    ASSERT_TRUE(back);
    EXPECT_NEAR(back->x, 0, Tolerance);
    EXPECT_NEAR(back->y, 0, Tolerance);

    // Zero scale maps the whole rectangle to one point, which cannot be undone, so the result is
    // empty rather than a point.
    ring.GetTransform().SetLocalScale({0, 0});
    EXPECT_FALSE(RectOf(button).CanvasToLocalPoint({0, 0})) << "a rectangle shrunk to nothing has no inside";
}

} // namespace
