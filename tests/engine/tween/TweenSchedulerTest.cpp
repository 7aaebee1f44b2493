/*
 * Steps a real engine in frames of 1/60 s and checks what the scheduler does with its tweens:
 * which clock they follow, when they read their start, what value they land on, and when and how
 * they end. Tests make tweens through Tweens(), whose setters and callbacks write to local
 * variables, then compare those after a known number of frames. Several tests count calls rather
 * than values, since a callback that comes too late or too often shows only there. Owners, given
 * with SetLink or by tweening an object, end their tweens when they die, while targets are only a
 * key to kill by.
 */
#include "TweenTestBed.h"

#include "engine/Engine.h"
#include "engine/log/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenScheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

using namespace engine;

namespace {

// An empty component, enough to serve as the owner a tween is linked to.
class Listener : public Component {};

class TweenSchedulerTest : public TweenTestBed {};

TEST_F(TweenSchedulerTest, AtTimeScaleZeroUnscaledTweensRunAndGameTimeTweensStandStill) {
    float game = -1, unscaled = -1;
    int gameCompletions = 0;
    engine.SetTimeScale(0);
    Tween gameTween = Tweens().Number(0, 1, 0.5, [&](float v) { game = v; }).OnComplete([&] { ++gameCompletions; });
    Tween unscaledTween = Tweens().Number(0, 1, 0.5, [&](float v) { unscaled = v; }).SetUnscaled();

    Frames(30);
    EXPECT_EQ(unscaled, 1.0f);
    EXPECT_FALSE(unscaledTween.IsActive());
    // The value began at -1, so 0 shows that the waiting tween was started and set its first value
    // although no game time passed.
    EXPECT_EQ(game, 0.0f);
    EXPECT_TRUE(gameTween.IsActive());

    engine.SetTimeScale(1);
    // The frames at time scale 0 must not count: the tween still needs its full 0.5 s, 30 frames,
    // and 29 are one too few.
    Frames(29);
    EXPECT_LT(game, 1.0f);
    EXPECT_EQ(gameCompletions, 0);
    Frames(1);
    EXPECT_EQ(game, 1.0f);
    EXPECT_EQ(gameCompletions, 1);
}

TEST_F(TweenSchedulerTest, GameTimeFollowsTheTimeScale) {
    float value = 0;
    engine.SetTimeScale(2);
    Tween tween = Tweens().Number(0, 1, 1, [&](float v) { value = v; });
    Frames(30); // 0.5 s of real time is 1 s of game time
    EXPECT_EQ(value, 1.0f);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenSchedulerTest, ZeroDurationLandsOnTheEndInTheNextTweensPhaseAndCompletesThen) {
    std::vector<std::string> log;
    float value = 0;
    Tween tween = Tweens()
                      .Number(2, 5, 0,
                              [&](float v) {
                                  value = v;
                                  log.push_back("value");
                              })
                      .OnComplete([&] { log.push_back("complete"); });
    // Making the tween calls nothing, even with no duration; the setter and the completion wait
    // for the next frame.
    EXPECT_EQ(value, 0.0f);
    EXPECT_TRUE(tween.IsActive());

    engine.Frame(Frame);
    EXPECT_EQ(value, 5.0f);
    EXPECT_THAT(log, testing::ElementsAre("value", "complete"));
    EXPECT_FALSE(tween.IsActive());
    // More frames must not repeat either call.
    Frames(3);
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(TweenSchedulerTest, ZeroDurationLandsEvenAtTimeScaleZero) {
    float value = 0;
    engine.SetTimeScale(0);
    // No game time will ever pass here, so a tween without duration has to finish without waiting
    // for any.
    Tweens().Number(0, 3, 0, [&](float v) { value = v; });
    engine.Frame(Frame);
    EXPECT_EQ(value, 3.0f);
}

TEST_F(TweenSchedulerTest, TheLastUpdateSetsExactlyTheEndValue) {
    struct Case {
        Ease ease;
        float from, to;
        double duration;
    };
    // Interpolating between such values can miss the end by a rounding error, and some eases
    // overshoot on the way, so the last update has to set the end itself. The longest case takes
    // 0.5 s, 30 frames, well within the 40 stepped below.
    const Case cases[] = {
        {Ease::OutQuad, 0.1f, 0.7f, 0.35},     {Ease::Linear, -3.3f, 1e-3f, 0.1},
        {Ease::OutElastic, 0.3f, 0.9f, 0.2},   {Ease::OutBounce, 1.7f, -0.1f, 1.0 / 7},
        {Ease::InOutSine, 100.1f, 0.3f, 0.45}, {Ease::OutBack, 0.2f, 0.6f, 0.5},
    };
    for (const Case& c : cases) {
        std::vector<float> values;
        bool completed = false;
        std::size_t updatesAtCompletion = 0;
        Tweens()
            .Number(c.from, c.to, c.duration, [&](float v) { values.push_back(v); })
            .SetEase(c.ease)
            .OnComplete([&] {
                completed = true;
                // The count is kept so that the check below can tell whether the setter ran again
                // after completion.
                updatesAtCompletion = values.size();
            });
        Frames(40);
        SCOPED_TRACE(static_cast<int>(c.ease));
        ASSERT_TRUE(completed);
        EXPECT_EQ(values.back(), c.to);
        EXPECT_EQ(updatesAtCompletion, values.size()) << "no update after the completion";
    }
}

TEST_F(TweenSchedulerTest, ACurveEasesTheProgress) {
    // Flat tangents at both ends: the smoothstep from 0 to 1.
    const AnimationCurve curve({{0, 0, 0, 0}, {1, 1, 0, 0}});
    float value = -1;
    Tweens().Number(0, 10, 1, [&](float v) { value = v; }).SetEase(curve);
    struct Checkpoint {
        int frames;
        float expected;
    };
    // The frames add up, a quarter of a second per checkpoint. At 0.25 the smoothstep is 3 *
    // 0.0625 - 2 * 0.015625 = 0.15625, times 10 gives 1.5625.
    for (const Checkpoint& c :
         {Checkpoint{15, 1.5625f}, Checkpoint{15, 5}, Checkpoint{15, 8.4375f}, Checkpoint{15, 10}}) {
        Frames(c.frames);
        EXPECT_NEAR(value, c.expected, 1e-4f) << c.frames;
    }
    EXPECT_EQ(value, 10.0f);
}

TEST_F(TweenSchedulerTest, TransformTweensEndExactlyOnTheirValues) {
    GameObject& child = object->AddChild("child");
    object->GetTransform().SetLocalPosition({0.3f, -1.1f});
    Tweens().LocalMove(child, {0.7f, 1.3f}, 0.3);
    Tweens().Scale(*object, {1.9f, 0.35f}, 0.25);
    Tweens().LocalRotate(child, 33.3f, 0.2);
    // MoveY must leave x alone, so the position ends at the 0.3 set above and the new 2.9.
    Tweens().MoveY(*object, 2.9f, 0.1);
    Frames(20);
    EXPECT_EQ(child.GetTransform().LocalPosition(), Vector2(0.7f, 1.3f));
    EXPECT_EQ(object->GetTransform().LocalScale(), Vector2(1.9f, 0.35f));
    EXPECT_EQ(child.GetTransform().LocalRotation(), 33.3f);
    EXPECT_EQ(object->GetTransform().Position(), Vector2(0.3f, 2.9f));
}

TEST_F(TweenSchedulerTest, MoveTakesTheWorldPositionUnderAMovedParent) {
    GameObject& child = object->AddChild("child");
    object->GetTransform().SetLocalPosition({10, 0});
    // The target is in world space: with the parent at (10, 0), the child's local position has to
    // end at (12 - 10, 4 - 0) = (2, 4).
    Tween tween = Tweens().Move(child, {12, 4}, 0.5);
    Frames(30);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(child.GetTransform().LocalPosition(), Vector2(2, 4));
}

TEST_F(TweenSchedulerTest, ADelayWaitsAndTheStartIsReadWhenItEnds) {
    int updates = 0;
    Transform& t = object->GetTransform();
    Tweens().LocalMoveX(*object, 10, 1).SetDelay(0.5).SetEase(Ease::Linear).OnUpdate([&] { ++updates; });
    Frames(10);
    // The object is moved during the delay; a start read when the tween was made would still be 0.
    t.SetLocalPosition({4, 0});
    // 10 + 19 = 29 frames are just short of the 0.5 s delay, so nothing may have written the
    // position yet.
    Frames(19);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(t.LocalPosition().x, 4.0f);
    Frames(31); // 0.5 s after the delay
    EXPECT_GT(updates, 0);
    // Halfway from 4 to 10 is 7; from the old start of 0 it would be 5.
    EXPECT_NEAR(t.LocalPosition().x, 7.0f, 1e-4);
}

TEST_F(TweenSchedulerTest, FromSetsTheStartAtOnce) {
    Transform& t = object->GetTransform();
    Tweens().Scale(*object, {1, 1}, 0.5).From(Vector2{0.1f, 0.1f});
    Tweens().Rotate(*object, 0, 0.5).From(90.0f);
    // No frame has run yet: From itself writes the start value, so the object is never shown at
    // its old one.
    EXPECT_EQ(t.LocalScale(), Vector2(0.1f, 0.1f));
    EXPECT_EQ(t.Rotation(), 90.0f);
    Frames(15);
    EXPECT_GT(t.LocalScale().x, 0.1f);
    EXPECT_LT(t.Rotation(), 90.0f);
}

TEST_F(TweenSchedulerTest, FromOfAnotherValueTypeIsAnErrorAndChangesNothing) {
    LogCapture capture;
    float value = 0;
    // The tween holds floats, so a Vector2 start cannot apply. It logs an error and the tween
    // keeps running from 1.
    Tweens().Number(1, 2, 0.5, [&](float v) { value = v; }).From(Vector2{3, 3});
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "From"));
    engine.Frame(Frame);
    EXPECT_GE(value, 1.0f);
}

