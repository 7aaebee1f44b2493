/*
 * Subscribes to the engine button beside it and, on a click, starts loading the set room as an
 * engine task.
 */
#include "UI/SceneNavigatorUI.h"

#include "RoomManager.h"
#include "RoomManagerLoader.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

void SceneNavigatorUI::OnCreate() {
    auto* button = GetGameObject().GetComponent<engine::Button>();
    // Without a button nothing is subscribed, so after the error the component stays idle.
    if (!button) {
        engine::Log::ErrorF("SceneNavigatorUI on '{}' has no button", GetGameObject().Name());
        return;
    }
    button->OnClick.Subscribe(*this, [this] { OnClick(); });
}

void SceneNavigatorUI::OnClick() {
    if (!_room) return;
    if (RoomManager* manager = RoomManagerLoader::GetRoomManager(EngineRef()))
        EngineRef().StartTask(manager->LoadRoom(_room, true), nullptr);
}
