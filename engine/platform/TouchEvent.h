#pragma once

#include "engine/math/Vector2.h"
#include "engine/platform/TouchPhase.h"

namespace engine {

/// One thing a finger did. Positions are screen pixels from the top-left corner, y pointing down.
struct TouchEvent {
    /// Small id, the lowest one free when the finger went down; it stays the finger's until it lifts.
    /// The left mouse button is a finger like any other, so alone it is finger 0.
    int FingerId = 0;
    TouchPhase Phase = TouchPhase::Began;
    Vector2 Position;

    constexpr bool operator==(const TouchEvent&) const = default;
};

} // namespace engine
