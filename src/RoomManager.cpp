/*
 * Moves the game from one room's scene to another behind a loading screen, one change at a time.
 * The public load calls end up in Change, which checks the request, suspends the current room,
 * loads the new scene beside the old one and then unloads the old. A reload goes through the empty
 * room, so that the old copy is gone before the same scene is loaded again. Load and Unload share
 * _currentRoom and _lastRoom, so their order matters. Init must run before a load, because
 * everything here works through the engine it stores.
 */
#include "RoomManager.h"

#include "Room.h"
#include "UI/LoadingScreenController.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/schedule/Wait.h"
#include "engine/storage/AssetCache.h"

#include <nlohmann/json.hpp>

namespace {

/// Seconds of real time the loading screen stays up once the new room is in place.
constexpr double SettleSeconds = 0.5;

/// Marks a load as running for as long as the task's frame lives, so a task that fails or is
/// stopped half-way does not leave the manager refusing every later load.
class LoadScope {
public:
    explicit LoadScope(bool& loading) : _loading(loading) { _loading = true; }
    ~LoadScope() { _loading = false; }
    // A copy would clear the flag when it died, while the load was still running.
    LoadScope(const LoadScope&) = delete;
    LoadScope& operator=(const LoadScope&) = delete;

private:
    bool& _loading;
};

std::string NameOf(const Room* room) { return room ? room->Name() : std::string("(none)"); }

} // namespace

void RoomManager::Init(engine::Engine& engine) {
    _engine = &engine;
    // A later Init keeps the screen it already has instead of creating a second one.
    if (!_loadingScreenInstance) {
        if (engine::GameObject* object = engine.Instantiate(_loadingScreen)) {
            if (auto* screen = object->GetComponent<LoadingScreenController>())
                _loadingScreenInstance = screen->GetWeakAs<LoadingScreenController>();
            else engine::Log::ErrorF("The loading screen '{}' has no LoadingScreenController", _loadingScreen);
        }
    }
    if (auto* screen = LoadingScreen()) engine.DontDestroyOnLoad(screen->GetGameObject());
    // During a load the old room's scene is still the active one; the load keeps track itself.
    if (_isLoading) return;
    // Stays null when no listed room matches the active scene; the next load then has nothing to
    // suspend or unload.
    _currentRoom = nullptr;
    if (engine::Scene* active = engine.Scenes().ActiveScene())
        for (Room* room : _gameRooms)
            if (room->Name() == active->Name()) {
                _currentRoom = room;
                break;
            }
}

engine::Routine RoomManager::LoadRoom(Room* room, bool showLoading) { return Change(room, showLoading, false); }

engine::Routine RoomManager::ReloadRoom(Room* room, bool showLoading) { return Change(room, showLoading, true); }

engine::Routine RoomManager::GoBack() {
    if (!_lastRoom) co_return;
    co_await LoadRoom(_lastRoom, true);
}

void RoomManager::LoadSelectedRoom() {
    if (SelectedRoom) StartLoad(SelectedRoom);
}

void RoomManager::LoadRandomRoom() {
    auto rooms = GetRooms(RoomType::Game);
    if (rooms.empty() || !_engine) {
        engine::Log::Error("Room : there is no Game room to load!");
        return;
    }
    StartLoad(rooms[_engine->GetRandom().Range(0, static_cast<int>(rooms.size()))]);
}

void RoomManager::LoadRoomDirect(Room* room) { StartLoad(room); }

std::vector<Room*> RoomManager::GetRooms(RoomType roomType) const {
    std::vector<Room*> rooms;
    for (Room* room : _gameRooms)
        if (room->RoomType == roomType) rooms.push_back(room);
    return rooms;
}

// Positions count Game rooms only, in list order. A null room gives the last position: with three
// Game rooms that is 2, and with none it is -1, the same as for a room not found.
int RoomManager::GetRoomIndex(const Room* room) const {
    auto rooms = GetRooms(RoomType::Game);
    if (!room) return static_cast<int>(rooms.size()) - 1;
    for (std::size_t i = 0; i < rooms.size(); ++i)
        if (rooms[i]->Name() == room->Name()) return static_cast<int>(i);
    return -1;
}

