/*
 * Sets up the camera and scene container, then hangs the background picture and a header with the
 * title and back button under one canvas.
 */
#include "Scenes/BedroomRoomScene.h"

#include "Framework/DI/SceneContainer.h"
#include "Room.h"
#include "Scenes/SceneWidgets.h"
#include "UI/Palette.h"
#include "UI/SceneNavigatorCustomButtonUI.h"

#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/AssetCache.h"

void BuildBedroomRoom(engine::Scene& scene, engine::AssetCache& assets, const std::string& title) {
    using namespace SceneWidgets;
    AddCamera(scene);
    scene.CreateRoot("SceneContainer").AddComponent<DI::SceneContainer>();

    engine::GameObject& canvas = AddCanvas(scene, "Canvas");
    AddPicture(AddStretched(canvas, "Background"), "bg_bedroom_night");

    engine::GameObject& header = AddHeaderBar(canvas);
    AddLabel(AddCentered(header, "Title", {440, 80}, {0, 6}), title, 44, Palette::Text);
    // The round back button in the header's left corner, leading to the main-menu room.
    engine::GameObject& back = AddElement(header, "BackButton", {0, 0.5f}, {0, 0.5f}, RoundButtonSize, {76, 6});
    // The press animation and the destination are looked up by asset name, so renaming the
    // "ButtonPress" or "MainMenu" asset means changing the string here too.
    MakeRoundButton(back, "icon_back", assets.Get<engine::AnimatorController>("ButtonPress"));
    back.AddComponent<SceneNavigatorCustomButtonUI>().SetRoom(assets.Get<Room>("MainMenu"));
}
