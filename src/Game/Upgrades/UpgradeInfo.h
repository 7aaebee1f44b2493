#pragma once

#include "Framework/Stats/StatBonusType.h"
#include "Game/Upgrades/BaseUpgradeInfo.h"

#include <nlohmann/json_fwd.hpp>

/// A permanent upgrade (data asset "UpgradeInfo"): its unlock price, its level range, the bonus each
/// level adds and the cost rule of its level purchases.
class UpgradeInfo : public BaseUpgradeInfo {
public:
    /// Essence paid for the first purchase (level 0); 0 means owned as soon as its category is.
    int Price() const { return _unlockPrice; }
    int MaxLevel() const { return _maxLevel; }
    /// The bonus each level adds to the stats of the tag.
    float AdditionPerLevel() const { return _additionPerLevel; }
    StatBonusType StatType() const { return _statType; }
    int DefaultCost() const { return _defaultCost; }
    float GrowthRate() const { return _growthRate; }

    /// The essence cost of buying the level after `level`: DefaultCost x GrowthRate^level, kept to
    /// multiples of 10 below 1000 and to two significant digits from 1000 up, halves to even.
    /// 0 for a base cost of 0 or less; a cost beyond the 32-bit range reads as the largest price.
    int GetCostForLevel(int level) const;
    /// Whether `level` is at least MaxLevel.
    bool IsMaxLevel(int level) const { return level >= _maxLevel; }

    /// Reads the base members, then "UnlockPrice", "MaxLevel", "AdditionPerLevel", "DefaultCost",
    /// "GrowthRate" and "StatType" ("Multiply" or "Add"); missing ones keep their defaults.
    friend void from_json(const nlohmann::json& json, UpgradeInfo& info);

private:
    int _unlockPrice = 0;
    int _maxLevel = 20;
    float _additionPerLevel = 0.1f;
    int _defaultCost = 100;
    float _growthRate = 1.2f;
    StatBonusType _statType = StatBonusType::Multiply;
};
