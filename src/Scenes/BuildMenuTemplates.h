#pragma once

namespace engine {
class AssetCache;
class GameObject;
class Scene;
} // namespace engine

/// Resource path of one button of the build menu's ring: the round button art with the action's
/// icon, the price on a tag at its foot, a lock mark and a selection mark, every part on the
/// interactable-UI layer.
inline constexpr const char* BuildMenuElementTemplatePath = "Prefabs/BuildMenuElement";

/// Builds the "Prefabs/BuildMenuElement" template into `root`.
void BuildBuildMenuElementTemplate(engine::GameObject& root, engine::AssetCache& assets);
/// Adds the match's build menu to `scene`: a root with the BuildMenuUIController and a
/// world-space canvas drawn over the board (one cell of the "Game" GridSettings spans 75 of
/// its units), and under it the hidden BuildMenu with its ring. Returns the root.
engine::GameObject& AddBuildMenu(engine::Scene& scene, engine::AssetCache& assets);
