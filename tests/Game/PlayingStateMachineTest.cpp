/*
 * Checks the playing machine's transitions, its exit and enter records, and what it writes to the
 * engine's time scale. A table pairs each node with each action. Other tests follow the machine's
 * creation when the game starts and its destruction when the game ends. The usual order is to
 * bring the machine to a node, then mark the time scale and start recording, then act, so that
 * only the effects of the tested action are seen.
 */
#include "Game/PlayingStateMachine.h"
#include "Game/GameStateMachine.h"
#include "MatchMachinesTestBed.h"

#include "engine/log/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using State = PlayingState;
using Action = PlayingAction;

/// The node a case starts from, with the actions that reach it from Preparing.
enum class Node { None, Preparing, Playing, PausedFromPlaying, PausedFromPreparing };

// None and Preparing share the empty path: Reach deals with None before it asks, and Preparing is
// where the path begins.
std::vector<Action> PathFromPreparing(Node node) {
    switch (node) {
    case Node::Playing: return {Action::Playing};
    case Node::PausedFromPlaying: return {Action::Playing, Action::Pause};
    case Node::PausedFromPreparing: return {Action::Pause};
    default: return {};
    }
}

// One transition to try. A refused action expects the state and the time scale to stay as they
// were.
struct Case {
    Node from;
    Action action;
    bool accepted;
    State to;
    /// The engine's time scale after the action; Untouched where nothing was written.
    double timeScale;
};

// Shortens the table; 0.5 is neither the 0 of a pause nor the 1 of a resume, so it survives only
// if nothing is written.
constexpr double U = MatchMachinesTestBed::Untouched;

/// Every node against every action.
const Case Table[] = {
    {Node::None, Action::Pause, false, State::None, U},
    {Node::None, Action::Resume, false, State::None, U},
    {Node::None, Action::Playing, false, State::None, U},
    {Node::None, Action::Prepare, true, State::Preparing, U},
    {Node::None, Action::Reset, false, State::None, U},
    {Node::Preparing, Action::Pause, true, State::Paused, 0},
    {Node::Preparing, Action::Resume, true, State::Preparing, U},
    {Node::Preparing, Action::Playing, true, State::Playing, U},
    {Node::Preparing, Action::Prepare, false, State::Preparing, U},
    {Node::Preparing, Action::Reset, false, State::Preparing, U},
    {Node::Playing, Action::Pause, true, State::Paused, 0},
    {Node::Playing, Action::Resume, true, State::Playing, U},
    {Node::Playing, Action::Playing, false, State::Playing, U},
    {Node::Playing, Action::Prepare, true, State::Preparing, U},
    {Node::Playing, Action::Reset, false, State::Playing, U},
    {Node::PausedFromPlaying, Action::Pause, false, State::Paused, U},
    {Node::PausedFromPlaying, Action::Resume, true, State::Playing, 1},
    {Node::PausedFromPlaying, Action::Playing, false, State::Paused, U},
    {Node::PausedFromPlaying, Action::Prepare, false, State::Paused, U},
    {Node::PausedFromPlaying, Action::Reset, false, State::Paused, U},
    {Node::PausedFromPreparing, Action::Pause, false, State::Paused, U},
    {Node::PausedFromPreparing, Action::Resume, true, State::Preparing, 1},
    {Node::PausedFromPreparing, Action::Playing, false, State::Paused, U},
    {Node::PausedFromPreparing, Action::Prepare, false, State::Paused, U},
    {Node::PausedFromPreparing, Action::Reset, false, State::Paused, U},
};

class PlayingStateMachineTest : public MatchMachinesTestBed {
protected:
    // Expects freshly loaded machines, since the path starts from a game that has not begun.
    // Reaching a paused node also sets the time scale to 0.
    void Reach(Node node) {
        if (node == Node::None) {
            // The None node only exists for the instant between creation and Prepare in a match;
            // creating the machine by hand holds it there.
            playing->CreateMachine();
            return;
        }
        // Starting the game creates the playing machine and takes it to Preparing, so the path
        // needs no Prepare of its own.
        game->Act(GameAction::StartGame);
        for (Action action : PathFromPreparing(node)) playing->Act(action);
    }
};

