/*
 * Checks when and in which order the engine runs component hooks: on scene load, activation,
 * instantiation, destruction, unloading and shutdown. Recorders write entries such as \"a:create\"
 * to one shared journal, and the tests compare it with the expected sequence, often clearing it
 * first to leave out earlier hooks. Actions attached to some recorders change the scene from
 * inside a hook, to check that the running loops cope with it. The last tests count physics steps
 * per frame.
 */
#include "engine/HookRecorder.h"

#include "engine/Engine.h"
#include "engine/log/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace engine;
using enginetest::HookRecorder;
using testing::ElementsAre;

namespace {

constexpr double Frame = 1.0 / 60;

// Keeps the whole entries that end in the given hook, in journal order, so a test can check the
// order of one hook without listing the others.
std::vector<std::string> Only(const std::vector<std::string>& journal, const std::string& hook) {
    std::vector<std::string> out;
    for (auto& line : journal)
        if (line.ends_with(":" + hook)) out.push_back(line);
    return out;
}

class LifecycleTest : public testing::Test {
protected:
    std::vector<std::string> journal; // outlives the engine, whose shutdown still writes to it
    Engine engine;
};

} // namespace

TEST_F(LifecycleTest, SceneLoadRunsCreationByExecutionOrderThenHierarchyAndInjectsInactiveFirst) {
    bool sawInactiveBeforeItsCreation = false;
    engine.Scenes().Register("S", [&](Scene& s) {
        auto& a = s.CreateRoot("a");
        a.AddComponent<HookRecorder>(journal, "a");
        auto& hidden = a.AddChild("hidden");
        hidden.SetActive(false);
        hidden.AddComponent<HookRecorder>(journal, "hidden");
        auto& container = s.CreateRoot("container").AddComponent<HookRecorder>(journal, "container", -9999);
        container.OnCreateAction = [&] {
            // The lowest order runs before anything else and already reaches inactive objects.
            auto* scene = container.GetScene();
            // One entry means that only the container's own create has been noted. The four
            // recorders are a, hidden, container and b, so the whole scene is built before the
            // first hook runs, and the argument true includes the inactive one.
            sawInactiveBeforeItsCreation =
                journal.size() == 1 && scene->FindObjectsOfType<HookRecorder>(true).size() == 4;
        };
        s.CreateRoot("b").AddComponent<HookRecorder>(journal, "b");
    });
    engine.Scenes().LoadScene("S");
    EXPECT_TRUE(sawInactiveBeforeItsCreation);
    // Each component is created and enabled before the next one's turn. The container comes first
    // because of its order -9999, and \"hidden\" has no entries because its object is inactive.
    EXPECT_THAT(journal,
                ElementsAre("container:create", "container:enable", "a:create", "a:enable", "b:create", "b:enable"));
    journal.clear();
    engine.Frame(Frame);
    // Starts follow the hierarchy, a, container, b, and ignore the execution order. Update and
    // late update do follow it, so the container leads there.
    EXPECT_THAT(journal, ElementsAre("a:start", "container:start", "b:start", "container:update", "a:update",
                                     "b:update", "container:late", "a:late", "b:late"));
}

TEST_F(LifecycleTest, InactiveObjectRunsCreationWhenFirstActivated) {
    engine.Scenes().Register("S", [&](Scene& s) {
        auto& o = s.CreateRoot("o");
        o.SetActive(false);
        o.AddComponent<HookRecorder>(journal, "o");
    });
    Scene* scene = engine.Scenes().LoadScene("S");
    engine.Frame(Frame);
    EXPECT_TRUE(journal.empty());
    scene->RootObjects()[0]->SetActive(true);
    // SetActive runs create and enable before it returns, while start waits for the next frame.
    EXPECT_THAT(journal, ElementsAre("o:create", "o:enable"));
    engine.Frame(Frame);
    EXPECT_THAT(journal, ElementsAre("o:create", "o:enable", "o:start", "o:update", "o:late"));
    journal.clear();
    scene->RootObjects()[0]->SetActive(false);
    scene->RootObjects()[0]->SetActive(true);
    // Turning an object off and on again repeats neither create nor start.
    EXPECT_THAT(journal, ElementsAre("o:disable", "o:enable"));
}

