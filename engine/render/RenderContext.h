#pragma once

#include "engine/Screen.h"

namespace engine {

class Camera;
class Renderer2D;
class TextureCache;

/// What a renderer draws with: the frame's painter, the camera that maps world units to screen
/// pixels (null when the scenes have none; world renderers then draw nothing) and the screen.
struct RenderContext {
    Renderer2D& Painter;
    const Camera* ActiveCamera = nullptr;
    Screen ScreenInfo;
    /// Unscaled seconds since start, for effects that animate while the game is paused.
    double UnscaledTime = 0;
    /// The game's sprites by name; null when the frame has none (sprite-drawing renderers then skip).
    TextureCache* Sprites = nullptr;
};

} // namespace engine
