/*
 * Reads one milestone row from JSON, resolving its two evolutions by asset name.
 */
#include "Game/Upgrades/IconData.h"

#include "Game/Grid/EvolveTower.h"

#include "engine/storage/AssetCache.h"

#include <nlohmann/json.hpp>

void from_json(const nlohmann::json& json, IconData& data) {
    data.Title = json.value("Title", data.Title);
    // An absent name skips the cache and leaves the pointer alone; a value that is not a string
    // throws.
    if (auto a = json.find("InfoA"); a != json.end())
        data.InfoA = engine::AssetCache::Resolve<EvolveTower>(a->get<std::string>());
    if (auto b = json.find("InfoB"); b != json.end())
        data.InfoB = engine::AssetCache::Resolve<EvolveTower>(b->get<std::string>());
    data.UpgradeLevel = json.value("UpgradeLevel", data.UpgradeLevel);
}
