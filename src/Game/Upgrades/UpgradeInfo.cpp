/*
 * Computes level prices from a growth curve and reads upgrade assets. GetCostForLevel multiplies
 * the base cost by the growth rate raised to the level, sorts out results that are not positive or
 * too large, and only then calls RoundToFewDigits, whose logarithm needs a positive value. Reading
 * fills the base class part first.
 */
#include "Game/Upgrades/UpgradeInfo.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

StatBonusType ParseStatType(const std::string& text) {
    if (text == "Multiply") return StatBonusType::Multiply;
    if (text == "Add") return StatBonusType::Add;
    throw std::runtime_error("StatType must be \"Multiply\" or \"Add\", not \"" + text + "\"");
}

/// Keeps a cost readable: multiples of 10 below 1000, two significant digits from there on.
float RoundToFewDigits(float value) {
    // For 1234 the logarithm floors to 3, so the exponent is 2, the step 100 and the result 1200.
    // For 172.8 the step is 10 and the result 170.
    int exponent = std::max(static_cast<int>(std::floor(std::log10(value))) - 1, 1);
    float step = std::pow(10.0f, static_cast<float>(exponent));
    return step * std::nearbyint(value / step);
}

} // namespace

int UpgradeInfo::GetCostForLevel(int level) const {
    if (_defaultCost <= 0) return 0;
    float growth = std::pow(_growthRate, static_cast<float>(level));
    float value = growth * static_cast<float>(_defaultCost);
    // A growth rate of 0 or less gives no sensible price; a huge one must not wrap around.
    if (!(value > 0)) return 0;
    // A double holds the int maximum exactly, while a float would round it up to 2147483648.
    constexpr double largest = std::numeric_limits<int>::max();
    if (!std::isfinite(value) || value >= largest) return std::numeric_limits<int>::max();
    double rounded = std::nearbyint(static_cast<double>(RoundToFewDigits(value)));
    return rounded >= largest ? std::numeric_limits<int>::max() : static_cast<int>(rounded);
}

void from_json(const nlohmann::json& json, UpgradeInfo& info) {
    from_json(json, static_cast<BaseUpgradeInfo&>(info));
    info._unlockPrice = json.value("UnlockPrice", info._unlockPrice);
    info._maxLevel = json.value("MaxLevel", info._maxLevel);
    info._additionPerLevel = json.value("AdditionPerLevel", info._additionPerLevel);
    info._defaultCost = json.value("DefaultCost", info._defaultCost);
    info._growthRate = json.value("GrowthRate", info._growthRate);
    // A missing key keeps the default, but an unknown text throws.
    if (json.contains("StatType")) info._statType = ParseStatType(json.at("StatType").get<std::string>());
}
