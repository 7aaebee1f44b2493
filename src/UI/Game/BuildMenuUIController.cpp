/*
 * Turns taps and mode changes into opening and closing the build menu. Initialize stores the event
 * sources, OnCreate looks up the menu, and OnStart subscribes to whichever sources are present, so
 * injection has to happen before OnStart. Mode changes only update _canShow, which later board
 * taps consult; simulated clicks go straight to Open.
 */
#include "UI/Game/BuildMenuUIController.h"

#include "Game/Grid/GridController.h"
#include "Game/Grid/InputManager.h"
#include "Game/Grid/Interactable.h"
#include "UI/Game/BuildMenu.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

namespace UI {

void BuildMenuUIController::Initialize(GridController& gridController,
                                       MainGameInteractionManager& mainGameInteractionManager,
                                       InputManager& inputManager) {
    _gridController = gridController.GetWeakAs<GridController>();
    _mainGameInteractionManager = mainGameInteractionManager.GetWeakAs<MainGameInteractionManager>();
    _inputManager = inputManager.GetWeakAs<InputManager>();
}

void BuildMenuUIController::OnCreate() {
    if (BuildMenu* menu = GetGameObject().GetComponentInChildren<BuildMenu>(true)) {
        _buildMenu = menu->GetWeakAs<BuildMenu>();
        menu->Hide();
    } else {
        engine::Log::ErrorF("{0} has no build menu below it: board taps open nothing", GetGameObject().Name());
    }
}

void BuildMenuUIController::OnStart() {
    // Board taps may open the menu right away, before any mode change has been reported.
    _canShow = true;
    if (MainGameInteractionManager* mode = _mainGameInteractionManager.Get())
        mode->OnStateChanged.Subscribe(*this, [this](auto state) { OnModeChanged(state); });
    if (GridController* grid = _gridController.Get())
        grid->OnSimulateInteractableClicked.Subscribe(*this,
                                                      [this](Interactable& target) { OnSimulatedClick(target); });
    if (InputManager* input = _inputManager.Get()) {
        input->OnPointerDown.Subscribe(*this, [this](IInteractable* tapped, engine::Vector2 at, bool overMenu) {
            OnBoardTap(tapped, at, overMenu);
        });
        input->OnPointerDownUI.Subscribe(*this, [this] { OnInterfaceTap(); });
    }
}

void BuildMenuUIController::OnModeChanged(MainGameInteractionManager::MainInteractionStates mode) {
    // Selecting a hero only blocks new openings; a ring that is already open stays until something
    // calls Close.
    _canShow = mode != MainGameInteractionManager::MainInteractionStates::HERO_SELECTED;
}

void BuildMenuUIController::OnSimulatedClick(Interactable& interactable) { Open(interactable); }

void BuildMenuUIController::OnInterfaceTap() {
    if (!_isTutorial) Close();
}

void BuildMenuUIController::OnBoardTap(IInteractable* tapped, engine::Vector2 /*position*/, bool isOverInteractableUI) {
    // A press on the ring itself is the ring's: its button handles it.
    if (isOverInteractableUI) return;
    // Heroes are tappable but carry no actions; only board objects open the ring.
    auto* interactable = dynamic_cast<Interactable*>(tapped);
    // The cast gives null both for an empty tap and for a tappable that is not an Interactable.
    // Those, and an object that ignores the pointer or refuses interaction, fall through to Close.
    if (interactable && !interactable->IgnorePointer && interactable->CanInteractWith()) {
        if (_canShow) Open(*interactable);
        // Returns even when _canShow is false: with a hero selected, a tap on a usable object
        // neither opens a ring nor closes the one showing.
        return;
    }
    Close();
}

void BuildMenuUIController::Open(Interactable& interactable) {
    if (BuildMenu* menu = _buildMenu.Get()) {
        // Setup goes first because it builds the buttons and moves the menu that Show then
        // animates. Tapping a second object while the ring is open takes the same path, with no
        // Hide in between.
        menu->Setup(interactable);
        menu->Show();
    }
}

void BuildMenuUIController::Close() {
    if (BuildMenu* menu = _buildMenu.Get()) menu->Hide();
}

} // namespace UI
