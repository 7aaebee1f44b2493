/*
 * Checks how a button turns touches into clicks and state into a tint on its image. The fixture
 * puts an image and a button on one object and adds an EventSystem to the engine; each frame feeds
 * in one touch, which that system carries to the button. Listeners and the image's StateTint are
 * what the tests look at afterwards. A click needs a press and a release on the button, so it
 * takes at least two frames.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UiFixture.h"

#include <gmock/gmock.h>

#include <vector>

using namespace engine;
using namespace engine::testing;
using ::testing::ElementsAre;

namespace {

constexpr Vector2 Centre{360, 640};
constexpr double FrameTime = 1.0 / 60;

class ButtonTest : public UiFixture {
protected:
    ButtonTest() {
        engine.AddSystem(events);
        GameObject& object =
            Element(*canvasObject, "button", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {200, 100}, {0, 0}});
        image = &object.AddComponent<UIImage>();
        button = &object.AddComponent<Button>();
    }
    // The engine belongs to the base class and outlives events, so the system must be taken out
    // before this member is destroyed.
    ~ButtonTest() override { engine.RemoveSystem(events); }

    // One frame with one touch, fed the way the program feeds the platform's touches.
    void Frame(TouchPhase phase, Vector2 at) {
        engine.GetInput().SetFrameTouches({{0, phase, at}});
        engine.Frame(FrameTime);
    }
    void Tap(Vector2 at = Centre) {
        Frame(TouchPhase::Began, at);
        Frame(TouchPhase::Ended, at);
    }

    EventSystem events{engine};
    UIImage* image = nullptr;
    Button* button = nullptr;
};

TEST_F(ButtonTest, ATapClicksListenersInTheOrderAdded) {
    std::vector<int> calls;
    button->AddListener([&] { calls.push_back(1); });
    button->AddListener([&] { calls.push_back(2); });
    Tap();
    EXPECT_THAT(calls, ElementsAre(1, 2));
}

TEST_F(ButtonTest, ListenersAreRemovedByIdOrAllAtOnce) {
    int first = 0, second = 0;
    auto id = button->AddListener([&] { ++first; });
    button->AddListener([&] { ++second; });
    button->RemoveListener(id);
    Tap();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    button->RemoveAllListeners();
    Tap();
    EXPECT_EQ(second, 1);
}

TEST_F(ButtonTest, AListenerThatRemovesEveryListenerRunsOnce) {
    int runs = 0, later = 0;
    button->AddListener([&] {
        // The list is emptied while the click is still going through it. The running listener
        // finishes, but the one after it must not be called, nor either of them on the second tap.
        button->RemoveAllListeners();
        ++runs;
    });
    button->AddListener([&] { ++later; });
    Tap();
    Tap();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(later, 0) << "removed during the click, before its turn";
}

TEST_F(ButtonTest, NoClickWhenNotInteractableDisabledOrReleasedElsewhere) {
    int clicks = 0;
    button->AddListener([&] { ++clicks; });
    button->SetInteractable(false);
    Tap();
    button->SetInteractable(true);
    button->SetEnabled(false);
    Tap();
    button->SetEnabled(true);
    // The press lands on the button but the release does not, so this gesture is no click.
    Frame(TouchPhase::Began, Centre);
    Frame(TouchPhase::Moved, {10, 10});
    Frame(TouchPhase::Ended, {10, 10});
    EXPECT_EQ(clicks, 0);
    // A plain tap shows that the listener still works, so the 0 above comes from the blocked taps.
    Tap();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, PressedAndDisabledLooksTintTheImage) {
    EXPECT_EQ(image->StateTint(), button->NormalColor());
    Frame(TouchPhase::Began, Centre);
    EXPECT_EQ(image->StateTint(), button->PressedColor());
    // The finger stays down while it leaves and returns, so the look follows its position, not
    // just press and release.
    Frame(TouchPhase::Moved, {10, 10});
    EXPECT_EQ(image->StateTint(), button->NormalColor()) << "off the button the press look goes";
    Frame(TouchPhase::Moved, Centre);
    EXPECT_EQ(image->StateTint(), button->PressedColor()) << "and comes back over it";
    Frame(TouchPhase::Ended, Centre);
    EXPECT_EQ(image->StateTint(), button->NormalColor());

    canvasObject->AddComponent<CanvasGroup>().SetInteractable(false);
    // The button takes on the group's state in a frame, so one has to run before the tint is read.
    engine.Frame(FrameTime);
    EXPECT_EQ(image->StateTint(), button->DisabledColor()) << "a locked group dims its buttons";
    EXPECT_EQ(image->DrawnColor(1).a, 0.5f);
}

} // namespace
