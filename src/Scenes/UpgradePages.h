#pragma once

#include <string>

namespace engine {
class AnimatorController;
class AssetCache;
class Engine;
class GameObject;
} // namespace engine

/// The icon tab of the upgrades pages' two tab rows.
inline constexpr const char* UpgradeTabTemplatePath = "Menu/Tabs/UpgradeTab";
/// One upgrade's row in an upgrade list.
inline constexpr const char* UpgradeRowTemplatePath = "Menu/Rows/UpgradeRow";
/// The upgrade list of a kind is this followed by the kind ("Menu/Modules/UpgradeList/Ballista").
inline constexpr const char* UpgradeListTemplatePrefix = "Menu/Modules/UpgradeList/";

/// Fills a main-menu page with the two rows of category tabs and the subcategory panel that the
/// `MenuUpgradesDataHolder` asset `holderName` describes ("Upgrades", "Towers" or "Heroes"). The page
/// object must already carry its menu-page component: the page's controller listens to it.
void BuildUpgradePage(engine::GameObject& page, engine::AssetCache& assets, const std::string& holderName,
                      const engine::AnimatorController* buttonPress);

/// Registers the tab and row templates and an upgrade-list module for each kind of the game
/// (Ballista, Teddy, Plasma, Pillowguard, Starling), each listing its kind's permanent category.
void RegisterUpgradePageTemplates(engine::Engine& engine);
