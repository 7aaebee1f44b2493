#pragma once

namespace engine {
class AssetCache;
class Scene;
} // namespace engine

/// The first scene: the dream door under the starry sky, where the title drops in and settles;
/// at the end of its animation (the "StartScreen" AnimatorController) an animation event calls
/// AnimationRoomLoadEvent's "LoadRoom", which goes on to the tutorial room until the tutorial is
/// done and to the main-menu room after that.
void BuildStartScreen(engine::Scene& scene, engine::AssetCache& assets);
