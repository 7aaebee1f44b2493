/*
 * Presses buttons with simulated touches and checks which animator states they enter and when
 * their click is raised. A touch goes through the engine's input and the event system to the
 * button, which plays Pressed, then Released or Cancel; a release starts a cooldown and the click
 * comes at its end. Most of the cases are scripts of steps run by one parameterised test, and the
 * rest are separate tests for handlers, scrolling and the variant with enabled and disabled looks.
 * The fixture runs whole frames, so the cooldown is counted in frames of 1/60 s.
 */
#include "UI/Buttons/CustomButtonAnimation.h"
#include "UI/Buttons/CustomButtonAnimationStates.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/storage/AssetCache.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UiFixture.h"

#include <gmock/gmock.h>

#include <string>
#include <vector>

using namespace engine;
using namespace engine::testing;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

constexpr Vector2 OnButton{360, 640};
constexpr Vector2 OffButton{40, 40};
constexpr double FrameTime = 1.0 / 60;
/// 0.6 s of 1/60 s frames: the click comes on the 36th frame after the release.
constexpr int CooldownFrames = 36;

// The cache is built on the first call and shared by the tests after that. Being static, it
// outlives each fixture whose animator uses the controller.
const AnimatorController* ButtonPress() {
    static AssetCache assets = [] {
        AssetCache cache(NIGHTGATE_SOURCE_ASSETS);
        cache.RegisterType<AnimatorController>("AnimatorController");
        return cache;
    }();
    return assets.Get<AnimatorController>("ButtonPress");
}

/// A button in the middle of the screen, pressed through the UI event system the way the program
/// feeds touches, recording the animator's states (other than Idle) and the clicks.
template <class Button = CustomButtonAnimation> class ButtonBed : public UiFixture {
protected:
    ButtonBed() {
        engine.AddSystem(events);
        object = &Element(*canvasObject, "button", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {300, 130}, {0, 0}});
        image = &object->AddComponent<UIImage>();
        image->SetSprite("ui_button_primary");
        face = &Element(*object, "face").AddComponent<UIImage>();
        animator = &object->AddComponent<Animator>();
        animator->SetController(ButtonPress());
        // Idle is left out so that the expected lists hold just the reactions to touches. The
        // listener is added before the button component, so states entered from then on are
        // recorded too.
        animator->OnStateEntered.Add([this](const std::string& state) {
            if (state != "Idle") states.push_back(state);
        });
        button = &object->AddComponent<Button>();
        button->OnClick().Add([this] { ++clicks; });
    }
    // `events` is a member of this class and is destroyed before the base class that holds the
    // engine, so it has to be taken off the engine first.
    ~ButtonBed() override { engine.RemoveSystem(events); }

    // Runs one frame itself, which delivers the touch. The frame of a release is therefore already
    // over when the cooldown frames are counted, and each further touch during a cooldown uses up
    // one frame of it.
    void Touch(TouchPhase phase, Vector2 at) {
        engine.GetInput().SetFrameTouches({{0, phase, at}});
        engine.Frame(FrameTime);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(FrameTime);
    }

    EventSystem events{engine};
    GameObject* object = nullptr;
    UIImage* image = nullptr;
    UIImage* face = nullptr;
    Animator* animator = nullptr;
    Button* button = nullptr;
    std::vector<std::string> states;
    int clicks = 0;
};

enum class Op { Down, Up, SlideOff, UpOff, Frames, ExpectClicks, Hide, Show, SwitchOff, SwitchOn };
struct Step {
    Op Kind;
    // A frame count for Frames and the expected total for ExpectClicks; the other kinds ignore it.
    int N = 0;
};

// One scenario: the settings, the steps in order, and the exact list of states that must have been
// entered by the end, without Idle.
struct Script {
    const char* Name;
    double TimeScale;
    double Cooldown;
    std::vector<Step> Steps;
    std::vector<std::string> States;
};

// GoogleTest finds this overload by argument-dependent lookup and shows the script's name in a
// failure instead of its raw bytes.
void PrintTo(const Script& script, std::ostream* out) { *out << script.Name; }

class CustomButtonAnimationScript : public ButtonBed<>, public ::testing::WithParamInterface<Script> {};

