#pragma once

#include "engine/math/Vector2.h"

namespace engine {

/// What a pointer handler is told. Positions are screen pixels from the top-left corner, y down.
struct PointerEventData {
    /// The finger (the left mouse button is finger 0).
    int FingerId = 0;
    /// Where the finger is now.
    Vector2 Position;
    /// Where it went down.
    Vector2 PressPosition;
    /// How far it moved since the last event this finger raised.
    Vector2 Delta;
    /// Whether a drag has begun for this press.
    bool Dragging = false;
};

} // namespace engine
