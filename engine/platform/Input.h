#pragma once

#include "engine/platform/TouchEvent.h"

#include <vector>

namespace engine {

/// The touches of the current frame, as the platform reported them (the mouse's left button is
/// finger 0). The program feeds it once per frame before the frame runs; tests feed it directly.
class Input {
public:
    /// Replaces the frame's touch events (called before Engine::Frame).
    void SetFrameTouches(std::vector<TouchEvent> touches) { _touches = std::move(touches); }
    /// What happened to fingers this frame, in order.
    const std::vector<TouchEvent>& Touches() const { return _touches; }
    /// Clears the frame's events once the frame has run, so a frame without input has none.
    void EndFrame() { _touches.clear(); }

private:
    std::vector<TouchEvent> _touches;
};

} // namespace engine