TEST_P(CustomButtonAnimationScript, PlaysItsStatesAndClicksAfterTheCooldown) {
    const Script& script = GetParam();
    engine.SetTimeScale(script.TimeScale);
    button->SetCooldown(script.Cooldown);
    // Counted from 1, so that a failed click check can be traced to its place in the step list.
    int step = 0;
    for (const Step& s : script.Steps) {
        ++step;
        switch (s.Kind) {
        case Op::Down: Touch(TouchPhase::Began, OnButton); break;
        case Op::Up: Touch(TouchPhase::Ended, OnButton); break;
        case Op::SlideOff: Touch(TouchPhase::Moved, OffButton); break;
        // Lifts the finger elsewhere. Without a SlideOff before it, the button gets no move event
        // and has to cancel on the release alone.
        case Op::UpOff: Touch(TouchPhase::Ended, OffButton); break;
        case Op::Frames: Frames(s.N); break;
        case Op::ExpectClicks: EXPECT_EQ(clicks, s.N) << "at step " << step; break;
        // Hide deactivates the whole object, while SwitchOff disables just the button component.
        // The scripts expect different results: hiding during a cooldown drops the click,
        // switching off keeps it.
        case Op::Hide: object->SetActive(false); break;
        case Op::Show: object->SetActive(true); break;
        case Op::SwitchOff: button->SetEnabled(false); break;
        case Op::SwitchOn: button->SetEnabled(true); break;
        }
    }
    // Compares length and order as well, so an extra state, such as a second Pressed from an
    // ignored press, fails the script.
    EXPECT_THAT(states, ElementsAreArray(script.States));
}

const Step Down{Op::Down}, Up{Op::Up}, SlideOff{Op::SlideOff}, UpOff{Op::UpOff}, Hide{Op::Hide}, Show{Op::Show},
    SwitchOff{Op::SwitchOff}, SwitchOn{Op::SwitchOn};
Step Wait(int frames) { return {Op::Frames, frames}; }
Step Clicks(int n) { return {Op::ExpectClicks, n}; }

// Each script pins the click to a frame or shows that it stays away. In the first one, 35 frames
// after the release there are 0 clicks, the 36th brings the count to 1, and 60 more leave it
// there. In the ignored press script, the second press begins on the 6th frame of the cooldown and
// adds neither a state nor a click. The last argument names each test after its script, so the
// names must be unique and valid in a test name.
INSTANTIATE_TEST_SUITE_P(
    Scripts, CustomButtonAnimationScript,
    ::testing::Values(
        Script{"PressReleaseClicksAfterTheCooldown",
               1,
               0.6,
               {Down, Up, Clicks(0), Wait(CooldownFrames - 1), Clicks(0), Wait(1), Clicks(1), Wait(60), Clicks(1)},
               {"Pressed", "Released"}},
        Script{"TheCooldownIsRealTimeAtTimeScaleZero",
               0,
               0.6,
               {Down, Up, Wait(CooldownFrames - 1), Clicks(0), Wait(1), Clicks(1)},
               {"Pressed", "Released"}},
        Script{"AZeroCooldownClicksOnTheNextFrame",
               1,
               0,
               {Down, Up, Clicks(0), Wait(1), Clicks(1)},
               {"Pressed", "Released"}},
        Script{"APressDuringTheCooldownIsIgnored",
               1,
               0.6,
               {Down, Up, Wait(5), Down, Up, Wait(CooldownFrames), Clicks(1), Wait(60), Clicks(1)},
               {"Pressed", "Released"}},
        Script{"APressAfterTheClickStartsANewCycle",
               0,
               0.6,
               {Down, Up, Wait(CooldownFrames), Down, Up, Wait(CooldownFrames), Clicks(2)},
               {"Pressed", "Released", "Pressed", "Released"}},
        Script{"SlidingOffCancelsWithoutAClick",
               1,
               0.6,
               {Down, SlideOff, UpOff, Wait(60), Clicks(0)},
               {"Pressed", "Cancel"}},
        Script{"LiftingOffTheButtonWithoutAMoveCancelsWithoutAClick",
               1,
               0.6,
               {Down, UpOff, Wait(60), Clicks(0)},
               {"Pressed", "Cancel"}},
        Script{"AfterACancelTheNextPressClicks",
               1,
               0.6,
               {Down, SlideOff, UpOff, Down, Up, Wait(CooldownFrames), Clicks(1)},
               {"Pressed", "Cancel", "Pressed", "Released"}},
        Script{"HiddenDuringTheCooldownItLosesTheClickAndWorksWhenShownAgain",
               1,
               0.6,
               {Down, Up, Wait(5), Hide, Wait(60), Clicks(0), Show, Down, Up, Wait(CooldownFrames), Clicks(1)},
               {"Pressed", "Released", "Pressed", "Released"}},
        Script{"SwitchedOffDuringTheCooldownItStillClicks",
               1,
               0.6,
               {Down, Up, Wait(5), SwitchOff, Wait(CooldownFrames), Clicks(1)},
               {"Pressed", "Released"}},
        Script{"SwitchedOffThenHiddenDuringTheCooldownItWorksWhenShownAndOnAgain",
               1,
               0.6,
               {Down, Up, Wait(5), SwitchOff, Hide, Wait(60), Clicks(0), Show, SwitchOn, Down, Up, Wait(CooldownFrames),
                Clicks(1)},
               {"Pressed", "Released", "Pressed", "Released"}}),
    [](const auto& info) { return std::string(info.param.Name); });

