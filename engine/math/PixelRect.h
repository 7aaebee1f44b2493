#pragma once

namespace engine {

/// Whole pixels of a picture, from its top-left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool IsEmpty() const { return width <= 0 || height <= 0; }
    constexpr bool operator==(const PixelRect&) const = default;
};

} // namespace engine
