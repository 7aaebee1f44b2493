/*
 * Sends a button's clicks to one of two rooms. OnCreate reads the tutorial's state and subscribes
 * to the button, and OnClick picks the room by that state and starts its load as an engine task.
 */
#include "UI/SceneNavigatorCustomButtonTutorialUI.h"

#include "RoomManager.h"
#include "RoomManagerLoader.h"
#include "UI/Buttons/IButtonClick.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/PreferenceStore.h"

void SceneNavigatorCustomButtonTutorialUI::OnCreate() {
    const engine::PreferenceStore* preferences = EngineRef().Preferences();
    // Without a preference store the tutorial counts as not finished, so clicks lead to the
    // tutorial room.
    _isTutorialFinished = preferences && preferences->HasKey(TutorialDoneKey);
    if (auto* button = GetGameObject().GetComponent<IButtonClick>())
        button->OnClick().Subscribe(*this, [this] { OnClick(); });
    else engine::Log::ErrorF("SceneNavigatorCustomButtonTutorialUI on '{}' has no button", GetGameObject().Name());
}

void SceneNavigatorCustomButtonTutorialUI::OnClick() {
    Room* room = _isTutorialFinished ? _room : _roomTutorial;
    if (!room) return;
    if (RoomManager* manager = RoomManagerLoader::GetRoomManager(EngineRef()))
        EngineRef().StartTask(manager->LoadRoom(room, true), nullptr);
}
