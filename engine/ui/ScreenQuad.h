#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

/// Where a UI rectangle lands on the screen, in the form Renderer2D draws: an upright box turned
/// about a pivot. Shapes that cannot turn (panels, text) draw the box as it is.
struct ScreenQuad {
    /// The rectangle before turning, in screen pixels (y down).
    Rect Box;
    /// Degrees counter-clockwise on screen about Pivot.
    float RotationDegrees = 0;
    /// The pivot as a fraction of Box from its top-left corner.
    Vector2 Pivot{0.5f, 0.5f};
    /// The rectangle is mirrored (a negative scale): draw it flipped top to bottom before turning.
    bool Mirrored = false;
    /// Screen pixels per canvas unit of the rectangle's own space (font sizes, radii).
    float PixelsPerUnit = 1;
    /// The smallest upright screen rectangle holding the turned quad.
    Rect Bounds;
};

} // namespace engine
