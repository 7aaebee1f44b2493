#pragma once

#include "engine/math/Vector2.h"

namespace engine {

class Collider;

/// Where a ray first meets a collider. A ray that starts inside a collider hits it at its origin,
/// at distance 0, with the normal facing back along the ray.
struct RaycastHit {
    Collider* HitCollider = nullptr;
    Vector2 Point;
    Vector2 Normal;
    /// From the ray's origin, in world units.
    float Distance = 0;
};

} // namespace engine
