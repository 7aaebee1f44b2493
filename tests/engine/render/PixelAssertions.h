#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>

namespace engine::testing {

inline int ToByte(float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); }

/// Whether the pixel at (x, y) has the colour's red, green and blue within `tolerance`.
inline ::testing::AssertionResult PixelNear(const Image& image, int x, int y, Color expected, int tolerance = 4) {
    Pixel p = image.At(x, y);
    int er = ToByte(expected.r), eg = ToByte(expected.g), eb = ToByte(expected.b);
    if (std::abs(p.r - er) <= tolerance && std::abs(p.g - eg) <= tolerance && std::abs(p.b - eb) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is rgb(" << int(p.r) << ", " << int(p.g)
                                         << ", " << int(p.b) << "), expected rgb(" << er << ", " << eg << ", " << eb
                                         << ")";
}

/// The smallest rectangle holding every pixel of `area` that `lit` accepts; nullopt when none does.
inline std::optional<Rect> LitBounds(const Image& image, const Rect& area, const std::function<bool(Pixel)>& lit) {
    int left = image.Width(), top = image.Height(), right = -1, bottom = -1;
    int x0 = std::max(0, int(area.x)), y0 = std::max(0, int(area.y));
    int x1 = std::min(image.Width(), int(area.Right())), y1 = std::min(image.Height(), int(area.Bottom()));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (!lit(image.At(x, y))) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return std::nullopt;
    return Rect{float(left), float(top), float(right - left + 1), float(bottom - top + 1)};
}

/// Brighter than the night background in every channel: text and light shapes on it.
inline bool IsBright(Pixel p) { return p.r > 128 && p.g > 128 && p.b > 128; }

} // namespace engine::testing
