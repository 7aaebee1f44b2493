#include "engine/render/NotClearPart.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

/// Rows of '.' (clear) and '#' (showing), kept in a picture two pixels wider than drawn so the
/// row length differs from the width.
PixelRect PartOf(const std::vector<std::string>& rows) {
    const int width = static_cast<int>(rows.front().size()), rowLength = width + 2;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(rowLength) * rows.size(), 0xff000000u);
    for (std::size_t y = 0; y < rows.size(); ++y)
        for (int x = 0; x < width; ++x) pixels[y * rowLength + x] = rows[y][x] == '#' ? 0x01ffffffu : 0x00ffffffu;
    return NotClearPart(pixels.data(), rowLength, width, static_cast<int>(rows.size()), 0xff000000u);
}

TEST(NotClearPartTest, FindsTheSmallestPartHoldingEveryShowingPixel) {
    // Showing pixels have a nearly clear alpha of 1 and clear ones have colour, so only alpha
    // decides; the padding past each row shows, and must never be taken in.
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        PixelRect part;
    };
    const std::vector<Case> cases = {
        {"all clear", {"....", "...."}, {}},
        {"one pixel", {"....", "..#.", "...."}, {2, 1, 1, 1}},
        {"a diamond", {"..#..", ".###.", "#####", ".###.", "..#.."}, {0, 0, 5, 5}},
        {"widened by a later row", {"......", "..#...", ".....#", "......"}, {2, 1, 4, 2}},
        {"widened leftward by a later row", {"......", "...#..", "#.....", "......"}, {0, 1, 4, 2}},
        {"corners all showing", {"#..#", "....", "#..#"}, {0, 0, 4, 3}},
    };
    for (const Case& c : cases) EXPECT_EQ(PartOf(c.rows), c.part) << c.name;
}

} // namespace