// Runs before Change touches anything, so a refused request leaves the current room running and
// fires no events.
bool RoomManager::CanLoad(const Room* room, bool throughEmptyRoom) const {
    if (_isLoading) {
        engine::Log::WarningF("Room : {} was not loaded, another room is still loading", NameOf(room));
        return false;
    }
    if (!_engine) {
        engine::Log::ErrorF("Room : {} could not be loaded, the room manager was not initialised", NameOf(room));
        return false;
    }
    if (!room || (throughEmptyRoom && !_emptyRoom)) {
        engine::Log::ErrorF("Room : {} could not be loaded, {} is not set", NameOf(room),
                            room ? "the empty room" : "the room");
        return false;
    }
    // The list has two entries in either case; a plain load just checks its own room twice.
    for (const Room* needed : {room, throughEmptyRoom ? _emptyRoom : room}) {
        if (!_engine->Scenes().IsRegistered(needed->Name())) {
            engine::Log::ErrorF("Room : {} could not be loaded, its scene '{}' is unknown", NameOf(room),
                                needed->Name());
            return false;
        }
    }
    return true;
}

engine::Routine RoomManager::Change(Room* room, bool showLoading, bool throughEmptyRoom) {
    // Asking for the current room ends quietly, without a log line or events. A reload skips this
    // test, since the current room is a normal target for it.
    if (!throughEmptyRoom && _currentRoom == room) co_return;
    if (!CanLoad(room, throughEmptyRoom)) co_return;
    LoadScope scope(_isLoading);
    _engine->SetTimeScale(1);
    Suspend(_currentRoom, true);
    OnBeforeLoadingScreen.Invoke();
    if (showLoading) co_await ShowLoadingScreen();
    OnBeforeRoomLoad.Invoke(room);
    bool loaded = false;
    if (throughEmptyRoom) {
        // Kept in a local because the first Load overwrites _currentRoom and Unload clears
        // _lastRoom. Reloading A through E makes the current room A, then E, then A again.
        Room* leaving = _currentRoom;
        co_await Load(_emptyRoom, loaded);
        if (loaded) {
            co_await Unload();
            Suspend(_emptyRoom, true);
            co_await Load(room, loaded);
            if (loaded) co_await Unload(_emptyRoom);
            // The room being left is gone by now: without it the player would be stranded in the empty room.
            else if (leaving) co_await ComeBack(leaving);
        }
    } else {
        // The old room is unloaded only after the new one is in place, so a failed load still has
        // a room to return to.
        co_await Load(room, loaded);
        if (loaded) co_await Unload();
    }
    // A failed load ends here: OnRoomLoaded and OnAfterLoadingScreen do not fire for it.
    if (!loaded) {
        co_await GiveUp(room, showLoading);
        co_return;
    }
    OnRoomLoaded.Invoke(room);
    if (showLoading) {
        co_await engine::Wait::RealSeconds(SettleSeconds);
        co_await HideLoadingScreen();
    }
    OnAfterLoadingScreen.Invoke();
}

// Reports success through a flag in the caller's frame, so the caller must await it to the end. On
// success the replaced room is left in _lastRoom for Unload; on failure both room pointers are as
// they were before.
engine::Routine RoomManager::Load(Room* room, bool& loaded) {
    loaded = false; // a reload runs two loads on one flag: the second must not inherit the first's success
    auto operation = _engine->Scenes().LoadSceneAsync(room->Name());
    Room* lastBefore = _lastRoom;
    _lastRoom = _currentRoom;
    while (!operation->IsDone()) {
        // The screen is looked up again each frame, as it may disappear while the load waits.
        if (auto* screen = LoadingScreen()) screen->UpdateLoadingBar(operation->Progress());
        co_await engine::Wait::NextFrame();
    }
    if (operation->Failed()) {
        _lastRoom = lastBefore;
        co_return;
    }
    _currentRoom = room;
    engine::Log::Info("Room : " + room->Name() + " Loaded!");
    loaded = true;
}

