#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace engine {

/// Sums up a window's frames for the log: how many were shown a second and how long the game
/// worked on each before presenting it, one line for each second or so of frames.
class FrameStatistics {
public:
    using Duration = std::chrono::steady_clock::duration;

    /// Counts a frame that took `work` to draw and present and `interval` from the previous frame to
    /// this one. Returns the summary once the intervals add up to a second, and starts a new one.
    std::optional<std::string> Add(Duration work, Duration interval);

private:
    int _frames = 0;
    Duration _work{};
    Duration _longestWork{};
    Duration _elapsed{};
};

} // namespace engine
