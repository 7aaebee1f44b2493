/*
 * Checks the match's state machine by trying each action from each state, together with its effect
 * on the playing machine and the engine's time scale. A row of the table gives the start, the
 * action and the outcome; the test loads a new match, walks to the start state, applies the action
 * and compares. A refused action must leave no trace: same state, no exit or enter event, and an
 * unchanged clock.
 */
#include "Game/GameStateMachine.h"
#include "Game/PlayingStateMachine.h"
#include "MatchMachinesTestBed.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Case {
    GameState from;
    GameAction action;
    bool accepted;
    GameState to;
    // None also means that the playing machine does not exist at that point, which the test checks
    // through Created().
    PlayingState playingAfter;
    /// The engine's time scale after the action; Untouched where nothing was written.
    double timeScale;
};

// Four states by four actions make sixteen rows, of which three are accepted. Starting creates the
// playing machine in Preparing and leaves the clock alone; winning or losing removes that machine
// and sets the time scale to 0. The two ended states accept nothing.
constexpr double U = MatchMachinesTestBed::Untouched;

/// Every state against every action, with what the playing machine and the clock make of it.
const Case Table[] = {
    {GameState::ScenePrepare, GameAction::Prepare, false, GameState::ScenePrepare, PlayingState::None, U},
    {GameState::ScenePrepare, GameAction::StartGame, true, GameState::Playing, PlayingState::Preparing, U},
    {GameState::ScenePrepare, GameAction::GameLost, false, GameState::ScenePrepare, PlayingState::None, U},
    {GameState::ScenePrepare, GameAction::GameWon, false, GameState::ScenePrepare, PlayingState::None, U},
    {GameState::Playing, GameAction::Prepare, false, GameState::Playing, PlayingState::Preparing, U},
    {GameState::Playing, GameAction::StartGame, false, GameState::Playing, PlayingState::Preparing, U},
    {GameState::Playing, GameAction::GameLost, true, GameState::EndedInLose, PlayingState::None, 0},
    {GameState::Playing, GameAction::GameWon, true, GameState::EndedInWin, PlayingState::None, 0},
    {GameState::EndedInWin, GameAction::Prepare, false, GameState::EndedInWin, PlayingState::None, U},
    {GameState::EndedInWin, GameAction::StartGame, false, GameState::EndedInWin, PlayingState::None, U},
    {GameState::EndedInWin, GameAction::GameLost, false, GameState::EndedInWin, PlayingState::None, U},
    {GameState::EndedInWin, GameAction::GameWon, false, GameState::EndedInWin, PlayingState::None, U},
    {GameState::EndedInLose, GameAction::Prepare, false, GameState::EndedInLose, PlayingState::None, U},
    {GameState::EndedInLose, GameAction::StartGame, false, GameState::EndedInLose, PlayingState::None, U},
    {GameState::EndedInLose, GameAction::GameLost, false, GameState::EndedInLose, PlayingState::None, U},
    {GameState::EndedInLose, GameAction::GameWon, false, GameState::EndedInLose, PlayingState::None, U},
};

// Gives the actions that lead from a fresh match to the wanted state. ScenePrepare is where a
// match begins, so it falls to the default with an empty path.
std::vector<GameAction> PathTo(GameState state) {
    switch (state) {
    case GameState::Playing: return {GameAction::StartGame};
    case GameState::EndedInWin: return {GameAction::StartGame, GameAction::GameWon};
    case GameState::EndedInLose: return {GameAction::StartGame, GameAction::GameLost};
    default: return {};
    }
}

using GameStateMachineTest = MatchMachinesTestBed;

TEST_F(GameStateMachineTest, ItIsCreatedInScenePrepare) {
    EXPECT_TRUE(game->Created());
    EXPECT_EQ(game->CurrentState(), GameState::ScenePrepare);
}

TEST_F(GameStateMachineTest, EveryStateAgainstEveryAction) {
    for (const Case& c : Table) {
        // A new match for each row is needed because an ended state has no way back.
        LoadMatch();
        for (GameAction action : PathTo(c.from)) game->Act(action);
        // Marked only after the path has been walked, since reaching an ended state sets the time
        // scale to 0 by itself. From here on, Untouched can only survive if the tested action
        // wrote nothing.
        MarkTimeScale();
        std::vector<std::string> gameRecords;
        // Subscribing after the path keeps its transitions out of the records, leaving only those
        // of the tested action.
        auto exits =
            game->StateExitObs().Subscribe([&](const GameStateMachine::StateExit&) { gameRecords.push_back("exit"); });
        auto enters = game->StateEnterObs().Subscribe([&](const GameStateMachine::StateEnter& e) {
            gameRecords.push_back(std::string("enter ") + std::string(ToString(e.To())));
        });
        const std::string label = std::string(ToString(c.from)) + " by " + std::string(ToString(c.action));

        EXPECT_EQ(game->TryAct(c.action), c.accepted) << label;
        EXPECT_EQ(game->CurrentState(), c.to) << label;
        EXPECT_EQ(playing->CurrentState(), c.playingAfter) << label;
        EXPECT_EQ(playing->Created(), c.playingAfter != PlayingState::None) << label;
        EXPECT_DOUBLE_EQ(engine.TimeScale(), c.timeScale) << label;
        // An accepted action gives exactly one exit followed by one enter, for example "exit",
        // "enter Playing"; a refused one gives nothing.
        const std::vector<std::string> expected =
            c.accepted ? std::vector<std::string>{"exit", "enter " + std::string(ToString(c.to))}
                       : std::vector<std::string>{};
        EXPECT_EQ(gameRecords, expected) << label;
    }
}

// Where TryAct answers false, Act throws. The inner catch compares the message and rethrows,
// because EXPECT_THROW has to see the exception itself.
TEST_F(GameStateMachineTest, ActFromAFinalStateThrowsWithBothNames) {
    game->Act(GameAction::StartGame);
    game->Act(GameAction::GameLost);
    EXPECT_THROW(
        {
            try {
                game->Act(GameAction::GameWon);
            } catch (const std::logic_error& error) {
                EXPECT_STREQ(error.what(), "Cannot act on GameWon from state EndedInLose");
                throw;
            }
        },
        std::logic_error);
    EXPECT_EQ(game->CurrentState(), GameState::EndedInLose);
}

} // namespace
