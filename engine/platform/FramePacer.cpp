#include "engine/platform/FramePacer.h"

#include <algorithm>
#include <thread>

namespace engine {

FramePacer::FramePacer(int refreshRate)
    : _period(std::chrono::duration_cast<Clock::duration>(
          std::chrono::duration<double>(1.0 / (refreshRate > 0 ? refreshRate : FallbackRefreshRate)))) {}

FramePacer::Clock::time_point FramePacer::NextMoment(Clock::time_point now) {
    // Counting from the planned moment rather than from when the sleep ended keeps the rate exact
    // although every sleep overshoots a little.
    Clock::time_point moment = _started ? std::max(_previous + _period, now) : now;
    _started = true;
    _previous = moment;
    return moment;
}

void FramePacer::Wait() { std::this_thread::sleep_until(NextMoment(Clock::now())); }

} // namespace engine
