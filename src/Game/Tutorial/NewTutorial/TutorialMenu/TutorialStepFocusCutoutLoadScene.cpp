#include "Game/Tutorial/NewTutorial/TutorialMenu/TutorialStepFocusCutoutLoadScene.h"

#include "RoomManager.h"
#include "RoomManagerLoader.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"

namespace Tutorial {

void TutorialStepFocusCutoutLoadScene::OnClickAction() {
    StartRoomLoad();
    TutorialStepFocusCutout::OnClickAction();
}

void TutorialStepFocusCutoutLoadScene::StartRoomLoad() {
    if (!_room) {
        engine::Log::ErrorF("Tutorial step '{}' has no room to load", GetGameObject().Name());
        return;
    }
    // The app owns the load: this step goes with the menu scene the load unloads.
    if (RoomManager* manager = RoomManagerLoader::GetRoomManager(EngineRef()))
        EngineRef().StartTask(manager->LoadRoom(_room, true), nullptr);
}

} // namespace Tutorial