TEST_F(LifecycleTest, InstantiatedTemplateIsCreatedAndEnabledBeforeTheCallerContinues) {
    engine.Templates().Register("Prefabs/Thing", [&](GameObject& root) {
        root.AddComponent<HookRecorder>(journal, "root");
        root.AddChild("child").AddComponent<HookRecorder>(journal, "child");
    });
    engine.Scenes().Register("S", [](Scene& s) { s.CreateRoot("anchor"); });
    engine.Scenes().LoadScene("S");
    GameObject* made = engine.Instantiate("Prefabs/Thing");
    ASSERT_NE(made, nullptr);
    // The new object takes its name from the last part of the template path.
    EXPECT_EQ(made->Name(), "Thing");
    // The root is finished before its child is created, so a root's create hook cannot count on
    // the child having run its own.
    EXPECT_THAT(journal, ElementsAre("root:create", "root:enable", "child:create", "child:enable"));
    // Stands for the caller setting up the new object: after create and enable, but before start,
    // which waits for the frame below.
    journal.push_back("caller injects");
    engine.Frame(Frame);
    EXPECT_THAT(Only(journal, "start"), ElementsAre("root:start", "child:start"));
}

TEST_F(LifecycleTest, DisabledComponentIsCreatedButStartsOnlyWhenEnabled) {
    HookRecorder* recorder = nullptr;
    engine.Scenes().Register("S", [&](Scene& s) {
        recorder = &s.CreateRoot("o").AddComponent<HookRecorder>(journal, "o");
        // Disabled while the scene is still being built, before any hook has run. Create still
        // comes, since the object itself is active; enable and start wait for SetEnabled.
        recorder->SetEnabled(false);
    });
    engine.Scenes().LoadScene("S");
    engine.Frame(Frame);
    EXPECT_THAT(journal, ElementsAre("o:create"));
    recorder->SetEnabled(true);
    engine.Frame(Frame);
    EXPECT_THAT(journal, ElementsAre("o:create", "o:enable", "o:start", "o:update", "o:late"));
}

TEST_F(LifecycleTest, ComponentAddedAtRunTimeIsCreatedAtOnceAndStartsBeforeItsNextFrame) {
    engine.Scenes().Register("S", [](Scene& s) { s.CreateRoot("o"); });
    Scene* scene = engine.Scenes().LoadScene("S");
    engine.Frame(Frame);
    scene->RootObjects()[0]->AddComponent<HookRecorder>(journal, "added");
    // No frame is needed for these two: AddComponent runs them on a live, active object before it
    // returns.
    EXPECT_THAT(journal, ElementsAre("added:create", "added:enable"));
    engine.Frame(Frame);
    EXPECT_THAT(journal, ElementsAre("added:create", "added:enable", "added:start", "added:update", "added:late"));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    engine.Scenes().Register("S", [&](Scene& s) { s.CreateRoot("o").AddComponent<HookRecorder>(journal, "o"); });
    Scene* scene = engine.Scenes().LoadScene("S");
    engine.Frame(Frame);
    journal.clear();
    GameObject& object = *scene->RootObjects()[0];
    Weak<GameObject> weak = object.GetWeak();
    engine.Destroy(object);
    // Destroy only marks the object, so references to it stay valid until the next frame ends.
    EXPECT_TRUE(weak.IsAlive());
    engine.Frame(Frame);
    // The marked object still gets its update and late update in that frame, and is then disabled
    // and destroyed.
    EXPECT_THAT(journal, ElementsAre("o:update", "o:late", "o:disable", "o:destroy"));
    EXPECT_FALSE(weak.IsAlive());
    EXPECT_TRUE(scene->RootObjects().empty());
    journal.clear();
    engine.Frame(Frame);
    EXPECT_TRUE(journal.empty());
}

TEST_F(LifecycleTest, UnloadDisablesEverythingThenDestroysEverything) {
    engine.Scenes().Register("S", [&](Scene& s) {
        auto& a = s.CreateRoot("a");
        a.AddComponent<HookRecorder>(journal, "a");
        a.AddChild("a1").AddComponent<HookRecorder>(journal, "a1");
        s.CreateRoot("b").AddComponent<HookRecorder>(journal, "b");
    });
    engine.Scenes().Register("Other", [](Scene& s) { s.CreateRoot("x"); });
    Scene* first = engine.Scenes().LoadScene("S");
    Scene* second = engine.Scenes().LoadScene("Other");
    // Loading a second scene neither replaces the first nor takes over as the active one.
    EXPECT_EQ(engine.Scenes().ActiveScene(), first);
    engine.Frame(Frame);
    journal.clear();
    auto op = engine.Scenes().UnloadSceneAsync(*first);
    engine.Frame(Frame);
    EXPECT_TRUE(op->IsDone());
    // All disables come before the first destroy, so a destroy hook finds the rest of the scene
    // already disabled. There are no updates here, as the unload happens before the frame would
    // reach them.
    EXPECT_THAT(journal, ElementsAre("a:disable", "a1:disable", "b:disable", "a:destroy", "a1:destroy", "b:destroy"));
    // With the active scene gone, the remaining one takes its place.
    EXPECT_EQ(engine.Scenes().ActiveScene(), second);
}

