#pragma once

namespace engine {
class AssetCache;
class Engine;
} // namespace engine

class RoomManager;

/// Hands out the room manager. Callers ask for it right before each use instead of keeping it.
class RoomManagerLoader {
public:
    /// The manager's resource path is "<AssetFolder>/<AssetName>" ("Managers/_RoomManager").
    static constexpr const char* AssetFolder = "Managers";
    static constexpr const char* AssetName = "_RoomManager";

    /// The engine's one room manager, loaded on first use and initialised (RoomManager::Init) on
    /// every call; null, with the asset cache's error, when its asset cannot be read.
    static RoomManager* GetRoomManager(engine::Engine& engine);
    /// The room manager's asset without initialising it (the boot checks it can be read before
    /// any scene exists); null, with the asset cache's error, when it cannot be read.
    static RoomManager* Load(engine::AssetCache& assets);
};
