#pragma once

#include "Game/PlayingAction.h"
#include "Game/Tutorial/NewTutorial/BaseTutorialStep.h"

#include "engine/scene/Weak.h"
#include "engine/schedule/RoutineScheduler.h"

#include <optional>

class PlayingStateMachine;

/// Acts on the match's playing machine after a wait of game time (it stands still while the game
/// is paused), then ends: a timed start of the wave, for instance. Even a wait of 0 s acts on a
/// later frame, never inside the start. An end from outside before the wait is over acts at once.
/// An act the machine's state refuses throws "Cannot act on {0} from state {1}" before the step
/// ends, so the list halts there.
class StepPlayStateChange : public Tutorial::BaseTutorialStep {
public:
    /// Inject-marked; only stores its argument.
    void Initialize(PlayingStateMachine& playingStateMachine);
    /// Scene data: the action and the seconds of game time before it (default 0).
    void SetState(PlayingAction state) { _state = state; }
    void SetDelay(double seconds) { _delay = seconds; }

    /// Starts the wait.
    void StartTutorialStep() override;
    /// Stops the wait if it runs, acts, then reports the end.
    void EndTutorialStep() override;

private:
    engine::Routine DelayStart();

    PlayingAction _state = PlayingAction::Pause;
    double _delay = 0;
    std::optional<engine::RoutineScheduler::Id> _currentCoroutine;
    engine::Weak<PlayingStateMachine> _playingStateMachine;
};
