/*
 * Tests the step list itself: its order, when its key is written, how it starts, and how steps end
 * from inside or outside. Load builds a scene with a manager and the steps given by the test, but
 * the steps start only in the first Frame. Helper components write to one shared journal, so a
 * test can compare the exact order of starts, ends and activations. The preference store lasts
 * across the scenes of a test, so tests that load several scenes reset its keys for each one.
 */
#include "Game/Tutorial/NewTutorial/TutorialManager.h"

#include "Game/Tutorial/NewTutorial/BaseTutorialStep.h"
#include "Game/Tutorial/NewTutorial/TutorialMenu/TutorialIntreruptorPP.h"
#include "Game/Tutorial/NewTutorial/TutorialMenu/TutorialStepToggleObject.h"
#include "UI/Buttons/CustomButtonAnimation.h"
#include "UI/TutorialSaceOnClick.h"
#include "engine/TempFolder.h"

#include "engine/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PreferenceStore.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using Tutorial::BaseTutorialStep;
using Tutorial::TutorialManager;

namespace {

constexpr const char* Key = "lesson";

/// A step that writes "start <name>" and "end <name>" to a shared journal, and ends at once when
/// told to; otherwise it waits for an end from outside.
class JournalStep : public BaseTutorialStep {
public:
    // The journal is held by reference and belongs to the fixture, so entries of all steps land in
    // one list in the order they happen.
    JournalStep(std::string name, std::vector<std::string>& journal, bool endsAtOnce)
        : _name(std::move(name)), _journal(journal), _endsAtOnce(endsAtOnce) {}
    void StartTutorialStep() override {
        _journal.push_back("start " + _name);
        // Ends from inside the start, which makes the manager move on while this call is still on
        // the stack.
        if (_endsAtOnce) EndTutorialStep();
    }
    void EndTutorialStep() override {
        // Written before the base call, because that call starts the next step. The other way
        // round, "start B" would come before "end A".
        _journal.push_back("end " + _name);
        BaseTutorialStep::EndTutorialStep();
    }

private:
    std::string _name;
    std::vector<std::string>& _journal;
    bool _endsAtOnce;
};

/// Writes "shown <object>" when its object is activated after the scene started.
class ActivationWitness : public engine::Component {
public:
    explicit ActivationWitness(std::vector<std::string>& journal) : _journal(journal) {}

protected:
    void OnEnable() override {
        // An enable that comes while the object has no scene is left out of the journal.
        if (GetGameObject().GetScene()) _journal.push_back("shown " + GetGameObject().Name());
    }

private:
    std::vector<std::string>& _journal;
};

/// A stand-in for a widget that a focus step looks up.
class Spotlight : public engine::Component {};

/// A focus-like step: it looks its spotlight up in its first-frame look-up and needs it at start.
class LookingUpStep : public BaseTutorialStep {
public:
    explicit LookingUpStep(std::vector<std::string>& journal) : _journal(journal) {}
    // Records whether the look-up came first: without it the pointer is still null and the entry
    // reads "start without".
    void StartTutorialStep() override { _journal.push_back(_spotlight ? "start with spotlight" : "start without"); }

protected:
    void LookUpReferences() override {
        // Each look-up leaves an entry, so a repeated one would show in the journal.
        _journal.push_back("look up");
        _spotlight = GetScene()->FindObjectOfType<Spotlight>();
    }

private:
    std::vector<std::string>& _journal;
    Spotlight* _spotlight = nullptr;
};

class TutorialManagerTest : public testing::Test {
protected:
    TutorialManagerTest() { engine.SetPreferences(std::make_unique<engine::PreferenceStore>(Data.Path())); }

    /// Loads a new scene holding a manager with `Key` on "Lesson"; `build` adds steps under it.
    /// The scene has not had its first frame yet.
    void Load(bool autoDestroy, const std::function<void(engine::GameObject& lesson)>& build) {
        // A new name for each load ("S1", "S2" and so on), so a test that loads in a loop does not
        // register the same scene twice.
        const std::string name = "S" + std::to_string(++_scenes);
        // The builder is copied into the callback by the `=` capture, so the registered scene does
        // not depend on the caller's argument staying alive.
        engine.Scenes().Register(name, [=, this](engine::Scene& scene) {
            engine::GameObject& lesson = scene.CreateRoot("Lesson");
            // Points to the manager of the latest scene; a pointer kept from an earlier load must
            // not be used after this.
            manager = &lesson.AddComponent<TutorialManager>();
            manager->SetTutorialSaveName(Key);
            manager->SetAutoDestroy(autoDestroy);
            build(lesson);
        });
        scene = engine.Scenes().LoadScene(name);
    }
    JournalStep& AddStep(engine::GameObject& parent, const std::string& name, bool endsAtOnce) {
        return parent.AddChild(name).AddComponent<JournalStep>(name, journal, endsAtOnce);
    }
    void Frame() { engine.Frame(1.0 / 60); }
    engine::PreferenceStore& Prefs() { return *engine.Preferences(); }

