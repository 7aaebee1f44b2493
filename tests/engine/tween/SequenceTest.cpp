/*
 * Checks how a sequence places child tweens and callbacks on one timeline and plays them as a
 * single tween. Named and Note write to the shared log when they fire, so a test reads the order
 * of events from it after stepping frames of 1/60 s. Children have to join before they or the
 * sequence start; later changes are refused with a logged error, which LogCapture counts.
 */
#include "TweenTestBed.h"

#include "engine/Engine.h"
#include "engine/log/LogCapture.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenScheduler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;
using testing::ElementsAre;

namespace {

class SequenceTest : public TweenTestBed {
protected:
    /// A tween that logs its name when it completes.
    Tween Named(const std::string& name, double duration) {
        return Tweens().Number(0, 1, duration, [](float) {}).OnComplete([this, name] { log.push_back(name); });
    }
    std::function<void()> Note(const std::string& name) {
        return [this, name] { log.push_back(name); };
    }
};

TEST_F(SequenceTest, ChildrenAndCallbacksRunInTimelineOrder) {
    Sequence sequence = Tweens().CreateSequence();
    // The timeline is: first 0 to 0.2, joined 0 to 0.1 beside it, a callback at 0.2, second 0.2 to
    // 0.3, then an interval up to the end callback at 0.4.
    sequence.Append(Named("first", 0.2))
        .Join(Named("joined", 0.1))
        .AppendCallback(Note("after first"))
        .Append(Named("second", 0.1))
        .InsertCallback(0.05, Note("at 0.05"))
        .AppendInterval(0.1)
        .AppendCallback(Note("end"));
    sequence.OnComplete(Note("sequence"));
    EXPECT_NEAR(sequence.Duration(), 0.4, 1e-12);

    // 23 frames are about 0.383 s, past the end of second at 0.3 but short of 0.4; the next frame
    // reaches it.
    Frames(23);
    EXPECT_THAT(log, ElementsAre("at 0.05", "joined", "first", "after first", "second"));
    EXPECT_TRUE(sequence.IsActive());
    Frames(1);
    EXPECT_THAT(log, ElementsAre("at 0.05", "joined", "first", "after first", "second", "end", "sequence"));
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(SequenceTest, OneLongFrameKeepsTheTimelineOrder) {
    Sequence sequence = Tweens().CreateSequence();
    sequence.Append(Named("long", 0.2)).Insert(0.1, Named("inserted", 0.05)).InsertCallback(0.12, Note("at 0.12"));
    // The insert ends at 0.15, inside the long tween, so last still starts at 0.2 and ends at
    // 0.21. The single frame of 0.25 s covers it all and must fire the events by timeline time,
    // not by the order they were added.
    sequence.Append(Named("last", 0.01)).OnComplete(Note("sequence"));
    engine.Frame(0.25);
    EXPECT_THAT(log, ElementsAre("at 0.12", "inserted", "long", "last", "sequence"));
}

TEST_F(SequenceTest, AppendedMovesStartWhereThePreviousOneLeftTheObject) {
    Transform& t = object->GetTransform();
    std::vector<float> xs;
    Sequence sequence = Tweens().CreateSequence();
    sequence.Append(Tweens().LocalMoveX(*object, 1, 0.1))
        .Append(Tweens().LocalMoveX(*object, 3, 0.1).SetEase(Ease::Linear).OnUpdate([&] {
            xs.push_back(t.LocalPosition().x);
        }));
    Frames(12);
    ASSERT_FALSE(xs.empty());
    // Had the second move read its start at creation, it would set out from 0 and its first update
    // would be below 1.
    EXPECT_GE(xs.front(), 1.0f);
    EXPECT_EQ(t.LocalPosition().x, 3.0f);
}

TEST_F(SequenceTest, KillWithCompletionCompletesTheChildrenInOrder) {
    Sequence sequence = Tweens().CreateSequence();
    sequence.Append(Named("a", 0.5)).AppendCallback(Note("callback")).Append(Named("b", 0.5));
    sequence.OnComplete(Note("sequence"));
    Frames(3);
    // Only 0.05 s have passed, so neither child is done and the kill has to complete both, with
    // the callback between them.
    sequence.Kill(true);
    EXPECT_THAT(log, ElementsAre("a", "callback", "b", "sequence"));
}

TEST_F(SequenceTest, KillWithoutCompletionEndsTheChildrenSilently) {
    Tween child = Named("child", 0.5);
    Sequence sequence = Tweens().CreateSequence();
    sequence.Append(child).OnComplete(Note("sequence"));
    Frames(3);
    sequence.Kill();
    Frames(60);
    EXPECT_TRUE(log.empty());
    EXPECT_FALSE(child.IsActive());
}

TEST_F(SequenceTest, HonoursDelayAndUnscaledTimeAsOneTween) {
    engine.SetTimeScale(0);
    Sequence sequence = Tweens().CreateSequence();
    // The child itself is not unscaled: at time scale 0 it moves only because the sequence drives
    // it. It ends at 0.3 + 0.2 = 0.5 s, the 30th frame.
    sequence.Append(Named("child", 0.2)).SetDelay(0.3).SetUnscaled();
    Frames(29); // 0.48 s: without the delay the child would have ended at 0.2 s
    EXPECT_TRUE(log.empty());
    Frames(1);
    EXPECT_THAT(log, ElementsAre("child"));
}

TEST_F(SequenceTest, ATweenThatStartedOrAlreadyJoinedCannotJoin) {
    LogCapture capture;
    Tween running = Named("running", 1);
    engine.Frame(Frame);
    Tween fresh = Named("fresh", 0.1);
    Sequence first = Tweens().CreateSequence();
    Sequence second = Tweens().CreateSequence();
    // One error comes from the running tween here, the other from adding fresh to a second
    // sequence. Refused tweens add no length, so the durations are 0.1 and 0.
    first.Append(running).Append(fresh);
    second.Append(fresh);
    EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
    EXPECT_NEAR(first.Duration(), 0.1, 1e-12);
    EXPECT_DOUBLE_EQ(second.Duration(), 0.0);
}

TEST_F(SequenceTest, NothingCanBeAddedOnceItStarted) {
    LogCapture capture;
    Sequence sequence = Tweens().CreateSequence();
    sequence.Append(Named("a", 0.5));
    engine.Frame(Frame);
    sequence.Append(Tweens().Number(0, 1, 0.1, [](float) {})).AppendCallback(Note("late callback"));
    EXPECT_EQ(capture.Count(LogLevel::Error), 2u);
    Frames(40);
    EXPECT_THAT(log, ElementsAre("a"));
}

TEST_F(SequenceTest, ADelaySetOnAChildAfterItJoinedIsRefusedSoTheChildStillCompletes) {
    LogCapture capture;
    Tween child = Named("child", 0.5);
    Sequence sequence = Tweens().CreateSequence();
    sequence.Append(child).AppendCallback(Note("end"));
    // The sequence has already given the child its place from 0 to 0.5; a delay accepted now would
    // push its end past that place.
    child.SetDelay(0.5);
    EXPECT_EQ(capture.Count(LogLevel::Error), 1u);
    Frames(40);
    EXPECT_THAT(log, ElementsAre("child", "end"));
}

} // namespace
