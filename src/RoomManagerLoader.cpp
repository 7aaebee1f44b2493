#include "RoomManagerLoader.h"

#include "RoomManager.h"

#include "engine/Engine.h"
#include "engine/storage/AssetCache.h"

RoomManager* RoomManagerLoader::GetRoomManager(engine::Engine& engine) {
    RoomManager* manager = engine.Assets().Get<RoomManager>(AssetName);
    if (manager) manager->Init(engine);
    return manager;
}
