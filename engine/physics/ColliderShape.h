#pragma once

#include "engine/math/Vector2.h"

namespace engine {

/// A collider's outline in world space, as of the last time its transform was read: a circle
/// (Center, Radius) or a box (Center, HalfSize, turned by Rotation degrees counter-clockwise).
struct ColliderShape {
    enum class Kind { Circle, Box };

    Kind ShapeKind = Kind::Circle;
    Vector2 Center;
    float Radius = 0;
    Vector2 HalfSize;
    float Rotation = 0;
};

} // namespace engine
