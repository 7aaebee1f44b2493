#pragma once

#include "Framework/StateMachine.h"
#include "Game/PlayingAction.h"
#include "Game/PlayingState.h"

class GameStateMachine;

/// The phases inside a running match: a wave runs, the player prepares between waves, or the match
/// is paused. It exists only while the game machine on its own object is in Playing: entering
/// Playing creates it and moves it to Preparing, leaving Playing destroys it and stops time. While
/// it does not exist CurrentState reads None, which is what every caller tests before acting.
///
/// It is the only writer of the engine's time scale in a match: 0 on entering a Paused node, 1 on
/// leaving one (Resume, or destruction while paused), 0 once the game machine has left Playing, and
/// 1 when this component is destroyed.
class PlayingStateMachine : public Framework::StateMachine<PlayingState, PlayingAction, PlayingStateMachine> {
protected:
    /// Finds the game machine on its own object and ties this machine's life to its Playing state.
    void OnCreate() override;
    void OnDestroy() override;
    /// None --Prepare--> Preparing; Preparing --Playing--> Playing, --Resume--> itself, --Pause-->
    /// the Paused node that resumes to Preparing; Playing --Prepare--> Preparing, --Resume--> itself,
    /// --Pause--> the Paused node that resumes to Playing. Starts in None.
    StateConfig& Build() override;

private:
    void StartMachine();
    void StopMachine();
    void SetTimeScale(double scale);

    GameStateMachine* _gameStateMachine = nullptr;
};
