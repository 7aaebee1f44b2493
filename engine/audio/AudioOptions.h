#pragma once

#include <filesystem>

namespace engine {

/// What the mixer is created with.
struct AudioOptions {
    /// The folder of the game's clips: a clip named "tap" is `SoundsFolder / "tap.wav"`.
    std::filesystem::path SoundsFolder;
    /// Opens no audio device when true.
    bool Headless = false;
};

} // namespace engine
