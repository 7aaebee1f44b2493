/*
 * Checks how coroutine routines, tasks and named invocations advance with the engine's frames and
 * what stops them. The fixture loads a scene with one host object; a test starts work on it, steps
 * whole frames by hand and counts what ran. Time scale, scene suspension, deactivation and
 * destruction act on that work differently, and the tests pin down those differences.
 */
#include "engine/Engine.h"
#include "engine/log/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;
using testing::ElementsAre;

namespace {

// Sixty frames make one second, so the frame counts below convert directly: 30 frames are 0.5 s.
constexpr double Frame = 1.0 / 60;

class Host : public Component {};

class RoutineTest : public testing::Test {
protected:
    RoutineTest() {
        engine.Scenes().Register("S", [](Scene& s) { s.CreateRoot("host").AddComponent<Host>(); });
        scene = engine.Scenes().LoadScene("S");
        host = scene->RootObjects()[0]->GetComponent<Host>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine.Frame(Frame);
    }
    // Declared before the engine and so destroyed after it, because routines the engine still
    // holds may refer to it.
    std::vector<std::string> log;
    Engine engine;
    Scene* scene = nullptr;
    Host* host = nullptr;
};

// Has no end of its own, so the count shows how often it was resumed until something outside
// stopped it.
Routine Counter(int& ticks, Wait wait) {
    for (;;) {
        co_await wait;
        ++ticks;
    }
}

Routine Child(std::vector<std::string>& log) {
    log.push_back("child begins");
    co_await Wait::NextFrame();
    log.push_back("child ends");
}

Routine Parent(std::vector<std::string>& log) {
    log.push_back("parent begins");
    // Awaiting a routine runs it at once up to its own first wait; the parent goes on in the same
    // frame in which the child ends.
    co_await Child(log);
    log.push_back("parent goes on");
}

Routine Failing() {
    co_await Wait::NextFrame();
    throw std::runtime_error("routine failed");
}

} // namespace

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitAndNestedRoutinesFinishFirst) {
    host->StartRoutine(Parent(log));
    EXPECT_THAT(log, ElementsAre("parent begins", "child begins"));
    Frames(1);
    EXPECT_THAT(log, ElementsAre("parent begins", "child begins", "child ends", "parent goes on"));
}

TEST_F(RoutineTest, GameTimeStandsStillAtTimeScaleZeroWhileRealTimeRuns) {
    int game = 0, real = 0;
    host->StartRoutine(Counter(game, Wait::Seconds(0.5)));
    host->StartRoutine(Counter(real, Wait::RealSeconds(0.5)));
    engine.SetTimeScale(0);
    // 60 frames are one second of real time, which is two waits of 0.5 s, and no game time at all.
    Frames(60);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(real, 2);
    engine.SetTimeScale(1);
    Frames(30);
    EXPECT_EQ(game, 1);
}

TEST_F(RoutineTest, DeactivationStopsRoutinesButNotTasksOrInvocations) {
    int routineTicks = 0, taskTicks = 0, invoked = 0;
    host->StartRoutine(Counter(routineTicks, Wait::NextFrame()));
    engine.StartTask(Counter(taskTicks, Wait::NextFrame()), host);
    host->RegisterMethod("Ping", [&] { ++invoked; });
    host->Invoke("Ping", 0.1);
    Frames(1);
    // The one frame so far gave the routine and the task a tick each. From here the task gains ten
    // more, to 11, and the invocation still falls due at 0.1 s, but the routine stays at 1.
    host->GetGameObject().SetActive(false);
    Frames(10);
    EXPECT_EQ(routineTicks, 1);
    EXPECT_EQ(taskTicks, 11);
    EXPECT_EQ(invoked, 1);
    host->GetGameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(routineTicks, 1); // a stopped routine does not come back
}

Routine DeactivateOwnerAfter(Wait wait, GameObject& owner, std::vector<std::string>& log) {
    co_await wait;
    log.push_back("deactivating");
    // This deactivates the owner while the coroutine itself is running, so the routine has to
    // survive until its next wait and end there.
    owner.SetActive(false);
    log.push_back("after");
    co_await Wait::NextFrame();
    log.push_back("never");
}

