#pragma once

#include <chrono>

namespace engine {

/// Keeps a window's frames from coming faster than its display shows them, whether or not the
/// driver waits for the refresh itself. Each frame is given one refresh period; a frame that ran
/// late starts the count afresh, so the next one is not hurried to make up for it.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// The refresh rate assumed when the display does not say.
    static constexpr int FallbackRefreshRate = 60;

    /// Paces to `refreshRate` frames a second; 0 or less means the display did not say.
    explicit FramePacer(int refreshRate);

    /// When the frame that finished at `now` may be shown: one period after the previous frame's
    /// moment, or `now` itself when that has passed (and for the first frame).
    Clock::time_point NextMoment(Clock::time_point now);
    /// Sleeps until NextMoment(now).
    void Wait();

    Clock::duration Period() const { return _period; }

private:
    Clock::duration _period;
    Clock::time_point _previous;
    bool _started = false;
};

} // namespace engine
