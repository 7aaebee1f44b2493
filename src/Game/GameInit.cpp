/*
 * Runs a countdown as a routine and then starts the match through the game machine. Initialize has
 * to come first, or the countdown ends without acting.
 */
#include "Game/GameInit.h"

#include "Game/GameStateMachine.h"
#include "engine/log/Log.h"
#include "engine/schedule/Wait.h"

void GameInit::Initialize(GameStateMachine& gameStateMachine, PlayingStateMachine& playingStateMachine) {
    _gameStateMachine = &gameStateMachine;
    _playingStateMachine = &playingStateMachine;
}

void GameInit::PrepareScene(const PlayingStateMachine::StateEnter&) { StartRoutine(CountDown()); }

engine::Routine GameInit::CountDown() {
    int counter = 10;
    while (counter > 0) {
        // Waits before decrementing, so the first log, "9", comes after one second and StartGame
        // follows the "0" without a further wait.
        co_await engine::Wait::Seconds(1);
        --counter;
        engine::Log::InfoF("{0} Seconds Remaining", counter);
    }
    if (_gameStateMachine) _gameStateMachine->Act(GameAction::StartGame);
}
