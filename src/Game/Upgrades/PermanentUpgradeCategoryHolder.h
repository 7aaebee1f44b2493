#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

struct CategoryElementTag;
class UpgradeInfo;

/// A permanent-upgrade category (data asset "PermanentUpgradeCategoryHolder"); it also stands for
/// the hero of the same tag.
struct PermanentUpgradeCategoryHolder {
    /// Identity of the category and of its hero; never null in a loaded asset.
    const CategoryElementTag* Tag = nullptr;
    /// Essence paid to unlock it; 0 means owned from the start.
    int Price = 0;
    /// Display name, also the hero's name and the category label of analytics.
    std::string Name;
    /// The sprite's name under assets/sprites; empty for none.
    std::string Icon;
    /// The category's upgrades, in display order.
    std::vector<const UpgradeInfo*> Upgrades;
};

/// Reads "Tag" (a CategoryElementTag asset name, required), "Price", "Name", "Icon" and "Upgrades"
/// (UpgradeInfo asset names; one that cannot be loaded is logged by the cache and left out).
void from_json(const nlohmann::json& json, PermanentUpgradeCategoryHolder& holder);
