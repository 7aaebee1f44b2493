/*
 * Checks a state machine through a small door graph and the records it publishes. CreateMachine
 * builds the graph and publishes an enter record. A permitted action publishes an exit record
 * while the old state is still current, switches, and then publishes an enter record;
 * DestroyMachine publishes an exit record only. The fixture writes both streams into one vector of
 * texts, so the order between them can be checked. Handlers may change the machine during an enter
 * record, but not during an exit record.
 */
#include "Framework/StateMachine.h"

#include "engine/Engine.h"
#include "engine/log/LogCapture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// None comes first and so is the zero value. It stands for having no state: creation comes from it
// and destruction leads to it.
enum class Door { None, Closed, Open, Locked };
// Nothing is the zero value here, the reason given in records that no action caused.
enum class Push { Nothing, Open, Close, Lock, Knock };

// Without a default label a compiler can warn when a new enumerator has no case. The expected
// record texts are spelled with these names.
const char* ToString(Door state) {
    switch (state) {
    case Door::None: return "None";
    case Door::Closed: return "Closed";
    case Door::Open: return "Open";
    case Door::Locked: return "Locked";
    }
    return "?";
}

const char* ToString(Push action) {
    switch (action) {
    case Push::Nothing: return "Nothing";
    case Push::Open: return "Open";
    case Push::Close: return "Close";
    case Push::Lock: return "Lock";
    case Push::Knock: return "Knock";
    }
    return "?";
}

/// Closed --Open--> Open --Close--> Closed; Closed --Knock--> Closed (self); Closed permits Lock
/// twice, first to Locked, then to Open; Locked permits nothing.
class DoorMachine : public Framework::StateMachine<Door, Push, DoorMachine> {
public:
    // Counts the calls of Build, so tests can tell a rebuilt graph from a refused creation.
    int Builds = 0;

protected:
    // All states are created before they are linked, because Permit takes its target as an object.
    // The returned state is the one the machine enters first.
    StateConfig& Build() override {
        ++Builds;
        auto& closed = Create(Door::Closed);
        auto& open = Create(Door::Open);
        auto& locked = Create(Door::Locked);
        closed.Permit(Push::Open, open).Permit(Push::Knock, closed).Permit(Push::Lock, locked).Permit(Push::Lock, open);
        open.Permit(Push::Close, closed);
        return closed;
    }
};

using Machine = Framework::StateMachine<Door, Push, DoorMachine>;

std::string Describe(const char* kind, Door from, Door to, Push reason) {
    return std::string(kind) + " " + ToString(from) + "->" + ToString(to) + " by " + ToString(reason);
}

class StateMachineTest : public ::testing::Test {
protected:
    // Loads the scene but does not call CreateMachine, so each test decides whether to subscribe
    // before or after creation. Console output is off for all logging until TearDown turns it on
    // again.
    void SetUp() override {
        engine::Log::SetConsoleEnabled(false);
        _engine.Scenes().Register(
            "Test", [](engine::Scene& scene) { scene.CreateRoot("machine").AddComponent<DoorMachine>(); });
        auto* scene = _engine.Scenes().LoadScene("Test");
        machine = scene->RootObjects().front()->GetComponent<DoorMachine>();
    }
    void TearDown() override { engine::Log::SetConsoleEnabled(true); }

    /// Records both streams into `records`, tagged with `who`.
    void Record(const std::string& who = "") {
        // The name is captured by value because the handler outlives this call, while the
        // parameter is only a reference.
        _subscriptions.push_back(machine->StateExitObs().Subscribe([this, who](const Machine::StateExit& e) {
            records.push_back(who + Describe("exit", e.From(), e.To(), e.Reason()));
        }));
        _subscriptions.push_back(machine->StateEnterObs().Subscribe([this, who](const Machine::StateEnter& e) {
            records.push_back(who + Describe("enter", e.From(), e.To(), e.Reason()));
        }));
    }
    void OnEnter(std::function<void(const Machine::StateEnter&)> handler) {
        _subscriptions.push_back(machine->StateEnterObs().Subscribe(std::move(handler)));
    }
    void OnExit(std::function<void(const Machine::StateExit&)> handler) {
        _subscriptions.push_back(machine->StateExitObs().Subscribe(std::move(handler)));
    }

    engine::Engine _engine;
    DoorMachine* machine = nullptr;
    std::vector<std::string> records;
    // Declared last and so destroyed first, while the machine and the records that the handlers
    // use still exist.
    std::vector<engine::Subscription> _subscriptions;
};

TEST_F(StateMachineTest, CreationPublishesOnlyAnEnterRecordFromTheDefaults) {
    // Subscribing has to come before CreateMachine, which publishes its record during the call.
    Record();
    const DoorMachine* owner = nullptr;
    OnEnter([&](const Machine::StateEnter& e) { owner = &e.Owner(); });
    machine->CreateMachine();
    EXPECT_EQ(records, (std::vector<std::string>{"enter None->Closed by Nothing"}));
    EXPECT_EQ(owner, machine);
    EXPECT_TRUE(machine->Created());
    EXPECT_EQ(machine->CurrentState(), Door::Closed);
}

