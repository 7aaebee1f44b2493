#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

class BaseMenuController;
struct MenuPageTag;

/// Turns the button on its object into an open-page or back button of the nearest menu controller
/// on its object or above it. It listens to the object's animated button (its click after the
/// cooldown) when there is one, and only otherwise to a plain button there.
class MenuNavigator : public engine::Component {
public:
    /// The page a click opens.
    void SetMenuPageTag(const MenuPageTag* tag) { _menuPageTag = tag; }
    const MenuPageTag* MenuPageTagToOpen() const { return _menuPageTag; }
    /// Open with force: close every page above the bottom one first.
    void SetCloseAll(bool closeAll) { _closeAll = closeAll; }
    /// Go back instead of opening a page.
    void SetBack(bool back) { _back = back; }

protected:
    /// Finds the controller and the click source, and listens to it for this component's life.
    void OnCreate() override;

private:
    void Navigate();

    const MenuPageTag* _menuPageTag = nullptr;
    bool _closeAll = false;
    bool _back = false;
    engine::Weak<BaseMenuController> _mainMenuController;
};