// Removes the room that the latest Load replaced, so it must follow a successful Load. With no
// previous room it does nothing.
engine::Routine RoomManager::Unload() {
    if (!_lastRoom) co_return;
    co_await UnloadScene(_lastRoom->Name());
    _lastRoom = nullptr;
}

engine::Routine RoomManager::Unload(Room* room) { return UnloadScene(room->Name()); }

// The coroutine holds only a reference to the name, so the string must outlive the whole unload. A
// scene that is not found is logged and the caller carries on as if it were unloaded.
engine::Routine RoomManager::UnloadScene(const std::string& sceneName) {
    engine::Scene* scene = _engine->Scenes().FindScene(sceneName);
    if (!scene) {
        engine::Log::ErrorF("Room : {} could not be unloaded, its scene is not loaded", sceneName);
        co_return;
    }
    auto operation = _engine->Scenes().UnloadSceneAsync(*scene);
    while (!operation->IsDone()) co_await engine::Wait::NextFrame();
    engine::Log::Info("Room : " + sceneName + " Unloaded!");
}

engine::Routine RoomManager::ShowLoadingScreen() {
    if (auto* screen = LoadingScreen()) co_await screen->Show();
}

engine::Routine RoomManager::HideLoadingScreen() {
    if (auto* screen = LoadingScreen()) co_await screen->Hide();
}

// Loads a fresh copy of the room that was left. Load moves the empty room into _lastRoom, so the
// plain Unload removes it. If this load fails too, the empty room stays current.
engine::Routine RoomManager::ComeBack(Room* room) {
    bool back = false;
    co_await Load(room, back);
    if (back) co_await Unload();
}

engine::Routine RoomManager::GiveUp(Room* room, bool showLoading) {
    engine::Log::ErrorF("Room : {} could not be loaded, staying in {}", NameOf(room), NameOf(_currentRoom));
    // The current room may be the original, its fresh copy or the empty room; whichever it is, it
    // has to run again before the screen goes away.
    Suspend(_currentRoom, false);
    if (showLoading) co_await HideLoadingScreen();
}

// A null room or one whose scene is not loaded is skipped silently.
void RoomManager::Suspend(const Room* room, bool suspended) {
    if (!room) return;
    if (engine::Scene* scene = _engine->Scenes().FindScene(room->Name())) scene->SetSuspended(suspended);
}

LoadingScreenController* RoomManager::LoadingScreen() const { return _loadingScreenInstance.Get(); }

void RoomManager::StartLoad(Room* room) {
    // The engine is needed to start the task at all, so CanLoad's own check would come too late.
    if (!_engine) {
        engine::Log::ErrorF("Room : {} could not be loaded, the room manager was not initialised", NameOf(room));
        return;
    }
    _engine->StartTask(LoadRoom(room, true), nullptr);
}

void from_json(const nlohmann::json& json, RoomManager& manager) {
    using engine::AssetCache;
    manager.SelectedRoom = AssetCache::Resolve<Room>(json.value("SelectedRoom", std::string()));
    manager._loadingScreen = json.value("_loadingScreen", std::string());
    // Reading into a used manager replaces the list. Entries that are not strings or resolve to
    // null are dropped, while order and duplicates are kept; GetRoomIndex depends on that order.
    manager._gameRooms.clear();
    if (auto rooms = json.find("_gameRooms"); rooms != json.end() && rooms->is_array())
        for (const auto& name : *rooms)
            if (name.is_string())
                if (Room* room = AssetCache::Resolve<Room>(name.get<std::string>())) manager._gameRooms.push_back(room);
    manager._emptyRoom = AssetCache::Resolve<Room>(json.value("_emptyRoom", std::string()));
}
