/*
 * Builds a foundation on a cell and charges its price to the foundation's Worth. Activate checks
 * the target and the template first and touches the cell only when both are good, so a failed
 * build leaves the cell free.
 */
#include "Game/Grid/BuildFoundationInteractableAction.h"

#include "Game/Grid/Cell.h"
#include "Game/Grid/Foundation.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

#include <nlohmann/json.hpp>

void BuildFoundationInteractableAction::Activate(Interactable& target) {
    auto* cell = dynamic_cast<Cell*>(&target);
    if (!cell) {
        engine::Log::Error(NotACellError);
        return;
    }
    engine::GameObject* made = cell->EngineRef().Instantiate(_foundationPrefab, &cell->GetGameObject());
    Foundation* foundation = made ? made->GetComponent<Foundation>() : nullptr;
    if (!foundation) {
        engine::Log::ErrorF("The foundation template \"{0}\" made no foundation", _foundationPrefab);
        if (made) cell->EngineRef().Destroy(*made);
        return;
    }
    // The template's collider and sprite order put it in front of the cell it stands on.
    made->GetTransform().SetLocalPosition({0, 0});
    cell->SetOccupied(true);
    // Replaces whatever Worth the template carried: with a Cost of 50 it becomes 50.
    foundation->Worth = Cost;
    foundation->Initialize(*cell);
}

void from_json(const nlohmann::json& json, BuildFoundationInteractableAction& action) {
    from_json(json, static_cast<InteractableActionBase&>(action));
    // A missing key falls back on the path already held, so it is no error.
    action.SetFoundationPrefab(json.value("_foundationPrefab", action.FoundationPrefab()));
}
