#pragma once

#include <string>

namespace engine {
class AnimatorController;
class AssetCache;
class GameObject;
} // namespace engine

/// Fills a main-menu page with the two rows of category tabs and the subcategory panel that the
/// `MenuUpgradesDataHolder` asset `holderName` describes ("Upgrades", "Towers" or "Heroes"). The page
/// object must already carry its menu-page component: the page's controller listens to it.
void BuildUpgradePage(engine::GameObject& page, engine::AssetCache& assets, const std::string& holderName,
                      const engine::AnimatorController* buttonPress);
