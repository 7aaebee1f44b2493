#pragma once

#include "engine/platform/FocusChange.h"
#include "engine/platform/TouchEvent.h"

#include <vector>

namespace engine {

/// Everything the platform saw since the previous poll, each list in the order it happened.
struct PlatformEvents {
    std::vector<TouchEvent> Touches;
    /// One entry per change of the application's focus, placed among the touches.
    std::vector<FocusChange> FocusChanges;
    /// The user (or a test) asked the game to close.
    bool QuitRequested = false;
};

} // namespace engine
