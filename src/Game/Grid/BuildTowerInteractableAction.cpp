/*
 * Builds a tower on a foundation, using the same check, instantiate and verify steps as the
 * foundation action. The new tower then joins the board, is announced, and gets its price as
 * Worth.
 */
#include "Game/Grid/BuildTowerInteractableAction.h"

#include "Game/Grid/BaseTower.h"
#include "Game/Grid/Foundation.h"
#include "Game/Grid/GridController.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

#include <nlohmann/json.hpp>

void BuildTowerInteractableAction::Activate(Interactable& target) {
    auto* foundation = dynamic_cast<Foundation*>(&target);
    if (!foundation) {
        engine::Log::Error(NotAFoundationError);
        return;
    }
    engine::GameObject* made = foundation->EngineRef().Instantiate(_towerPrefab, &foundation->GetGameObject());
    BaseTower* tower = made ? made->GetComponent<BaseTower>() : nullptr;
    if (!tower) {
        engine::Log::ErrorF("The tower template \"{0}\" made no tower", _towerPrefab);
        if (made) foundation->EngineRef().Destroy(*made);
        return;
    }
    // The template's sprite order puts it in front of the foundation it stands on.
    made->GetTransform().SetLocalPosition({0, 0});
    // The tower is injected here, before it starts: BaseTower's OnStart registers the level only
    // if it has been given the stat system.
    tower->RegisterToGrid();
    if (GridController* grid = tower->GetGridController()) grid->TowerBuilt(*tower);
    // Written after the announcement, so code run by TowerBuilt does not see the Cost in Worth
    // yet.
    tower->Worth = Cost;
}

void from_json(const nlohmann::json& json, BuildTowerInteractableAction& action) {
    from_json(json, static_cast<InteractableActionBase&>(action));
    action.SetTowerPrefab(json.value("_towerPrefab", action.TowerPrefab()));
}
