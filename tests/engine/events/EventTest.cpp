/*
 * Pins down how Event, ObservableValue and EventStream deliver, and what happens when their
 * subscribers change or go away. The hard cases are changes made from inside a handler: removing,
 * adding, clearing and raising again. The handlers write what they hear into a list, so order and
 * number of calls are checked together. The last test ties handlers to a component in a real scene
 * and destroys it.
 */
#include "engine/Engine.h"
#include "engine/events/EventStream.h"
#include "engine/events/ObservableValue.h"
#include "engine/log/LogCapture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;
using testing::ElementsAre;

TEST(Event, DeliversInSubscriptionOrderAndSurvivesChangesDuringDelivery) {
    Event<int> event;
    std::vector<std::string> calls;
    // Both are declared ahead of the first handler, which captures them by reference and assigns
    // or disposes them while it runs.
    Subscription second;
    Subscription late;
    Subscription first = event.Subscribe([&](int v) {
        calls.push_back("first " + std::to_string(v));
        second.Dispose(); // removed before its turn: not called
        if (!late.IsActive()) late = event.Subscribe([&](int w) { calls.push_back("late " + std::to_string(w)); });
        // The test on v ends the recursion: the inner raise passes 2 and goes no deeper.
        if (v == 1) event.Invoke(2); // raising again from inside a handler
    });
    second = event.Subscribe([&](int v) { calls.push_back("second " + std::to_string(v)); });
    event.Invoke(1);
    // Raise 1 calls first, which drops second, adds late and raises 2. Late was there before raise
    // 2 began, so it hears 2, but it joined in the middle of raise 1 and does not hear 1.
    EXPECT_THAT(calls, ElementsAre("first 1", "first 2", "late 2"));
    calls.clear();
    event.Invoke(3);
    EXPECT_THAT(calls, ElementsAre("first 3", "late 3"));
}

TEST(Event, HandlersAddedAfterAClearDuringARaiseWaitForTheNextRaise) {
    Event<> event;
    std::vector<std::string> calls;
    event.Add([&] {
        calls.push_back("clearer");
        // After the clear, the two new handlers take the place of the two old ones, so a raise
        // that went by position and count alone could call "new b" in this round.
        event.Clear();
        event.Add([&] { calls.push_back("new a"); });
        event.Add([&] { calls.push_back("new b"); });
    });
    event.Add([&] { calls.push_back("cleared"); });
    event.Invoke();
    EXPECT_THAT(calls, ElementsAre("clearer"));
    calls.clear();
    event.Invoke();
    EXPECT_THAT(calls, ElementsAre("new a", "new b"));
}

TEST(Event, AThrowingHandlerIsLoggedAndTheRestStillRun) {
    Event<> event;
    int reached = 0;
    auto a = event.Subscribe([] { throw std::runtime_error("handler failed"); });
    auto b = event.Subscribe([&] { ++reached; });
    // Exceptions from handlers end up in the log and not at the caller of Invoke, so the capture
    // is where the failure shows.
    LogCapture log;
    event.Invoke();
    EXPECT_EQ(reached, 1);
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "handler failed"));
}

TEST(Event, ASubscriptionMayOutliveItsEvent) {
    Subscription subscription;
    {
        Event<> event;
        subscription = event.Subscribe([] {});
    }
    // The event is already destroyed, so disposing must notice that and leave its memory alone.
    subscription.Dispose();
    SUCCEED();
}

TEST(ObservableValue, GivesTheCurrentValueAtOnceAndSkipsEqualWrites) {
    ObservableValue<int> value(5);
    std::vector<int> seen;
    auto sub = value.Subscribe([&](const int& v) { seen.push_back(v); });
    value.SetValue(5);
    value.SetValue(7);
    value.SetValue(7);
    sub.Dispose();
    value.SetValue(9);
    // The 5 comes from subscribing. Writing 5 again is skipped, 7 is heard once, and 9 comes after
    // the disposal.
    EXPECT_THAT(seen, ElementsAre(5, 7));
}

TEST(EventStream, HasNoReplayAndFiltersCompose) {
    EventStream<int> stream;
    // Published before there is a subscriber, so it is lost; an ObservableValue would hand its
    // current value to a newcomer.
    stream.Publish(1);
    std::vector<int> seen;
    auto sub = stream.Where([](const int& v) { return v % 2 == 0; })
                   .Where([](const int& v) { return v > 2; })
                   .Subscribe([&](const int& v) { seen.push_back(v); });
    // Of these, 2 passes the first filter but not the second, 3 and 7 fail the first, and 4 and 6
    // pass both.
    for (int v : {2, 3, 4, 6, 7}) stream.Publish(v);
    EXPECT_THAT(seen, ElementsAre(4, 6));
}

namespace {
class Listener : public Component {
public:
    int Heard = 0;
};
} // namespace

TEST(EventLifetime, NoEventReachesADestroyedListener) {
    Engine engine;
    engine.Scenes().Register("S", [](Scene& s) { s.CreateRoot("listener").AddComponent<Listener>(); });
    Scene* scene = engine.Scenes().LoadScene("S");
    auto* listener = scene->RootObjects()[0]->GetComponent<Listener>();
    Event<> event;
    ObservableValue<int> value(0);
    EventStream<int> stream;
    int* heard = &listener->Heard;
    // Passing the component ties the handler to its life, so no Subscription has to be kept and
    // disposed by hand.
    event.Subscribe(*listener, [listener] { ++listener->Heard; });
    value.Subscribe(*listener, [listener](const int&) { ++listener->Heard; });
    stream.Subscribe(*listener, [listener](const int&) { ++listener->Heard; });
    event.Invoke();
    value.SetValue(1);
    stream.Publish(1);
    EXPECT_EQ(*heard, 4); // the observable's immediate call included
    engine.Destroy(*scene->RootObjects()[0]);
    // The counts are read after a full frame has followed Destroy, by which time the handlers must
    // be gone.
    engine.Frame(1.0 / 60);
    EXPECT_EQ(event.Count(), 0u);
    EXPECT_EQ(stream.SubscriberCount(), 0u);
    event.Invoke(); // would write through a dangling pointer under the sanitizers if it reached it
    value.SetValue(2);
    stream.Publish(2);
}
