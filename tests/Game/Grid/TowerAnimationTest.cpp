/*
 * Tests how an attacker's shots drive its clip player: OnBeforeAttack starts "Shoot", and the
 * clip's completion leads back to "Idle". Each attack attaches its own completion handler, so the
 * tests count handlers as well as reading the current clip.
 */
#include "Game/Grid/TowerAnimation.h"

#include "Game/Grid/TowerTestBed.h"

#include "engine/animation/AnimationSet.h"
#include "engine/animation/ClipPlayer.h"

namespace {

using towertest::FixtureAttacker;

/// An attacker beside its animation, whose clip player plays a 0.5 s "Shoot" and a looping "Idle".
class TowerAnimationTest : public testing::Test {
protected:
    TowerAnimationTest() {
        // A process-wide switch, so the destructor has to turn it back on for the tests that
        // follow.
        engine::Log::SetConsoleEnabled(false);
        for (auto [name, seconds, loop] : {std::tuple{"Shoot", 0.5f, false}, std::tuple{"Idle", 1.0f, true}}) {
            engine::AnimationClipData clip;
            clip.Name = name;
            clip.Duration = seconds;
            clip.Loop = loop;
            clips.Clips.push_back(clip);
        }
        engine.Scenes().Register("S", [this](engine::Scene& scene) {
            auto& object = scene.CreateRoot("Attacker");
            player = &object.AddComponent<engine::ClipPlayer>();
            player->SetAnimationSet(&clips);
            attacker = &object.AddComponent<FixtureAttacker>();
            object.AddComponent<TowerAnimation>().SetAnimation(player);
        });
        engine.Scenes().LoadScene("S");
        Frame();
    }
    ~TowerAnimationTest() override { engine::Log::SetConsoleEnabled(true); }
    void Frame() { engine.Frame(1.0 / 60); }

    // Declared before the engine so that it is destroyed after it: the player inside holds a
    // pointer to this set.
    engine::AnimationSet clips;
    engine::Engine engine;
    engine::ClipPlayer* player = nullptr;
    FixtureAttacker* attacker = nullptr;
};

TEST_F(TowerAnimationTest, ShootsOnEachAttackAndGoesBackToIdleOnceWhenTheShotCompletes) {
    attacker->OnBeforeAttack.Invoke();
    Frame();
    // One frame after the first attack, so the 0.5 s shot is still running and its handler still
    // attached.
    attacker->OnBeforeAttack.Invoke();
    EXPECT_EQ(player->CurrentClip(), "Shoot");
    EXPECT_EQ(player->OnClipCompleted.Count(), 2u) << "overlapping attacks attach a handler each";

    // 40 frames are about 0.67 s, enough for the 0.5 s shot to complete.
    for (int i = 0; i < 40; ++i) Frame();
    EXPECT_EQ(player->CurrentClip(), "Idle");
    EXPECT_EQ(player->OnClipCompleted.Count(), 0u) << "the first completion detaches both";

    // 70 frames are about 1.17 s, so the 1 s Idle clip passes its loop point at least once.
    for (int i = 0; i < 70; ++i) Frame();
    EXPECT_EQ(player->CurrentClip(), "Idle") << "Idle's own loops change nothing";
}

} // namespace
