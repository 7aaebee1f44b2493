#pragma once

#include "Game/Grid/IInteractable.h"

#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Weak.h"

#include <typeindex>
#include <vector>

class GridController;
class InteractableActionBase;
class MainGameInteractionManager;

/// Base of every board object that can be tapped and offers build-menu actions (cells,
/// foundations, towers). It finds its board among its parents, so it must sit under the board.
class Interactable : public engine::Component, public IInteractable {
public:
    using Actions = std::vector<InteractableActionBase*>;

    /// Raised by an accepted tap outside WAIT_A_TURN; nothing in the game listens.
    engine::Event<> OnClick;
    /// The DreamDust this object refunds when it is destroyed.
    int Worth = 0;
    /// Taps are ignored: only the board's before-click event is raised, and no menu opens on it.
    bool IgnorePointer = false;

    /// Inject-marked.
    void Initialize(MainGameInteractionManager& mainGameInteractionManager);

    /// The actions the build menu lists: the object's actions in order, without those marked
    /// IgnoreInPlayingState while the board's playing machine is in Playing.
    Actions Infos() const;
    /// Scene data: the object's actions before any evolution.
    void SetInfos(Actions infos) { _infos = std::move(infos); }
    /// Every action of the object, also those not offered while a wave runs.
    const Actions& AllInfos() const { return _infos; }
    /// The board among the object's parents, looked up on first use; null when there is none.
    GridController* GetGridController() const;

    /// Raises the board's before-click event; then, if the object accepts and does not ignore
    /// taps, either ends a hero's WAIT_A_TURN or raises OnClick.
    void OnClicked() final;
    /// Whether the object accepts a tap now.
    virtual bool CanInteractWith() = 0;

    /// Registers with the board, which injects this object and its descendants.
    void RegisterToGrid();
    void UnRegisterFromGrid();
    /// Replaces the actions by a copy of `infos` (tower evolution).
    void ChangeInfos(const Actions& infos);
    /// Keeps only the actions whose run-time type is exactly `type`, saving the full list the first time.
    void SelectInfos(std::type_index type);
    /// Puts back the list saved by the first SelectInfos, if any.
    void ResetInfos();

protected:
    MainGameInteractionManager* InteractionManager() const { return _mainGameInteractionManager.Get(); }

private:
    Actions _infos;
    Actions _initialInfos;
    mutable engine::Weak<GridController> _gridController;
    engine::Weak<MainGameInteractionManager> _mainGameInteractionManager;
};