class CustomButtonAnimationTest : public ButtonBed<> {};

TEST_F(CustomButtonAnimationTest, SubscribersRunInSubscriptionOrderOncePerClick) {
    std::vector<int> calls;
    button->OnClick().Add([&] { calls.push_back(1); });
    button->OnClick().Add([&] { calls.push_back(2); });
    for (int i = 0; i < 2; ++i) {
        Touch(TouchPhase::Began, OnButton);
        Touch(TouchPhase::Ended, OnButton);
        // The cooldown has to run out before the next round, since a press during it would be
        // ignored and the second 1, 2 would be missing.
        Frames(CooldownFrames);
    }
    EXPECT_THAT(calls, ElementsAre(1, 2, 1, 2));
}

TEST_F(CustomButtonAnimationTest, IsIdleAgainWhenItsHandlersRun) {
    // Starts as true, so the test also fails if the handler does not run at all.
    bool pressedOrCooling = true;
    button->OnClick().Add([&] { pressedOrCooling = button->IsPressed() || button->IsCoolingDown(); });
    Touch(TouchPhase::Began, OnButton);
    Touch(TouchPhase::Ended, OnButton);
    EXPECT_TRUE(button->IsCoolingDown());
    Frames(CooldownFrames);
    EXPECT_FALSE(pressedOrCooling);
}

TEST_F(CustomButtonAnimationTest, ScrollingAListFromTheButtonCancelsInsteadOfClicking) {
    // The scroll rect sits on the canvas, an ancestor of the button, so a drag that begins on the
    // button can be taken over by the list.
    canvasObject->AddComponent<ScrollRect>();
    Touch(TouchPhase::Began, OnButton);
    Touch(TouchPhase::Moved, OnButton + Vector2{0, 40}); // past the drag threshold, still over the button
    Touch(TouchPhase::Ended, OnButton + Vector2{0, 40});
    Frames(CooldownFrames);
    EXPECT_EQ(clicks, 0);
    EXPECT_THAT(states, ElementsAre("Pressed", "Cancel"));
    EXPECT_FALSE(button->IsCoolingDown()) << "the next tap works at once";
}

// The fixture does not set this mode, so it has to come from the components themselves.
TEST_F(CustomButtonAnimationTest, RunsItsAnimatorOnUnscaledTime) { EXPECT_TRUE(animator->UsesUnscaledTime()); }

class CustomButtonAnimationStatesTest : public ButtonBed<CustomButtonAnimationStates> {
protected:
    // The first sprite is the enabled look and the second the disabled one. They show on the
    // `face` child, which has no sprite of its own in the fixture.
    CustomButtonAnimationStatesTest() { button->SetSprites("ui_button_primary", "ui_button_secondary"); }
};

TEST_F(CustomButtonAnimationStatesTest, ADisabledButtonShowsItsDisabledLookAndCatchesNoPress) {
    button->DisableButton();
    EXPECT_EQ(face->Sprite(), "ui_button_secondary");
    // Both images must stop catching raycasts, because a touch that hits either of them could
    // still reach the button.
    EXPECT_FALSE(image->RaycastTarget());
    EXPECT_FALSE(face->RaycastTarget());
    Touch(TouchPhase::Began, OnButton);
    Touch(TouchPhase::Ended, OnButton);
    Frames(CooldownFrames);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(states.empty());

    // Enabling must undo both effects: the sprite goes back, and the same touches now lead to a
    // click.
    button->EnableButton();
    EXPECT_EQ(face->Sprite(), "ui_button_primary");
    Touch(TouchPhase::Began, OnButton);
    Touch(TouchPhase::Ended, OnButton);
    Frames(CooldownFrames);
    EXPECT_EQ(clicks, 1);
}

TEST_F(CustomButtonAnimationStatesTest, DisabledDuringItsCooldownItStillClicks) {
    Touch(TouchPhase::Began, OnButton);
    Touch(TouchPhase::Ended, OnButton);
    // The release has already been accepted, so disabling now stops new presses but not the
    // pending click.
    button->DisableButton();
    Frames(CooldownFrames);
    EXPECT_EQ(clicks, 1);
}

} // namespace
