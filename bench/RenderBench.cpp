#include "engine/platform/HeadlessPlatform.h"
#include "engine/render/Renderer2D.h"
#include "engine/render/TextureCache.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// A busy battle frame on the headless software frame: 500 sprites and 100 labels, then the read-back
// that makes the software renderer finish the frame (as a screenshot would).
void BM_FrameOf500SpritesAnd100Labels(benchmark::State& state) {
    HeadlessPlatform platform;
    Renderer2D& renderer = platform.Renderer();
    TextureCache sprites{renderer, std::filesystem::path(NIGHTGATE_SOURCE_ASSETS) / "sprites"};
    const Texture& sprite = sprites.Get("ui_button_primary", {64, 0});
    std::vector<std::string> labels;
    for (int i = 0; i < 100; ++i) labels.push_back(fmt::format("{}", 10 * i));
    const TextStyle style{.Face = FontFace::Bold, .Size = 24, .Horizontal = HorizontalAlignment::Center};

    for (auto _ : state) {
        renderer.Clear(Color::FromHex(0x141833));
        for (int i = 0; i < 500; ++i) {
            float x = static_cast<float>((i * 37) % 680), y = static_cast<float>((i * 53) % 1250);
            renderer.DrawTexture(sprite, {x, y, 64, 28}, {.RotationDegrees = (i % 4 == 0) ? 15.0f : 0.0f});
        }
        for (int i = 0; i < 100; ++i) {
            float x = static_cast<float>((i * 71) % 640), y = static_cast<float>((i * 97) % 1240);
            renderer.DrawText(labels[i], {x, y, 80, 30}, style);
        }
        benchmark::DoNotOptimize(renderer.ReadPixels().Pixels().data());
    }
}
BENCHMARK(BM_FrameOf500SpritesAnd100Labels)->Unit(benchmark::kMillisecond);

} // namespace
