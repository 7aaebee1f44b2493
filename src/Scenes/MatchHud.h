#pragma once

namespace engine {
class AssetCache;
class GameObject;
class RectTransform;
} // namespace engine
class Gate;

/// The wave panel's card, as its controller instantiates one per enemy kind.
inline constexpr const char* EnemyCardTemplatePath = "Prefabs/EnemyCard";

/// The match HUD on `canvas`: gate health, dust and the wave counter with its bar in `topBar`, the
/// wave panel at the bottom left and the info panel at the bottom right, leaving the board's band
/// and the bottom centre free. The health label starts at `gate`'s starting health.
void AddMatchHud(engine::GameObject& canvas, engine::RectTransform& topBar, const Gate& gate);

/// Fills `root` with one wave-panel card: the portrait, the count on its backdrop and the tick
/// shown once the kind is done.
void BuildEnemyCardTemplate(engine::GameObject& root);
