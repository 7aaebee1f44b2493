/*
 * Pins down which tutorial step may follow which, and what happens when a step is refused. A lone
 * machine is walked by hand with CreateMachine, Act and TryAct, where a step that is not permitted
 * makes Act throw and TryAct return false. A second fixture loads the lesson and lets its first
 * frames create the machine, listening for the entry it announces.
 */
#include "Game/Tutorial/FirstLevelTutorialTestBed.h"

#include <optional>

using namespace tutorialtest;

namespace {

constexpr TutorialState AllStates[] = {
    TutorialState::Prepare,  TutorialState::ShowPortal,      TutorialState::ShowEnemies, TutorialState::ShowPath,
    TutorialState::ShowGate, TutorialState::BuildFoundation, TutorialState::BuildTower,  TutorialState::ClickPlay};

/// A lone tutorial machine with no board: the tests create it by hand.
class TutorialStateMachineTest : public testing::Test {
protected:
    TutorialStateMachineTest() {
        // The console switch is static and so outlives the fixture, which is why the destructor
        // has to turn it back on for the tests that follow.
        engine::Log::SetConsoleEnabled(false);
        engine.Scenes().Register("Lone", [this](engine::Scene& scene) {
            // LoadScene runs this callback before the constructor ends, so the tests can use the
            // pointer without running a frame.
            machine = &scene.CreateRoot("Tutorial").AddComponent<TutorialStateMachine>();
        });
        engine.Scenes().LoadScene("Lone");
    }
    ~TutorialStateMachineTest() override { engine::Log::SetConsoleEnabled(true); }

    engine::LogCapture log;
    engine::Engine engine;
    TutorialStateMachine* machine = nullptr;
};

TEST_F(TutorialStateMachineTest, EachStatePermitsOnlyItsStepsOfTheTour) {
    struct Case {
        std::vector<TutorialAction> path;
        TutorialState from;
        std::vector<std::pair<TutorialAction, TutorialState>> permitted;
    };
    using A = TutorialAction;
    using S = TutorialState;
    const std::vector<A> toPath{A::ShowPortal, A::ShowEnemies, A::ShowPath};
    const Case cases[] = {
        {{}, S::Prepare, {{A::ShowPortal, S::ShowPortal}, {A::BuildFoundation, S::BuildFoundation}}},
        {{A::ShowPortal}, S::ShowPortal, {{A::ShowEnemies, S::ShowEnemies}}},
        {{A::ShowPortal, A::ShowEnemies}, S::ShowEnemies, {{A::ShowPath, S::ShowPath}}},
        {toPath, S::ShowPath, {{A::ShowGate, S::ShowGate}, {A::BuildTower, S::BuildTower}}},
        {{A::ShowPortal, A::ShowEnemies, A::ShowPath, A::ShowGate},
         S::ShowGate,
         {{A::BuildFoundation, S::BuildFoundation}}},
        {{A::BuildFoundation}, S::BuildFoundation, {{A::ShowPath, S::ShowPath}}},
        {{A::ShowPortal, A::ShowEnemies, A::ShowPath, A::BuildTower}, S::BuildTower, {{A::ClickPlay, S::ClickPlay}}},
        {{A::ShowPortal, A::ShowEnemies, A::ShowPath, A::BuildTower, A::ClickPlay}, S::ClickPlay, {}},
    };
    for (const Case& c : cases) {
        for (int action = 0; action <= 7; ++action) {
            // Starts again from Prepare for every action, because a permitted TryAct moves the
            // machine and would spoil the next attempt. Eight cases with eight actions give 64
            // fresh walks.
            machine->CreateMachine();
            for (A step : c.path) machine->Act(step);
            ASSERT_EQ(machine->CurrentState(), c.from);
            // Stays empty for an action the case does not list. TryAct must then return false, and
            // value_or(c.from) demands that the state has not moved.
            std::optional<S> expected;
            for (auto [permitted, to] : c.permitted)
                if (permitted == static_cast<A>(action)) expected = to;
            const bool moved = machine->TryAct(static_cast<A>(action));
            SCOPED_TRACE(std::string(ToString(c.from)) + " by " + std::string(ToString(static_cast<A>(action))));
            EXPECT_EQ(moved, expected.has_value());
            EXPECT_EQ(machine->CurrentState(), expected.value_or(c.from));
        }
    }
}

TEST_F(TutorialStateMachineTest, ARefusedStepNamesTheActionAndTheState) {
    machine->CreateMachine();
    try {
        machine->Act(TutorialAction::ClickPlay);
        FAIL() << "ClickPlay is not permitted from Prepare";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Cannot act on ClickPlay from state Prepare");
    }
}

TEST_F(TutorialStateMachineTest, EveryStateAndActionHasItsName) {
    for (TutorialState state : AllStates) {
        EXPECT_NE(ToString(state), "Unknown");
        // The cast works only while both enums number their members alike, so a step added to one
        // needs its namesake at the same place in the other.
        EXPECT_EQ(ToString(state), ToString(static_cast<TutorialAction>(state)));
    }
}

class TutorialMachineOnBoardTest : public FirstLevelTutorialTestBed {};

TEST_F(TutorialMachineOnBoardTest, ItIsCreatedOnceWhenTheBoardIsPopulatedAndAnnouncesPrepareFromPrepare) {
    LoadLesson();
    std::vector<std::tuple<TutorialState, TutorialState, TutorialAction>> records;
    // Subscribes before any frame runs, since the single entry is announced during the frames
    // below and a later listener would miss it.
    auto seen = machine->StateEnterObs().Subscribe(
        [&](const TutorialStateMachine::StateEnter& e) { records.emplace_back(e.From(), e.To(), e.Reason()); });
    EXPECT_FALSE(machine->Created());
    EXPECT_EQ(machine->CurrentState(), TutorialState::Prepare);

    Frames(3);

    EXPECT_TRUE(machine->Created());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0], std::make_tuple(TutorialState::Prepare, TutorialState::Prepare, TutorialAction::Prepare));
    EXPECT_EQ(spawner->SpawnedPortals().size(), 2u) << "the board's set-up ran before the lesson began";
}

} // namespace