TEST_F(LifecycleTest, ShutdownIsAnnouncedOnceAfterEveryObjectIsGone) {
    engine.Scenes().Register("S", [&](Scene& s) { s.CreateRoot("a").AddComponent<HookRecorder>(journal, "a"); });
    engine.Scenes().LoadScene("S");
    engine.OnShutdown.Add([&](Engine&) { journal.push_back("shutdown"); });
    journal.clear();
    engine.Shutdown();
    // The repeated call must add nothing to the journal: no second round of hooks and no second
    // announcement.
    engine.Shutdown();
    EXPECT_THAT(journal, ElementsAre("a:disable", "a:destroy", "shutdown"));
}

TEST_F(LifecycleTest, WhatADestroyHookAddsToTheDyingTreeIsDestroyedWithIt) {
    // A death effect spawned under the dying object must not outlive it in the live list.
    engine.Scenes().Register("S", [&](Scene& s) {
        auto& dying = s.CreateRoot("dying").AddComponent<HookRecorder>(journal, "dying");
        // Runs in the middle of the destruction, so the tree grows while it is being taken down.
        dying.OnDestroyAction = [&] {
            dying.GetGameObject().AddChild("effect").AddComponent<HookRecorder>(journal, "effect");
        };
    });
    Scene* scene = engine.Scenes().LoadScene("S");
    engine.Frame(Frame);
    journal.clear();
    engine.Destroy(*scene->RootObjects()[0]);
    engine.Frame(Frame);
    // The effect goes through its whole life inside this one frame. It gets create and enable like
    // any new component, but neither start nor update.
    EXPECT_THAT(journal, ElementsAre("dying:update", "dying:late", "dying:disable", "dying:destroy", "effect:create",
                                     "effect:enable", "effect:disable", "effect:destroy"));
    journal.clear();
    engine.Frame(Frame);
    EXPECT_TRUE(journal.empty());
}

TEST_F(LifecycleTest, WhatADestroyHookAddsToAnUnloadingSceneIsDestroyedWithIt) {
    engine.Scenes().Register("S", [&](Scene& s) {
        auto& first = s.CreateRoot("first").AddComponent<HookRecorder>(journal, "first");
        // The same situation for a whole scene: a new root appears after the existing ones have
        // already been disabled.
        first.OnDestroyAction = [&] {
            first.GetScene()->CreateRoot("late").AddComponent<HookRecorder>(journal, "late");
        };
    });
    Scene* scene = engine.Scenes().LoadScene("S");
    engine.Frame(Frame);
    journal.clear();
    engine.Scenes().UnloadSceneAsync(*scene);
    engine.Frame(Frame);
    // The late root is disabled and destroyed in the same unload, after its own create and enable.
    EXPECT_THAT(journal, ElementsAre("first:disable", "first:destroy", "late:create", "late:enable", "late:disable",
                                     "late:destroy"));
}

TEST_F(LifecycleTest, KeepingAnObjectDuringUpdateSkipsNoOtherComponent) {
    engine.Scenes().Register("S", [&](Scene& s) {
        auto& keeper = s.CreateRoot("keeper").AddComponent<HookRecorder>(journal, "keeper");
        // Takes the object out of its scene while the update loop is running. A loop that went by
        // position alone could then skip the component after it.
        keeper.OnUpdateAction = [&] { keeper.EngineRef().DontDestroyOnLoad(keeper.GetGameObject()); };
        s.CreateRoot("next").AddComponent<HookRecorder>(journal, "next");
    });
    engine.Scenes().LoadScene("S");
    journal.clear();
    engine.Frame(Frame);
    EXPECT_THAT(Only(journal, "update"), ElementsAre("keeper:update", "next:update"));
    journal.clear();
    // The second frame repeats the call on an object that is already kept, which must change
    // nothing.
    engine.Frame(Frame);
    EXPECT_THAT(Only(journal, "update"), ElementsAre("keeper:update", "next:update"));
}

