/*
 * Chooses between two rooms by a preference key and starts loading the chosen one, by name or
 * after a delay.
 */
#include "Utility/AnimationRoomLoadEvent.h"

#include "RoomManager.h"
#include "RoomManagerLoader.h"
#include "UI/SceneNavigatorCustomButtonTutorialUI.h"

#include "engine/Engine.h"
#include "engine/storage/PreferenceStore.h"

AnimationRoomLoadEvent::AnimationRoomLoadEvent() {
    RegisterMethod(LoadRoomMethod, [this] { LoadRoom(); });
}

void AnimationRoomLoadEvent::OnStart() {
    // The default of -1 means no timed load; 0 already counts as a delay.
    if (_loadAfterSeconds >= 0) Invoke(LoadRoomMethod, _loadAfterSeconds);
}

void AnimationRoomLoadEvent::LoadRoom() {
    const engine::PreferenceStore* preferences = EngineRef().Preferences();
    // Only the key's presence counts, not its value; without a preference store the tutorial room
    // is chosen.
    const bool tutorialDone = preferences && preferences->HasKey(SceneNavigatorCustomButtonTutorialUI::TutorialDoneKey);
    if (RoomManager* manager = RoomManagerLoader::GetRoomManager(EngineRef()))
        EngineRef().StartTask(manager->LoadRoom(tutorialDone ? _roomMenu : _roomTutorial, true), nullptr);
}
