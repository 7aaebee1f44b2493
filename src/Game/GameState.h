#pragma once

#include <cstdint>
#include <string_view>

/// The phase of a whole match, held by the game machine.
enum class GameState : std::int32_t {
    /// The board is being built; the machine starts here.
    ScenePrepare = 0,
    /// The match runs and the playing machine exists.
    Playing = 1,
    /// Terminal: the night, the visit or the tutorial was won.
    EndedInWin = 2,
    /// Terminal: the gate fell.
    EndedInLose = 3,
};

inline std::string_view ToString(GameState state) {
    switch (state) {
    case GameState::ScenePrepare: return "ScenePrepare";
    case GameState::Playing: return "Playing";
    case GameState::EndedInWin: return "EndedInWin";
    case GameState::EndedInLose: return "EndedInLose";
    }
    return "Unknown";
}
