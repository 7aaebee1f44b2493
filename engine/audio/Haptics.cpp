/*
 * Finds a haptic device that can rumble, keeps it open for the object's lifetime and plays timed
 * rumbles on it. The search runs once, in the constructor, so a device connected later is not
 * picked up. A null device marks every case without vibration, and Vibrate then returns at once.
 */
#include "engine/audio/Haptics.h"

#include "engine/log/Log.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {

Haptics::Haptics(bool headless) {
    if (headless) return;
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
        Log::WarningF("Vibration is unavailable: {0}", SDL_GetError());
        return;
    }
    _subsystemStarted = true;
    OpenFirstRumbleDevice();
    if (_device == nullptr) Log::Info("No rumble device found; vibration is off.");
}

Haptics::~Haptics() {
    if (_device != nullptr) SDL_HapticClose(_device);
    // Tracked apart from the device, because the subsystem can be running when no device was
    // found.
    if (_subsystemStarted) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
}

void Haptics::OpenFirstRumbleDevice() {
    const int count = SDL_NumHaptics();
    for (int index = 0; index < count && _device == nullptr; ++index) {
        SDL_Haptic* device = SDL_HapticOpen(index);
        if (device == nullptr) {
            Log::WarningF("Haptic device {0} could not be opened: {1}", index, SDL_GetError());
            continue;
        }
        // The device is kept only if rumble also initialises, which SDL requires before
        // SDL_HapticRumblePlay; otherwise it is closed and the search goes on.
        if (SDL_HapticRumbleSupported(device) == SDL_TRUE && SDL_HapticRumbleInit(device) == 0) {
            _device = device;
            Log::InfoF("Vibration through {0}.", SDL_HapticName(index) ? SDL_HapticName(index) : "a haptic device");
        } else {
            SDL_HapticClose(device);
        }
    }
}

void Haptics::Vibrate(float strength, float seconds) {
    if (_device == nullptr) return;
    const float level = strength > 0.0f ? std::min(strength, 1.0f) : 0.0f;
    const float clampedSeconds = seconds > 0.0f ? std::min(seconds, MaxSeconds) : 0.0f;
    // 0.25 seconds becomes 250; lengths under half a millisecond round to 0 and are dropped below.
    const auto milliseconds = static_cast<Uint32>(std::lround(clampedSeconds * 1000.0f));
    if (level == 0.0f || milliseconds == 0) return;
    if (SDL_HapticRumblePlay(_device, level, milliseconds) != 0) Log::ErrorF("Vibration failed: {0}", SDL_GetError());
}

} // namespace engine
