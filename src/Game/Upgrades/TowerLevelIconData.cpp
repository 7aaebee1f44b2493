/*
 * Rebuilds the milestone list from JSON; a missing "IconDatas" key leaves it empty.
 */
#include "Game/Upgrades/TowerLevelIconData.h"

#include <nlohmann/json.hpp>

void from_json(const nlohmann::json& json, TowerLevelIconData& data) {
    data.IconDatas.clear();
    for (auto& row : json.value("IconDatas", nlohmann::json::array())) data.IconDatas.push_back(row.get<IconData>());
}
