/*
 * Finds the bounding box of the pixels that show, trimming clear rows first and then clear columns
 * within the rows left.
 */
#include "engine/render/NotClearPart.h"

#include <cstddef>

namespace engine {

PixelRect NotClearPart(const std::uint32_t* pixels, int rowLength, int width, int height, std::uint32_t alphaMask) {
    if (width <= 0 || height <= 0) return {};
    auto shows = [&](int x, int y) {
        return (pixels[static_cast<std::ptrdiff_t>(y) * rowLength + x] & alphaMask) != 0;
    };
    if (shows(0, 0) && shows(width - 1, 0) && shows(0, height - 1) && shows(width - 1, height - 1))
        return {0, 0, width, height};
    auto rowShows = [&](int y) {
        for (int x = 0; x < width; ++x)
            if (shows(x, y)) return true;
        return false;
    };
    int top = 0;
    while (top < height && !rowShows(top)) ++top;
    if (top == height) return {};
    // No bounds test is needed: row top shows, so the scan stops there at the latest.
    int bottom = height - 1;
    while (!rowShows(bottom)) --bottom;
    // These start values make the first row scan in full. If it shows columns 3 to 6 of 10, later
    // rows test only 0 to 2 and 9 down to 7.
    int left = width, right = -1;
    for (int y = top; y <= bottom; ++y) {
        // Only the pixels outside the part found so far can widen it.
        for (int x = 0; x < left; ++x) {
            if (shows(x, y)) {
                left = x;
                break;
            }
        }
        for (int x = width - 1; x > right; --x) {
            if (shows(x, y)) {
                right = x;
                break;
            }
        }
    }
    return {left, top, right - left + 1, bottom - top + 1};
}

} // namespace engine
