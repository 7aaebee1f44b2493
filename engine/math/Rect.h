#pragma once

#include "engine/math/Vector2.h"

#include <algorithm>

namespace engine {

/// An axis-aligned rectangle in pixels: (x, y) is its top-left corner, y pointing down.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr bool operator==(const Rect&) const = default;

    constexpr float Right() const { return x + width; }
    constexpr float Bottom() const { return y + height; }
    constexpr Vector2 Position() const { return {x, y}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    /// True when the rectangle covers no area.
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    /// Edges count as inside on the top and left, outside on the bottom and right.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.y >= y && p.x < Right() && p.y < Bottom(); }
    /// The overlap of two rectangles; empty (zero size) when they do not overlap.
    static constexpr Rect Intersection(const Rect& a, const Rect& b) {
        float left = std::max(a.x, b.x), top = std::max(a.y, b.y);
        float right = std::min(a.Right(), b.Right()), bottom = std::min(a.Bottom(), b.Bottom());
        if (right <= left || bottom <= top) return {left, top, 0, 0};
        return {left, top, right - left, bottom - top};
    }
};

} // namespace engine
