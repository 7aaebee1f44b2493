/*
 * Checks which objects receive pointer events and in what order. Tests build raycast targets on
 * canvases, attach components that write each event into a shared journal, feed touches in, and
 * compare the journal as an exact sequence. Most touches go straight to the event system; two
 * tests pass them through the engine's input and run whole frames to check the timing too. A touch
 * is raycast to the front-most target, its events go to handlers on that object or its ancestors,
 * and the pressed object stays captured until the finger lifts. Since the journal keeps growing,
 * tests with several stages clear it or expect the running total.
 */
#include "engine/ui/EventSystem.h"
#include "engine/log/LogCapture.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/IBeginDragHandler.h"
#include "engine/ui/IDragHandler.h"
#include "engine/ui/IEndDragHandler.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerEnterHandler.h"
#include "engine/ui/IPointerExitHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UiFixture.h"

#include <gmock/gmock.h>

#include <stdexcept>
#include <string>
#include <vector>

using namespace engine;
using namespace engine::testing;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Journal = std::vector<std::string>;

// Writes "name:event" for every pointer event it gets.
class Recorder : public Component,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerClickHandler {
public:
    // The journal is held by reference, so it must outlive every event the recorder can receive.
    // Several recorders write to the same one, which is what makes the order between objects
    // visible.
    explicit Recorder(Journal& journal) : _journal(journal) {}
    void OnPointerDown(const PointerEventData&) override { Write("down"); }
    void OnPointerUp(const PointerEventData&) override { Write("up"); }
    void OnPointerEnter(const PointerEventData&) override { Write("enter"); }
    void OnPointerExit(const PointerEventData&) override { Write("exit"); }
    void OnPointerClick(const PointerEventData&) override { Write("click"); }

private:
    void Write(const char* what) { _journal.push_back(GetGameObject().Name() + ":" + what); }
    Journal& _journal;
};

class DragRecorder : public Component, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    explicit DragRecorder(Journal& journal) : _journal(journal) {}
    void OnBeginDrag(const PointerEventData&) override { _journal.push_back("begin drag"); }
    void OnDrag(const PointerEventData& e) override {
        // The movement is cut to a whole number so that the entry is stable text, such as "drag
        // 15". The horizontal part alone is written.
        _journal.push_back("drag " + std::to_string(static_cast<int>(e.Delta.x)));
    }
    void OnEndDrag(const PointerEventData&) override { _journal.push_back("end drag"); }

private:
    Journal& _journal;
};

class Thrower : public Component, public IPointerDownHandler {
public:
    // Handles just the press, so an enter or a lift on the same object passes it by and reaches
    // the other handlers undisturbed.
    void OnPointerDown(const PointerEventData&) override { throw std::runtime_error("broken handler"); }
};

class EventSystemTest : public UiFixture {
protected:
    // Registration lets engine.Frame drive the event system; the tests that call Touch do not
    // depend on it. The destructor body removes the system before the member itself is destroyed,
    // so the engine is not left with a dead system.
    EventSystemTest() { engine.AddSystem(events); }
    ~EventSystemTest() override { engine.RemoveSystem(events); }

    // A raycast-target image at a centred rectangle (canvas units = pixels on this screen).
    GameObject& Target(GameObject& parent, const std::string& name, Vector2 size, Vector2 position) {
        GameObject& object = Element(parent, name, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position});
        object.AddComponent<UIImage>();
        return object;
    }
    // Handlers on one object run in the order they were added, so where a test adds this recorder
    // relative to other handlers matters.
    Recorder& Recorded(GameObject& object) { return object.AddComponent<Recorder>(journal); }

    // Sends one touch as a batch of its own. Calls for the same finger must follow the order of a
    // real touch: Began, then any Moved, then Ended.
    void Touch(TouchPhase phase, Vector2 at, int finger = 0) { events.ProcessTouches({{finger, phase, at}}); }
    void Tap(Vector2 at) {
        Touch(TouchPhase::Began, at);
        Touch(TouchPhase::Ended, at);
    }

    EventSystem events{engine};
    Journal journal;
};

// The screen is 720 × 1280, so canvas (0, 0) is pixel (360, 640).
constexpr Vector2 Centre{360, 640};

// A finger has no hover before or after the touch, so the press brings its own enter and the lift
// ends with an exit, after the click.
TEST_F(EventSystemTest, TapGivesEnterDownUpClickExitInThatOrder) {
    Recorded(Target(*canvasObject, "a", {100, 100}, {0, 0}));
    Tap(Centre);
    EXPECT_THAT(journal, ElementsAre("a:enter", "a:down", "a:up", "a:click", "a:exit"));
}

