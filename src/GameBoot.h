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
    /// The room to start in, by its asset name (--room), in place of the start screen and the room
    /// it would choose; empty: the start screen. Takes precedence over FirstScene.
    std::string FirstRoom;
};

/// How a boot went; anything but Started is logged as an error and nothing was loaded.
enum class BootOutcome {
    Started,
    /// FirstRoom names no room asset.
    UnknownRoom,
    /// An asset the way from the first scene onwards needs cannot be read (the room list, the rooms
    /// the start screen moves on to, the first room).
    BrokenAsset,
};

/// Installs the platform services a run of the game needs (data folder and save path, preference
/// store, analytics, audio, haptics), registers the game, checks the assets the first rooms need
/// and loads the first scene. The program and the integration tests start the game through this
/// one function.
BootOutcome BootGame(engine::Engine& engine, const GameBootOptions& options);
