#include "Scenes/BedroomRoomScene.h"

#include "Framework/DI/SceneContainer.h"
#include "Room.h"
#include "Scenes/RoomWidgets.h"
#include "UI/Buttons/CustomButtonAnimation.h"
#include "UI/SceneNavigatorCustomButtonUI.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/AssetCache.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIImage.h"

namespace {

/// The round back button in the header's left corner, leading to the main-menu room.
void AddBackButton(engine::GameObject& header, Room* mainMenu, const engine::AnimatorController* press) {
    using namespace RoomWidgets;
    engine::GameObject& back = AddElement(header, "BackButton", {104, 104}, {0, 0});
    auto& rect = *back.GetComponent<engine::RectTransform>();
    rect.SetAnchors({0, 0.5f}, {0, 0.5f});
    rect.SetAnchoredPosition({76, 6});
    AddSprite(back, "ui_button_round");
    AddSprite(AddElement(back, "Icon", {64, 64}, {0, 0}), "icon_back").SetRaycastTarget(false);
    back.AddComponent<engine::Animator>().SetController(press);
    back.AddComponent<CustomButtonAnimation>();
    back.AddComponent<SceneNavigatorCustomButtonUI>().SetRoom(mainMenu);
}

} // namespace

void BuildBedroomRoom(engine::Scene& scene, engine::AssetCache& assets, const std::string& title) {
    using namespace RoomWidgets;
    AddCamera(scene);
    scene.CreateRoot("SceneContainer").AddComponent<DI::SceneContainer>();

    engine::GameObject& canvas = AddCanvas(scene, "Canvas", 0);
    AddSprite(AddStretched(canvas, "Background"), "bg_bedroom_night").SetRaycastTarget(false);

    engine::GameObject& header = AddElement(canvas, "Header", {720, 128}, {0, 0});
    auto& headerRect = *header.GetComponent<engine::RectTransform>();
    headerRect.SetAnchors({0, 1}, {1, 1});
    headerRect.SetPivot({0.5f, 1});
    headerRect.SetSizeDelta({0, 128});
    headerRect.SetAnchoredPosition({0, 0});
    AddSprite(header, "ui_header_bar");
    AddLabel(AddElement(header, "Title", {440, 80}, {0, 6}), title, 44, TextColor);
    AddBackButton(header, assets.Get<Room>("MainMenu"), assets.Get<engine::AnimatorController>("ButtonPress"));
}