TEST_F(PlayingStateMachineTest, EveryNodeAgainstEveryAction) {
    for (const Case& c : Table) {
        // New machines for each row, so that no state, remembered pause or record carries over
        // from the row before.
        LoadMatch();
        Reach(c.from);
        const State before = playing->CurrentState();
        // Comes after Reach, whose own pause would overwrite the mark. A row with 0.5 then proves
        // that the tested action wrote nothing.
        MarkTimeScale();
        RecordPlaying();
        // Both paused nodes print as Paused, so the node's number is needed to tell which row
        // failed.
        const std::string label = std::string(ToString(before)) + " (node " + std::to_string(int(c.from)) + ") by " +
                                  std::string(ToString(c.action));

        EXPECT_EQ(playing->TryAct(c.action), c.accepted) << label;
        EXPECT_EQ(playing->CurrentState(), c.to) << label;
        EXPECT_DOUBLE_EQ(engine.TimeScale(), c.timeScale) << label;
        // An accepted action gives exactly one exit and one enter with the same states and reason,
        // even where the state stays the same: Resume in Preparing records Preparing->Preparing
        // twice. A refused one gives none.
        if (c.accepted)
            EXPECT_EQ(records, (std::vector<std::string>{Describe("exit", before, c.to, c.action),
                                                         Describe("enter", before, c.to, c.action)}))
                << label;
        else EXPECT_TRUE(records.empty()) << label;
    }
}

TEST_F(PlayingStateMachineTest, ARefusedActNamesTheActionAndStateAndChangesNothing) {
    Reach(Node::PausedFromPlaying);
    MarkTimeScale();
    RecordPlaying();
    // Caught by hand because the wording of the message is checked as well as the type.
    try {
        playing->Act(Action::Pause);
        FAIL() << "a second pause was accepted";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Cannot act on Pause from state Paused");
    }
    EXPECT_TRUE(records.empty());
    EXPECT_DOUBLE_EQ(engine.TimeScale(), Untouched);
    // Resuming into Playing shows that the machine still knows which state the pause interrupted,
    // which CurrentState alone would not reveal.
    playing->Act(Action::Resume);
    EXPECT_EQ(playing->CurrentState(), State::Playing) << "the refused pause left the node it was in";
}

TEST_F(PlayingStateMachineTest, ItDoesNotExistUntilTheGameStartsAndIsThenPreparing) {
    // Subscribed before the game starts, so that the records of the creation itself are caught. It
    // works although the machine has not been created yet.
    RecordPlaying();
    EXPECT_FALSE(playing->Created());
    EXPECT_EQ(playing->CurrentState(), State::None);
    // Prepare is the action that a created machine accepts from None, so its refusal here is due
    // to the machine not existing.
    EXPECT_FALSE(playing->TryAct(Action::Prepare));

    game->Act(GameAction::StartGame);

    EXPECT_TRUE(playing->Created());
    EXPECT_EQ(playing->CurrentState(), State::Preparing);
    // Creation announces itself as an entry from None to None that carries Pause as its reason
    // though no pause was acted; listeners have to expect it. The real step to Preparing follows.
    EXPECT_EQ(records, (std::vector<std::string>{"enter None->None by Pause", "exit None->Preparing by Prepare",
                                                 "enter None->Preparing by Prepare"}));
}

TEST_F(PlayingStateMachineTest, LaterSubscribersOfTheGameStartFindItPreparing) {
    // Starts at a value the check rejects, so a callback that never runs fails the test.
    State seen = State::None;
    auto subscription =
        game->StateEnterObs().Subscribe([&](const GameStateMachine::StateEnter&) { seen = playing->CurrentState(); });
    game->Act(GameAction::StartGame);
    EXPECT_EQ(seen, State::Preparing);
}

// A node to end the match from, with the outcome expected from the game machine, the records and
// the time scale.
struct EndCase {
    Node from;
    GameAction end;
    GameState endState;
    std::vector<std::string> records;
    /// The time scale as the destruction record leaves and once the end is acted.
    std::vector<double> timeScales;
};

