/*
 * Reads a tab's subcategories from JSON, one ReadCategory call per element, and lists their icons
 * on request. Tag names become asset pointers during the read, while template paths stay as text.
 */
#include "Data/UpgradeDataContainer.h"

#include "Framework/Stats/CategoryElementTag.h"

#include "engine/storage/AssetCache.h"

#include <nlohmann/json.hpp>

namespace {

// Starts from a fresh category, so a missing member takes the struct's default and never a value
// from the element before it.
UpgradeDataContainer::UpgradeCategory ReadCategory(const nlohmann::json& json) {
    UpgradeDataContainer::UpgradeCategory category;
    category.Name = json.value("Name", category.Name);
    category.Description = json.value("Description", category.Description);
    category.Icon = json.value("Icon", category.Icon);
    category.CategoryTag = engine::AssetCache::Resolve<CategoryElementTag>(json.value("CategoryTag", std::string()));
    category.Avatar = json.value("Avatar", category.Avatar);
    category.UpgradeModule = json.value("UpgradeModule", category.UpgradeModule);
    category.Stats = json.value("Stats", category.Stats);
    return category;
}

} // namespace

std::vector<std::string> UpgradeDataContainer::GetIcons() const {
    std::vector<std::string> icons;
    icons.reserve(_upgradeDatas.size());
    // Empty icons are kept, so entry i here belongs to subcategory i.
    for (const UpgradeCategory& category : _upgradeDatas) icons.push_back(category.Icon);
    return icons;
}

void from_json(const nlohmann::json& json, UpgradeDataContainer& container) {
    // Without this, reading into a filled container would append to its old subcategories.
    container._upgradeDatas.clear();
    for (const nlohmann::json& category : json.value("UpgradeDatas", nlohmann::json::array()))
        container._upgradeDatas.push_back(ReadCategory(category));
}
