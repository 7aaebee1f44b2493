/*
 * Drives an on/off switch through its button and checks the state, the raised events, the knob
 * position and the two colours. The fixture loads a scene with a track and a knob, and the tests
 * click, run frames and read the result. State and event change within the click itself, while
 * position and colours follow over later frames.
 */
#include "UI/ButtonSwitch.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIImage.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

const engine::Color KnobOn{0, 1, 0, 1};
const engine::Color TrackOff{0.2f, 0.2f, 0.2f, 1};
const engine::Color TrackOn{0, 0, 1, 1};

void ExpectColorNear(engine::Color actual, engine::Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-6);
    EXPECT_NEAR(actual.g, expected.g, 1e-6);
    EXPECT_NEAR(actual.b, expected.b, 1e-6);
    EXPECT_NEAR(actual.a, expected.a, 1e-6);
}

// The pointers are null until LoadScene runs the registered builder; the scene's objects own the
// components. `raised` keeps the switch events in order.
struct SwitchFixture {
    engine::Engine engine;
    ButtonSwitch* toggle = nullptr;
    engine::Button* button = nullptr;
    engine::UIImage* knob = nullptr;
    engine::UIImage* track = nullptr;
    std::vector<bool> raised;

    SwitchFixture() {
        engine.Scenes().Register("S", [&](engine::Scene& scene) {
            engine::GameObject& trackObject = scene.CreateRoot("Track");
            track = &trackObject.AddComponent<engine::UIImage>();
            engine::GameObject& knobObject = trackObject.AddChild("Knob");
            knob = &knobObject.AddComponent<engine::UIImage>();
            button = &knobObject.AddComponent<engine::Button>();
            toggle = &knobObject.AddComponent<ButtonSwitch>();
            toggle->SetLook({.OffPosition = -40,
                             .OnPosition = 40,
                             .ButtonOnColor = KnobOn,
                             .SliderOffColor = TrackOff,
                             .SliderOnColor = TrackOn});
            toggle->SetSlider(track);
        });
        engine.Scenes().LoadScene("S");
        // Subscribing has to follow LoadScene, because `toggle` is null before it.
        toggle->OnSwitch.Subscribe(*toggle, [this](bool on) { raised.push_back(on); });
    }
    ~SwitchFixture() { engine.Shutdown(); }

    void Run(double seconds) {
        // Runs about 60 frames per second asked for, so 0.25 gives roughly 15.
        for (double t = 0; t < seconds; t += 1.0 / 60) engine.Frame(1.0 / 60);
    }
    float KnobX() const { return toggle->GetGameObject().GetTransform().LocalPosition().x; }
};

TEST(ButtonSwitchTest, AClickSlidesTheKnobAndBlendsBothColoursToTheOnLook) {
    SwitchFixture f;
    f.button->OnClick.Invoke();
    EXPECT_TRUE(f.toggle->IsOn());
    EXPECT_EQ(f.raised, std::vector<bool>{true});
    f.Run(0.25);
    EXPECT_GT(f.KnobX(), 0);
    // The knob travels from -40 to 40, so a value between 0 and 40 means it is past the middle but
    // has not arrived.
    EXPECT_LT(f.KnobX(), 40);
    f.Run(0.3);
    EXPECT_FLOAT_EQ(f.KnobX(), 40);
    ExpectColorNear(f.knob->GetColor(), KnobOn);
    ExpectColorNear(f.track->GetColor(), TrackOn);
}

TEST(ButtonSwitchTest, TheAnimationRunsWhileTheGameIsPaused) {
    SwitchFixture f;
    // Scaled time stands still here, so the knob can reach 40 only on unscaled time.
    f.engine.SetTimeScale(0);
    f.button->OnClick.Invoke();
    f.Run(0.6);
    EXPECT_FLOAT_EQ(f.KnobX(), 40);
}

TEST(ButtonSwitchTest, ASecondClickDuringTheAnimationTurnsItBackAtOnce) {
    SwitchFixture f;
    f.button->OnClick.Invoke();
    // The first test still finds the knob moving after 0.25 s, so this click falls inside the
    // animation.
    f.Run(0.2);
    f.button->OnClick.Invoke();
    EXPECT_FALSE(f.toggle->IsOn());
    EXPECT_EQ(f.raised, (std::vector<bool>{true, false}));
    f.Run(1.0);
    EXPECT_FLOAT_EQ(f.KnobX(), -40);
    ExpectColorNear(f.track->GetColor(), TrackOff);
}

TEST(ButtonSwitchTest, InitShowsTheStateWithoutAnimationAndRaisesIt) {
    SwitchFixture f;
    f.toggle->Init(true);
    EXPECT_EQ(f.raised, std::vector<bool>{true});
    // A single frame is too short for the slide, so the knob at 40 shows that Init skipped it.
    f.engine.Frame(1.0 / 60);
    EXPECT_FLOAT_EQ(f.KnobX(), 40);
    ExpectColorNear(f.knob->GetColor(), KnobOn);
}

} // namespace
