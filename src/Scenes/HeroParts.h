#pragma once

namespace engine {
class AssetCache;
class GameObject;
class Scene;
} // namespace engine

/// The selection window's entry, as the window instantiates one per owned hero.
inline constexpr const char* HeroSelectionElementTemplatePath = "Prefabs/HeroSelectionElement";

/// Adds the match's heroes: an overlay canvas under the HUD carrying the HeroController, and below
/// it the hero selection window (a plain overlay, not a page, so opening it pauses nothing) that
/// offers the owned heroes of the HeroData assets "Pillowguard" and "Starling" above the play button.
void AddHeroSelection(engine::Scene& scene, engine::AssetCache& assets);

/// Fills `root` with one entry of the selection window: a button with the hero's icon and name and
/// the mark shown while it is the chosen one.
void BuildHeroSelectionElementTemplate(engine::GameObject& root, engine::AssetCache& assets);
