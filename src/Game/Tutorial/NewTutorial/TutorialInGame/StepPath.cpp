/*
 * Hides the path preview on creation and brings it back at the step's turn; a scene without the
 * preview passes straight through.
 */
#include "Game/Tutorial/NewTutorial/TutorialInGame/StepPath.h"

#include "Game/Grid/WaveController.h"
#include "Game/PathDisplay.h"
#include "Game/Tutorial/NewTutorial/TutorialSceneLookup.h"

void StepPath::Initialize(WaveController& waveController) {
    _waveController = waveController.GetWeakAs<WaveController>();
}

void StepPath::OnCreate() {
    _pathDisplay = FindTutorialSceneObject<PathDisplay>(*this, "PathDisplay");
    // Done on creation because the step's own start may come much later, and the preview would be
    // visible until then.
    if (PathDisplay* display = _pathDisplay.Get()) display->GetGameObject().SetActive(false);
}

void StepPath::StartTutorialStep() {
    if (PathDisplay* display = _pathDisplay.Get()) {
        display->GetGameObject().SetActive(true);
        display->RefreshPortals();
    }
    EndTutorialStep();
}