TEST_F(TweenSchedulerTest, SpeedBasedDurationIsDistanceOverSpeed) {
    Transform& t = object->GetTransform();
    // With SetSpeedBased the last argument is a speed, not a duration. The distance from (0, 0) to
    // (3, 4) is 5, so the tween lasts 5 / 2.5 = 2 s, and after 60 frames it is halfway.
    Tween tween = Tweens().Move(*object, {3, 4}, 2.5).SetSpeedBased().SetEase(Ease::Linear);
    Frames(60);
    EXPECT_DOUBLE_EQ(tween.Duration(), 2.0);
    EXPECT_NEAR(t.Position().x, 1.5f, 1e-4);
    EXPECT_NEAR(t.Position().y, 2.0f, 1e-4);
    Frames(59);
    EXPECT_TRUE(tween.IsActive());
    Frames(1);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(t.Position(), Vector2(3, 4));
}

TEST_F(TweenSchedulerTest, SpeedBasedDistanceIsMeasuredFromWhereTheTweenStarts) {
    Transform& t = object->GetTransform();
    Tween tween = Tweens().MoveX(*object, 6, 2).SetSpeedBased().SetDelay(0.5);
    Frames(10);
    // Moved while the delay still runs, the object has 6 - 2 = 4 left to go, which takes 2 s at
    // speed 2. Measured from 0 it would be 3 s.
    t.SetPosition({2, 0});
    Frames(20);
    EXPECT_DOUBLE_EQ(tween.Duration(), 2.0);
}

