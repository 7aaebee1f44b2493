/*
 * Accumulates frame times until a second has passed, then formats them into one line and starts
 * over.
 */
#include "engine/platform/FrameStatistics.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {
namespace {

double Milliseconds(FrameStatistics::Duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

} // namespace

std::optional<std::string> FrameStatistics::Add(Duration work, Duration interval) {
    ++_frames;
    _work += work;
    _longestWork = std::max(_longestWork, work);
    _elapsed += interval;
    // Past this point _elapsed is at least a second and _frames at least 1, so neither division
    // below meets a zero.
    if (_elapsed < std::chrono::seconds(1)) return std::nullopt;
    double seconds = std::chrono::duration<double>(_elapsed).count();
    std::string summary =
        fmt::format("Window: {} frames in {:.2f} s ({:.1f} a second); a frame's work {:.2f} ms on "
                    "average, {:.2f} ms at most",
                    _frames, seconds, _frames / seconds, Milliseconds(_work) / _frames, Milliseconds(_longestWork));
    *this = {};
    // The summary is already built, so the reset cannot disturb its numbers.
    return summary;
}

} // namespace engine
