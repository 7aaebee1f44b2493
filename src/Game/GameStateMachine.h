#pragma once

#include "Framework/StateMachine.h"
#include "Game/GameAction.h"
#include "Game/GameState.h"

/// The phases of a match: the board is being prepared, the match runs, or it has ended in a win or
/// a loss. It creates itself in its creation step, so a subscriber that registers while the scene
/// is injected receives the creation record; later ones read CurrentState. Both end states are
/// final: every action there is refused.
class GameStateMachine : public Framework::StateMachine<GameState, GameAction, GameStateMachine> {
protected:
    void OnCreate() override;
    /// ScenePrepare --StartGame--> Playing, Playing --GameWon--> EndedInWin, Playing --GameLost-->
    /// EndedInLose; starts in ScenePrepare.
    StateConfig& Build() override;
};
