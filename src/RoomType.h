#pragma once

#include <cstdint>

/// The kind of a room; stored in room assets as its integer value.
enum class RoomType : std::int32_t {
    StartScreen = 0,
    MainMenu = 1,
    Tutorial = 2,
    Game = 3,
    Visiting = 4,
};
