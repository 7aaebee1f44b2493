#pragma once

namespace engine {

/// Where a canvas draws: over the whole screen in pixels after the world, or as a flat board in
/// the world seen through the camera.
enum class CanvasRenderMode { ScreenSpaceOverlay, WorldSpace };

} // namespace engine
