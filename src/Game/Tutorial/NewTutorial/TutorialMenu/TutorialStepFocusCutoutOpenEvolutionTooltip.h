#pragma once

#include "Game/Tutorial/NewTutorial/TutorialMenu/TutorialStepFocusCutoutTowerPanel.h"

namespace Tutorial {

/// A focus step whose tap opens the tower panel's tooltip on its first milestone's second
/// evolution, as the panel's own evolution button would.
class TutorialStepFocusCutoutOpenEvolutionTooltip : public TutorialStepFocusCutoutTowerPanel {
protected:
    void ActOnPanel(UI::TowerUpdateController& panel) override;
};

} // namespace Tutorial
