/*
 * Reads an upgrade category from JSON and turns asset names into pointers, insisting on the tag
 * but tolerating upgrades that do not resolve.
 */
#include "Game/Upgrades/PermanentUpgradeCategoryHolder.h"

#include "Framework/Stats/CategoryElementTag.h"
#include "Game/Upgrades/UpgradeInfo.h"
#include "engine/storage/AssetCache.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

void from_json(const nlohmann::json& json, PermanentUpgradeCategoryHolder& holder) {
    holder.Tag = engine::AssetCache::Resolve<CategoryElementTag>(json.value("Tag", std::string()));
    if (!holder.Tag) throw std::runtime_error("a category needs a Tag that names a CategoryElementTag asset");
    holder.Price = json.value("Price", holder.Price);
    holder.Name = json.value("Name", holder.Name);
    holder.Icon = json.value("Icon", holder.Icon);
    // Unlike the fields above, the list does not keep its old content: without an "Upgrades"
    // member it ends up empty.
    holder.Upgrades.clear();
    for (auto& name : json.value("Upgrades", std::vector<std::string>()))
        if (auto* upgrade = engine::AssetCache::Resolve<UpgradeInfo>(name)) holder.Upgrades.push_back(upgrade);
}
