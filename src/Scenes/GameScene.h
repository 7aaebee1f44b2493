#pragma once

namespace engine {
class AssetCache;
class Scene;
} // namespace engine

/// Builds the Game room's scene: one night of the main game. The scene container runs the match
/// installer; the board builds its cells and runs its set-up (the wave controller lays out the saved
/// night) and starts the match; the wallet gets the starting budget; the chapter's skin dresses the
/// room; the start and finish handlers report the match.
void BuildGameScene(engine::Scene& scene, engine::AssetCache& assets);
