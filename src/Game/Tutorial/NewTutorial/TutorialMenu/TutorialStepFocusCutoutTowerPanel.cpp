/*
 * Wraps the base step's tap in a fresh panel lookup: a found panel goes to the subclass's
 * ActOnPanel, and only then does the base finish the step.
 */
#include "Game/Tutorial/NewTutorial/TutorialMenu/TutorialStepFocusCutoutTowerPanel.h"

#include "UI/MainMenu/TowerUpdateController.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace Tutorial {

void TutorialStepFocusCutoutTowerPanel::StartTutorialStep() {
    TutorialStepFocusCutout::StartTutorialStep();
    FindPanel();
}

void TutorialStepFocusCutoutTowerPanel::FindPanel() {
    engine::Scene* scene = GetScene();
    auto* panel = scene ? scene->FindObjectOfType<UI::TowerUpdateController>() : nullptr;
    _towerUpdateController =
        panel ? panel->GetWeakAs<UI::TowerUpdateController>() : engine::Weak<UI::TowerUpdateController>{};
}

void TutorialStepFocusCutoutTowerPanel::OnClickAction() {
    // The handle from the start may be empty or point at a panel since rebuilt, so it is replaced
    // before use.
    FindPanel();
    UI::TowerUpdateController* panel = _towerUpdateController.Get();
    if (!panel) {
        engine::Log::ErrorF("Tutorial step '{}' finds no tower panel at the tap; it ends without acting",
                            GetGameObject().Name());
        // This branch skips the base OnClickAction, so it must clear the spotlight and end the
        // step itself.
        ClearFocus();
        EndTutorialStep();
        return;
    }
    ActOnPanel(*panel);
    TutorialStepFocusCutout::OnClickAction();
}

} // namespace Tutorial
