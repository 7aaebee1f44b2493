#pragma once

#include "Game/Tutorial/NewTutorial/TutorialMenu/TutorialStepFocusCutoutTowerPanel.h"

namespace Tutorial {

/// A focus step whose tap buys the next tower level through the tower panel, exactly as the
/// panel's buy button would (a short balance is handled by the purchase itself; at the last level
/// the purchase is refused and not reported).
class TutorialStepFocusCutoutUpgradeElement : public TutorialStepFocusCutoutTowerPanel {
protected:
    void ActOnPanel(UI::TowerUpdateController& panel) override;
};

} // namespace Tutorial
