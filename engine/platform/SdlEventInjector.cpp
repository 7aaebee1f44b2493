/*
 * Builds SDL mouse, finger, window and quit events by hand and queues them. The mouse and finger
 * calls funnel into MouseButton, MouseMove and Finger, which fill in a zeroed event, and Push then
 * stamps the time and hands it to SDL. Nothing acts on an event until the queue is next polled, so
 * a test can queue a whole gesture first and have it read in the order of the calls.
 */
#include "engine/platform/SdlEventInjector.h"

#include "engine/log/Log.h"
#include "engine/platform/SdlPlatform.h"

#include <SDL.h>

namespace engine {
namespace {

// SdlPlatform tells fingers apart by device and finger id together, so injected finger 0 is (7, 0)
// and cannot be mistaken for its mouse finger (SDL_MOUSE_TOUCHID, 0).
constexpr SDL_TouchID InjectedTouchDevice = 7;

// SDL copies the event into its queue, so callers may pass a local. A result of 0 means an event
// filter dropped it, which is not logged.
void Push(SDL_Event& event) {
    event.common.timestamp = SDL_GetTicks();
    if (SDL_PushEvent(&event) < 0) Log::ErrorF("Could not queue a test event: {}", SDL_GetError());
}

} // namespace

SdlEventInjector::SdlEventInjector(const SdlPlatform& platform) : _windowId(platform.WindowId()) {}

void SdlEventInjector::MousePress(Vector2 windowPoint, bool leftButton, bool fromTouch) {
    MouseButton(true, windowPoint, leftButton, fromTouch);
}

void SdlEventInjector::MouseRelease(Vector2 windowPoint, bool leftButton, bool fromTouch) {
    MouseButton(false, windowPoint, leftButton, fromTouch);
}

void SdlEventInjector::MouseButton(bool down, Vector2 windowPoint, bool leftButton, bool fromTouch) {
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.windowID = _windowId;
    // SdlPlatform ignores mouse events marked SDL_TOUCH_MOUSEID; 0 passes for an ordinary mouse.
    event.button.which = fromTouch ? SDL_TOUCH_MOUSEID : 0;
    event.button.button = leftButton ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    // SDL carries whole window coordinates here, so the fraction is cut off: 10.9 becomes 10.
    event.button.x = static_cast<Sint32>(windowPoint.x);
    event.button.y = static_cast<Sint32>(windowPoint.y);
    Push(event);
}

void SdlEventInjector::MouseMove(Vector2 windowPoint, bool fromTouch) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.windowID = _windowId;
    event.motion.which = fromTouch ? SDL_TOUCH_MOUSEID : 0;
    event.motion.x = static_cast<Sint32>(windowPoint.x);
    event.motion.y = static_cast<Sint32>(windowPoint.y);
    Push(event);
}

void SdlEventInjector::FingerDown(std::int64_t finger, Vector2 normalized) {
    Finger(SDL_FINGERDOWN, finger, normalized);
}
void SdlEventInjector::FingerMove(std::int64_t finger, Vector2 normalized) {
    Finger(SDL_FINGERMOTION, finger, normalized);
}
void SdlEventInjector::FingerUp(std::int64_t finger, Vector2 normalized) { Finger(SDL_FINGERUP, finger, normalized); }

void SdlEventInjector::Finger(std::uint32_t type, std::int64_t finger, Vector2 normalized) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.touchId = InjectedTouchDevice;
    event.tfinger.fingerId = finger;
    event.tfinger.x = normalized.x;
    event.tfinger.y = normalized.y;
    event.tfinger.pressure = type == SDL_FINGERUP ? 0.0f : 1.0f;
    event.tfinger.windowID = _windowId;
    Push(event);
}

void SdlEventInjector::Focus(bool gained) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.windowID = _windowId;
    event.window.event = gained ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    Push(event);
}

void SdlEventInjector::Quit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    Push(event);
}

} // namespace engine
