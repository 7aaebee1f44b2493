/*
 * Reads a category from JSON: a missing name or icon keeps its present value, while the upgrades
 * pointer is assigned anew each time.
 */
#include "Data/CategoryData.h"

#include "Data/UpgradeDataContainer.h"

#include "engine/storage/AssetCache.h"

#include <nlohmann/json.hpp>

void from_json(const nlohmann::json& json, CategoryData& data) {
    data.CategoryName = json.value("CategoryName", data.CategoryName);
    data._icon = json.value("Icon", data._icon);
    data._upgradeDataContainer =
        engine::AssetCache::Resolve<UpgradeDataContainer>(json.value("CategoryUpgrades", std::string()));
}
