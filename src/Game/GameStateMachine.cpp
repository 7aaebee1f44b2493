/*
 * Wires the match's phases as a one-way graph: neither result can be reached without passing
 * through Playing, and Build returns the phase the machine starts in.
 */
#include "Game/GameStateMachine.h"

void GameStateMachine::OnCreate() { CreateMachine(); }

auto GameStateMachine::Build() -> StateConfig& {
    auto& scenePrepare = Create(GameState::ScenePrepare);
    auto& playing = Create(GameState::Playing);
    auto& endedInWin = Create(GameState::EndedInWin);
    auto& endedInLose = Create(GameState::EndedInLose);
    scenePrepare.Permit(GameAction::StartGame, playing);
    playing.Permit(GameAction::GameWon, endedInWin).Permit(GameAction::GameLost, endedInLose);
    return scenePrepare;
}