TEST_F(RoutineTest, ARoutineThatDeactivatesItsOwnObjectFinishesItsStepAndEnds) {
    // A button's click routine hides the page the button is on.
    host->StartRoutine(DeactivateOwnerAfter(Wait::RealSeconds(0.05), host->GetGameObject(), log));
    Frames(5);
    EXPECT_THAT(log, ElementsAre("deactivating", "after"));
    host->GetGameObject().SetActive(true);
    Frames(5);
    EXPECT_THAT(log, ElementsAre("deactivating", "after"));
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

TEST_F(RoutineTest, ARoutineThatDeactivatesItsOwnObjectInItsFirstStepEnds) {
    std::vector<std::string> steps;
    // The lambda has no captures: they would live in the temporary closure, which is gone when a
    // routine resumes. The references passed as parameters are kept in the coroutine frame
    // instead.
    host->StartRoutine([](GameObject& owner, std::vector<std::string>& out) -> Routine {
        owner.SetActive(false);
        out.push_back("first");
        co_await Wait::NextFrame();
        out.push_back("never");
    }(host->GetGameObject(), steps));
    // Active again before the first frame runs, so checking the active state only during a frame
    // would let the routine go on.
    host->GetGameObject().SetActive(true);
    Frames(3);
    EXPECT_THAT(steps, ElementsAre("first"));
}

TEST_F(RoutineTest, DisablingOnlyTheComponentStopsNothing) {
    int ticks = 0;
    host->StartRoutine(Counter(ticks, Wait::NextFrame()));
    host->SetEnabled(false);
    Frames(3);
    EXPECT_EQ(ticks, 3);
}

TEST_F(RoutineTest, DestructionEndsRoutinesTasksAndInvocations) {
    int routineTicks = 0, taskTicks = 0, invoked = 0;
    host->StartRoutine(Counter(routineTicks, Wait::NextFrame()));
    engine.StartTask(Counter(taskTicks, Wait::NextFrame()), host);
    host->RegisterMethod("Ping", [&] { ++invoked; });
    host->InvokeRepeating("Ping", 0, 0.01);
    engine.Destroy(host->GetGameObject());
    Frames(5);
    EXPECT_EQ(engine.Routines().Count(), 0u);
    // Up to one is accepted, which leaves open whether work still runs in the frame that completes
    // the destruction.
    EXPECT_LE(routineTicks, 1);
    EXPECT_LE(taskTicks, 1);
    EXPECT_LE(invoked, 1);
}

TEST_F(RoutineTest, AFailingRoutineIsLoggedAndEnds) {
    LogCapture capture;
    // The exception is thrown on resumption, inside `engine.Frame`, and must become a log entry
    // there instead of leaving the call.
    host->StartRoutine(Failing());
    Frames(2);
    EXPECT_TRUE(capture.Contains(LogLevel::Exception, "routine failed"));
    EXPECT_EQ(engine.Routines().Count(), 0u);
}

TEST_F(RoutineTest, ASuspendedSceneStandsStillOnGameTime) {
    int game = 0;
    int updates = 0;
    host->StartRoutine(Counter(game, Wait::Seconds(0.1)));
    host->RegisterMethod("Tick", [&] { ++updates; });
    host->InvokeRepeating("Tick", 0.1, 0.1);
    scene->SetSuspended(true);
    Frames(60);
    EXPECT_EQ(game, 0);
    EXPECT_EQ(updates, 0);
    scene->SetSuspended(false);
    // Seven frames are about 0.117 s, past the first 0.1 s and short of the second, so each
    // counter gets one tick. The 60 suspended frames counted for nothing.
    Frames(7);
    EXPECT_EQ(game, 1);
    EXPECT_EQ(updates, 1);
}

TEST_F(RoutineTest, NamedInvocationsStandStillAtTimeScaleZero) {
    int invoked = 0;
    host->RegisterMethod("Ping", [&] { ++invoked; });
    host->Invoke("Ping", 0.5);
    EXPECT_TRUE(host->IsInvoking("Ping"));
    engine.SetTimeScale(0);
    Frames(120);
    EXPECT_EQ(invoked, 0);
    engine.SetTimeScale(1);
    // One frame more than the 30 that make 0.5 s, which leaves room for rounding in the summed
    // frame times.
    Frames(31);
    EXPECT_EQ(invoked, 1);
    EXPECT_FALSE(host->IsInvoking("Ping"));
    host->Invoke("Ping", 0.1);
    host->CancelInvoke("Ping");
    Frames(10);
    EXPECT_EQ(invoked, 1);
}

TEST_F(RoutineTest, AnInvocationScheduledDuringAFrameIsNotCountedDownInThatFrame) {
    class Scheduler : public Component {
    public:
        std::function<void()> OnUpdate;

    protected:
        void Update() override {
            // The exchange empties the callback before calling it, so it runs in one update only
            // and schedules a single invocation.
            if (OnUpdate) std::exchange(OnUpdate, nullptr)();
        }
    };
    int invoked = 0;
    host->RegisterMethod("Ping", [&] { ++invoked; });
    auto& scheduler = host->GetGameObject().AddComponent<Scheduler>();
    Frames(1);
    scheduler.OnUpdate = [&] { host->Invoke("Ping", Frame); };
    Frames(1);
    EXPECT_EQ(invoked, 0); // the frame's time had passed before the call was made
    Frames(1);
    EXPECT_EQ(invoked, 1);
}

TEST_F(RoutineTest, WaitUntilResumesWhenTheConditionHolds) {
    bool open = false;
    int passed = 0;
    auto gate = [](bool& flag, int& count) -> Routine {
        // The condition refers to the test's own flag, so a change made between frames is seen at
        // the next check.
        co_await Wait::Until([&flag] { return flag; });
        ++count;
    };
    host->StartRoutine(gate(open, passed));
    Frames(3);
    EXPECT_EQ(passed, 0);
    open = true;
    Frames(1);
    EXPECT_EQ(passed, 1);
}
