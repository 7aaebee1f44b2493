#pragma once

#include "engine/render/FillMethod.h"
#include "engine/render/FillOrigin.h"

namespace engine {

/// How much of an image Renderer2D::DrawTextureFilled shows, and from where.
struct ImageFill {
    FillMethod Method = FillMethod::Horizontal;
    /// An origin that does not suit the method (Top for a horizontal fill) means that method's first
    /// origin: Left for horizontal, Bottom for vertical.
    FillOrigin Origin = FillOrigin::Left;
    /// 0 shows nothing, 1 the whole image; values outside are clamped.
    float Amount = 1;
    /// Radial fills sweep clockwise on screen when true.
    bool Clockwise = true;

    bool operator==(const ImageFill&) const = default;
};

} // namespace engine
