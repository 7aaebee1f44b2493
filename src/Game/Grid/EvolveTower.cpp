/*
 * Applies a tower evolution and loads the asset that describes it. Loading resolves the names of
 * the follow-up actions into asset pointers through the asset cache in use; activating adds the
 * cost to the tower's Worth, instantiates the evolution beneath it and then hands those pointers
 * to the tower as its new actions.
 */
#include "Game/Grid/EvolveTower.h"

#include "Game/Grid/BaseTower.h"
#include "Game/Grid/BuildFoundationInteractableAction.h"
#include "Game/Grid/BuildTowerInteractableAction.h"
#include "Game/Grid/DestroyInteractableAction.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/AssetCache.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

// Checks the listed names first, so Get is asked just for a name this kind has; a miss is an
// expected result, as the caller tries several kinds.
template <class Action> InteractableActionBase* FindAction(engine::AssetCache& assets, const std::string& name) {
    const auto names = assets.ListNames<Action>();
    if (std::find(names.begin(), names.end(), name) == names.end()) return nullptr;
    return assets.Get<Action>(name);
}

/// The action asset of that name, whatever its kind; null, with an error, when no kind has it.
InteractableActionBase* ResolveAction(const std::string& name) {
    engine::AssetCache* assets = engine::AssetCache::Current();
    if (!assets) {
        engine::Log::ErrorF("The action \"{0}\" is named outside an asset load and cannot be found", name);
        return nullptr;
    }
    // Kinds are tried in this order, so a name shared by two kinds gives the earlier one.
    InteractableActionBase* found = FindAction<EvolveTower>(*assets, name);
    if (!found) found = FindAction<DestroyInteractableAction>(*assets, name);
    if (!found) found = FindAction<BuildTowerInteractableAction>(*assets, name);
    if (!found) found = FindAction<BuildFoundationInteractableAction>(*assets, name);
    if (!found) engine::Log::ErrorF("No action asset is named \"{0}\"; an evolution's next actions leave it out", name);
    return found;
}

} // namespace

void EvolveTower::Activate(Interactable& target) {
    auto* tower = dynamic_cast<BaseTower*>(&target);
    if (!tower) {
        engine::Log::Error(NotATowerError);
        return;
    }
    tower->Worth += Cost;
    if (!tower->EngineRef().Instantiate(_evolutionPrefab, &tower->GetGameObject())) {
        // The price already paid stays in the tower's Worth, so selling it gives it back.
        engine::Log::ErrorF("The evolution template \"{0}\" could not be built; the tower keeps its actions",
                            _evolutionPrefab);
        return;
    }
    tower->ChangeInfos(_newInfos);
    tower->SetupEvolutionInfos();
}

void from_json(const nlohmann::json& json, EvolveTower& action) {
    // The cast selects the base class's overload; without it this function would call itself
    // without end.
    from_json(json, static_cast<InteractableActionBase&>(action));
    action._levelRequirement = json.value("_levelRequirement", action._levelRequirement);
    action._evolutionPrefab = json.value("_evolutionPrefab", action._evolutionPrefab);
    if (auto infos = json.find("_newInfos"); infos != json.end()) {
        // Cleared so that a reread replaces the list; when the member is absent the old list
        // stays.
        action._newInfos.clear();
        for (auto& name : *infos)
            if (InteractableActionBase* next = ResolveAction(name.get<std::string>())) action._newInfos.push_back(next);
    }
}
