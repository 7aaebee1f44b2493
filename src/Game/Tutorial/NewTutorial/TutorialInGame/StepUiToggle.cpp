/*
 * Switches one interface object and, if given, the render mode of a canvas, both from the same
 * flag, then ends. With the flag true, the object is active and the canvas uses WorldSpace.
 */
#include "Game/Tutorial/NewTutorial/TutorialInGame/StepUiToggle.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

void StepUiToggle::SetTutorialUI(engine::GameObject* tutorialUI) {
    _tutorialUI = tutorialUI ? tutorialUI->GetWeak() : engine::Weak<engine::GameObject>{};
}

void StepUiToggle::SetInGameCanvas(engine::Canvas* canvas) {
    _InGameCanvas = canvas ? canvas->GetWeakAs<engine::Canvas>() : engine::Weak<engine::Canvas>{};
}

void StepUiToggle::StartTutorialStep() {
    if (engine::GameObject* ui = _tutorialUI.Get()) ui->SetActive(_toggle);
    else engine::Log::ErrorF("StepUiToggle on '{}' has no object to switch", GetGameObject().Name());
    // The canvas is optional, so its absence is not logged, unlike a missing object.
    if (engine::Canvas* canvas = _InGameCanvas.Get())
        canvas->SetRenderMode(_toggle ? engine::CanvasRenderMode::WorldSpace
                                      : engine::CanvasRenderMode::ScreenSpaceOverlay);
    EndTutorialStep();
}
