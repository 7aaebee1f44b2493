/*
 * Starts loading the first Game room on request, using the manager taken in OnCreate.
 */
#include "UI/TestLoad.h"

#include "Room.h"
#include "RoomManager.h"
#include "RoomManagerLoader.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"

TestLoad::TestLoad() {
    RegisterMethod("LoadRoom", [this] { LoadRoom(); });
}

void TestLoad::OnCreate() { _roomManager = RoomManagerLoader::GetRoomManager(EngineRef()); }

void TestLoad::LoadRoom() {
    // A null manager gives an empty list, so the one check below also guards the later use of
    // _roomManager.
    auto rooms = _roomManager ? _roomManager->GetRooms(RoomType::Game) : std::vector<Room*>();
    if (rooms.empty()) {
        engine::Log::Error("Room : there is no Game room to load!");
        return;
    }
    EngineRef().StartTask(_roomManager->LoadRoom(rooms.front(), true), nullptr);
}
