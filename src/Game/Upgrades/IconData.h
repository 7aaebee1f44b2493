#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

class EvolveTower;

/// One milestone row of a tower kind's level panel: the two evolutions it offers and the level at
/// which they become available. Part of a TowerLevelIconData asset.
struct IconData {
    /// Row title.
    std::string Title;
    /// The two evolution actions the row shows (their name, description and icon); null when the
    /// asset names none or a missing one.
    const EvolveTower* InfoA = nullptr;
    const EvolveTower* InfoB = nullptr;
    /// The level, counted from 1 as the panel shows it, at which the milestone is reached.
    int UpgradeLevel = 0;
};

/// Reads "Title", "InfoA" and "InfoB" (EvolveTower asset names; one that cannot be loaded is logged
/// by the cache) and "UpgradeLevel"; missing members keep their defaults.
void from_json(const nlohmann::json& json, IconData& data);
