#pragma once

#include <cstdint>

namespace engine {

/// One screenshot pixel, 8 bits per channel, in memory order red, green, blue, alpha.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr bool operator==(const Pixel&) const = default;
};

} // namespace engine