TEST_F(PlayingStateMachineTest, EndingTheMatchDestroysItAndStopsTimeBeforeTheEndIsEntered) {
    // Leaving a pause writes 1 before time stops, so paused nodes expect 1, 0. The others leave
    // the mark alone at first and expect 0.5, 0. The exit record has Pause as its reason whatever
    // ended the match.
    const EndCase cases[] = {
        {Node::Preparing, GameAction::GameWon, GameState::EndedInWin, {"exit Preparing->None by Pause"}, {U, 0}},
        {Node::Playing, GameAction::GameLost, GameState::EndedInLose, {"exit Playing->None by Pause"}, {U, 0}},
        {Node::PausedFromPlaying, GameAction::GameWon, GameState::EndedInWin, {"exit Paused->None by Pause"}, {1, 0}},
        {Node::PausedFromPreparing,
         GameAction::GameLost,
         GameState::EndedInLose,
         {"exit Paused->None by Pause"},
         {1, 0}},
    };
    for (const EndCase& c : cases) {
        LoadMatch();
        Reach(c.from);
        // Replaces the 0 that a paused node has just written, so that the 1 sampled on exit is
        // known to be a new write.
        MarkTimeScale();
        RecordPlaying();
        std::vector<double> writes;
        // Sampled after the machine's own handlers: leaving a pause writes 1 before time stops.
        auto sampleExit = playing->StateExitObs().Subscribe(
            [&](const PlayingStateMachine::StateExit&) { writes.push_back(engine.TimeScale()); });
        // Both start at values the checks reject, in case the end state is never entered.
        bool createdAtEnd = true;
        double timeScaleAtEnd = -1;
        auto atEnd = game->StateEnterObs().Subscribe([&](const GameStateMachine::StateEnter&) {
            // Sampled as the end state is entered, to prove that the machine is gone and time
            // stands still by then and not just after Act returns.
            createdAtEnd = playing->Created();
            timeScaleAtEnd = engine.TimeScale();
        });
        const std::string label =
            std::string(ToString(playing->CurrentState())) + " ends by " + std::string(ToString(c.end));

        game->Act(c.end);
        // The second sample, taken once the end has been acted; the first came from the exit
        // record.
        writes.push_back(engine.TimeScale());

        EXPECT_EQ(game->CurrentState(), c.endState) << label;
        EXPECT_EQ(records, c.records) << label;
        EXPECT_FALSE(createdAtEnd) << label;
        EXPECT_DOUBLE_EQ(timeScaleAtEnd, 0) << label;
        EXPECT_EQ(writes, c.timeScales) << label;
        EXPECT_EQ(playing->CurrentState(), State::None) << label;
        // Resume is accepted in each of the starting nodes, so the refusal shows that the
        // destroyed machine no longer takes actions.
        EXPECT_FALSE(playing->TryAct(Action::Resume)) << label;
    }
}

TEST_F(PlayingStateMachineTest, DestroyingTheComponentRestoresTime) {
    Reach(Node::PausedFromPreparing);
    ASSERT_DOUBLE_EQ(engine.TimeScale(), 0);
    // Time is checked a frame after the call, so it need not be restored within Destroy itself.
    // Without that, a scene left during a pause would keep the engine at 0.
    engine.Destroy(*playing);
    engine.Frame(1.0 / 60);
    EXPECT_DOUBLE_EQ(engine.TimeScale(), 1);
}

TEST_F(PlayingStateMachineTest, WithoutAGameMachineBesideItItSaysSoAndNeverStarts) {
    // Opened before the scene is loaded, because the error is expected from loading alone; no
    // frame is run.
    engine::LogCapture log;
    engine.Scenes().Register(
        "Lonely", [](engine::Scene& lonely) { lonely.CreateRoot("machines").AddComponent<PlayingStateMachine>(); });
    auto* lonely = engine.Scenes().LoadScene("Lonely");
    auto* machine = lonely->RootObjects().front()->GetComponent<PlayingStateMachine>();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no game state machine beside it"));
    EXPECT_FALSE(machine->Created());
}

} // namespace
