#pragma once

#include <string>

namespace engine {
class AssetCache;
class Scene;
} // namespace engine

/// A room in the child's bedroom at night: camera, scene container, and a canvas with the bedroom
/// background, a header with the room's `title` and a back button to the main-menu room.
void BuildBedroomRoom(engine::Scene& scene, engine::AssetCache& assets, const std::string& title);
