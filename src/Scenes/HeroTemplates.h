#pragma once

namespace engine {
class AssetCache;
class Engine;
class GameObject;
} // namespace engine

/// Resource paths of the two heroes, as their HeroData assets name them.
inline constexpr const char* PillowguardTemplatePath = "Heroes/Pillowguard";
inline constexpr const char* StarlingTemplatePath = "Heroes/Starling";

/// Registers the two hero templates. Each root is the hero on the heroes' layer with its body
/// collider (what a tap picks, in front of the board's cells); its first child is the holder with
/// the drawn rig playing the six hero clips, then the selection mark (hidden), then the attacker with
/// its range circle on the ranges' layer, reading the hero's own "AttackerStats" asset, whose tagged
/// stats the hero's permanent upgrades raise.
void RegisterHeroTemplates(engine::Engine& engine);

/// Builds one hero into `root`; `name` is "Pillowguard" (melee: hits everything around it) or
/// "Starling" (ranged). An unknown name is logged and leaves `root` empty.
void BuildHeroTemplate(engine::GameObject& root, engine::AssetCache& assets, const char* name);
