#pragma once

namespace engine {

class CanvasSpace;
class Renderer2D;
class TextureCache;

/// What a Graphic draws with: the frame's painter, the sprites (null when the frame has none),
/// the canvas's mapping to the screen and the alpha of the CanvasGroups above it.
struct GraphicPaint {
    Renderer2D& Painter;
    TextureCache* Sprites = nullptr;
    const CanvasSpace& Space;
    float GroupAlpha = 1;
};

} // namespace engine
