#pragma once

struct _SDL_Haptic;

namespace engine {

/// The device's vibration, through SDL's rumble on the first haptic device that supports it.
/// Without such a device, and when headless, it does nothing.
class Haptics {
public:
    /// Opens the first haptic device with rumble unless `headless`; finding none is not an error.
    explicit Haptics(bool headless);
    ~Haptics();
    Haptics(const Haptics&) = delete;
    Haptics& operator=(const Haptics&) = delete;

    /// Whether Vibrate reaches a real device.
    bool IsAvailable() const { return _device != nullptr; }
    /// The longest single rumble; longer requests are cut to it.
    static constexpr float MaxSeconds = 10.0f;

    /// Rumbles at `strength` (0 to 1, clamped) for `seconds` (at most MaxSeconds), replacing a rumble
    /// already running; does nothing without a device or for a zero strength or length.
    void Vibrate(float strength = 0.75f, float seconds = 0.25f);

private:
    void OpenFirstRumbleDevice();

    _SDL_Haptic* _device = nullptr;
    bool _subsystemStarted = false;
};

} // namespace engine
