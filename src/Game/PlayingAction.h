#pragma once

#include <cstdint>
#include <string_view>

/// What moves the playing machine between waves, pauses and preparation.
enum class PlayingAction : std::int32_t {
    /// Also the default reason of the creation and destruction records.
    Pause = 0,
    Resume = 1,
    /// Starts the wave.
    Playing = 2,
    /// Enters Preparing.
    Prepare = 3,
    /// Permitted nowhere.
    Reset = 4,
};

inline std::string_view ToString(PlayingAction action) {
    switch (action) {
    case PlayingAction::Pause: return "Pause";
    case PlayingAction::Resume: return "Resume";
    case PlayingAction::Playing: return "Playing";
    case PlayingAction::Prepare: return "Prepare";
    case PlayingAction::Reset: return "Reset";
    }
    return "Unknown";
}
