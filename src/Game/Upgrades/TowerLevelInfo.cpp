#include "Game/Upgrades/TowerLevelInfo.h"

#include "Game/Upgrades/UpgradeInfo.h"
#include "engine/storage/AssetCache.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

void from_json(const nlohmann::json& json, TowerLevelInfo& info) {
    info._levels.clear();
    for (auto& level : json.value("Levels", nlohmann::json::array())) {
        TowerLevelInfo::LevelInfo entry;
        entry.Price = level.value("Price", entry.Price);
        for (auto& name : level.value("Upgrades", std::vector<std::string>()))
            if (auto* upgrade = engine::AssetCache::Resolve<UpgradeInfo>(name)) entry.Upgrades.push_back(upgrade);
        info._levels.push_back(std::move(entry));
    }
    // The level panel's bar divides by the number of levels less one: one level would leave
    // nothing to buy and divide by zero.
    if (info._levels.size() < 2) throw std::runtime_error("a tower kind needs at least two Levels");
}
