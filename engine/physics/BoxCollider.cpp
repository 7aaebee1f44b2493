/*
 * Sizes the box in world space.
 */
#include "engine/physics/BoxCollider.h"

#include <cmath>

namespace engine {

ColliderShape BoxCollider::WorldShape() const {
    Vector2 scale;
    ColliderShape shape = ShapeAtOffset(ColliderShape::Kind::Box, scale);
    // A mirrored object has a negative scale: size 2 by 1 at scale (-3, 2) gives half sizes 3 and
    // 1.
    shape.HalfSize = {_size.x * std::fabs(scale.x) / 2, _size.y * std::fabs(scale.y) / 2};
    return shape;
}

} // namespace engine
