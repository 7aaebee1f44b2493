#include "Scenes/StartScreenScene.h"

#include "Room.h"
#include "Scenes/SceneWidgets.h"
#include "Utility/AnimationRoomLoadEvent.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/AssetCache.h"

void BuildStartScreen(engine::Scene& scene, engine::AssetCache& assets) {
    using namespace SceneWidgets;
    AddCamera(scene);
    engine::GameObject& canvas = AddCanvas(scene, "Canvas");
    AddPicture(AddStretched(canvas, "Background"), "bg_start_screen");
    AddPicture(AddCentered(canvas, "Title", {600, 177}, {0, 400}), "ui_title_nightgate");

    // The animation events call methods on the animator's own object: the room loader sits beside it.
    canvas.AddComponent<AnimationRoomLoadEvent>().SetRooms(assets.Get<Room>("Tutorial"), assets.Get<Room>("MainMenu"));
    canvas.AddComponent<engine::Animator>().SetController(assets.Get<engine::AnimatorController>("StartScreen"));
}
