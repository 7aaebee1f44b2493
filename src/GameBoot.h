#pragma once

#include <filesystem>
#include <string>

namespace engine {
class Engine;
}

/// Where a run keeps its data and finds its assets, and whether it shows anything.
struct GameBootOptions {
    std::filesystem::path DataFolder;
    std::filesystem::path AssetsFolder;
    bool Headless = true;
    /// The scene to start in; empty means the game's own first scene.
    std::string FirstScene;
};

/// Installs the platform services a run of the game needs (data folder and save path, preference
/// store, analytics, audio, haptics), registers the game, and loads the first scene. The program and
/// the integration tests start the game through this one function.
void BootGame(engine::Engine& engine, const GameBootOptions& options);
