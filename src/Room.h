#pragma once

#include "RoomType.h"
#include "RuntimeSceneReference.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

/// A data asset (folder "Room"): one scene of the game with its kind. Rooms are told apart by the
/// identity of the asset (the asset cache hands out one instance per name), never by name.
struct Room {
    RuntimeSceneReference Scene;
    ::RoomType RoomType = ::RoomType::StartScreen;

    /// The scene's name.
    const std::string& Name() const { return Scene.GetSceneName(); }
};

/// Reads {"Scene": {"_sceneName", "_scenePath"}, "RoomType": integer}; missing members keep their
/// defaults. Throws std::invalid_argument for a RoomType that names no kind.
void from_json(const nlohmann::json& json, Room& room);
