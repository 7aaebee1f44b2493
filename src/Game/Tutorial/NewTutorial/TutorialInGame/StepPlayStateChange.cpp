/*
 * Delays an action on the playing machine with a routine, and funnels both the timed end and an
 * early outside end through EndTutorialStep, where the action is performed.
 */
#include "Game/Tutorial/NewTutorial/TutorialInGame/StepPlayStateChange.h"

#include "Game/PlayingStateMachine.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/schedule/Wait.h"

void StepPlayStateChange::Initialize(PlayingStateMachine& playingStateMachine) {
    _playingStateMachine = playingStateMachine.GetWeakAs<PlayingStateMachine>();
}

void StepPlayStateChange::StartTutorialStep() { _currentCoroutine = StartRoutine(DelayStart()); }

engine::Routine StepPlayStateChange::DelayStart() {
    co_await engine::Wait::Seconds(_delay);
    // The routine is ending itself: the end must not stop the routine it runs in.
    _currentCoroutine.reset();
    EndTutorialStep();
}

void StepPlayStateChange::EndTutorialStep() {
    // An id is still set here when the end comes from outside during the wait; DelayStart clears
    // it first on the timed path.
    if (_currentCoroutine) StopRoutine(*_currentCoroutine);
    _currentCoroutine.reset();
    PlayingStateMachine* machine = _playingStateMachine.Get();
    if (!machine) {
        engine::Log::ErrorF("Tutorial step '{}' has no playing state machine to act on", GetGameObject().Name());
        // Leaving before the base call means the end is not reported, so the list halts here.
        return;
    }
    machine->Act(_state);
    BaseTutorialStep::EndTutorialStep();
}
