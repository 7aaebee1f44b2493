/*
 * Throws from component hooks, event handlers and routines, and checks that the engine logs the
 * exception and carries on. Two kinds are thrown, a standard exception and a type unrelated to
 * std::exception, as the second has no message and can be told only by its class. Faulty fails in
 * the hook it is told to, while a second, healthy Faulty shows that the rest of the frame still
 * ran.
 */
#include "engine/log/CallbackGuard.h"
#include "engine/Engine.h"
#include "engine/events/Event.h"
#include "engine/log/LogCapture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>

using namespace engine;

namespace guardtest {

constexpr double Frame = 1.0 / 60;

/// Not a std::exception: what a careless throw in game code looks like.
struct Jammed {};

/// Throws from the one hook it is told to.
class Faulty : public Component {
public:
    std::string FailingHook;
    // Needed only once FailingHook names a hook. The healthy component leaves both unset, so
    // FailIn does nothing for it.
    std::function<void()> Fail;
    int Updates = 0;

protected:
    void OnCreate() override { FailIn("OnCreate"); }
    void OnStart() override { FailIn("OnStart"); }
    void Update() override {
        // Counted before the throw, so a failing update still counts.
        ++Updates;
        FailIn("Update");
    }
    void LateUpdate() override { FailIn("LateUpdate"); }
    void PhysicsUpdate() override { FailIn("PhysicsUpdate"); }
    void OnFocusChanged(bool) override { FailIn("OnFocusChanged"); }

private:
    void FailIn(const std::string& hook) {
        if (hook == FailingHook) Fail();
    }
};

// What to throw, with the class name and text the log line must show for it.
struct Thrown {
    std::function<void()> Throw;
    std::string ClassName;
    std::string Text;
};

const Thrown StdError{[] { throw std::out_of_range("index 7 of 3"); }, "std::out_of_range", "index 7 of 3"};
const Thrown OwnError{[] { throw Jammed{}; }, "guardtest::Jammed", "(not a std::exception)"};

// A coroutine keeps a reference parameter as a reference, so the Thrown must outlive the routine;
// the two constants above do.
Routine FailingRoutine(const Thrown& thrown) {
    // Puts the throw into a later resume, where the engine is running the routine and not the code
    // that started it.
    co_await Wait::NextFrame();
    thrown.Throw();
}

} // namespace guardtest

using namespace guardtest;

TEST(CallbackGuard, ReportsWhetherTheCallThrewAndBuildsThePlaceOnlyOnAThrow) {
    LogCapture log;
    int placesBuilt = 0;
    // Counts how often the description is built: a call that succeeds should not pay for making
    // the string.
    auto place = [&] {
        ++placesBuilt;
        return std::string("the test");
    };
    EXPECT_TRUE(CallbackGuard::Run(place, [] {}));
    EXPECT_EQ(placesBuilt, 0);
    EXPECT_FALSE(CallbackGuard::Run(place, OwnError.Throw));
    EXPECT_EQ(placesBuilt, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "guardtest::Jammed"));
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "(in the test)"));
}

TEST(CallbackGuard, AHookThrowingAnythingIsLoggedByItsDemangledClassAndTheFrameGoesOn) {
    for (const std::string hook : {"OnCreate", "OnStart", "Update", "LateUpdate", "PhysicsUpdate", "OnFocusChanged"}) {
        for (const Thrown* thrown : {&StdError, &OwnError}) {
            SCOPED_TRACE(hook + " throwing " + thrown->ClassName);
            Engine engine;
            Faulty* good = nullptr;
            engine.Scenes().Register("S", [&](Scene& s) {
                // The hook is named after AddComponent has returned, and the OnCreate case still
                // expects a throw, so OnCreate has to run later than AddComponent itself.
                auto& bad = s.CreateRoot("bad").AddComponent<Faulty>();
                bad.FailingHook = hook;
                bad.Fail = thrown->Throw;
                // Created after the bad object, so that a failure which cut the round short would
                // be likely to keep it from updating.
                good = &s.CreateRoot("good").AddComponent<Faulty>();
            });
            LogCapture log;
            engine.Scenes().LoadScene("S");
            engine.Frame(Frame);
            // Sets off OnFocusChanged; the other hooks are reached by loading the scene and
            // running frames.
            engine.SetFocus(false);
            engine.Frame(Frame);

            // At least one and not exactly one, because a hook such as Update throws again in the
            // second frame.
            ASSERT_GE(log.Count(LogLevel::Exception), 1u);
            const std::string& line = log.Lines().back().Text;
            EXPECT_NE(line.find(thrown->ClassName + ": " + thrown->Text), std::string::npos) << line;
            EXPECT_NE(line.find(hook + " of guardtest::Faulty on 'bad'"), std::string::npos) << line;
            // Two frames, two updates: no throw may cost the healthy component a turn or stop the
            // frame counter.
            EXPECT_EQ(good->Updates, 2);
            EXPECT_EQ(engine.GetTime().FrameCount, 2);
        }
    }
}

TEST(CallbackGuard, AnEventHandlerAndARoutineThrowingAnythingAreLoggedByClass) {
    for (const Thrown* thrown : {&StdError, &OwnError}) {
        SCOPED_TRACE(thrown->ClassName);
        LogCapture log;
        Event<> event;
        int reached = 0;
        auto failing = event.Subscribe(thrown->Throw);
        auto counting = event.Subscribe([&] { ++reached; });
        event.Invoke();
        EXPECT_EQ(reached, 1);
        EXPECT_TRUE(log.Contains(LogLevel::Exception, thrown->ClassName + ": " + thrown->Text + " (in event handler)"));

        Engine engine;
        engine.Scenes().Register("S", [](Scene& s) { s.CreateRoot("host").AddComponent<Faulty>(); });
        engine.Scenes().LoadScene("S");
        engine.Scenes().ActiveScene()->RootObjects()[0]->GetComponent<Faulty>()->StartRoutine(FailingRoutine(*thrown));
        engine.Frame(Frame);
        // The routine waits a frame before it throws, so two frames are run to get past the wait.
        engine.Frame(Frame);
        EXPECT_TRUE(log.Contains(LogLevel::Exception, thrown->ClassName + ": " + thrown->Text + " (in routine)"));
        // A routine that threw is finished and must not stay in the list.
        EXPECT_EQ(engine.Routines().Count(), 0u);
    }
}
