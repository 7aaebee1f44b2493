#pragma once

#include "engine/math/PixelSize.h"
#include "engine/math/SafeAreaInsets.h"

#include <cstdint>
#include <filesystem>
#include <optional>

namespace engine {

/// How the program runs: in a window or headless, on which screen, with which sprites and seed.
struct ApplicationOptions {
    /// No window and no video device; every frame lasts exactly 1/60 s.
    bool Headless = false;
    /// The screen in pixels: the window's logical size (shown scaled down to fit the desktop), or
    /// the headless frame.
    PixelSize ScreenSize{720, 1280};
    /// The insets the platform reports, in screen pixels.
    SafeAreaInsets SafeArea;
    /// Where the sprites are (assets/sprites).
    std::filesystem::path SpriteFolder;
    /// Seeds every random draw of the engine; without one a headless run takes a fixed seed (so
    /// its runs repeat) and a window run one from the system.
    std::optional<std::uint32_t> Seed;
};

} // namespace engine