TEST_F(StateMachineTest, ALateSubscriberSeesNothingUntilTheNextTransition) {
    machine->CreateMachine();
    Record();
    EXPECT_TRUE(records.empty());
    machine->Act(Push::Open);
    EXPECT_EQ(records, (std::vector<std::string>{"exit Closed->Open by Open", "enter Closed->Open by Open"}));
}

TEST_F(StateMachineTest, ExitSubscribersSeeTheOldStateAndEnterSubscribersTheNewOne) {
    machine->CreateMachine();
    std::vector<Door> seen;
    OnExit([&](const Machine::StateExit&) { seen.push_back(machine->CurrentState()); });
    OnEnter([&](const Machine::StateEnter&) { seen.push_back(machine->CurrentState()); });
    EXPECT_TRUE(machine->TryAct(Push::Open));
    // Equal calls give different answers because the switch of state falls between the two
    // publications.
    EXPECT_EQ(seen, (std::vector<Door>{Door::Closed, Door::Open}));
}

TEST_F(StateMachineTest, ASelfTransitionPublishesExitAndEnterWithEqualStates) {
    machine->CreateMachine();
    Record();
    machine->Act(Push::Knock);
    EXPECT_EQ(records, (std::vector<std::string>{"exit Closed->Closed by Knock", "enter Closed->Closed by Knock"}));
    EXPECT_EQ(machine->CurrentState(), Door::Closed);
}

TEST_F(StateMachineTest, ADuplicatePermitAlwaysTakesTheFirstTarget) {
    machine->CreateMachine();
    machine->Act(Push::Lock);
    EXPECT_EQ(machine->CurrentState(), Door::Locked);
}

TEST_F(StateMachineTest, DestructionPublishesOnlyAnExitRecordToTheDefaults) {
    machine->CreateMachine();
    machine->Act(Push::Open);
    Record();
    // Recording started after the door was opened, so the only record is that of the destruction.
    machine->DestroyMachine();
    EXPECT_EQ(records, (std::vector<std::string>{"exit Open->None by Nothing"}));
    EXPECT_FALSE(machine->Created());
    EXPECT_EQ(machine->CurrentState(), Door::None);
    EXPECT_EQ(machine->Config(), nullptr);
}

TEST_F(StateMachineTest, ANotPermittedActionChangesNothingAndActNamesBothMembers) {
    machine->CreateMachine();
    Record();
    // The same refusal comes in two forms: TryAct returns false, while Act throws a
    // std::logic_error that names the action and the current state.
    EXPECT_FALSE(machine->TryAct(Push::Close));
    try {
        machine->Act(Push::Close);
        FAIL() << "Act did not throw";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Cannot act on Close from state Closed");
    }
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(machine->CurrentState(), Door::Closed);
}

