#pragma once

#include "Game/Upgrades/IconData.h"

#include <nlohmann/json_fwd.hpp>

#include <vector>

/// The milestones of one tower kind shown on the tower-level panel (data asset "TowerLevelIconData").
struct TowerLevelIconData {
    /// The milestones in row order.
    std::vector<IconData> IconDatas;
};

/// Reads "IconDatas", an array of IconData objects.
void from_json(const nlohmann::json& json, TowerLevelIconData& data);
