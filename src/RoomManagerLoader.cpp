#include "RoomManagerLoader.h"

#include "RoomManager.h"

#include "engine/Engine.h"

RoomManager* RoomManagerLoader::GetRoomManager(engine::Engine& engine) {
    RoomManager* manager = engine.Assets().Get<RoomManager>(AssetName);
    if (manager) manager->Init(engine);
    return manager;
}
