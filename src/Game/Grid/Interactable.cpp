/*
 * Handles taps on a board object and keeps the list of actions it offers. A tap first raises the
 * board's before-click event, then passes the object's own tests, and ends either in a state
 * change of the interaction manager or in OnClick. The action list is filtered afresh on each
 * request, while SelectInfos narrows the stored list itself and ResetInfos restores it from a
 * saved copy. The board is found through the parents and held weakly.
 */
#include "Game/Grid/Interactable.h"

#include "Game/Grid/GridController.h"
#include "Game/Grid/InteractableActionBase.h"
#include "Game/MainGameInteractionManager.h"
#include "Game/PlayingStateMachine.h"

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <typeinfo>

void Interactable::Initialize(MainGameInteractionManager& mainGameInteractionManager) {
    _mainGameInteractionManager = mainGameInteractionManager.GetWeakAs<MainGameInteractionManager>();
}

Interactable::Actions Interactable::Infos() const {
    GridController* grid = GetGridController();
    PlayingStateMachine* playing = grid ? grid->GetPlayingStateMachine() : nullptr;
    // Without a board or a playing machine no wave counts as running, so every non-null action is
    // offered.
    const bool waveRunning = playing && playing->CurrentState() == PlayingState::Playing;
    Actions offered;
    for (InteractableActionBase* action : _infos)
        if (action && !(waveRunning && action->IgnoreInPlayingState)) offered.push_back(action);
    return offered;
}

GridController* Interactable::GetGridController() const {
    if (!_gridController)
        if (GridController* found = GetGameObject().GetComponentInParent<GridController>())
            _gridController = found->GetWeakAs<GridController>();
    return _gridController.Get();
}

void Interactable::OnClicked() {
    // Runs ahead of the tests below, so even a tap that is then refused raises the board's event.
    if (GridController* grid = GetGridController()) grid->BeforeInteractableClicked();
    // IgnorePointer is read first so that a locked cell does not pay for a path search per portal.
    if (IgnorePointer || !CanInteractWith()) return;
    MainGameInteractionManager* mode = InteractionManager();
    using States = MainGameInteractionManager::MainInteractionStates;
    if (mode && mode->CurrentState() == States::WAIT_A_TURN) {
        // The tap that ends a hero's walk only gives the board back; the tap's own listeners still hear it.
        mode->ChangeState(States::DEFAULT);
        return;
    }
    OnClick.Invoke();
}

void Interactable::RegisterToGrid() {
    if (GridController* grid = GetGridController()) grid->RegisterInteractable(*this);
    else engine::Log::ErrorF("{0} is not on a board and cannot be registered with one", GetGameObject().Name());
}

void Interactable::UnRegisterFromGrid() {
    if (GridController* grid = GetGridController()) grid->UnRegisterInteractable(*this);
}

// The new list is built in full before it is assigned, so passing the object's own AllInfos() is
// fine.
void Interactable::ChangeInfos(const Actions& infos) { _infos = Actions(infos.begin(), infos.end()); }

void Interactable::SelectInfos(std::type_index type) {
    if (_initialInfos.empty()) _initialInfos = _infos;
    Actions kept;
    // The null test must come before typeid, which throws std::bad_typeid on a dereferenced null
    // pointer.
    std::copy_if(_infos.begin(), _infos.end(), std::back_inserter(kept),
                 [type](InteractableActionBase* action) { return action && std::type_index(typeid(*action)) == type; });
    _infos = std::move(kept);
}

void Interactable::ResetInfos() {
    // An empty saved list means nothing was saved, so the current actions stay.
    if (!_initialInfos.empty()) _infos = _initialInfos;
}
