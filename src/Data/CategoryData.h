#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

class UpgradeDataContainer;

/// One category tab of an upgrades page: its icon and the subcategories it opens. Part of a
/// MenuUpgradesDataHolder.
struct CategoryData {
    /// A name for the people who edit the data; nothing reads it.
    std::string CategoryName = "Default";

    /// The category tab's sprite (a name under assets/sprites); empty for none.
    const std::string& Icon() const { return _icon; }
    /// The subcategories; null when the data names none or one that does not load.
    const UpgradeDataContainer* CategoryUpgrades() const { return _upgradeDataContainer; }

    /// Reads "CategoryName", "Icon" and "CategoryUpgrades" (an UpgradeDataContainer asset name).
    friend void from_json(const nlohmann::json& json, CategoryData& data);

private:
    std::string _icon;
    const UpgradeDataContainer* _upgradeDataContainer = nullptr;
};
