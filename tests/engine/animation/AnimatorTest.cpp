/*
 * Tests the animator's state machine inside a running engine. Spawn builds a scene with one object
 * that carries the animator, a method recorder and, if asked, a clip player; the tests then set
 * triggers, step frames of a sixtieth of a second and look at the state, the object's scale and
 * the list of states entered. Controllers come from the shipped "ButtonPress" asset or from JSON
 * inside a test. A trigger takes effect during a later frame, so a test steps at least one frame
 * before it expects the new state.
 */
#include "engine/animation/Animator.h"

#include "engine/Engine.h"
#include "engine/animation/AnimationSet.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/animation/MethodRecorder.h"
#include "engine/log/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/AssetCache.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;
using namespace engine::testing;
using ::testing::ElementsAre;

namespace {

constexpr double Frame = 1.0 / 60;

/// The shipped assets, read in place.
AssetCache& ShippedAssets() {
    // Built on first use and kept until the program ends, so the pointers that tests take from it
    // are not tied to the life of a single test.
    static AssetCache cache = [] {
        AssetCache assets(NIGHTGATE_SOURCE_ASSETS);
        assets.RegisterType<AnimationSet>("AnimationSet");
        assets.RegisterType<AnimatorController>("AnimatorController");
        return assets;
    }();
    return cache;
}

class AnimatorTest : public ::testing::Test {
protected:
    /// An object with an animator (and a clip player when `set` is given) running `controller`.
    Animator& Spawn(const AnimatorController* controller, const AnimationSet* set = nullptr) {
        // The builder copies the two pointers, not the data behind them, so a controller that is
        // local to a test must be declared before the call and live until the test is done with
        // the animator.
        engine.Scenes().Register("S", [=, this](Scene& scene) {
            GameObject& object = scene.CreateRoot("button");
            // A scale other than 1 shows that a motion multiplies the object's own scale: pressing
            // to 0.9 has to give 1.8, not 0.9.
            object.GetTransform().SetLocalScale({2, 2});
            if (set) object.AddComponent<ClipPlayer>().SetAnimationSet(set);
            recorder = &object.AddComponent<MethodRecorder>();
            animator = &object.AddComponent<Animator>();
            animator->SetController(controller);
            // Added while the scene is being built, so the entry into the default state is
            // recorded as well and the expected lists begin with it.
            animator->OnStateEntered.Add([this](const std::string& state) { entered.push_back(state); });
        });
        // Runs the builder above, which sets the animator pointer returned on the next line.
        engine.Scenes().LoadScene("S");
        return *animator;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(Frame);
    }
    Vector2 Scale() const { return animator->GetGameObject().GetTransform().LocalScale(); }

