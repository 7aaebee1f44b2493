#pragma once

#include <cstdint>

namespace engine {

/// The engine's clocks for the current frame. Scaled ("game") time follows TimeScale; unscaled time
/// does not. Inside a physics step, DeltaTime is the fixed step and TimeSinceStart reads that step's
/// time. Nothing here reads the wall clock: headless runs advance a fixed 1/60 s per frame.
struct Time {
    static constexpr double FixedDeltaTime = 0.02;
    /// A frame longer than this is treated as this long, so a stall never floods physics steps.
    static constexpr double MaximumDeltaTime = 0.25;

    double DeltaTime = 0;
    double UnscaledDeltaTime = 0;
    double TimeSinceStart = 0;
    double UnscaledTimeSinceStart = 0;
    double TimeScale = 1;
    std::int64_t FrameCount = 0;
    bool InPhysicsStep = false;
};

} // namespace engine