TEST_F(TweenSchedulerTest, KillWithoutCompletionStopsWhereItIsAndKillWithCompletionLandsOnTheEnd) {
    struct Case {
        bool complete;
        float expected;
        int completions;
    };
    for (const Case& c : {Case{false, -1, 0}, Case{true, 8, 1}}) {
        float value = -1;
        int completions = 0, updates = 0;
        Tween tween =
            Tweens().Number(0, 8, 1, [&](float v) { value = v; }).OnUpdate([&] { ++updates; }).OnComplete([&] {
                ++completions;
            });
        Frames(10);
        const float before = value;
        const int updatesBefore = updates;
        tween.Kill(c.complete);
        // The second kill must do nothing: a tween that has ended may not complete again.
        tween.Kill(c.complete);
        SCOPED_TRACE(c.complete);
        EXPECT_EQ(tween.IsCompleted(), c.complete);
        Frames(70);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(value, c.complete ? c.expected : before);
        EXPECT_EQ(completions, c.completions);
        // Killing with completion sets the end value through one last update; a plain kill makes
        // no call at all.
        EXPECT_EQ(updates, updatesBefore + (c.complete ? 1 : 0));
    }
}

TEST_F(TweenSchedulerTest, KillingADelayedTweenWithCompletionStillLandsOnTheEnd) {
    Transform& t = object->GetTransform();
    t.SetLocalPosition({1, 1});
    Tween tween = Tweens().LocalMove(*object, {5, 5}, 1).SetDelay(3);
    // The tween is still waiting and has not read its start, yet completing it must set the end.
    tween.Kill(true);
    EXPECT_EQ(t.LocalPosition(), Vector2(5, 5));
}

