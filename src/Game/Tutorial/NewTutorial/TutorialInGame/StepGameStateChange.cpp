#include "Game/Tutorial/NewTutorial/TutorialInGame/StepGameStateChange.h"

#include "Game/GameStateMachine.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

void StepGameStateChange::Initialize(GameStateMachine& gameStateMachine) {
    _gameStateMachine = gameStateMachine.GetWeakAs<GameStateMachine>();
}

void StepGameStateChange::StartTutorialStep() {
    GameStateMachine* machine = _gameStateMachine.Get();
    if (!machine) {
        // Without the match's machine the act cannot happen; the list halts as for a refused act.
        engine::Log::ErrorF("Tutorial step '{}' has no game state machine to act on", GetGameObject().Name());
        return;
    }
    machine->Act(_state);
    EndTutorialStep();
}
