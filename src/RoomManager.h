#pragma once

#include "RoomType.h"

#include "engine/events/Event.h"
#include "engine/scene/Weak.h"
#include "engine/schedule/Routine.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace engine {
class Engine;
class Scene;
} // namespace engine

struct Room;
class LoadingScreenController;

/// Moves the game from one room to another: loads the new room's scene additively, unloads the one
/// before, and covers the change with the loading screen. A data asset (folder "Managers", asset
/// "_RoomManager"); RoomManagerLoader hands out its one instance, which lives as long as the engine.
///
/// LoadRoom, ReloadRoom and GoBack are tasks: start them with `engine.StartTask(task, nullptr)` so
/// the app owns them and no scene's unload or deactivation can cut a load short, or co_await them
/// from another task. Only one load runs at a time: one asked for meanwhile is refused with a
/// warning, and while the loading screen shows it swallows every touch. From the moment a load
/// begins until its scene is unloaded, the room being left is suspended (no updates, no game time).
class RoomManager {
public:
    /// The room LoadSelectedRoom loads; no code writes it.
    Room* SelectedRoom = nullptr;

    /// Raised by a load that goes ahead, in this order: before the fade-in, before the scene load
    /// (with the new room), once the old room is unloaded (with the new room), after the fade-out.
    engine::Event<> OnBeforeLoadingScreen;
    engine::Event<Room*> OnBeforeRoomLoad;
    engine::Event<Room*> OnRoomLoaded;
    engine::Event<> OnAfterLoadingScreen;

    RoomManager() = default;
    RoomManager(const RoomManager&) = delete;
    RoomManager& operator=(const RoomManager&) = delete;

    /// Creates the loading screen from its template when there is none (also after it was
    /// destroyed) and keeps it across scene loads; then, unless a load is running, takes as current
    /// room the first listed room whose scene is the engine's active scene (none when none is).
    void Init(engine::Engine& engine);
    /// The room whose scene is loaded; null when unknown.
    Room* CurrentRoom() const { return _currentRoom; }
    /// Whether a LoadRoom or ReloadRoom is under way.
    bool IsLoading() const { return _isLoading; }

    /// Changes to `room`, fading the loading screen in and out when `showLoading`. The current room
    /// completes at once with nothing raised. A room that is not set or whose scene is unknown is
    /// logged as an error and nothing changes; a load that fails on the way is logged, the loading
    /// screen is hidden and the current room stays.
    engine::Routine LoadRoom(Room* room, bool showLoading);
    /// Loads `room` afresh, even when it is the current room, through the empty room. When `room`
    /// fails to load after the current room was unloaded, the current room is loaded again (afresh).
    engine::Routine ReloadRoom(Room* room, bool showLoading);
    /// Loads the room the last load left (with the loading screen) and waits for it; completes at
    /// once when there is none.
    engine::Routine GoBack();
    /// Starts LoadRoom(SelectedRoom, true) when SelectedRoom is set.
    void LoadSelectedRoom();
    /// Starts LoadRoom (with the loading screen) of a room drawn at random among the Game rooms;
    /// logs an error when there is none.
    void LoadRandomRoom();
    /// Starts LoadRoom(room, true).
    void LoadRoomDirect(Room* room);

    /// The listed rooms of that kind, in list order.
    std::vector<Room*> GetRooms(RoomType roomType) const;
    /// Among the Game rooms: for null, the index of the last one; otherwise the index of the first
    /// whose scene name equals `room`'s, or -1.
    int GetRoomIndex(const Room* room) const;

private:
    friend void from_json(const nlohmann::json& json, RoomManager& manager);

    bool CanLoad(const Room* room, bool throughEmptyRoom) const;
    engine::Routine Change(Room* room, bool showLoading, bool throughEmptyRoom);
    engine::Routine Load(Room* room, bool& loaded);
    engine::Routine Unload();
    engine::Routine Unload(Room* room);
    engine::Routine UnloadScene(const std::string& sceneName);
    engine::Routine ShowLoadingScreen();
    engine::Routine HideLoadingScreen();
    /// Loads `room` again in place of the empty room, after a reload failed once `room` was unloaded.
    engine::Routine ComeBack(Room* room);
    engine::Routine GiveUp(Room* room, bool showLoading);
    void Suspend(const Room* room, bool suspended);
    LoadingScreenController* LoadingScreen() const;
    void StartLoad(Room* room);

    std::string _loadingScreen;
    std::vector<Room*> _gameRooms;
    Room* _emptyRoom = nullptr;
    Room* _currentRoom = nullptr;
    Room* _lastRoom = nullptr;
    engine::Weak<LoadingScreenController> _loadingScreenInstance;
    engine::Engine* _engine = nullptr;
    bool _isLoading = false;
};

/// Reads {"SelectedRoom": name, "_loadingScreen": template path, "_gameRooms": [names],
/// "_emptyRoom": name}; rooms are Room assets resolved by name, one that does not resolve is
/// logged by the asset cache and left out.
void from_json(const nlohmann::json& json, RoomManager& manager);
