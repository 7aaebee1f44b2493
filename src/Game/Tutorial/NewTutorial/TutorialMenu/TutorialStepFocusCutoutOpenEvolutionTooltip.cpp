/*
 * Plugs one action into the tower-panel focus step: opening the tutorial tooltip on the panel it
 * is handed.
 */
#include "Game/Tutorial/NewTutorial/TutorialMenu/TutorialStepFocusCutoutOpenEvolutionTooltip.h"

#include "UI/MainMenu/TowerUpdateController.h"

namespace Tutorial {

void TutorialStepFocusCutoutOpenEvolutionTooltip::ActOnPanel(UI::TowerUpdateController& panel) {
    panel.OpenTutorialTooltip();
}

} // namespace Tutorial
