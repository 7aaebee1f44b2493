#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

struct CategoryElementTag;

/// The subcategories of one category tab (data asset "UpgradeDataContainer"), in tab order. Each
/// stands for one permanent-upgrade category, and so for one tower kind or hero.
class UpgradeDataContainer {
public:
    /// One subcategory: what its panel shows and which permanent category it unlocks.
    struct UpgradeCategory {
        /// The panel's title; also the "Category" of the unlock's analytics event.
        std::string Name;
        std::string Description;
        /// The subcategory tab's sprite; empty for none.
        std::string Icon;
        /// The permanent category this subcategory shows and unlocks; null when the data names
        /// none that loads (the panel then logs an error and offers no unlock).
        const CategoryElementTag* CategoryTag = nullptr;
        /// Template paths: the avatar, the module (instantiated and injected) and the stat widgets,
        /// of which the panel shows the first six. An empty path stands for none.
        std::string Avatar;
        std::string UpgradeModule;
        std::vector<std::string> Stats;
    };

    const std::vector<UpgradeCategory>& UpgradeDatas() const { return _upgradeDatas; }
    /// The subcategories' icons, in their order.
    std::vector<std::string> GetIcons() const;

    /// Reads "UpgradeDatas", an array of objects with "Name", "Description", "Icon", "CategoryTag"
    /// (a CategoryElementTag asset name), "Avatar", "UpgradeModule" and "Stats" (template paths).
    friend void from_json(const nlohmann::json& json, UpgradeDataContainer& container);

private:
    std::vector<UpgradeCategory> _upgradeDatas;
};
