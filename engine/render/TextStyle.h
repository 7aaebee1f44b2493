#pragma once

#include "engine/math/Color.h"
#include "engine/render/FontFace.h"
#include "engine/render/HorizontalAlignment.h"
#include "engine/render/VerticalAlignment.h"

namespace engine {

/// How Renderer2D draws and measures a text.
struct TextStyle {
    FontFace Face = FontFace::Regular;
    /// The em size in pixels; rounded to whole pixels.
    float Size = 32;
    Color TextColor = Color::White();
    HorizontalAlignment Horizontal = HorizontalAlignment::Left;
    VerticalAlignment Vertical = VerticalAlignment::Top;
    /// Breaks lines at spaces so each fits the box's width (a word wider than the box stays whole).
    bool Wrap = true;
    /// Multiplies the font's line height.
    float LineSpacing = 1;
    /// Draws only the first N characters (code points, line breaks included) without moving any of
    /// them, for a typing effect; negative draws all.
    int VisibleCharacters = -1;

    bool operator==(const TextStyle&) const = default;
};

} // namespace engine
