/*
 * Lays out the start screen and arranges how it is left. With the animation present, an animator
 * plays it and its event triggers the room loader; without it, the loader is given a fixed delay
 * instead. A separate check tells whether both target rooms can be loaded.
 */
#include "Scenes/StartScreenScene.h"

#include "Room.h"
#include "Scenes/SceneWidgets.h"
#include "Utility/AnimationRoomLoadEvent.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/AssetCache.h"

namespace {

constexpr const char* TutorialRoom = "Tutorial";
constexpr const char* MenuRoom = "MainMenu";
constexpr const char* AnimatorName = "StartScreen";

} // namespace

void BuildStartScreen(engine::Scene& scene, engine::AssetCache& assets) {
    using namespace SceneWidgets;
    AddCamera(scene);
    engine::GameObject& canvas = AddCanvas(scene, "Canvas");
    AddPicture(AddStretched(canvas, "Background"), "bg_start_screen");
    AddPicture(AddCentered(canvas, "Title", {600, 177}, {0, 400}), "ui_title_nightgate");

    // The animation events call methods on the animator's own object: the room loader sits beside it.
    auto& roomLoader = canvas.AddComponent<AnimationRoomLoadEvent>();
    roomLoader.SetRooms(assets.Get<Room>(TutorialRoom), assets.Get<Room>(MenuRoom));
    auto* animation = assets.Get<engine::AnimatorController>(AnimatorName);
    if (animation) {
        canvas.AddComponent<engine::Animator>().SetController(animation);
        // Leaves before the timed load below, so only one of the two ways out is set up.
        return;
    }
    // The title is a decoration; the way into the game is not.
    engine::Log::WarningF("The start screen shows still without its animation '{}'", AnimatorName);
    roomLoader.LoadRoomAfter(StartScreenIntroSeconds);
}

bool StartScreenCanMoveOn(engine::AssetCache& assets) {
    // Both lookups run before the results are combined. Joining the calls directly with && would
    // skip the menu room when the tutorial room is missing, and its failure would go unlogged.
    const bool tutorial = assets.Get<Room>(TutorialRoom) != nullptr;
    const bool menu = assets.Get<Room>(MenuRoom) != nullptr;
    return tutorial && menu;
}