TEST_F(LifecycleTest, SetParentNeverMovesAnObjectBetweenASceneAndADetachedTree) {
    // A detached child has no scene root to go to; a live object under a detached parent would
    // stay in its scene's loops while its new owner may delete it.
    GameObject detached("detached");
    GameObject& child = detached.AddChild("child");
    LogCapture log;
    child.SetParent(nullptr);
    // The request for no parent is refused and the child stays where it was.
    EXPECT_EQ(child.Parent(), &detached);
    ASSERT_EQ(detached.ChildCount(), 1u);

    engine.Scenes().Register("S", [&](Scene& s) { s.CreateRoot("live").AddComponent<HookRecorder>(journal, "live"); });
    Scene* scene = engine.Scenes().LoadScene("S");
    GameObject& live = *scene->RootObjects()[0];
    live.SetParent(&detached);
    // Also refused: null here means that the object is still a root of its scene, as the next
    // check confirms.
    EXPECT_EQ(live.Parent(), nullptr);
    EXPECT_EQ(scene->RootObjects().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "detached"));
}

TEST_F(LifecycleTest, ReactivatingFromADisableHookLeavesNoSiblingDisabled) {
    engine.Scenes().Register("S", [&](Scene& s) {
        auto& o = s.CreateRoot("o");
        auto& a = o.AddComponent<HookRecorder>(journal, "a");
        o.AddComponent<HookRecorder>(journal, "b");
        a.OnDisableAction = [&] {
            a.OnDisableAction = nullptr;
            o.SetActive(true);
        };
    });
    Scene* scene = engine.Scenes().LoadScene("S");
    engine.Frame(Frame);
    journal.clear();
    GameObject& o = *scene->RootObjects()[0];
    o.SetActive(false);
    EXPECT_TRUE(o.ActiveInHierarchy());
    // The hook of a turns the object on again before b has been reached, so b must get neither a
    // disable nor an enable.
    EXPECT_THAT(journal, ElementsAre("a:disable", "a:enable"));
    journal.clear();
    o.SetActive(false);
    // With no reactivation this time both are disabled, which shows that b was still enabled after
    // the first round.
    EXPECT_THAT(journal, ElementsAre("a:disable", "b:disable"));
}

TEST_F(LifecycleTest, AnObjectKeptWhileItsSceneIsBuiltStillRunsItsHooks) {
    engine.Scenes().Register("S", [&](Scene& s) {
        auto& kept = s.CreateRoot("kept");
        kept.AddComponent<HookRecorder>(journal, "kept");
        // Called inside the build function, before create has run, so the object leaves the scene
        // while its hooks are still due.
        engine.DontDestroyOnLoad(kept);
    });
    engine.Scenes().LoadScene("S");
    EXPECT_THAT(journal, ElementsAre("kept:create", "kept:enable"));
    engine.Frame(Frame);
    EXPECT_THAT(Only(journal, "start"), ElementsAre("kept:start"));
}

TEST_F(LifecycleTest, AsyncLoadReportsProgressThenCompletes) {
    engine.Scenes().Register("S", [&](Scene& s) { s.CreateRoot("o").AddComponent<HookRecorder>(journal, "o"); });
    auto op = engine.Scenes().LoadSceneAsync("S");
    // Nothing happens at the call itself. The first frame brings the progress to 0.9, and the
    // second creates the scene and completes the operation.
    EXPECT_FLOAT_EQ(op->Progress(), 0);
    engine.Frame(Frame);
    EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
    // At 0.9 no object of the scene has run a hook yet.
    EXPECT_TRUE(journal.empty());
    engine.Frame(Frame);
    EXPECT_TRUE(op->IsDone());
    EXPECT_FALSE(op->Failed());
    // The frame that completes the load also runs start and both updates for the new scene.
    EXPECT_THAT(journal, ElementsAre("o:create", "o:enable", "o:start", "o:update", "o:late"));

    LogCapture log;
    auto missing = engine.Scenes().LoadSceneAsync("Nope");
    // An unregistered scene fails within the call, so waiting code sees a finished operation
    // without a frame in between.
    EXPECT_TRUE(missing->IsDone());
    EXPECT_TRUE(missing->Failed());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Scene 'Nope' is not registered"));
}

