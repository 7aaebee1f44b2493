/*
 * The controller is looked up once with the step's other references and used at the tap, before
 * the base class handles that tap.
 */
#include "Game/Tutorial/NewTutorial/TutorialMenu/TutorialStepFocusCutoutOpenMenuPage.h"

#include "UI/MainMenu/MainMenuController.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

namespace Tutorial {

void TutorialStepFocusCutoutOpenMenuPage::LookUpReferences() {
    TutorialStepFocusCutout::LookUpReferences();
    MainMenuController* controller = GetGameObject().GetComponentInParent<MainMenuController>();
    _menuController = controller ? controller->GetWeakAs<MainMenuController>() : engine::Weak<MainMenuController>{};
    if (!controller)
        engine::Log::ErrorF("Tutorial step '{}' has no MainMenuController above it to open its page",
                            GetGameObject().Name());
}

void TutorialStepFocusCutoutOpenMenuPage::OnClickAction() {
    // An expired or missing controller skips only the page; the base call below runs either way,
    // so the step still finishes its tap.
    if (MainMenuController* controller = _menuController.Get()) controller->OpenPage(_openPage, true);
    TutorialStepFocusCutout::OnClickAction();
}

} // namespace Tutorial
