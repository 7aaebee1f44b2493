/*
 * Checks that a Toggle flips on a tap, shows its check image to match and announces only real
 * changes. Tap puts touches into the engine's input and runs frames, so they travel through the
 * EventSystem registered as an engine system; the subscriber collects each announced value in
 * order.
 */
#include "engine/ui/Toggle.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UiFixture.h"

#include <gmock/gmock.h>

#include <vector>

using namespace engine;
using namespace engine::testing;
using ::testing::ElementsAre;

namespace {

class ToggleTest : public UiFixture {
protected:
    ToggleTest() {
        engine.AddSystem(events);
        GameObject& object =
            Element(*canvasObject, "toggle", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {100, 100}, {0, 300}});
        object.AddComponent<UIImage>();
        toggle = &object.AddComponent<Toggle>();
        GameObject& check = Element(object, "check", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {0, 0}});
        checkImage = &check.AddComponent<UIImage>();
        // The check covers the toggle except for a 10 unit rim, so it is kept out of hit testing
        // and taps land on the toggle's own image.
        checkImage->SetRaycastTarget(false);
        toggle->SetCheckGraphic(checkImage);
        toggle->OnValueChanged.Subscribe(*toggle, [this](bool on) { values.push_back(on); });
    }
    // The event system is destroyed before the engine in the base class, so it must be taken out
    // of the engine first.
    ~ToggleTest() override { engine.RemoveSystem(events); }
    void Tap(Vector2 at) {
        // Each phase gets a frame of its own, as with a real tap.
        for (TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
            engine.GetInput().SetFrameTouches({{0, phase, at}});
            engine.Frame(1.0 / 60);
        }
    }
    // 300 units above the centre is screen y 640 - 300 = 340.
    static constexpr Vector2 OnToggle{360, 340};

    EventSystem events{engine};

    Toggle* toggle = nullptr;
    UIImage* checkImage = nullptr;
    std::vector<bool> values;
};

TEST_F(ToggleTest, TapsFlipTheValueAndAnnounceIt) {
    EXPECT_FALSE(checkImage->IsEnabled()) << "off: no check";
    Tap(OnToggle);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(checkImage->IsEnabled());
    Tap(OnToggle);
    EXPECT_FALSE(toggle->IsOn());
    EXPECT_THAT(values, ElementsAre(true, false));
}

TEST_F(ToggleTest, SettingTheValueItHasOrWithoutNotifyRaisesNothing) {
    toggle->SetIsOn(false);
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_TRUE(toggle->IsOn());
    EXPECT_TRUE(checkImage->IsEnabled());
    // The value is already true from the silent call, so this is no change and nothing is
    // announced.
    toggle->SetIsOn(true);
    EXPECT_TRUE(values.empty());
    toggle->SetIsOn(false);
    EXPECT_THAT(values, ElementsAre(false));
}

} // namespace