TEST_F(TweenSchedulerTest, KillTargetEndsOnlyTheTweensOfThatTarget) {
    GameObject& other = scene->CreateRoot("other");
    int marker = 0;
    float value = 0;
    Tween mine = Tweens().LocalMoveX(*object, 5, 1);
    Tween also = Tweens().Scale(*object, {2, 2}, 1);
    Tween theirs = Tweens().LocalMoveX(other, 5, 1);
    // A target is just an address used as a key, so a plain int will do for a tween that moves no
    // object.
    Tween byId = Tweens().Number(0, 1, 1, [&](float v) { value = v; }).SetTarget(&marker);
    Frames(5);

    // The two tweens of object end without being given a target by hand, and the count returned
    // leaves out the one of other.
    EXPECT_EQ(Tweens().KillTarget(object), 2);
    EXPECT_EQ(Tweens().KillTarget(&marker, true), 1);
    EXPECT_FALSE(mine.IsActive());
    EXPECT_FALSE(also.IsActive());
    EXPECT_TRUE(theirs.IsActive());
    EXPECT_EQ(value, 1.0f);
    const float stoppedAt = object->GetTransform().LocalPosition().x;
    Frames(5);
    EXPECT_EQ(object->GetTransform().LocalPosition().x, stoppedAt);
}

TEST_F(TweenSchedulerTest, DestroyingTheOwnerEndsItsTweensAndNoCallbackReachesItAfter) {
    GameObject& child = object->AddChild("child");
    auto& listener = child.AddComponent<Listener>();
    int updates = 0, completions = 0;
    Tween linked = Tweens()
                       .Number(0, 1, 1, [&](float) { ++updates; })
                       .SetLink(listener)
                       .OnUpdate([&] { ++updates; })
                       .OnComplete([&] { ++completions; });
    Tween moved = Tweens().Move(child, {4, 4}, 1).OnComplete([&] { ++completions; });
    Frames(5);
    engine.Destroy(child);
    engine.Frame(Frame); // still alive during this frame's tweens; gone at its end
    // The count is taken after the frame in which the object died, since the tweens of that frame
    // could still run.
    const int updatesAtDestruction = updates;
    Frames(90);
    EXPECT_EQ(updates, updatesAtDestruction);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(linked.IsActive());
    EXPECT_FALSE(moved.IsActive());
    EXPECT_EQ(Tweens().ActiveCount(), 0);
}

