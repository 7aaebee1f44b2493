#pragma once

namespace engine {

/// A size in whole pixels (the screen, a texture, a window).
struct PixelSize {
    int width = 0;
    int height = 0;

    constexpr bool operator==(const PixelSize&) const = default;
};

} // namespace engine
