/*
 * Fetches the room manager's asset by name and, for GetRoomManager, initialises it again before
 * handing it out.
 */
#include "RoomManagerLoader.h"

#include "RoomManager.h"

#include "engine/Engine.h"
#include "engine/storage/AssetCache.h"

RoomManager* RoomManagerLoader::GetRoomManager(engine::Engine& engine) {
    RoomManager* manager = Load(engine.Assets());
    if (manager) manager->Init(engine);
    return manager;
}

RoomManager* RoomManagerLoader::Load(engine::AssetCache& assets) { return assets.Get<RoomManager>(AssetName); }
