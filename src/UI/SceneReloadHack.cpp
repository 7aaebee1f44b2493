/*
 * Subscribes to the engine button beside it and, on a click, starts a reload of the set room as an
 * engine task, through ReloadRoom rather than LoadRoom.
 */
#include "UI/SceneReloadHack.h"

#include "RoomManager.h"
#include "RoomManagerLoader.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

void SceneReloadHack::OnCreate() {
    auto* button = GetGameObject().GetComponent<engine::Button>();
    if (!button) {
        engine::Log::ErrorF("SceneReloadHack on '{}' has no button", GetGameObject().Name());
        return;
    }
    button->OnClick.Subscribe(*this, [this] { OnClick(); });
}

void SceneReloadHack::OnClick() {
    // With no room set a click does nothing.
    if (!_room) return;
    if (RoomManager* manager = RoomManagerLoader::GetRoomManager(EngineRef()))
        EngineRef().StartTask(manager->ReloadRoom(_room, true), nullptr);
}
