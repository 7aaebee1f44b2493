#pragma once

#include "engine/FramePhase.h"

namespace engine {

class Engine;

/// A part of the engine that has work in some frame phases (input, physics, tweens, render).
/// Systems run after the engine's own work of a phase, in the order added; in PhysicsSteps once
/// per step, after the components' PhysicsUpdate.
class IFrameSystem {
public:
    virtual ~IFrameSystem() = default;
    virtual void RunPhase(FramePhase phase, Engine& engine) = 0;
};

} // namespace engine
