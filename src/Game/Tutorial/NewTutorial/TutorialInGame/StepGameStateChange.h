#pragma once

#include "Game/GameAction.h"
#include "Game/Tutorial/NewTutorial/BaseTutorialStep.h"

#include "engine/scene/Weak.h"

class GameStateMachine;

/// Acts on the match's game machine, then ends at once. An act the machine's state refuses throws
/// "Cannot act on {0} from state {1}" before the step ends, so the list halts there.
class StepGameStateChange : public Tutorial::BaseTutorialStep {
public:
    /// Inject-marked; only stores its argument.
    void Initialize(GameStateMachine& gameStateMachine);
    /// Scene data: the action.
    void SetState(GameAction state) { _state = state; }

    void StartTutorialStep() override;

private:
    GameAction _state = GameAction::Prepare;
    engine::Weak<GameStateMachine> _gameStateMachine;
};
