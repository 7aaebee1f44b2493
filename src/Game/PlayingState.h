#pragma once

#include <cstdint>
#include <string_view>

/// The phase inside a running match, held by the playing machine.
enum class PlayingState : std::int32_t {
    /// The initial node, and what the machine reads while it does not exist.
    None = 0,
    /// A wave is running.
    Playing = 1,
    /// Between waves: the player builds and may start the next wave.
    Preparing = 2,
    /// Time stands still; two nodes carry this state, one for each state a pause can begin in.
    Paused = 3,
    /// Reached by nothing.
    Reset = 4,
};

inline std::string_view ToString(PlayingState state) {
    switch (state) {
    case PlayingState::None: return "None";
    case PlayingState::Playing: return "Playing";
    case PlayingState::Preparing: return "Preparing";
    case PlayingState::Paused: return "Paused";
    case PlayingState::Reset: return "Reset";
    }
    return "Unknown";
}
