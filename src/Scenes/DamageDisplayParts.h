#pragma once

namespace engine {
class AssetCache;
class Engine;
class GameObject;
class Scene;
} // namespace engine

/// The template of one floating damage number: a bold label on a world-space canvas's element,
/// carrying its SceneGraphicElement.
inline constexpr const char* DamageNumberTemplatePath = "UI/DamageNumber";
/// The holder asset of the match's graphic models.
inline constexpr const char* DamageModelsAssetName = "Damage";

/// Registers the number's template.
void RegisterDamageNumberTemplate(engine::Engine& engine);
/// The match's DamageDisplayController on a world-space canvas at the world's origin, drawn over
/// the units, with the "Damage" models. Every match room adds one, so each enemy shows its hits.
engine::GameObject& AddDamageDisplay(engine::Scene& scene, engine::AssetCache& assets);