TEST_F(EventSystemTest, TheLaterSiblingIsHitFirst) {
    Recorded(Target(*canvasObject, "back", {200, 200}, {0, 0}));
    Recorded(Target(*canvasObject, "front", {100, 100}, {0, 0}));
    auto hits = events.RaycastAll(Centre);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].Object->Name(), "front");
    EXPECT_EQ(hits[1].Object->Name(), "back");

    // The two targets are siblings, so the object behind is no ancestor of the front one and hears
    // nothing, although the raycast lists it.
    Touch(TouchPhase::Began, Centre);
    EXPECT_THAT(journal, ElementsAre("front:enter", "front:down")) << "only the front-most object's chain";
}

TEST_F(EventSystemTest, EventsBubbleToTheNearestAncestorWithAHandler) {
    GameObject& button = Target(*canvasObject, "button", {200, 100}, {0, 0});
    Recorded(button);
    // Stretched over the whole button, so the ray meets the text first. The label has no handler
    // of its own, and the events climb to its parent.
    GameObject& label = Element(button, "label", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    label.AddComponent<Text>().SetText("Play");
    Tap(Centre);
    EXPECT_THAT(journal, ElementsAre("button:enter", "button:down", "button:up", "button:click", "button:exit"));
    EXPECT_EQ(events.RaycastAll(Centre)[0].Object, &label) << "the text itself is the front-most hit";
}

TEST_F(EventSystemTest, OverlayCanvasesComeBeforeWorldOnesAndHigherLayersFirst) {
    GameObject& camera = scene->CreateRoot("camera");
    camera.AddComponent<Camera>();
    Canvas& world = AddCanvas("world");
    world.SetRenderMode(CanvasRenderMode::WorldSpace);
    world.SetWorldSize({7.2f, 12.8f}); // 720 × 1280 units over 7.2 × 12.8 world units: the whole view
    // A layer far above the others shows that the render mode is compared first: the world canvas
    // still comes last.
    world.SetSortingLayer(100);
    Target(world.GetGameObject(), "in world", {100, 100}, {0, 0});
    Target(*canvasObject, "overlay low", {100, 100}, {0, 0});
    Canvas& high = AddCanvas("high");
    high.SetSortingLayer(2);
    Target(high.GetGameObject(), "overlay high", {100, 100}, {0, 0});
    Canvas& higherOrder = AddCanvas("higher order");
    higherOrder.SetSortingLayer(1);
    // Order 50 on layer 1 must lose to layer 2 with its order left alone, which shows that the
    // sorting order decides only within a layer.
    higherOrder.SetSortingOrder(50);
    Target(higherOrder.GetGameObject(), "layer 1 order 50", {100, 100}, {0, 0});

    std::vector<std::string> names;
    for (const RaycastResult& hit : events.RaycastAll(Centre)) names.push_back(hit.Object->Name());
    EXPECT_THAT(names, ElementsAre("overlay high", "layer 1 order 50", "overlay low", "in world"));
}

TEST_F(EventSystemTest, TheFingerStaysWithTheObjectItWentDownOn) {
    Recorded(Target(*canvasObject, "a", {100, 100}, {-200, 0}));
    Recorded(Target(*canvasObject, "b", {100, 100}, {200, 0}));
    const Vector2 onA{160, 640}, onB{560, 640};
    // The press captures a. Hover still follows the finger, so moving to b gives a its exit and b
    // its enter, but the up goes to the captured object. There is no click because the finger
    // lifts away from a.
    Touch(TouchPhase::Began, onA);
    EXPECT_EQ(events.CapturedObject(0)->Name(), "a");
    Touch(TouchPhase::Moved, onB);
    Touch(TouchPhase::Ended, onB);
    EXPECT_THAT(journal, ElementsAre("a:enter", "a:down", "a:exit", "b:enter", "a:up", "b:exit"))
        << "a gets its exit and its up; b is hovered but gets no up and no click";
    EXPECT_EQ(events.CapturedObject(0), nullptr);
}

TEST_F(EventSystemTest, ComingBackOverTheObjectBeforeLiftingStillClicks) {
    Recorded(Target(*canvasObject, "a", {100, 100}, {0, 0}));
    Touch(TouchPhase::Began, Centre);
    // Row 900 is far outside the 100 px target. No object here handles drags, so even this long
    // move does not cost the click; what counts is that the finger is back over the object when it
    // lifts.
    Touch(TouchPhase::Moved, {360, 900});
    Touch(TouchPhase::Moved, {365, 645});
    Touch(TouchPhase::Ended, {365, 645});
    EXPECT_THAT(journal, ElementsAre("a:enter", "a:down", "a:exit", "a:enter", "a:up", "a:click", "a:exit"));
}

TEST_F(EventSystemTest, DisabledComponentsGetNothingButStillCatchTheRay) {
    Recorded(Target(*canvasObject, "back", {300, 300}, {0, 0}));
    GameObject& front = Target(*canvasObject, "front", {100, 100}, {0, 0});
    // The recorder is switched off, not the image, so the object still stops the ray. The larger
    // panel behind is a sibling and is not reached by bubbling either.
    Recorded(front).SetEnabled(false);
    Tap(Centre);
    EXPECT_THAT(journal, IsEmpty()) << "the disabled handler is skipped and the ray stops at its image";
    // Asked after the finger has lifted, and the tap that hit the image still counts as being over
    // the UI.
    EXPECT_TRUE(events.IsPointerOverUI());

    // With the image no longer a raycast target the ray passes through to the panel behind.
    front.GetComponent<UIImage>()->SetRaycastTarget(false);
    Tap(Centre);
    EXPECT_THAT(journal, ElementsAre("back:enter", "back:down", "back:up", "back:click", "back:exit"));
}

TEST_F(EventSystemTest, CanvasGroupsBlockOrPassTheRay) {
    Recorded(Target(*canvasObject, "back", {300, 300}, {0, 0}));
    GameObject& holder = Element(*canvasObject, "holder", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    Recorded(Target(holder, "front", {100, 100}, {0, 0}));
    auto& group = holder.AddComponent<CanvasGroup>();

    // Not interactable still means hit: the front object takes the ray but gets no events, and
    // neither does the panel behind it.
    group.SetInteractable(false);
    Touch(TouchPhase::Began, Centre);
    EXPECT_THAT(journal, IsEmpty()) << "a non-interactable group swallows the touch";
    EXPECT_TRUE(events.IsPointerOverUI(0));
    // Ends the first touch before the next one begins with the same finger, so that the second
    // stage starts with nothing captured.
    Touch(TouchPhase::Ended, Centre);

    group.SetInteractable(true);
    group.SetBlocksRaycasts(false);
    Touch(TouchPhase::Began, Centre);
    EXPECT_THAT(journal, ElementsAre("back:enter", "back:down")) << "a group that does not block lets it through";
    Touch(TouchPhase::Ended, Centre);

    // The lift above added up, click and exit entries for the back panel, which would otherwise
    // stand before the ones expected next.
    journal.clear();
    // The group still has its raycast blocking turned off, but a disabled group's settings are
    // ignored, so the front object is hit again.
    group.SetEnabled(false);
    Touch(TouchPhase::Began, Centre);
    EXPECT_THAT(journal, ElementsAre("front:enter", "front:down")) << "a disabled group counts for nothing";
}

TEST_F(EventSystemTest, TouchesMissingEveryElementAreNotOverUI) {
    Target(*canvasObject, "a", {100, 100}, {0, 0});
    // The target covers x 310 to 410 and y 590 to 690, so this corner point misses it. The
    // question is asked both for any finger and for finger 0.
    Touch(TouchPhase::Began, {10, 10});
    EXPECT_FALSE(events.IsPointerOverUI());
    EXPECT_FALSE(events.IsPointerOverUI(0));
    Touch(TouchPhase::Ended, {10, 10});
    Touch(TouchPhase::Began, Centre);
    EXPECT_TRUE(events.IsPointerOverUI());
}

TEST_F(EventSystemTest, ElementsScaledToNothingAreNotHit) {
    GameObject& menu = Target(*canvasObject, "menu", {100, 100}, {0, 0});
    // A zero scale squeezes the rectangle into the very point that is tested and cannot be
    // inverted to map the point back, so the element must count as missed and not as touched at
    // its centre.
    menu.GetTransform().SetLocalScale({0, 0});
    EXPECT_TRUE(events.RaycastAll(Centre).empty());
}

TEST_F(EventSystemTest, DragBeginsPastTheThresholdAndTakesTheClickAway) {
    GameObject& list = Target(*canvasObject, "list", {400, 400}, {0, 0});
    // The drag handler sits on the parent and the press handler on the child, as with buttons in a
    // scrolling list: one finger starts on the item and ends up dragging the list.
    list.AddComponent<DragRecorder>(journal);
    Recorded(Target(list, "item", {100, 100}, {0, 0}));
    Touch(TouchPhase::Began, Centre);
    Touch(TouchPhase::Moved, {365, 640}); // 5 px: not yet a drag
    // Now 20 px from the press, past the threshold. The item gets its up at once, before the drag
    // begins, and loses its click. The first drag step is 15, measured from the previous move at
    // 365 and not from the press at 360.
    Touch(TouchPhase::Moved, {380, 640});
    Touch(TouchPhase::Moved, {390, 640});
    Touch(TouchPhase::Ended, {390, 640});
    EXPECT_THAT(journal, ElementsAre("item:enter", "item:down", "item:up", "begin drag", "drag 15", "drag 10",
                                     "end drag", "item:exit"));
}

TEST_F(EventSystemTest, AHandlerThatThrowsIsLoggedAndTheOthersStillRun) {
    LogCapture log;
    GameObject& a = Target(*canvasObject, "a", {100, 100}, {0, 0});
    // Added before the recorder, so the exception is thrown first and the recorded down proves
    // that the loop over handlers went on.
    a.AddComponent<Thrower>();
    Recorded(a);
    Touch(TouchPhase::Began, Centre);
    EXPECT_THAT(journal, ElementsAre("a:enter", "a:down"));
    EXPECT_TRUE(log.Contains("broken handler"));
}

TEST_F(EventSystemTest, TouchesFedToTheEngineAreDeliveredInItsInputPhase) {
    Recorded(Target(*canvasObject, "a", {100, 100}, {0, 0}));
    // Touches set on the input wait until the next Frame delivers them. Press and lift are given
    // to separate frames, and the journal must match that of a direct tap.
    engine.GetInput().SetFrameTouches({{0, TouchPhase::Began, Centre}});
    engine.Frame(1.0 / 60);
    engine.GetInput().SetFrameTouches({{0, TouchPhase::Ended, Centre}});
    engine.Frame(1.0 / 60);
    EXPECT_THAT(journal, ElementsAre("a:enter", "a:down", "a:up", "a:click", "a:exit"));
}

// Notes focus changes and updates in the same journal as the pointer events.
class FocusRecorder : public Component {
public:
    explicit FocusRecorder(Journal& journal) : _journal(journal) {}

protected:
    void OnFocusChanged(bool hasFocus) override { _journal.push_back(hasFocus ? "focus gained" : "focus lost"); }
    // Marks when the update phase runs, so the journal shows that touches and focus changes are
    // delivered before it.
    void Update() override { _journal.push_back("update"); }

private:
    Journal& _journal;
};

TEST_F(EventSystemTest, AFocusChangeAmongTheTouchesArrivesBetweenThemInTheInputPhase) {
    Recorded(Target(*canvasObject, "a", {100, 100}, {0, 0}));
    canvasObject->AddComponent<FocusRecorder>(journal);
    engine.Frame(1.0 / 60); // the recorder starts
    // Drops what the starting frame wrote, such as its update, so that just the next frame is
    // compared.
    journal.clear();
    engine.GetInput().SetFrameTouches({{0, TouchPhase::Began, Centre}, {0, TouchPhase::Ended, Centre}});
    // The number with each change says how many of the frame's touches come before it. Losing
    // focus at 1 falls between the press and the lift, and gaining it at 2 falls after both.
    engine.GetInput().SetFrameFocusChanges({{false, 1}, {true, 2}});
    engine.Frame(1.0 / 60);
    EXPECT_THAT(journal,
                ElementsAre("a:enter", "a:down", "focus lost", "a:up", "a:click", "a:exit", "focus gained", "update"));
    EXPECT_TRUE(engine.HasFocus());
}

} // namespace

namespace {

// Destroys its own object when clicked, as a close button does with its panel.
class SelfDestroyer : public Component, public IPointerClickHandler {
public:
    void OnPointerClick(const PointerEventData&) override { EngineRef().Destroy(GetGameObject()); }
};

TEST_F(EventSystemTest, AnObjectDestroyedByItsClickGetsNoFurtherEventsFromThatTap) {
    GameObject& panel = Target(*canvasObject, "panel", {200, 200}, {0, 0});
    GameObject& a = Target(panel, "a", {100, 100}, {0, 0});
    // Added before the recorder so that its click runs first. The recorder on the same object
    // would come next in line and must now be skipped.
    a.AddComponent<SelfDestroyer>();
    Recorded(a);
    Recorded(panel);
    Tap(Centre);
    // Enter and exit go to the whole chain of ancestors, from the child outwards, which is why the
    // panel has them. Down and up stop at the nearest object with a handler. The panel outlives
    // the click and still gets its exit.
    EXPECT_THAT(journal, ElementsAre("a:enter", "panel:enter", "a:down", "a:up", "panel:exit"))
        << "neither the second click handler nor the exit reaches the doomed object";
    engine.Frame(1.0 / 60);
    EXPECT_EQ(events.CapturedObject(0), nullptr);
}

} // namespace
