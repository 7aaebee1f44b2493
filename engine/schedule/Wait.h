#pragma once

#include <coroutine>
#include <functional>

namespace engine {

/// What a routine or task waits for when it suspends: `co_await Wait::Seconds(1.5)`.
/// Game-time waits stand still while the time scale is 0 or the owner's scene is suspended;
/// real-time waits read the engine's unscaled clock, never the wall clock.
struct Wait {
    enum class Kind { NextFrame, Seconds, RealSeconds, EndOfFrame, Until };

    Kind WaitKind = Kind::NextFrame;
    double Remaining = 0;
    std::function<bool()> Condition;

    static Wait NextFrame() { return {}; }
    static Wait Seconds(double seconds) { return {Kind::Seconds, seconds, {}}; }
    static Wait RealSeconds(double seconds) { return {Kind::RealSeconds, seconds, {}}; }
    static Wait EndOfFrame() { return {Kind::EndOfFrame, 0, {}}; }
    /// Resumes on the first Routines phase in which `condition` returns true (checked from the next frame on).
    static Wait Until(std::function<bool()> condition) { return {Kind::Until, 0, std::move(condition)}; }

    bool UsesGameTime() const { return WaitKind == Kind::Seconds || WaitKind == Kind::NextFrame; }
};

} // namespace engine
