/*
 * Checks the easing step that moves an object toward a fixed point and the distance at which it
 * counts as arrived. Each setup call passes the target, the speed and the goal distance, and keeps
 * the object where it stands, so later steps build on earlier ones.
 */
#include "Game/HeroSystem/TargetFollower.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

namespace {

class TargetFollowerTest : public testing::Test {
protected:
    void SetUp() override {
        engine.Scenes().Register("Match", [](engine::Scene&) {});
        follower = &engine.Scenes().LoadScene("Match")->CreateRoot("Hero").AddComponent<TargetFollower>();
    }
    void TearDown() override { engine.Shutdown(); }
    engine::Vector2 Position() const { return follower->GetGameObject().GetTransform().Position(); }

    engine::Engine engine;
    TargetFollower* follower = nullptr;
};

TEST_F(TargetFollowerTest, EachFrameCoversTheShareOfTheWayLeftThatFrameTimeTimesSpeedGives) {
    follower->SetupTargetFollower({10, 0}, 5, 0.1f);
    engine.Frame(0.1); // half of the way
    EXPECT_NEAR(Position().x, 5, 1e-4f);
    engine.Frame(0.1);
    EXPECT_NEAR(Position().x, 7.5f, 1e-4f);
    // A share above 1 overshoots.
    follower->SetupTargetFollower({10, 0}, 15, 0.1f);
    // The share is 0.1 * 15 = 1.5 of the 2.5 units left, so x goes from 7.5 to 7.5 + 3.75 = 11.25,
    // past the target at 10.
    engine.Frame(0.1);
    EXPECT_NEAR(Position().x, 11.25f, 1e-4f);
}

TEST_F(TargetFollowerTest, TheTargetIsReachedOnlyInsideTheGoalDistance) {
    follower->SetupTargetFollower({0.5f, 0}, 1, 0.5f);
    EXPECT_FALSE(follower->TargetReached());
    engine.Frame(0.1); // at exactly the goal distance it does not move either
    EXPECT_EQ(Position(), (engine::Vector2{0, 0}));
    // A distance of 0.25 is below the goal of 0.5, so the target counts as reached at once, with
    // no frame run in between.
    follower->SetupTargetFollower({0.25f, 0}, 1, 0.5f);
    EXPECT_TRUE(follower->TargetReached());
}

} // namespace
