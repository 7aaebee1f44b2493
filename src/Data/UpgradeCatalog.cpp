/*
 * Turns two JSON lists of asset names into lists of asset pointers in the same order, through one
 * shared helper.
 */
#include "Data/UpgradeCatalog.h"

#include "Game/Upgrades/PermanentUpgradeCategoryHolder.h"
#include "Game/Upgrades/TowerLevelInfo.h"

#include "engine/storage/AssetCache.h"

namespace {

// A missing key or a value that is not an array gives an empty list. Skipped entries leave no gap,
// so with the second of three names unresolved the third lands at index 1.
template <class T> std::vector<const T*> ResolveAll(const nlohmann::json& json, const char* key) {
    std::vector<const T*> found;
    if (!json.contains(key) || !json[key].is_array()) return found;
    for (auto& name : json[key])
        if (name.is_string())
            if (const T* asset = engine::AssetCache::Resolve<T>(name.get<std::string>())) found.push_back(asset);
    return found;
}

} // namespace

void from_json(const nlohmann::json& json, UpgradeCatalog& catalog) {
    catalog.Categories = ResolveAll<PermanentUpgradeCategoryHolder>(json, "Categories");
    catalog.TowerLevels = ResolveAll<TowerLevelInfo>(json, "TowerLevels");
}
