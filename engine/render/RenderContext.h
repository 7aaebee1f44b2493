#pragma once

#include "engine/math/Screen.h"

namespace engine {

class Camera;
class Renderer2D;
class TextureCache;

/// What a renderer draws with: the frame's painter, the camera that maps world units to screen
/// pixels (null when the scenes have none; world renderers then draw nothing), the screen and the
/// game's sprites.
struct RenderContext {
    Renderer2D& Painter;
    const Camera* ActiveCamera = nullptr;
    Screen ScreenInfo;
    /// Unscaled seconds since start, for effects that animate while the game is paused.
    double UnscaledTime = 0;
    /// The sprites of assets/sprites; null when the frame is drawn without them (renderers that need
    /// a sprite then draw nothing).
    TextureCache* Sprites = nullptr;
};

} // namespace engine