    // Declared before the engine, so the folder exists when the store is opened and is destroyed
    // after the engine.
    TempFolder Data;
    engine::Engine engine;
    engine::Scene* scene = nullptr;
    TutorialManager* manager = nullptr;
    std::vector<std::string> journal;

private:
    int _scenes = 0;
};

TEST_F(TutorialManagerTest, StepsRunInHierarchyOrderAndTheKeyIsWrittenAfterTheLast) {
    Load(false, [&](engine::GameObject& lesson) {
        engine::GameObject& group = lesson.AddChild("group");
        AddStep(group, "A", true);
        // B sits one level deeper than A but still runs before C: the order goes through a whole
        // branch before the next sibling.
        AddStep(group.AddChild("inner"), "B", false);
        engine::GameObject& hidden = lesson.AddChild("hidden");
        AddStep(hidden, "never", true);
        hidden.SetActive(false);
        AddStep(lesson, "C", false);
    });
    EXPECT_EQ(manager->StepCount(), 3u) << "a step on an inactive object is not part of the list";
    Frame();
    // A ends at once, so B starts in the same frame and then waits.
    EXPECT_THAT(journal, ElementsAre("start A", "end A", "start B"));
    EXPECT_FALSE(Prefs().HasKey(Key));

    manager->CompleteCurrentStep();
    EXPECT_THAT(journal, ElementsAre("start A", "end A", "start B", "end B", "start C"));
    EXPECT_FALSE(Prefs().HasKey(Key)) << "the list is not done while C runs";

    manager->CompleteCurrentStep();
    EXPECT_TRUE(Prefs().HasKey(Key));
    // The manager stores 0, so it is the key's presence and not its value that marks the lesson as
    // done.
    EXPECT_EQ(Prefs().GetInt(Key, -1), 0);
    EXPECT_EQ(manager->ActiveTutorial()->GetGameObject().Name(), "C") << "the last step stays named";
}

TEST_F(TutorialManagerTest, StepsThatEndAtOnceRunInsideTheManagersFirstFrame) {
    Load(false, [&](engine::GameObject& lesson) {
        for (const char* name : {"lamp", "rug", "bed"}) {
            engine::GameObject& target = lesson.AddChild(std::string(name));
            target.AddComponent<ActivationWitness>(journal);
            // The target starts hidden, so the toggle step really has something to activate and
            // the witness something to record.
            target.SetActive(false);
            auto& toggle =
                lesson.AddChild(std::string("show ") + name).AddComponent<Tutorial::TutorialStepToggleObject>();
            toggle.SetTarget(&target);
            toggle.SetToggle(true);
        }
        AddStep(lesson, "wait", false);
    });
    Frame();
    // One frame is enough for all three toggles and the start of the waiting step; a list that
    // moved one step per frame would stop at the lamp.
    EXPECT_THAT(journal, ElementsAre("shown lamp", "shown rug", "shown bed", "start wait"));
    EXPECT_EQ(manager->ActiveTutorial()->GetGameObject().Name(), "wait");
}

TEST_F(TutorialManagerTest, AToggleStepHidesItsTargetWhenToldTo) {
    engine::GameObject* target = nullptr;
    Load(false, [&](engine::GameObject& lesson) {
        target = &lesson.AddChild("play button");
        // SetToggle is left out, so the default applies and the target is hidden.
        lesson.AddChild("hide").AddComponent<Tutorial::TutorialStepToggleObject>().SetTarget(target);
    });
    Frame();
    EXPECT_FALSE(target->ActiveSelf());
    EXPECT_TRUE(Prefs().HasKey(Key));
}

TEST_F(TutorialManagerTest, TheKeyAndAutoDestroyDecideWhatHappensAtStart) {
    struct Case {
        bool KeyPresent;
        bool AutoDestroy;
        bool StepStarts;
        bool Destroyed;
    };
    // All four combinations are tried. Without the key the step starts whatever auto-destroy says;
    // with the key no step starts, and the lesson object is removed only if auto-destroy is set.
    for (const Case& c : {Case{false, false, true, false}, Case{false, true, true, false},
                          Case{true, false, false, false}, Case{true, true, false, true}}) {
        SCOPED_TRACE(testing::Message() << "key " << c.KeyPresent << ", auto-destroy " << c.AutoDestroy);
        journal.clear();
        // 7 differs from the 0 that the manager writes, so a rewrite would be noticed.
        if (c.KeyPresent) Prefs().SetInt(Key, 7);
        else Prefs().DeleteKey(Key);
        Load(c.AutoDestroy, [&](engine::GameObject& lesson) { AddStep(lesson, "A", false); });
        // A weak handle can be tested after the frame, whereas a plain pointer to a destroyed
        // object could not.
        engine::Weak<engine::GameObject> lesson = manager->GetGameObject().GetWeak();
        Frame();
        EXPECT_EQ(!journal.empty(), c.StepStarts);
        EXPECT_EQ(!lesson, c.Destroyed);
        if (c.KeyPresent) {
            EXPECT_EQ(Prefs().GetInt(Key), 7) << "an existing key is not rewritten";
        }
    }
}

TEST_F(TutorialManagerTest, AnEmptyListIsDoneInItsFirstFrame) {
    // With no step to wait for, the list is exhausted as soon as it starts, and the key is
    // written.
    Load(false, [](engine::GameObject&) {});
    Frame();
    EXPECT_TRUE(Prefs().HasKey(Key));
}

TEST_F(TutorialManagerTest, AnOutsideEndIsRefusedByAStepThatForbidsIt) {
    JournalStep* step = nullptr;
    Load(false, [&](engine::GameObject& lesson) { step = &AddStep(lesson, "A", false); });
    // Set after the scene is built but before the first frame, so it is in force before the step
    // starts.
    step->SetCanEndExternal(false);
    Frame();
    manager->CompleteCurrentStep();
    // No "end A" appears: the refusal comes before the step's own end method is called.
    EXPECT_THAT(journal, ElementsAre("start A"));
    EXPECT_FALSE(Prefs().HasKey(Key));
}

TEST_F(TutorialManagerTest, AnOutsideEndAfterTheListEndsOnlyEndsTheLastStepAgain) {
    Load(false, [&](engine::GameObject& lesson) { AddStep(lesson, "A", false); });
    Frame();
    manager->CompleteCurrentStep();
    // Replaces the stored 0 with another value, so a second write by the manager would show.
    Prefs().SetInt(Key, 5);
    // The last step is still the active one, so it receives the end again and writes a second "end
    // A", but there is nothing left to advance to.
    manager->CompleteCurrentStep();
    EXPECT_THAT(journal, ElementsAre("start A", "end A", "end A"));
    EXPECT_EQ(Prefs().GetInt(Key), 5) << "the exhausted list writes nothing again";
}

TEST_F(TutorialManagerTest, AStepStartedBeforeItsFirstFrameHasLookedUpItsWidgets) {
    Load(false, [&](engine::GameObject& lesson) {
        // The manager's object comes first, so it starts the step before the step's own first frame.
        lesson.AddChild("focus").AddComponent<LookingUpStep>(journal);
        lesson.GetScene()->CreateRoot("Overlay").AddComponent<Spotlight>();
    });
    Frame();
    // The second frame gives the step time for its ordinary first-frame look-up, which must not
    // run again after the early one.
    Frame();
    EXPECT_THAT(journal, ElementsAre("look up", "start with spotlight")) << "looked up once, before the start";
}

TEST_F(TutorialManagerTest, AnInterrupterHaltsTheListUntilItsKeyExistsOrItIsEndedFromOutside) {
    struct Case {
        bool KeyPresent;
        bool Flip;
    };
    // The flip setting changes nothing in these cases: the outcome follows from the key alone.
    for (const Case& c : {Case{false, false}, Case{false, true}, Case{true, false}, Case{true, true}}) {
        SCOPED_TRACE(testing::Message() << "key " << c.KeyPresent << ", flip " << c.Flip);
        journal.clear();
        // The engine and its store are shared by the four cases, so each begins from an empty
        // store.
        Prefs().DeleteAll();
        if (c.KeyPresent) Prefs().SetInt("gate", 1);
        Load(false, [&](engine::GameObject& lesson) {
            auto& interrupter = lesson.AddChild("gate").AddComponent<Tutorial::TutorialIntreruptorPP>();
            interrupter.SetSaveName("gate");
            interrupter.SetFlip(c.Flip);
            AddStep(lesson, "after", false);
        });
        Frame();
        if (c.KeyPresent) {
            // The interrupter writes no journal entry, so passing it shows only as the start of
            // the step behind it.
            EXPECT_THAT(journal, ElementsAre("start after"));
        } else {
            EXPECT_TRUE(journal.empty());
            // Without its key the interrupter waits, and an end from outside releases it in this
            // call, with no further frame.
            manager->CompleteCurrentStep();
            EXPECT_THAT(journal, ElementsAre("start after"));
        }
    }
}

TEST_F(TutorialManagerTest, EveryClickOfAMarkedButtonWritesTheTutorialKeyAgain) {
    CustomButtonAnimation* button = nullptr;
    Load(false, [&](engine::GameObject& lesson) {
        engine::GameObject& object = lesson.GetScene()->CreateRoot("Start lesson");
        button = &object.AddComponent<CustomButtonAnimation>();
        // Goes on the same object as the button whose clicks it is meant to record.
        object.AddComponent<TutorialSaceOnClick>();
    });
    Frame();
    for (int click = 0; click < 2; ++click) {
        // Removing the key before each click makes the second click prove its own write; otherwise
        // the value from the first would still be there.
        Prefs().DeleteKey("_tutorial");
        button->OnClick().Invoke();
        EXPECT_EQ(Prefs().GetInt("_tutorial"), 1) << "click " << click;
    }
}

} // namespace
