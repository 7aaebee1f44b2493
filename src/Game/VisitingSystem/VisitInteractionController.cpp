/*
 * Counts a visit's preparation time down and then asks the playing machine to start the wave. Each
 * update lowers a float and publishes it as whole seconds; the update after it reaches zero
 * publishes 0, starts the wave and ends the countdown.
 */
#include "Game/VisitingSystem/VisitInteractionController.h"

#include "Game/PlayingStateMachine.h"

#include "engine/schedule/Time.h"

#include <cmath>

// Members are initialised in declared order, so _interactionDuration already holds its 60 when the
// other two are derived from it.
VisitInteractionController::VisitInteractionController()
    : _timeRemaining(static_cast<float>(_interactionDuration)), _timeRemainingUntilStart(_interactionDuration) {}

void VisitInteractionController::Initialize(PlayingStateMachine& playingStateMachine, InventorySystem&) {
    _playingStateMachine = playingStateMachine.GetWeakAs<PlayingStateMachine>();
}

void VisitInteractionController::SetInteractionDuration(int seconds) {
    _interactionDuration = seconds;
    _timeRemaining = static_cast<float>(seconds);
    _timeRemainingUntilStart.SetValue(seconds);
}

void VisitInteractionController::StartWave() {
    PlayingStateMachine* machine = _playingStateMachine.Get();
    // The state test makes a late countdown harmless when the player has already pressed play.
    if (machine && machine->CurrentState() == PlayingState::Preparing) machine->TryAct(PlayingAction::Playing);
}

int VisitInteractionController::WholeSeconds(float seconds) {
    const float below = std::floor(seconds);
    const float fraction = seconds - below;
    int whole = static_cast<int>(below);
    // 2.5 stays 2 and 3.5 becomes 4. A last step that overshoots to -0.02 has floor -1 and
    // fraction 0.98, so it shows 0.
    if (fraction > 0.5f || (fraction == 0.5f && whole % 2 != 0)) ++whole;
    return whole;
}

void VisitInteractionController::OnStart() { _countDownStarted = true; }

void VisitInteractionController::Update() {
    if (!_countDownStarted) return;
    if (_timeRemaining > 0) {
        _timeRemaining -= static_cast<float>(GetTime().DeltaTime);
        _timeRemainingUntilStart.SetValue(WholeSeconds(_timeRemaining));
        return;
    }
    _timeRemainingUntilStart.SetValue(0);
    StartWave();
    // Cleared whether or not the wave started, so the attempt is made once.
    _countDownStarted = false;
}
