/*
 * Checks MulticastDelegate, whose handlers are an object plus a member function and may be added
 * more than once. The Completion component records what it hears and can add or remove itself from
 * inside its own handler, which is how the tests change the list during a raise. The fixture
 * builds a real scene around it, so that the last test can destroy the component and raise again.
 */
#include "engine/events/MulticastDelegate.h"
#include "engine/Engine.h"
#include "engine/log/LogCapture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using testing::ElementsAre;

namespace {

/// Stands in for an object whose handler detaches itself, like a completion handler does.
class Completion : public Component {
public:
    // Must point at the delegate before either flag is set, since Handle uses it unchecked; the
    // fixture's SetUp sees to that.
    MulticastDelegate<const std::string&>* Source = nullptr;
    std::vector<std::string> Heard;
    bool RemoveSelfWhenCalled = false;
    bool AddSelfWhenCalled = false;

    void Handle(const std::string& clip) {
        // Recorded before the list changes, so Heard counts calls whatever the flags do
        // afterwards.
        Heard.push_back(clip);
        if (RemoveSelfWhenCalled) Source->Remove<&Completion::Handle>(*this);
        if (AddSelfWhenCalled) Source->Add<&Completion::Handle>(*this);
    }
    void Other(const std::string& clip) { Heard.push_back("other " + clip); }
};

// The scene owns the listener, so the raw pointer is good only until the object is destroyed.
struct MulticastDelegateTest : testing::Test {
    Engine engine;
    MulticastDelegate<const std::string&> completed;
    Completion* listener = nullptr;

    void SetUp() override {
        engine.Scenes().Register("S", [](Scene& s) { s.CreateRoot("listener").AddComponent<Completion>(); });
        Scene* scene = engine.Scenes().LoadScene("S");
        listener = scene->RootObjects()[0]->GetComponent<Completion>();
        listener->Source = &completed;
    }
};

} // namespace

TEST_F(MulticastDelegateTest, AHandlerAddedTwiceIsCalledTwiceAndEachRemovalTakesOneCopy) {
    completed.Add<&Completion::Handle>(*listener);
    completed.Add<&Completion::Other>(*listener);
    completed.Add<&Completion::Handle>(*listener);
    completed.Invoke("a");
    EXPECT_THAT(listener->Heard, ElementsAre("a", "other a", "a"));

    EXPECT_TRUE(completed.Remove<&Completion::Handle>(*listener));
    listener->Heard.clear();
    completed.Invoke("b");
    // The list was Handle, Other, Handle. Hearing "b" ahead of "other b" shows that the removal
    // took the last copy and left the first.
    EXPECT_THAT(listener->Heard, ElementsAre("b", "other b"));

    EXPECT_TRUE(completed.Remove<&Completion::Handle>(*listener));
    EXPECT_FALSE(completed.Remove<&Completion::Handle>(*listener));
    EXPECT_EQ(completed.Count(), 1u) << "removing a handler leaves the other method of the same object";
}

TEST_F(MulticastDelegateTest, EveryCopyPresentAtARaiseRunsEvenWhenEachRemovesOne) {
    listener->RemoveSelfWhenCalled = true;
    for (int i = 0; i < 3; ++i) completed.Add<&Completion::Handle>(*listener);
    completed.Invoke("done");
    // The first call already cuts the list from three copies to two, yet all three run: a raise
    // works on the handlers present when it began, and a copy removed by its twin still gets its
    // turn.
    EXPECT_THAT(listener->Heard, ElementsAre("done", "done", "done"));
    EXPECT_EQ(completed.Count(), 0u);
    completed.Invoke("again");
    EXPECT_EQ(listener->Heard.size(), 3u);
}

TEST_F(MulticastDelegateTest, AHandlerAddedDuringARaiseIsFirstCalledByTheNextOne) {
    listener->AddSelfWhenCalled = true;
    completed.Add<&Completion::Handle>(*listener);
    completed.Invoke("first");
    // The handler added a second copy of itself during this raise; calling that one too would add
    // another, and the raise might not end.
    EXPECT_THAT(listener->Heard, ElementsAre("first"));
    listener->AddSelfWhenCalled = false;
    completed.Invoke("second");
    // Two copies exist by now, so the second raise is heard twice.
    EXPECT_THAT(listener->Heard, ElementsAre("first", "second", "second"));
}

TEST_F(MulticastDelegateTest, ADeletedComponentIsNotCalledAndAThrowingHandlerDoesNotStopTheRest) {
    // A plain struct, not a Component: the delegate takes both. It lives to the end of the test,
    // so it is still valid in the last raise.
    struct Thrower {
        void Throw(const std::string&) { throw std::runtime_error("broken handler"); }
    } thrower;
    completed.Add<&Thrower::Throw>(thrower);
    completed.Add<&Completion::Handle>(*listener);
    LogCapture log;
    completed.Invoke("a");
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "broken handler"));
    EXPECT_THAT(listener->Heard, ElementsAre("a"));

    engine.Destroy(listener->GetGameObject());
    engine.Frame(1.0 / 60);
    // Thrower runs and throws here once more. Heard is not read afterwards, because it went away
    // with the listener.
    completed.Invoke("after"); // would touch freed memory if the handler still ran
    SUCCEED();
}
