#pragma once

#include <nlohmann/json.hpp>

#include <vector>

struct PermanentUpgradeCategoryHolder;
class TowerLevelInfo;

/// The permanent-upgrade categories and tower-level tables the game offers, in the order every
/// search and menu uses: what the composition root's template hands to Upgrades and TowerUgrades.
struct UpgradeCatalog {
    std::vector<const PermanentUpgradeCategoryHolder*> Categories;
    std::vector<const TowerLevelInfo*> TowerLevels;
};

/// Reads {"Categories": [names], "TowerLevels": [names]}; a name that does not resolve is logged
/// by the asset cache and left out.
void from_json(const nlohmann::json& json, UpgradeCatalog& catalog);