TEST_F(LifecycleTest, ComponentsAddedDuringPlayStartInHierarchyOrderNotTheOrderTheyWereAdded) {
    engine.Scenes().Register("S", [&](Scene& s) {
        s.CreateRoot("first").AddChild("child");
        s.CreateRoot("second");
    });
    engine.Scenes().LoadScene("S");
    engine.Frame(Frame);
    Scene& scene = *engine.Scenes().ActiveScene();
    GameObject& first = *scene.RootObjects()[0];
    // Added in the order second, child, first:b, first:a, nearly the reverse of the hierarchy, so
    // starting in the order of adding would fail the check.
    scene.RootObjects()[1]->AddComponent<HookRecorder>(journal, "second");
    first.Child(0).AddComponent<HookRecorder>(journal, "child");
    first.AddComponent<HookRecorder>(journal, "first:b");
    first.AddComponent<HookRecorder>(journal, "first:a");
    engine.Frame(Frame);
    // Parents come before children and earlier roots before later ones. On one object the order of
    // adding counts, which is why first:b precedes first:a.
    EXPECT_THAT(Only(journal, "start"), ElementsAre("first:b:start", "first:a:start", "child:start", "second:start"));
}

TEST_F(LifecycleTest, StartsRunForKeptObjectsFirstThenScenesInLoadOrder) {
    engine.Scenes().Register("A", [&](Scene& s) { s.CreateRoot("a").AddComponent<HookRecorder>(journal, "a"); });
    engine.Scenes().Register("B", [&](Scene& s) { s.CreateRoot("b").AddComponent<HookRecorder>(journal, "b"); });
    engine.Scenes().LoadScene("A");
    engine.Scenes().LoadScene("B");
    // Created last but expected to start first, so the order cannot come from the time of
    // creation.
    GameObject& kept = engine.CreateObject("kept");
    kept.AddComponent<HookRecorder>(journal, "kept");
    engine.DontDestroyOnLoad(kept);
    engine.Frame(Frame);
    EXPECT_THAT(Only(journal, "start"), ElementsAre("kept:start", "a:start", "b:start"));
}

namespace {

class Thrower : public Component {
protected:
    // The object with this component is the earlier root, so it throws before the recorder's turn
    // in the same frame.
    void Update() override { throw std::runtime_error("boom in update"); }
};

} // namespace

TEST_F(LifecycleTest, AnExceptionInAHookIsLoggedAndTheOthersStillRun) {
    engine.Scenes().Register("S", [&](Scene& s) {
        s.CreateRoot("bad").AddComponent<Thrower>();
        s.CreateRoot("good").AddComponent<HookRecorder>(journal, "good");
    });
    engine.Scenes().LoadScene("S");
    LogCapture log;
    engine.Frame(Frame);
    EXPECT_TRUE(log.Contains(LogLevel::Exception, "boom in update"));
    // The exception ends only the hook that threw; the loop goes on to the next component.
    EXPECT_THAT(Only(journal, "update"), ElementsAre("good:update"));
}

TEST(PhysicsSteps, SixHeadlessFramesGiveExactlyFiveSteps) {
    struct Case {
        double TimeScale;
        int Frames;
        std::int64_t Steps;
    };
    // The cases correspond to 50 steps per scaled second. Six frames of 1/60 make 0.1 seconds and
    // so 5 steps, as do 3 frames at double speed and 12 at half speed. A scale of 0 gives none. A
    // time sum that rounds to just under 0.1 must not cost a step.
    for (Case c : {Case{1, 6, 5}, Case{1, 60, 50}, Case{0, 60, 0}, Case{2, 3, 5}, Case{0.5, 12, 5}}) {
        Engine engine;
        engine.SetTimeScale(c.TimeScale);
        for (int i = 0; i < c.Frames; ++i) engine.Frame(Frame);
        EXPECT_EQ(engine.PhysicsStepCount(), c.Steps) << "scale " << c.TimeScale << " frames " << c.Frames;
    }
}

TEST(PhysicsSteps, ALongFrameCatchesUpOnlyUpToTheCap) {
    Engine engine;
    // Ten seconds at 50 steps per second would be 500 steps; the frame's time is cut to the
    // maximum instead, so one slow frame cannot cause a long run of steps.
    engine.Frame(10.0);
    // The small addition keeps a quotient that rounds to just below a whole number from losing a
    // step when the cast cuts off its fraction.
    EXPECT_EQ(engine.PhysicsStepCount(),
              static_cast<std::int64_t>(Time::MaximumDeltaTime / Time::FixedDeltaTime + 1e-9));
}
