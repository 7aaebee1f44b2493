#pragma once

namespace engine {

/// Where a ParticleEmitter's particles appear and which way they fly.
enum class ParticleShape {
    Point,  ///< at the emitter, in a random direction
    Circle, ///< on a circle of the emitter's radius, outwards
    Edge,   ///< anywhere along the emitter's polyline, straight off it to either side
};

} // namespace engine