    Engine engine;
    Animator* animator = nullptr;
    MethodRecorder* recorder = nullptr;
    std::vector<std::string> entered;
};

const AnimatorController& ButtonPress() {
    const AnimatorController* controller = ShippedAssets().Get<AnimatorController>("ButtonPress");
    // Throws because gtest's ASSERT macros work only in functions that return void; gtest reports
    // the exception as a failure of the test that called this.
    if (!controller) throw std::runtime_error("ButtonPress did not load");
    return *controller;
}

TEST_F(AnimatorTest, APressAndReleaseOnUnscaledTimeRunWhileTheGameStands) {
    Spawn(&ButtonPress()).SetUnscaledTime(true);
    // With game time stopped, only the unscaled setting can move the motion forward.
    engine.SetTimeScale(0);
    EXPECT_EQ(animator->CurrentState(), "Idle");

    animator->SetTrigger("Pressed");
    Frames(1);
    EXPECT_EQ(animator->CurrentState(), "Pressed");
    Frames(6); // past the 0.08 s press
    EXPECT_NEAR(Scale().x, 1.8f, 1e-4) << "pressed in to 0.9 of its own scale";
    EXPECT_NEAR(Scale().y, 1.8f, 1e-4);

    animator->SetTrigger("Released");
    Frames(1);
    EXPECT_EQ(animator->CurrentState(), "Released");
    // 14 frames are about 0.233 s.
    Frames(14); // past the 0.2 s release, which hands over to Idle
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_EQ(Scale(), Vector2(2, 2)) << "back at its own scale";
    EXPECT_THAT(entered, ElementsAre("Idle", "Pressed", "Released", "Idle"));
}

TEST_F(AnimatorTest, OnGameTimeTheStateMovesButTheMotionStandsAtTimeScaleZero) {
    Spawn(&ButtonPress());
    engine.SetTimeScale(0);
    animator->SetTrigger("Pressed");
    Frames(30);
    EXPECT_EQ(animator->CurrentState(), "Pressed");
    // The trigger was taken although no game time passed; only the clock of the state stood still.
    EXPECT_EQ(animator->StateTime(), 0);
    EXPECT_EQ(Scale(), Vector2(2, 2));
    engine.SetTimeScale(1);
    // Six frames are 0.1 s, enough for the 0.08 s press once game time runs again.
    Frames(6);
    EXPECT_NEAR(Scale().x, 1.8f, 1e-4);
}

TEST_F(AnimatorTest, ACancelReturnsToIdleAndTriggersWaitForATransitionThatUsesThem) {
    Spawn(&ButtonPress());
    animator->SetTrigger("Released"); // Idle has no transition on it: it waits
    Frames(3);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_TRUE(animator->IsTriggerSet("Released"));
    // Without this the waiting trigger would still be set when "Pressed" is entered, and could
    // carry the animator straight on to "Released".
    animator->ResetTrigger("Released");

    animator->SetTrigger("Pressed");
    // Two frames are about 0.033 s, so the cancel arrives while the 0.08 s press is still under
    // way.
    Frames(2);
    animator->SetTrigger("Cancel");
    Frames(1);
    EXPECT_EQ(animator->CurrentState(), "Cancel");
    Frames(10);
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_EQ(Scale(), Vector2(2, 2));
    EXPECT_THAT(entered, ElementsAre("Idle", "Pressed", "Cancel", "Idle")) << "the reset trigger did not fire";
}

TEST_F(AnimatorTest, ReenablingStartsOverFromTheDefaultStateAtRest) {
    Spawn(&ButtonPress()).SetUnscaledTime(true);
    animator->SetTrigger("Pressed");
    // Three frames are 0.05 s, which leaves the object partly pressed in when it is disabled.
    Frames(3);
    animator->GetGameObject().SetActive(false);
    animator->GetGameObject().SetActive(true);
    // Checked without stepping a frame: the reset has to be complete as soon as the object is
    // active again.
    EXPECT_EQ(animator->CurrentState(), "Idle");
    EXPECT_EQ(Scale(), Vector2(2, 2));
}

TEST_F(AnimatorTest, AnUnknownTriggerIsLoggedOnceAndIgnored) {
    Spawn(&ButtonPress());
    LogCapture log;
    animator->SetTrigger("Clicked");
    animator->SetTrigger("Clicked");
    Frames(1);
    EXPECT_EQ(log.Count(LogLevel::Error, "Animator on 'button' has no trigger 'Clicked'"), 1u);
    EXPECT_EQ(animator->CurrentState(), "Idle");
}

TEST_F(AnimatorTest, StatesCanPlayClipsOfTheClipPlayerAndLeaveFromAnyState) {
    // The gate's set, driven through an animator: any hit plays "Nightmare", which ends in "Dream".
    const AnimationSet* gate = ShippedAssets().Get<AnimationSet>("Gate");
    ASSERT_NE(gate, nullptr);
    const auto controller = nlohmann::json::parse(R"({
      "defaultState": "Dream", "triggers": ["Hit"],
      "states": [{"name": "Dream", "clip": "Dream"}, {"name": "Nightmare", "clip": "Nightmare", "next": "Dream"}],
      "transitions": [{"from": "*", "trigger": "Hit", "to": "Nightmare"}]
    })")
                                .get<AnimatorController>();
    Spawn(&controller, gate);
    auto* player = animator->GetGameObject().GetComponent<ClipPlayer>();
    // Entering the default state already starts its clip while the scene loads, before any frame.
    EXPECT_EQ(player->CurrentClip(), "Dream");

    animator->SetTrigger("Hit");
    Frames(10);
    EXPECT_EQ(player->CurrentClip(), "Nightmare");
    ASSERT_GT(player->CurrentTime(), 0.1f);
    // "*" includes the state the animator is already in, so "Nightmare" is entered again and
    // appears twice in the list below.
    animator->SetTrigger("Hit"); // a second hit starts the clip over
    Frames(1);
    EXPECT_LT(player->CurrentTime(), 0.02f);
    Frames(40); // past the 0.6 s clip
    EXPECT_EQ(animator->CurrentState(), "Dream");
    EXPECT_EQ(player->CurrentClip(), "Dream");
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_THAT(entered, ElementsAre("Dream", "Nightmare", "Nightmare", "Dream"));
}

// The event lies exactly at the end of the motion, at 0.2 s, where the state also hands over to
// "Open". It must still be called, and only once, although the 20 frames run to about 0.333 s.
TEST_F(AnimatorTest, MotionEventsCallMethodsOnTheObject) {
    const auto controller = nlohmann::json::parse(R"({
      "triggers": ["blink1"],
      "states": [{"name": "Open"},
                 {"name": "blink1", "next": "Open",
                  "motion": {"duration": 0.2, "events": [{"time": 0.2, "method": "AnimationEnd"}]}}],
      "transitions": [{"from": "Open", "trigger": "blink1", "to": "blink1"}]
    })")
                                .get<AnimatorController>();
    Spawn(&controller);
    recorder->Listen("AnimationEnd");
    animator->SetTrigger("blink1");
    Frames(20);
    EXPECT_EQ(recorder->Count("AnimationEnd"), 1);
    EXPECT_EQ(animator->CurrentState(), "Open");
}

} // namespace