TEST_F(TweenSchedulerTest, AnOwnerDeletedInTheTweensPhaseGetsNoFurtherCall) {
    // A detached object dies the moment it is let go: here in the middle of the tweens phase.
    auto doomed = std::make_unique<GameObject>("doomed");
    auto& listener = doomed->AddComponent<Listener>();
    int ownSets = 0, ownUpdates = 0, laterSets = 0;
    Tweens()
        .Number(0, 1, 1,
                [&](float) {
                    // The third set deletes the tween's own owner from inside its setter. The
                    // OnUpdate of that same frame must then be skipped, which leaves 2 updates
                    // against 3 sets.
                    if (++ownSets == 3) doomed.reset();
                })
        .SetLink(listener)
        .OnUpdate([&] { ++ownUpdates; });
    // This tween is linked to the object rather than the component and runs after the first, so in
    // the third frame its owner is already gone and it stays at 2 sets.
    Tweens().Number(0, 1, 1, [&](float) { ++laterSets; }).SetLink(*doomed);
    Frames(10);
    EXPECT_EQ(ownSets, 3);
    EXPECT_EQ(ownUpdates, 2);
    EXPECT_EQ(laterSets, 2);
    EXPECT_EQ(Tweens().ActiveCount(), 0);
}

TEST_F(TweenSchedulerTest, AnOwnerDeletedAmongManyOthersEndsItsTweenAndTheOthersDoNot) {
    // The counts cover an owner deleted alone, among a few and among hundreds, so that finding the
    // right tweens does not depend on how many objects died in between.
    for (const int othersDeleted : {0, 2, 300}) {
        auto owner = std::make_unique<GameObject>("owner");
        auto bystander = std::make_unique<GameObject>("bystander");
        int ownerSets = 0, bystanderSets = 0;
        Tween owned = Tweens().Number(0, 1, 1, [&](float) { ++ownerSets; }).SetLink(*owner);
        Tween standing = Tweens().Number(0, 1, 1, [&](float) { ++bystanderSets; }).SetLink(*bystander);
        Frames(1);
        std::vector<std::unique_ptr<GameObject>> others;
        for (int i = 0; i < othersDeleted; ++i) others.push_back(std::make_unique<GameObject>("other"));
        // Half of the others die before the owner and the rest after it, which puts its deletion
        // in the middle.
        others.resize(othersDeleted / 2);
        owner.reset();
        others.clear();
        Frames(2);
        EXPECT_EQ(ownerSets, 1) << othersDeleted;
        // One frame before the deletions and two after them make 3 sets for the bystander.
        EXPECT_EQ(bystanderSets, 3) << othersDeleted;
        EXPECT_FALSE(owned.IsActive()) << othersDeleted;
        EXPECT_TRUE(standing.IsActive()) << othersDeleted;
        // The bystander's tween is still running and its setter refers to a counter of this pass,
        // so it has to end before that goes out of scope.
        Tweens().KillAll();
    }
}

TEST_F(TweenSchedulerTest, AnObjectMadeAfterAnOwnerWasDeletedIsAnOwnerOfItsOwn) {
    // The new objects are likely to take the memory of the deleted ones; that must not confuse
    // a tween of the one with a tween of the other.
    auto first = std::make_unique<GameObject>("first");
    auto kept = std::make_unique<GameObject>("kept");
    int firstSets = 0, secondSets = 0, keptSets = 0;
    Tweens().Number(0, 1, 1, [&](float) { ++firstSets; }).SetLink(*first);
    Tween linkedLater = Tweens().Number(0, 1, 1, [&](float) { ++keptSets; }).SetLink(*kept);
    Frames(1);
    first.reset();
    auto second = std::make_unique<GameObject>("second");
    Tweens().Number(0, 1, 1, [&](float) { ++secondSets; }).SetLink(*second);
    // Linking again replaces the owner: from here on the tween depends on second and no longer on
    // kept.
    linkedLater.SetLink(*second);
    Frames(3);
    EXPECT_EQ(firstSets, 1);
    EXPECT_EQ(secondSets, 3);
    EXPECT_EQ(keptSets, 4);
    // kept is still alive, so only the new link can end the tween now.
    second.reset();
    Frames(1);
    EXPECT_EQ(keptSets, 4);
    EXPECT_FALSE(linkedLater.IsActive());
}

