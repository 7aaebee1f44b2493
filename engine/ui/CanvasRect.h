#pragma once

#include "engine/math/Vector2.h"

namespace engine {

/// An axis-aligned rectangle in canvas units with y pointing up: (XMin, YMin) is its lower-left
/// corner. Unlike engine::Rect (screen pixels, y down), edges all count as inside.
struct CanvasRect {
    float XMin = 0;
    float YMin = 0;
    float Width = 0;
    float Height = 0;

    constexpr bool operator==(const CanvasRect&) const = default;

    constexpr float XMax() const { return XMin + Width; }
    constexpr float YMax() const { return YMin + Height; }
    constexpr Vector2 Min() const { return {XMin, YMin}; }
    constexpr Vector2 Max() const { return {XMax(), YMax()}; }
    constexpr Vector2 Size() const { return {Width, Height}; }
    constexpr Vector2 Center() const { return {XMin + Width / 2, YMin + Height / 2}; }
    constexpr bool Contains(Vector2 p) const { return p.x >= XMin && p.y >= YMin && p.x <= XMax() && p.y <= YMax(); }
};

} // namespace engine
