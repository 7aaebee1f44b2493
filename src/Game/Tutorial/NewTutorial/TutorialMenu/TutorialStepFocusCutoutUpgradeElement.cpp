/*
 * Supplies the purchase that the base class runs between finding the panel and ending.
 */
#include "Game/Tutorial/NewTutorial/TutorialMenu/TutorialStepFocusCutoutUpgradeElement.h"

#include "UI/MainMenu/TowerUpdateController.h"

namespace Tutorial {

void TutorialStepFocusCutoutUpgradeElement::ActOnPanel(UI::TowerUpdateController& panel) { panel.PurchaseUpgrade(); }

} // namespace Tutorial