TEST_F(StateMachineTest, AMachineNotCreatedRefusesEverythingQuietly) {
    Record();
    engine::LogCapture log;
    EXPECT_FALSE(machine->TryAct(Push::Open));
    EXPECT_THROW(
        {
            try {
                machine->Act(Push::Open);
            } catch (const std::logic_error& error) {
                EXPECT_STREQ(error.what(), "Cannot act on Open from state None");
                // Thrown again so that EXPECT_THROW still sees the exception after its text has
                // been checked.
                throw;
            }
        },
        std::logic_error);
    // Destroying a machine that was never created has no effect: no exit record and no logged
    // error.
    machine->DestroyMachine();
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(machine->CurrentState(), Door::None);
    EXPECT_EQ(machine->TryGetState(Door::Closed), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(StateMachineTest, CreatingACreatedMachineBuildsAFreshGraphWithoutAnExitRecord) {
    machine->CreateMachine();
    machine->Act(Push::Open);
    // Only the address is compared later. The state behind it may be gone once the graph is
    // replaced.
    const auto* before = machine->TryGetState(Door::Closed);
    Record();
    machine->CreateMachine();
    // The door stood open, yet no exit from Open is published; the new graph simply starts from
    // None again.
    EXPECT_EQ(records, (std::vector<std::string>{"enter None->Closed by Nothing"}));
    EXPECT_EQ(machine->Builds, 2);
    EXPECT_NE(machine->TryGetState(Door::Closed), before);
    // Config gives the state that Build returned, which is the starting state Closed.
    EXPECT_EQ(machine->TryGetState(Door::Closed), machine->Config());
    machine->Act(Push::Open); // the fresh graph is linked
    EXPECT_EQ(machine->CurrentState(), Door::Open);
}

TEST_F(StateMachineTest, AnActFromAnEnterSubscriberRunsToItsEndBeforeLaterSubscribers) {
    machine->CreateMachine();
    Record("first ");
    // Handlers run in the order they subscribed. This Act publishes both of its records before
    // "last" has heard of the opening, so "last" receives Open->Closed first and Closed->Open
    // after it. A late handler therefore gets a record that no longer matches the current state,
    // which is already Closed.
    OnEnter([&](const Machine::StateEnter& e) {
        if (e.To() == Door::Open) machine->Act(Push::Close);
    });
    Record("last ");
    machine->Act(Push::Open);
    EXPECT_EQ(records, (std::vector<std::string>{
                           "first exit Closed->Open by Open",
                           "last exit Closed->Open by Open",
                           "first enter Closed->Open by Open",
                           "first exit Open->Closed by Close",
                           "last exit Open->Closed by Close",
                           "first enter Open->Closed by Close",
                           "last enter Open->Closed by Close",
                           "last enter Closed->Open by Open",
                       }));
    EXPECT_EQ(machine->CurrentState(), Door::Closed);
}

TEST_F(StateMachineTest, ADestructionFromAnEnterSubscriberLeavesTheMachineDestroyed) {
    machine->CreateMachine();
    // Subscribed before Record, so the exit record of the destruction is written ahead of the
    // enter record that led to it. The remainder of the outer Act must not bring the state back.
    OnEnter([&](const Machine::StateEnter& e) {
        if (e.To() == Door::Open) machine->DestroyMachine();
    });
    Record();
    machine->Act(Push::Open);
    EXPECT_EQ(records, (std::vector<std::string>{"exit Closed->Open by Open", "exit Open->None by Nothing",
                                                 "enter Closed->Open by Open"}));
    EXPECT_FALSE(machine->Created());
}

TEST_F(StateMachineTest, ChangesFromAnExitSubscriberAreRefusedAndLogged) {
    struct Case {
        const char* name;
        std::function<void(DoorMachine&)> change;
        const char* logged;
    };
    // TryAct, CreateMachine and DestroyMachine are expected to log that the machine is leaving a
    // state. For Act the logged text is the message of its usual exception, which must not escape
    // into the outer Act.
    const std::vector<Case> cases = {
        {"TryAct", [](DoorMachine& m) { EXPECT_FALSE(m.TryAct(Push::Close)); },
         "Cannot act on Close while the state machine is leaving state Closed"},
        {"Act", [](DoorMachine& m) { m.Act(Push::Close); }, "Cannot act on Close from state Closed"},
        {"CreateMachine", [](DoorMachine& m) { m.CreateMachine(); },
         "Cannot create the machine while the state machine is leaving state Closed"},
        {"DestroyMachine", [](DoorMachine& m) { m.DestroyMachine(); },
         "Cannot destroy the machine while the state machine is leaving state Closed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one machine, so each starts with a newly created one in Closed and
        // without the records and handlers of the case before.
        machine->CreateMachine();
        records.clear();
        _subscriptions.clear();
        // Subscribed ahead of Record, so the change is tried before the first record is written.
        // The two expected records then show that the transition went on undisturbed.
        OnExit([&](const Machine::StateExit&) { c.change(*machine); });
        Record();
        engine::LogCapture log;
        machine->Act(Push::Open);
        EXPECT_TRUE(log.Contains(c.logged));
        EXPECT_EQ(records, (std::vector<std::string>{"exit Closed->Open by Open", "enter Closed->Open by Open"}));
        EXPECT_EQ(machine->CurrentState(), Door::Open);
        // Still 1, so the refused CreateMachine never got as far as Build.
        EXPECT_EQ(machine->Builds, 1);
        // Dropped before the destruction, whose exit record would otherwise make the handler try
        // its change once more. Builds then goes back to 0, so that the next case can expect 1
        // again.
        _subscriptions.clear();
        machine->DestroyMachine();
        machine->Builds = 0;
    }
}

TEST_F(StateMachineTest, ADestructionExitSubscriberCannotActEither) {
    machine->CreateMachine();
    // The graph permits Open from Closed, so the refusal can only come from the machine being on
    // its way out of the state.
    OnExit([&](const Machine::StateExit&) { machine->TryAct(Push::Open); });
    Record();
    engine::LogCapture log;
    machine->DestroyMachine();
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Cannot act on Open while the state machine is leaving state Closed"));
    EXPECT_EQ(records, (std::vector<std::string>{"exit Closed->None by Nothing"}));
    EXPECT_FALSE(machine->Created());
}

TEST_F(StateMachineTest, FilteredSubscribersSeeOnlyMatchingRecords) {
    std::vector<Door> entered;
    // Three enter records follow: None->Closed, Closed->Open and Open->Closed. Only the first
    // comes from None, so the second entry into Closed is filtered out.
    auto subscription = machine->StateEnterObs()
                            .Where([](const Machine::StateEnter& e) { return e.From() == Door::None; })
                            .Subscribe([&](const Machine::StateEnter& e) { entered.push_back(e.To()); });
    machine->CreateMachine();
    machine->Act(Push::Open);
    machine->Act(Push::Close);
    EXPECT_EQ(entered, (std::vector<Door>{Door::Closed}));
}

} // namespace
