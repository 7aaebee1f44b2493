/*
 * Sells a target by taking it off the grid first and only then asking the engine to destroy its
 * object.
 */
#include "Game/Grid/DestroyInteractableAction.h"

#include "Game/Grid/Interactable.h"

#include "engine/Engine.h"

#include <nlohmann/json.hpp>

void DestroyInteractableAction::Activate(Interactable& target) {
    target.UnRegisterFromGrid();
    target.EngineRef().Destroy(target.GetGameObject());
}

void from_json(const nlohmann::json& json, DestroyInteractableAction& action) {
    from_json(json, static_cast<InteractableActionBase&>(action));
}
