#include "UI/SceneNavigatorCustomButtonUI.h"

#include "RoomManager.h"
#include "RoomManagerLoader.h"
#include "UI/Buttons/IButtonClick.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

void SceneNavigatorCustomButtonUI::OnCreate() {
    for (const auto& component : GetGameObject().Components())
        if (auto* button = dynamic_cast<IButtonClick*>(component.get())) {
            _click = button->OnClick().Subscribe([this] { OnClick(); });
            return;
        }
    engine::Log::ErrorF("SceneNavigatorCustomButtonUI on '{}' has no button", GetGameObject().Name());
}

void SceneNavigatorCustomButtonUI::OnDestroy() { _click.Dispose(); }

void SceneNavigatorCustomButtonUI::OnClick() {
    if (!_room) return;
    if (RoomManager* manager = RoomManagerLoader::GetRoomManager(EngineRef()))
        EngineRef().StartTask(manager->LoadRoom(_room, true), nullptr);
}
