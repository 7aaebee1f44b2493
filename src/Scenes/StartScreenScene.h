#pragma once

namespace engine {
class AssetCache;
class Scene;
} // namespace engine

/// The first scene: the dream door under the starry sky, where the title drops in and settles;
/// at the end of its animation (the "StartScreen" AnimatorController) an animation event calls
/// AnimationRoomLoadEvent's "LoadRoom", which goes on to the tutorial room until the tutorial is
/// done and to the main-menu room after that.
/// When the animation cannot be read the screen shows still and moves on after IntroSeconds.
void BuildStartScreen(engine::Scene& scene, engine::AssetCache& assets);

/// How long the start screen's animation lasts before it moves on.
inline constexpr double StartScreenIntroSeconds = 3.6;

/// Whether the rooms the start screen moves on to can be read (each one that cannot is logged).
bool StartScreenCanMoveOn(engine::AssetCache& assets);
