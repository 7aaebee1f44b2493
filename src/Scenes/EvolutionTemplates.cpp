/*
 * Turns the TowerEvolutionData assets into templates, one per asset name. Registration only stores
 * a callback for each name; the callback looks the data up when it runs and fills the given root.
 */
#include "Scenes/EvolutionTemplates.h"

#include "Game/Grid/TowerEvolution.h"
#include "Game/Grid/TowerEvolutionData.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/storage/AssetCache.h"

#include <string>

namespace {

/// Above the tower's own pictures and below the range circle.
constexpr int EvolutionSortingOrder = 4;
/// A little under a cell, so neighbouring towers' evolutions do not overlap.
constexpr float EvolutionSpriteSize = 0.9f;

void BuildEvolutionTemplate(engine::GameObject& root, engine::AssetCache& assets, const std::string& name) {
    root.SetName(name);
    const TowerEvolutionData* data = assets.Get<TowerEvolutionData>(name);
    // Without data the root keeps its name but gets neither a TowerEvolution nor a sprite.
    if (!data) {
        engine::Log::ErrorF("The evolution {0} has no data; it improves nothing", name);
        return;
    }
    root.AddComponent<TowerEvolution>().Configure(data->Tag, data->Value, data->BonusType);
    auto& sprite = root.AddComponent<engine::SpriteRenderer>();
    sprite.SetSprite(data->Sprite);
    sprite.SetSize({EvolutionSpriteSize, EvolutionSpriteSize});
    sprite.SetSortingOrder(EvolutionSortingOrder);
}

} // namespace

void RegisterEvolutionTemplates(engine::Engine& engine) {
    engine::AssetCache& assets = engine.Assets();
    // The names are listed once, during this call, so the assets must be known to the cache by
    // then. Each callback copies its name, because the loop's reference does not outlive the loop,
    // but holds the cache by reference, so the cache must outlive the callbacks.
    for (const std::string& name : assets.ListNames<TowerEvolutionData>())
        engine.Templates().Register(EvolutionTemplateFolder + name, [&assets, name](engine::GameObject& root) {
            BuildEvolutionTemplate(root, assets, name);
        });
}
