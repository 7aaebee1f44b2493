#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace engine {

/// How Renderer2D::DrawTexture places a texture in its destination rectangle.
struct TextureDrawOptions {
    /// Degrees counter-clockwise as seen on screen, about the pivot.
    float RotationDegrees = 0;
    /// The point turned about, as a fraction of the destination from its top-left corner.
    Vector2 Pivot{0.5f, 0.5f};
    /// Mirror left to right / top to bottom (before rotating).
    bool FlipX = false;
    bool FlipY = false;
    /// Multiplies every texel; its alpha fades the whole texture.
    Color Tint = Color::White();

    bool operator==(const TextureDrawOptions&) const = default;
};

} // namespace engine
