/*
 * Sizes the circle in world space.
 */
#include "engine/physics/CircleCollider.h"

#include <algorithm>
#include <cmath>

namespace engine {

ColliderShape CircleCollider::WorldShape() const {
    Vector2 scale;
    ColliderShape shape = ShapeAtOffset(ColliderShape::Kind::Circle, scale);
    // A circle cannot become an ellipse: radius 0.5 at scale (2, -3) gives 1.5.
    shape.Radius = _radius * std::max(std::fabs(scale.x), std::fabs(scale.y));
    return shape;
}

} // namespace engine