TEST_F(TweenSchedulerTest, KillOwnerEndsTheTweensBoundToIt) {
    auto& listener = object->AddComponent<Listener>();
    int completions = 0;
    Tweens().Number(0, 1, 1, [](float) {}).SetLink(listener).OnComplete([&] { ++completions; });
    Tween moved = Tweens().LocalMoveX(*object, 3, 1);
    Tween free = Tweens().Number(0, 1, 1, [](float) {});
    // Only the tween linked to the component ends here; the move belongs to the object and waits
    // for the second call. The tween without an owner outlives both.
    EXPECT_EQ(Tweens().KillOwner(listener, true), 1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens().KillOwner(*object), 1);
    EXPECT_FALSE(moved.IsActive());
    EXPECT_TRUE(free.IsActive());
}

TEST_F(TweenSchedulerTest, ASuspendedOwnerSceneHoldsGameTimeTweensButNotUnscaledOnes) {
    float game = 0, unscaled = 0;
    Tweens().Number(0, 1, 0.5, [&](float v) { game = v; }).SetLink(*object);
    Tweens().Number(0, 1, 0.5, [&](float v) { unscaled = v; }).SetLink(*object).SetUnscaled();
    scene->SetSuspended(true);
    // Half a second passes while the scene is suspended. Held time is not made up later, so the
    // game time tween needs another 30 frames after the scene resumes.
    Frames(30);
    EXPECT_EQ(game, 0.0f);
    EXPECT_EQ(unscaled, 1.0f);
    scene->SetSuspended(false);
    Frames(30);
    EXPECT_EQ(game, 1.0f);
}

TEST_F(TweenSchedulerTest, AThrowingCallbackIsLoggedAndTheSchedulerCarriesOn) {
    LogCapture capture;
    float other = 0;
    int completions = 0;
    // An exception in OnUpdate must not cost the tween its completion, nor stop the tweens that
    // run after it in the same frame.
    Tweens().Number(0, 1, 0.1, [](float) {}).OnUpdate([] { throw std::runtime_error("update broke"); }).OnComplete([&] {
        ++completions;
    });
    Tweens().Number(0, 1, 0.1, [](float) { throw std::runtime_error("setter broke"); });
    Tweens().Number(0, 1, 0.1, [&](float v) { other = v; });
    Frames(6);
    EXPECT_TRUE(capture.Contains(LogLevel::Exception, "update broke"));
    EXPECT_TRUE(capture.Contains(LogLevel::Exception, "setter broke"));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(other, 1.0f);
}

TEST_F(TweenSchedulerTest, ATweenMadeInACallbackFirstMovesInTheNextFrame) {
    float second = -1;
    // Both tweens have no duration, so the inner one would land at once if the scheduler picked it
    // up in the frame that made it. That wait also keeps a chain of such tweens from running
    // forever in one frame.
    Tweens().Number(0, 1, 0, [](float) {}).OnComplete([&] { Tweens().Number(0, 1, 0, [&](float v) { second = v; }); });
    engine.Frame(Frame);
    EXPECT_EQ(second, -1.0f);
    engine.Frame(Frame);
    EXPECT_EQ(second, 1.0f);
}

TEST_F(TweenSchedulerTest, FadeChangesOnlyTheAlpha) {
    Color color{0.2f, 0.4f, 0.6f, 1};
    Tweens().Fade([&] { return color; }, [&](Color c) { color = c; }, 0, 0.5);
    Frames(10);
    // Red changes in the middle of the fade and must survive it, so each update has to read the
    // current color and replace only its alpha.
    color.r = 0.9f;
    Frames(20);
    EXPECT_EQ(color, (Color{0.9f, 0.4f, 0.6f, 0}));
}

TEST_F(TweenSchedulerTest, ShutdownDropsTweensWithoutCallbacks) {
    int completions = 0;
    Tweens().Number(0, 1, 1, [](float) {}).OnComplete([&] { ++completions; });
    // Shutting down is not a completion: the unfinished tween is dropped and OnComplete stays
    // silent.
    engine.Shutdown();
    EXPECT_EQ(Tweens().ActiveCount(), 0);
    EXPECT_EQ(completions, 0);
}

} // namespace
