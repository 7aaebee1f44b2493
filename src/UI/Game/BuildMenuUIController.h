#pragma once

#include "Game/MainGameInteractionManager.h"

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

class GridController;
class IInteractable;
class InputManager;
class Interactable;

namespace UI {

class BuildMenu;

/// Decides when the match's build menu opens and closes: a tap on a board object that accepts
/// it opens the menu there (unless a hero is selected), a tap on empty board or on the HUD closes
/// it, and a tutorial's simulated tap opens it whatever the mode.
class BuildMenuUIController : public engine::Component {
public:
    /// Inject-marked.
    void Initialize(GridController& gridController, MainGameInteractionManager& mainGameInteractionManager,
                    InputManager& inputManager);

    /// Scene data: taps on the HUD leave the menu open.
    void SetIsTutorial(bool isTutorial) { _isTutorial = isTutorial; }
    /// The menu among the controller's descendants; null when it has none.
    BuildMenu* Menu() const { return _buildMenu.Get(); }
    /// Whether a board tap may open the menu now.
    bool CanShow() const { return _canShow; }

protected:
    /// Finds the menu below it and hides it.
    void OnCreate() override;
    /// Listens to the mode, the board's simulated taps and the input manager, in that order, before
    /// any hero spawned later does, so the tap that sends a hero walking still sees it selected.
    void OnStart() override;

private:
    void OnModeChanged(MainGameInteractionManager::MainInteractionStates mode);
    void OnSimulatedClick(Interactable& interactable);
    void OnBoardTap(IInteractable* tapped, engine::Vector2 position, bool isOverInteractableUI);
    void OnInterfaceTap();
    void Open(Interactable& interactable);
    void Close();

    bool _isTutorial = false;
    engine::Weak<GridController> _gridController;
    engine::Weak<BuildMenu> _buildMenu;
    engine::Weak<MainGameInteractionManager> _mainGameInteractionManager;
    engine::Weak<InputManager> _inputManager;
    bool _canShow = false;
};

} // namespace UI
