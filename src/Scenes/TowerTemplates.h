#pragma once

namespace engine {
class AssetCache;
class Engine;
class GameObject;
} // namespace engine

/// Resource paths of the three towers, as the build actions name them.
inline constexpr const char* BallistaTemplatePath = "Towers/Ballista";
inline constexpr const char* TeddyTemplatePath = "Towers/Teddy";
inline constexpr const char* PlasmaTemplatePath = "Towers/Plasma";

/// Registers the three tower templates. Each is a BaseTower on the board's layer in front of its
/// foundation (so a tap picks the tower), offering its kind's first evolutions and the sale, its
/// level read from the kind's level upgrade; below it the attacker with its range circle and the
/// tower's animation, and below that the drawn tower playing "Idle" and "Shoot".
void RegisterTowerTemplates(engine::Engine& engine);

/// Builds one kind's tower into `root`; `kind` is "Ballista", "Teddy" or "Plasma".
void BuildTowerTemplate(engine::GameObject& root, engine::AssetCache& assets, const char* kind);
