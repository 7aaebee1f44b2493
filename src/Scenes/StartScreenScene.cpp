#include "Scenes/StartScreenScene.h"

#include "Room.h"
#include "Scenes/RoomWidgets.h"
#include "Utility/AnimationRoomLoadEvent.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/AssetCache.h"
#include "engine/ui/UIImage.h"

void BuildStartScreen(engine::Scene& scene, engine::AssetCache& assets) {
    using namespace RoomWidgets;
    AddCamera(scene);
    engine::GameObject& canvas = AddCanvas(scene, "Canvas", 0);
    AddSprite(AddStretched(canvas, "Background"), "bg_start_screen");
    AddSprite(AddElement(canvas, "Title", {600, 177}, {0, 400}), "ui_title_nightgate");

    // The animation events call methods on the animator's own object: the room loader sits beside it.
    canvas.AddComponent<AnimationRoomLoadEvent>().SetRooms(assets.Get<Room>("Tutorial"), assets.Get<Room>("MainMenu"));
    canvas.AddComponent<engine::Animator>().SetController(assets.Get<engine::AnimatorController>("StartScreen"));
}
