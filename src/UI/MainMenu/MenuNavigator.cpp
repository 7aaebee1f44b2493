/*
 * Connects a click on this object to the menu controller found at creation. The tag and the two
 * flags are read at the moment of the click, so they may still be changed after OnCreate. If the
 * controller has gone by then, or none was found, the click does nothing.
 */
#include "UI/MainMenu/MenuNavigator.h"

#include "UI/Buttons/IButtonClick.h"
#include "UI/MainMenu/BaseMenuController.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

void MenuNavigator::OnCreate() {
    engine::GameObject& object = GetGameObject();
    if (auto* controller = object.GetComponentInParent<BaseMenuController>())
        _mainMenuController = controller->GetWeakAs<BaseMenuController>();
    else engine::Log::ErrorF("MenuNavigator on '{}' has no menu controller above it", object.Name());

    // The subscriptions end with this component, whichever of the two goes first.
    if (auto* clickSource = object.GetComponent<IButtonClick>())
        clickSource->OnClick().Subscribe(*this, [this] { Navigate(); });
    else if (auto* button = object.GetComponent<engine::Button>())
        button->OnClick.Subscribe(*this, [this] { Navigate(); });
    else engine::Log::ErrorF("MenuNavigator on '{}' has no button to listen to", object.Name());
}

void MenuNavigator::Navigate() {
    BaseMenuController* controller = _mainMenuController.Get();
    if (!controller) return;
    // Going back takes precedence: the tag and _closeAll are then ignored. Otherwise _closeAll is
    // passed on as OpenPage's `force`.
    if (_back) controller->GoBack();
    else controller->OpenPage(_menuPageTag, _closeAll);
}
