#include "Game/Upgrades/IconData.h"

#include <nlohmann/json.hpp>

void from_json(const nlohmann::json& json, IconData& data) {
    data.Title = json.value("Title", data.Title);
    data.InfoA = json.value("InfoA", data.InfoA);
    data.InfoB = json.value("InfoB", data.InfoB);
    data.UpgradeLevel = json.value("UpgradeLevel", data.UpgradeLevel);
}
