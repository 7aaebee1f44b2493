#pragma once

#include <cstdint>
#include <string_view>

/// What moves the game machine between its phases.
enum class GameAction : std::int32_t {
    /// The default reason of the creation record; permitted nowhere.
    Prepare = 0,
    StartGame = 1,
    GameLost = 2,
    GameWon = 3,
};

inline std::string_view ToString(GameAction action) {
    switch (action) {
    case GameAction::Prepare: return "Prepare";
    case GameAction::StartGame: return "StartGame";
    case GameAction::GameLost: return "GameLost";
    case GameAction::GameWon: return "GameWon";
    }
    return "Unknown";
}
