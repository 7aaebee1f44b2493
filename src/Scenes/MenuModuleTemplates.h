#pragma once

#include <string>

namespace engine {
class AssetCache;
class Engine;
class GameObject;
} // namespace engine

/// The tower kinds with a level panel on the Towers page.
inline constexpr const char* TowerLevelKinds[] = {"Ballista", "Teddy", "Plasma"};

/// "Menu/Modules/TowerLevel/<kind>".
std::string TowerLevelModulePath(const std::string& kind);

/// A tower kind's level panel: the level bought out of the total with its bar, the buy button with
/// the next price, one row per milestone of the kind's TowerLevelIconData with its two evolution
/// buttons, and the tooltip they open. It spans its holder's width from the holder's top edge;
/// the panel instantiating it injects it.
void BuildTowerLevelModule(engine::GameObject& root, engine::AssetCache& assets, const std::string& kind);

/// Registers the level panel of every kind in TowerLevelKinds.
void RegisterMenuModuleTemplates(engine::Engine& engine);
