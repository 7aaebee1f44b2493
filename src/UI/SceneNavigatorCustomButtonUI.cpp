/*
 * Subscribes to the custom button beside it and, on a click, starts loading the set room as an
 * engine task.
 */
#include "UI/SceneNavigatorCustomButtonUI.h"

#include "RoomManager.h"
#include "RoomManagerLoader.h"
#include "UI/Buttons/IButtonClick.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

void SceneNavigatorCustomButtonUI::OnCreate() {
    if (auto* button = GetGameObject().GetComponent<IButtonClick>())
        button->OnClick().Subscribe(*this, [this] { OnClick(); });
    else engine::Log::ErrorF("SceneNavigatorCustomButtonUI on '{}' has no button", GetGameObject().Name());
}

void SceneNavigatorCustomButtonUI::OnClick() {
    if (!_room) return;
    // The manager is looked up on each click rather than kept from creation.
    if (RoomManager* manager = RoomManagerLoader::GetRoomManager(EngineRef()))
        EngineRef().StartTask(manager->LoadRoom(_room, true), nullptr);
}
