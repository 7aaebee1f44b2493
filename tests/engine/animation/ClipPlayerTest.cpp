/*
 * Tests clip playback over time: completions, loops, events, queued clips, switching and the poses
 * of parts. The fixture builds a scene with one object, "gate", that holds a clip player and a
 * method recorder, and gathers the names of completed clips in a list. Tests start a clip, step
 * frames of a sixtieth of a second and compare the list, the recorded calls and the player's
 * clock. Frame counts are mostly chosen a little before or after the moment under test, so
 * rounding of the summed steps does not decide the result.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/Engine.h"
#include "engine/animation/MethodRecorder.h"
#include "engine/log/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing;
using ::testing::ElementsAre;

namespace {

constexpr double Frame = 1.0 / 60;

// A body with an arm; "Turn" swings the body a quarter turn in its first half second and holds it.
constexpr const char* RigJson = R"({
  "rig": {"parts": [
    {"name": "body", "position": [1, 0]},
    {"name": "arm", "parent": "body", "position": [0, 1]}
  ]},
  "clips": [
    {"name": "Short", "duration": 0.5},
    {"name": "Spin", "duration": 0.25, "loop": true},
    {"name": "Other", "duration": 1},
    {"name": "Turn", "duration": 1,
     "tracks": [{"part": "body", "rotation": {"keys": [{"time": 0, "value": 0, "outTangent": 180},
                                                        {"time": 0.5, "value": 90, "inTangent": 180}]}}]},
    {"name": "Beats", "duration": 0.51, "loop": true,
     "events": [{"time": 0.51, "method": "AtEnd"}, {"time": 0, "method": "AtStart"},
                {"time": 0.26, "method": "Halfway"}]},
    {"name": "Broken", "duration": 0.1, "loop": true, "events": [{"time": 0.05, "method": "Missing"}]}
  ]
})";

class ClipPlayerTest : public ::testing::Test {
protected:
    ClipPlayerTest() {
        engine.Scenes().Register("S", [this](Scene& scene) {
            GameObject& object = scene.CreateRoot("gate");
            player = &object.AddComponent<ClipPlayer>();
            recorder = &object.AddComponent<MethodRecorder>();
            // The player is given the address of the fixture's set, not one from an asset cache.
            player->SetAnimationSet(&set);
        });
        engine.Scenes().LoadScene("S");
        // Subscribed after the scene has loaded, because the builder is what sets the player
        // pointer.
        player->OnClipCompleted.Subscribe(*player, [this](const std::string& clip) { completions.push_back(clip); });
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(Frame);
    }

    // Declared before the engine and so destroyed after it: the scene's player was given a pointer
    // to this set.
    AnimationSet set = nlohmann::json::parse(RigJson).get<AnimationSet>();
    Engine engine;
    // Set by the scene builder; the component belongs to its object, not to the fixture.
    ClipPlayer* player = nullptr;
    MethodRecorder* recorder = nullptr;
    std::vector<std::string> completions;
};

// "Short" lasts 0.5 s, which is 30 frames at normal speed, 15 at double speed and 60 at half
// speed. Each case checks one frame before that count and one after it. All cases share one
// player, so the list is cleared and the time settings are set anew each time.
TEST_F(ClipPlayerTest, ANonLoopingClipCompletesOnceAtItsEndOnTheTimeItFollows) {
    struct Case {
        const char* name;
        double engineTimeScale;
        bool unscaled;
        float playerTimeScale;
        int framesBeforeEnd; // still playing after these
        int framesToEnd;     // completed after these
    };
    const Case cases[] = {
        {"game time", 1, false, 1, 29, 31},
        {"game time at double speed", 2, false, 1, 14, 16},
        {"the player's own time scale", 1, false, 0.5f, 59, 61},
        {"unscaled time while the game stands", 0, true, 1, 29, 31},
    };
    for (const Case& c : cases) {
        completions.clear();
        engine.SetTimeScale(c.engineTimeScale);
        player->SetUnscaledTime(c.unscaled);
        player->SetTimeScale(c.playerTimeScale);
        ASSERT_TRUE(player->Play("Short"));
        Frames(c.framesBeforeEnd);
        EXPECT_TRUE(player->IsPlaying()) << c.name;
        EXPECT_TRUE(completions.empty()) << c.name;
        // Runs 30 frames beyond the end, so a clip that completed a second time would show up in
        // the list.
        Frames(c.framesToEnd - c.framesBeforeEnd + 30);
        EXPECT_THAT(completions, ElementsAre("Short")) << c.name;
        EXPECT_FALSE(player->IsPlaying()) << c.name;
        EXPECT_EQ(player->CurrentClip(), "Short") << c.name << ": the last pose holds";
        EXPECT_FLOAT_EQ(player->CurrentTime(), 0.5f) << c.name;
    }
}

TEST_F(ClipPlayerTest, GameTimeStandsStillAtTimeScaleZero) {
    engine.SetTimeScale(0);
    player->Play("Short");
    Frames(120);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(player->CurrentTime(), 0);
    EXPECT_TRUE(completions.empty());
    // A negative scale is clamped to zero rather than stored.
    player->SetTimeScale(-3);
    EXPECT_EQ(player->TimeScale(), 0) << "no reverse playback";
}

TEST_F(ClipPlayerTest, ALoopingClipCompletesEveryPassAndKeepsPlaying) {
    player->Play("Spin");
    Frames(61); // just over one second: four passes of 0.25 s
    EXPECT_THAT(completions, ElementsAre("Spin", "Spin", "Spin", "Spin"));
    EXPECT_TRUE(player->IsPlaying());
    // 61 frames less four passes of 15 frames leave one frame of the fifth pass.
    EXPECT_NEAR(player->CurrentTime(), 1.0 / 60, 1e-4);

    completions.clear();
    player->Play("Spin", false);
    Frames(61);
    EXPECT_THAT(completions, ElementsAre("Spin")) << "the loop flag given to Play wins over the clip's";
}

// Passes end at 0.51 s and 1.02 s, which frames 31 and 62 are the first to reach. Frame 62
// therefore calls "AtEnd" for the second pass and "AtStart" for the third, giving 3, 2 and 2
// calls. The set lists "AtEnd" first, yet the calls come in order of time.
TEST_F(ClipPlayerTest, EventsCallTheirMethodOncePerPassAtTheirTime) {
    for (const char* method : {"AtStart", "Halfway", "AtEnd"}) recorder->Listen(method);
    player->Play("Beats");
    Frames(62); // two passes of 0.51 s and the start of a third
    EXPECT_EQ(recorder->Count("AtStart"), 3);
    EXPECT_EQ(recorder->Count("Halfway"), 2);
    EXPECT_EQ(recorder->Count("AtEnd"), 2);
    ASSERT_GE(recorder->Calls.size(), 3u);
    EXPECT_EQ(recorder->Calls[0].Method, "AtStart");
    EXPECT_EQ(recorder->Calls[1].Method, "Halfway");
    EXPECT_EQ(recorder->Calls[1].Frame, 16) << "0.26 s is first reached by the 16th frame";
    EXPECT_EQ(recorder->Calls[2].Method, "AtEnd");
    EXPECT_EQ(recorder->Calls[2].Frame, 31);
}

TEST_F(ClipPlayerTest, OneLongStepStillCallsEveryEventOfEveryPass) {
    recorder->Listen("AtStart");
    recorder->Listen("Halfway");
    recorder->Listen("AtEnd");
    // 54 sixtieths are 0.9 s: the first pass takes 0.51 s and leaves 0.39 s for the second, which
    // is past "Halfway" at 0.26 s but short of "AtEnd".
    player->SetTimeScale(54); // a single frame of 0.9 s: one whole pass and most of the next
    player->Play("Beats");
    Frames(1);
    EXPECT_EQ(recorder->Count("AtStart"), 2);
    EXPECT_EQ(recorder->Count("Halfway"), 2);
    EXPECT_EQ(recorder->Count("AtEnd"), 1);
    EXPECT_EQ(completions.size(), 1u);
}

TEST_F(ClipPlayerTest, AnEventWithoutAMethodIsLoggedOnce) {
    LogCapture log;
    player->Play("Broken");
    Frames(30); // five passes
    // The recorder was not told to listen for "Missing". The event comes up in every pass, but the
    // error is logged only the first time.
    EXPECT_EQ(log.Count(LogLevel::Error, "Animation event 'Missing' of clip 'Broken' on 'gate'"), 1u);
}

TEST_F(ClipPlayerTest, ACompletionHandlerCanPlayTheNextClipAndFreezeIt) {
    // The gate's pattern: after "Short" ends, play "Spin" with its pose frozen.
    player->OnClipCompleted.Subscribe(*player, [this](const std::string& clip) {
        if (clip != "Short") return;
        player->Play("Spin");
        player->SetTimeScale(0);
    });
    // One frame is now 40/60, about 0.667 s, so "Short" ends with about 0.167 s to spare. The
    // handler sets the time scale to zero in the middle of that step, and the player has to
    // respect it at once: "Spin" must stay at 0.
    player->SetTimeScale(40); // "Short" ends early in the first frame, leaving time over
    player->Play("Short");
    Frames(10);
    EXPECT_THAT(completions, ElementsAre("Short")) << "the left-over time is not spent on the frozen clip";
    EXPECT_EQ(player->CurrentClip(), "Spin");
    EXPECT_EQ(player->CurrentTime(), 0);
    player->SetTimeScale(1);
    // 16 frames are about 0.267 s, just over one pass of "Spin", so the clip runs normally once it
    // is released.
    Frames(16);
    EXPECT_THAT(completions, ElementsAre("Short", "Spin"));
}

TEST_F(ClipPlayerTest, QueuedClipsStartWhenThePassBeforeThemEnds) {
    player->Play("Short");
    player->AddAnimation("Spin");
    Frames(31);
    EXPECT_THAT(completions, ElementsAre("Short"));
    EXPECT_EQ(player->CurrentClip(), "Spin");
    EXPECT_NEAR(player->CurrentTime(), 31.0 / 60 - 0.5, 1e-4) << "the queued clip gets the frame's left-over time";

    player->AddAnimation("Short"); // behind a looping clip: at the end of its current pass
    // "Spin" is one frame into its pass, so 15 more bring it to about 0.267 s, past its end at
    // 0.25 s. A looping clip gives way to the queue there instead of starting again.
    Frames(15);
    EXPECT_EQ(player->CurrentClip(), "Short");
    player->Play("Other");
    player->AddAnimation("Spin");
    // Drops the queued "Spin". Otherwise it would follow "Short" and, as a looping clip, still be
    // playing after the 31 frames.
    player->Play("Short");
    Frames(31);
    EXPECT_FALSE(player->IsPlaying()) << "Play clears the queue";
}

TEST_F(ClipPlayerTest, SwitchingToAVariantKeepsThePointOfThePassAndTheQueue) {
    player->Play("Turn");
    player->AddAnimation("Spin");
    Frames(12);
    const float stood = player->CurrentTime();
    EXPECT_TRUE(player->SwitchClip("Other"));
    EXPECT_EQ(player->CurrentClip(), "Other");
    EXPECT_FLOAT_EQ(player->CurrentTime(), stood);
    // "Other" goes on from 0.2 s, and 50 frames add about 0.833 s, which passes its end at 1 s.
    // Had it started from zero it would still be playing. "Turn" was left before its end and so
    // does not appear among the completions.
    Frames(50);
    EXPECT_THAT(completions, ElementsAre("Other"));
    EXPECT_EQ(player->CurrentClip(), "Spin") << "the queue is kept";

    player->Stop();
    EXPECT_TRUE(player->SwitchClip("Short"));
    EXPECT_EQ(player->CurrentTime(), 0) << "with nothing playing it starts from the beginning";
    EXPECT_TRUE(player->IsPlaying());
}

TEST_F(ClipPlayerTest, UnknownClipsAreReportedAndChangeNothing) {
    LogCapture log;
    player->Play("Spin");
    EXPECT_FALSE(player->Play("Nope"));
    EXPECT_FALSE(player->AddAnimation("Nope"));
    EXPECT_FALSE(player->SwitchClip("Nope"));
    // Unlike a missing event method, an unknown clip is logged on each call, here once for each of
    // the three.
    EXPECT_EQ(log.Count(LogLevel::Error, "Animation clip 'Nope' is not in the animation set of 'gate'"), 3u);
    EXPECT_EQ(player->CurrentClip(), "Spin");
    EXPECT_EQ(player->ClipDuration("Short"), 0.5f);
    EXPECT_EQ(player->ClipDuration("Nope"), std::nullopt);
}

TEST_F(ClipPlayerTest, PartsComposeThroughTheirParentsAndTheObjectsTransform) {
    Transform& transform = player->GetGameObject().GetTransform();
    transform.SetPosition({10, 0});
    transform.SetLocalScale({2, 2});

    auto body = player->PartWorldPose("body");
    auto arm = player->PartWorldPose("arm");
    ASSERT_TRUE(body && arm);
    // The body rests at (1, 0) in the rig; doubled by the object's scale and moved by (10, 0) this
    // gives (12, 0). The arm lies one unit above the body, which becomes two units in the world.
    EXPECT_EQ(body->Position, Vector2(12, 0)) << "rest pose";
    EXPECT_EQ(arm->Position, Vector2(12, 2));

    player->Play("Turn");
    Frames(15); // a quarter second: half way along a straight quarter turn
    // Both tangents are 180 degrees a second, the same as the slope from 0 to 90 in half a second,
    // so the curve is a straight line and gives 45 at 0.25 s.
    EXPECT_NEAR(player->PartWorldPose("body")->Rotation, 45, 1e-3);
    Frames(20); // past the last key, which holds
    body = player->PartWorldPose("body");
    arm = player->PartWorldPose("arm");
    EXPECT_NEAR(body->Rotation, 90, 1e-4);
    EXPECT_NEAR(arm->Rotation, 90, 1e-4) << "a child turns with its parent";
    // A quarter turn takes the arm's offset from (0, 1) to (-1, 0). Doubled and added to the body
    // at (12, 0), it gives (10, 0).
    EXPECT_NEAR(arm->Position.x, 10, 1e-4) << "the arm swings from above the body to its left";
    EXPECT_NEAR(arm->Position.y, 0, 1e-4);
    EXPECT_EQ(arm->Scale, Vector2(2, 2));

    player->Stop();
    EXPECT_EQ(player->PartWorldPose("arm")->Position, Vector2(12, 2)) << "Stop returns to the rest pose";
    EXPECT_EQ(player->CurrentClip(), "");
    EXPECT_EQ(player->PartWorldPose("tail"), std::nullopt);
}

} // namespace
