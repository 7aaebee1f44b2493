#pragma once

#include "engine/math/Vector2.h"

namespace engine {

/// One live particle of a ParticleEmitter, in world units and seconds.
struct Particle {
    Vector2 Position;
    Vector2 Velocity;
    float Age = 0;
    float Lifetime = 1;

    /// 0 when born, 1 when it dies.
    float Progress() const { return Lifetime > 0 ? Age / Lifetime : 1; }
};

} // namespace engine
