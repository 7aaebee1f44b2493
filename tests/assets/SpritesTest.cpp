#include "engine/log/LogCapture.h"
#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/TextureCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace engine;

namespace {

const std::filesystem::path GameSprites = std::filesystem::path(NIGHTGATE_SOURCE_ASSETS) / "sprites";
constexpr int Box = 160;

std::vector<std::string> SvgSpriteNames() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(GameSprites)) {
        if (entry.path().extension() == ".svg") names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string ReadText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

/// How many pixels of `frame` differ from the plain colour it was cleared to.
int PaintedPixels(const Image& frame, Pixel background) {
    const auto& pixels = frame.Pixels();
    return static_cast<int>(std::count_if(pixels.begin(), pixels.end(), [&](Pixel p) {
        return p.r != background.r || p.g != background.g || p.b != background.b;
    }));
}

class SpritesTest : public ::testing::Test {
protected:
    HeadlessPlatform platform{{Box, Box}};
    Renderer2D& renderer = platform.Renderer();
    TextureCache sprites{renderer, GameSprites};

    /// The painted share of the sprite's rectangle when drawn on `clear`.
    double PaintedShare(const Texture& texture, Color clear, Pixel clearPixel) {
        renderer.Clear(clear);
        renderer.DrawTexture(texture, {0, 0, float(texture.Width()), float(texture.Height())});
        return double(PaintedPixels(renderer.ReadPixels(), clearPixel)) / (texture.Width() * texture.Height());
    }
};

TEST_F(SpritesTest, EverySvgSpriteLoadsAndShowsAPicture) {
    std::vector<std::string> names = SvgSpriteNames();
    ASSERT_FALSE(names.empty()) << "no sprites in " << GameSprites;
    for (const std::string& name : names) {
        LogCapture log;
        EXPECT_TRUE(sprites.IsLoaded(name)) << name << " at its own size";
        ASSERT_TRUE(sprites.IsLoaded(name, {Box, Box})) << name;
        const Texture& texture = sprites.Get(name, {Box, Box});
        EXPECT_NE(&texture, &sprites.Placeholder()) << name;
        EXPECT_EQ(log.Count(LogLevel::Error), 0u) << name;
        // Black and white both, so a sprite drawn in either colour still counts as shown.
        double onBlack = PaintedShare(texture, Color::Black(), Pixel{0, 0, 0, 255});
        double onWhite = PaintedShare(texture, Color::White(), Pixel{255, 255, 255, 255});
        // Shapes the SVG reader cannot draw vanish without an error; a sprite mostly empty shows that.
        EXPECT_GT(std::max(onBlack, onWhite), 0.10) << name << " is (almost) fully transparent";
    }
}

TEST_F(SpritesTest, SpritesOfAKindHaveTheSizeTheScreensExpect) {
    struct Kind {
        const char* prefix;
        PixelSize size;
    };
    const Kind kinds[] = {
        {"icon_", {128, 128}},
        {"tower_", {128, 128}},
        // Drawn over the tower at its size, and shown as the evolve buttons' icons.
        {"evolution_", {128, 128}},
        {"hero_", {128, 128}},
        {"bg_", {720, 1280}},
        // The board's 7 by 11 cells at 96 px each, inside a 24 px border: every chapter's rug fits the
        // same board.
        {"board_rug_", {720, 1104}},
        {"board_cell", {128, 128}},
        {"foundation_", {128, 128}},
        {"portal", {128, 128}},
    };
    for (const std::string& name : SvgSpriteNames()) {
        for (const Kind& kind : kinds) {
            if (name.rfind(kind.prefix, 0) != 0) continue;
            EXPECT_EQ(sprites.Get(name).Size(), kind.size) << name;
        }
    }
}

TEST(SpriteSources, UseOnlyWhatTheSvgReaderDraws) {
    // The reader skips these silently (or, for bare-number gradient bounds, reads them as pixels),
    // so a sprite using them looks broken in the game while it looks right in a browser.
    struct Unsupported {
        const char* text;
        const char* why;
    };
    const Unsupported unsupported[] = {
        {"<text", "text is not drawn: draw letters as paths"},
        {"<filter", "filters are not drawn"},
        {"filter=", "filters are not drawn"},
        {"<mask", "masks are not drawn"},
        {"<clipPath", "clip paths are not drawn"},
        {"<use", "<use> is not drawn"},
        {"<image", "embedded images are not drawn"},
        {"<style", "style sheets are not read"},
        {"class=", "style sheets are not read"},
        {"cx=\"0.", "gradient bounds in bare fractions are read as pixels: use percentages"},
        {"x2=\"1\"", "gradient bounds in bare fractions are read as pixels: use percentages"},
        {"y2=\"1\"", "gradient bounds in bare fractions are read as pixels: use percentages"},
    };
    for (const std::string& name : SvgSpriteNames()) {
        std::string source = ReadText(GameSprites / (name + ".svg"));
        for (const Unsupported& u : unsupported) {
            EXPECT_EQ(source.find(u.text), std::string::npos) << name << ".svg: " << u.why;
        }
    }
}

} // namespace
