#pragma once

#include "engine/tween/Tween.h"

namespace engine {
class Transform;
}

namespace UI {

/// One effect a floating graphic plays (a fade, a move), kept as a data asset that every element
/// listing it shares: what it remembers of a run describes only its latest one.
class GraphicEffect {
public:
    virtual ~GraphicEffect() = default;

    /// Starts the effect on `target` (an element's transform) in game time and returns its tween,
    /// whose completion ends the effect; an empty handle when it could not start.
    virtual engine::Tween ExecuteEffect(engine::Transform& target) = 0;
    /// Stops the latest run's tween without completing it.
    virtual void KillEffect() = 0;
};

} // namespace UI
