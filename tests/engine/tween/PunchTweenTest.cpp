/*
 * Checks punch tweens, which knock a value away from its start and swing it back. The fixture
 * steps a real engine frame by frame and records how far the scale travels, while one test builds
 * a PunchTween directly to look at its swing targets. Both views matter: the path must have the
 * right shape, and the value must end exactly where it began.
 */
#include "engine/tween/PunchTween.h"
#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenScheduler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace engine;

namespace {

constexpr double Frame = 1.0 / 60;

struct Swing {
    // The limits start inverted, so the first sample replaces both of them.
    float lowest = 1e9f, highest = -1e9f;
};

class PunchTweenTest : public testing::Test {
protected:
    PunchTweenTest() {
        engine.Scenes().Register("S", [](Scene& s) { s.CreateRoot("o"); });
        object = engine.Scenes().LoadScene("S")->RootObjects()[0].get();
        engine.Frame(Frame);
    }
    /// Runs `tween` to its end and returns the range the local scale's x went through.
    Swing Track(Tween tween) {
        Swing swing;
        // The cap of 600 frames, 10 s, keeps a tween that never ends from hanging the test.
        for (int i = 0; i < 600 && tween.IsActive(); ++i) {
            engine.Frame(Frame);
            const float x = object->GetTransform().LocalScale().x;
            swing.lowest = std::min(swing.lowest, x);
            swing.highest = std::max(swing.highest, x);
        }
        return swing;
    }

    Engine engine;
    GameObject* object = nullptr;
};

TEST_F(PunchTweenTest, ASingleKnockReachesThePunchAndSettlesExactlyOnTheStart) {
    const Swing swing = Track(engine.Tweens().PunchScale(*object, {1, 1}, 0.3, 1, 0.1f));
    // Samples fall only on frames and can miss the peak of 1 + 1 = 2, hence the tolerance.
    EXPECT_NEAR(swing.highest, 2.0f, 0.02f);
    EXPECT_GE(swing.lowest, 1.0f);
    EXPECT_EQ(object->GetTransform().LocalScale(), Vector2(1, 1));
}

TEST_F(PunchTweenTest, BackwardSwingsFollowTheElasticity) {
    const Swing elastic = Track(engine.Tweens().PunchScale(*object, {1, 1}, 1, 10, 1));
    const Swing stiff = Track(engine.Tweens().PunchScale(*object, {1, 1}, 1, 10, 0));
    EXPECT_LT(elastic.lowest, 0.5f);
    EXPECT_GE(stiff.lowest, 1.0f - 1e-6f);
    EXPECT_EQ(object->GetTransform().LocalScale(), Vector2(1, 1));
}

TEST(PunchTweenSwingsTest, SwingsShrinkToNothingAndAlternate) {
    const PunchTween punch([] { return Vector2{}; }, [](Vector2) {}, {2, 0}, 0.5, 10, 0.5f);
    const auto& swings = punch.SwingTargets();
    // 0.5 s at a vibrato of 10 gives 5 swings.
    ASSERT_EQ(swings.size(), 5u);
    EXPECT_EQ(swings.front(), Vector2(2, 0));
    EXPECT_EQ(swings.back(), Vector2());
    for (std::size_t i = 1; i + 1 < swings.size(); ++i) EXPECT_EQ(swings[i].x < 0, i % 2 == 1) << i;
    // Each swing is compared with the one two before it, on the same side, because elasticity
    // scales the backward swings separately.
    for (std::size_t i = 2; i < swings.size(); ++i) EXPECT_LT(std::abs(swings[i].x), std::abs(swings[i - 2].x)) << i;
}

TEST_F(PunchTweenTest, PunchPositionReturnsToTheStart) {
    object->GetTransform().SetLocalPosition({3, -2});
    Tween tween = engine.Tweens().PunchPosition(*object, {0, 1}, 0.4);
    for (int i = 0; i < 30; ++i) engine.Frame(Frame);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(object->GetTransform().LocalPosition(), Vector2(3, -2));
}

} // namespace
