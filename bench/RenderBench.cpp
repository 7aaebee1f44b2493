#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/TextureCache.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <array>
#include <string>
#include <vector>

using namespace engine;

namespace {

/// The headless software frame and the game's sprites.
struct HeadlessFrame {
    HeadlessPlatform platform;
    Renderer2D& painter = platform.Renderer();
    TextureCache sprites{painter, std::filesystem::path(NIGHTGATE_SOURCE_ASSETS) / "sprites"};
};

/// `count` short numbers: first, first + step, …
std::vector<std::string> NumberLabels(int count, int first, int step) {
    std::vector<std::string> labels;
    for (int i = 0; i < count; ++i) labels.push_back(fmt::format("{}", first + step * i));
    return labels;
}

// A busy battle frame drawn straight onto the headless software frame: 500 sprites (one picture,
// stretched) and 100 labels. No read-back: a real frame has none.
void BM_FrameOf500SpritesAnd100Labels(benchmark::State& state) {
    HeadlessFrame frame;
    const Texture& sprite = frame.sprites.Get("ui_button_primary", {64, 0});
    const std::vector<std::string> labels = NumberLabels(100, 0, 10);
    const TextStyle style{.Face = FontFace::Bold, .Size = 24, .Horizontal = HorizontalAlignment::Center};

    for (auto _ : state) {
        frame.painter.Clear(Color::FromHex(0x141833));
        for (int i = 0; i < 500; ++i) {
            float x = static_cast<float>((i * 37) % 680), y = static_cast<float>((i * 53) % 1250);
            frame.painter.DrawTexture(sprite, {x, y, 64, 28}, {.RotationDegrees = (i % 4 == 0) ? 15.0f : 0.0f});
        }
        for (int i = 0; i < 100; ++i) {
            float x = static_cast<float>((i * 71) % 640), y = static_cast<float>((i * 97) % 1240);
            frame.painter.DrawText(labels[i], {x, y, 80, 30}, style);
        }
    }
}
BENCHMARK(BM_FrameOf500SpritesAnd100Labels)->Unit(benchmark::kMillisecond);

/// A board in battle: 150 sprites of towers, heroes and icons at the sizes they are drawn at, 30
/// of them turning, and 100 short labels (damage numbers, prices).
void BoardLikeFrame(benchmark::State& state) {
    HeadlessFrame frame;
    const std::array<const char*, 6> names{"tower_ballista", "tower_plasma", "tower_teddy",
                                           "hero_archer",    "hero_knight",  "icon_dust"};
    const std::vector<std::string> labels = NumberLabels(100, 3, 5);
    const TextStyle style{.Face = FontFace::Bold, .Size = 20, .Horizontal = HorizontalAlignment::Center};

    for (auto _ : state) {
        frame.painter.Clear(Color::FromHex(0x141833));
        for (int i = 0; i < 150; ++i) {
            float side = 48.0f + static_cast<float>((i % 3) * 16);
            float x = static_cast<float>((i * 37) % 660), y = static_cast<float>((i * 53) % 1220);
            PixelSize drawSize{static_cast<int>(side), static_cast<int>(side)};
            const Texture& sprite = frame.sprites.GetForDrawSize(names[i % names.size()], drawSize);
            float turn = i % 5 == 0 ? static_cast<float>(i * 7 % 360) : 0.0f;
            // Drawn at the size it was rasterised at, its shape kept inside the square.
            Rect place{x, y, static_cast<float>(sprite.Width()), static_cast<float>(sprite.Height())};
            frame.painter.DrawTexture(sprite, place, {.RotationDegrees = turn});
        }
        for (int i = 0; i < 100; ++i) {
            float x = static_cast<float>((i * 71) % 640), y = static_cast<float>((i * 97) % 1240);
            frame.painter.DrawText(labels[i], {x, y, 80, 30}, style);
        }
    }
}
BENCHMARK(BoardLikeFrame)->Unit(benchmark::kMillisecond);

} // namespace
