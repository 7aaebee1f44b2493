/*
 * Runs the wave controller's set-up from within a tutorial list; a missing controller is logged,
 * yet the step still ends and the list moves on.
 */
#include "Game/Tutorial/NewTutorial/TutorialInGame/StepPortal.h"

#include "Game/Grid/WaveController.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

void StepPortal::Initialize(WaveController& waveController) {
    _waveController = waveController.GetWeakAs<WaveController>();
}

void StepPortal::StartTutorialStep() {
    if (WaveController* controller = _waveController.Get()) controller->Setup();
    else engine::Log::ErrorF("Tutorial step '{}' has no wave controller to lay the night out", GetGameObject().Name());
    EndTutorialStep();
}
