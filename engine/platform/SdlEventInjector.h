#pragma once

#include "engine/math/Vector2.h"

#include <cstdint>

namespace engine {

class SdlPlatform;

/// Test hook for the window: puts made-up SDL events into SDL's queue as the devices would, so a
/// test can check what SdlPlatform makes of them on its next PollEvents.
class SdlEventInjector {
public:
    explicit SdlEventInjector(const SdlPlatform& platform);

    /// Mouse positions are window coordinates. `fromTouch` marks a click SDL made up from a touch.
    void MousePress(Vector2 windowPoint, bool leftButton = true, bool fromTouch = false);
    void MouseRelease(Vector2 windowPoint, bool leftButton = true, bool fromTouch = false);
    void MouseMove(Vector2 windowPoint, bool fromTouch = false);
    /// Finger positions are fractions of the window, 0 to 1, as SDL reports them.
    void FingerDown(std::int64_t finger, Vector2 normalized);
    void FingerMove(std::int64_t finger, Vector2 normalized);
    void FingerUp(std::int64_t finger, Vector2 normalized);
    void Focus(bool gained);
    void Quit();

private:
    void MouseButton(bool down, Vector2 windowPoint, bool leftButton, bool fromTouch);
    void Finger(std::uint32_t type, std::int64_t finger, Vector2 normalized);

    std::uint32_t _windowId;
};

} // namespace engine
