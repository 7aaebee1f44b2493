/*
 * Fills a HeroData from its JSON asset, resolving the tag's name to a shared asset pointer through
 * the asset cache.
 */
#include "Game/HeroSystem/HeroData.h"

#include "Framework/Stats/CategoryElementTag.h"

#include "engine/storage/AssetCache.h"

#include <nlohmann/json.hpp>

void from_json(const nlohmann::json& json, HeroData& data) {
    if (json.contains("Tag"))
        data.Tag = engine::AssetCache::Resolve<CategoryElementTag>(json.value("Tag", std::string()));
    data.HeroPrefab = json.value("HeroPrefab", data.HeroPrefab);
}
