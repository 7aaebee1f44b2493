#pragma once

#include <nlohmann/json_fwd.hpp>

#include <vector>

class UpgradeInfo;

/// The levels of one tower kind (data asset "TowerLevelInfo"); its asset name is the tower kind's
/// key in the saved tower levels. Level index i is the (i + 1)-th level bought.
class TowerLevelInfo {
public:
    /// One level: its essence price and the upgrades it raises by one level each when bought.
    struct LevelInfo {
        int Price = 0;
        std::vector<const UpgradeInfo*> Upgrades;
    };

    /// The levels in purchase order.
    const std::vector<LevelInfo>& Levels() const { return _levels; }

    /// Reads "Levels": objects with "Price" and "Upgrades" (UpgradeInfo asset names; one that cannot
    /// be loaded is logged by the cache and left out). A table of fewer than two levels is refused.
    friend void from_json(const nlohmann::json& json, TowerLevelInfo& info);

private:
    std::vector<LevelInfo> _levels;
};
