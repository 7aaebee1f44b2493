#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

/// One milestone row of a tower kind's level panel: the two evolutions it offers and the level at
/// which they become available. Part of a TowerLevelIconData asset.
struct IconData {
    /// Row title.
    std::string Title;
    /// Asset names of the two evolution actions ("BallistaEvolution1"); the panel resolves them.
    std::string InfoA;
    std::string InfoB;
    /// The level, counted from 1 as the panel shows it, at which the milestone is reached.
    int UpgradeLevel = 0;
};

/// Reads "Title", "InfoA", "InfoB" and "UpgradeLevel"; missing members keep their defaults.
void from_json(const nlohmann::json& json, IconData& data);
