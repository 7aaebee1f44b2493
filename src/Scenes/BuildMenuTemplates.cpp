/*
 * Assembles the round build button and the world-space menu that shows such buttons in a ring.
 * AddBuildMenu scales its canvas from the board's cell size and gives the menu the button
 * template's path, not a button object. BuildBuildMenuElementTemplate creates the parts of one
 * button and hands them to its BuildMenuElement. Both end by moving their whole tree to the
 * interactable-UI layer.
 */
#include "Scenes/BuildMenuTemplates.h"

#include "Data/GridSettings.h"
#include "Game/GameLayers.h"
#include "Game/SortingLayers.h"
#include "Scenes/SceneWidgets.h"
#include "UI/Game/BuildMenu.h"
#include "UI/Game/BuildMenuElement.h"
#include "UI/Game/BuildMenuUIController.h"
#include "UI/Palette.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/storage/AssetCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace {

using engine::GameObject;
using engine::Vector2;

/// Canvas units per board cell. On a phone a cell is smaller than a finger, so a button of the
/// 96-unit touch size spans about a cell and a third, and the ring's default radius of 100 keeps
/// five of them apart with the tapped object showing in the middle.
constexpr float UnitsPerCell = 75;
constexpr Vector2 ButtonSize{96, 96};
constexpr Vector2 IconSize{58, 58};
constexpr Vector2 IconPosition{0, 8};
constexpr Vector2 PriceTagSize{80, 34};
// The tag is 34 units high and centred 40 below the button's centre, so it spans -57 to -23 and
// hangs 9 units past the button's edge at -48.
constexpr Vector2 PriceTagPosition{0, -40};
constexpr float PriceFontSize = 26;
constexpr Vector2 LockSize{40, 40};
constexpr Vector2 LockPosition{32, 32};
/// The ring draws over the board, its towers and their range circles.
constexpr int MenuSortingOrder = 50;

// Sets the layer on the object and then recursively on its children. It reaches only the children
// present at the time of the call, so it has to run after the last part is added.
void PutOnMenuLayer(GameObject& object) {
    object.SetLayer(GameLayers::InteractableUI);
    for (const auto& child : object.Children()) PutOnMenuLayer(*child);
}

engine::Text& AddPriceTag(GameObject& button) {
    GameObject& tag = SceneWidgets::AddCentered(button, "PriceTag", PriceTagSize, PriceTagPosition);
    engine::UIImage& pill = SceneWidgets::AddPanel(tag);
    // Half the height, 17 units, rounds the ends into semicircles; deriving it keeps that shape if
    // the tag's size changes.
    pill.SetCornerRadius(PriceTagSize.y / 2);
    pill.SetShadow(false);
    GameObject& label = SceneWidgets::AddStretched(tag, "Price");
    return SceneWidgets::AddLabel(label, "0", PriceFontSize, Palette::DreamDust);
}

// A 108-unit square with a corner radius of 54 becomes a circle, 6 units outside the button on
// each side. Its fill is clear, so only the outline shows, and it is no raycast target, so it does
// not take the button's taps. It starts inactive.
GameObject& AddSelectionMark(GameObject& button) {
    GameObject& mark = SceneWidgets::AddCentered(button, "Selected", ButtonSize + Vector2{12, 12});
    auto& ring = mark.AddComponent<engine::UIImage>();
    ring.SetColor(engine::Color::Clear());
    ring.SetOutlineColor(Palette::Good);
    ring.SetOutlineThickness(6);
    ring.SetCornerRadius((ButtonSize.x + 12) / 2);
    ring.SetRaycastTarget(false);
    mark.SetActive(false);
    return mark;
}

// Falls back to the default GridSettings cell size when the "Game" asset is missing, so the scale
// derived from it still has a value.
float CellSize(engine::AssetCache& assets) {
    const GridSettings* settings = assets.Get<GridSettings>("Game");
    return settings ? settings->CellSize : GridSettings{}.CellSize;
}

} // namespace

void BuildBuildMenuElementTemplate(GameObject& root, engine::AssetCache& /*assets*/) {
    engine::RectTransform::Of(root).SetSizeDelta(ButtonSize);
    SceneWidgets::AddPicture(root, "ui_button_round", true);
    auto& button = root.AddComponent<engine::Button>();
    root.AddComponent<engine::CanvasGroup>();

    GameObject& selected = AddSelectionMark(root);
    engine::UIImage& icon =
        SceneWidgets::AddPicture(SceneWidgets::AddCentered(root, "Icon", IconSize, IconPosition), "");
    engine::Text& price = AddPriceTag(root);
    GameObject& lock = SceneWidgets::AddCentered(root, "Lock", LockSize, LockPosition);
    SceneWidgets::AddPicture(lock, "icon_lock");
    lock.SetActive(false);

    // The element receives pointers to parts created above, so this must follow them; the layer
    // pass comes last to cover them all.
    root.AddComponent<BuildMenuElement>().SetParts(&icon, &button, &price, &selected, &lock);
    PutOnMenuLayer(root);
}

GameObject& AddBuildMenu(engine::Scene& scene, engine::AssetCache& assets) {
    GameObject& root = scene.CreateRoot("BuildMenuController");
    engine::RectTransform::Of(root);
    auto& canvas = root.AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::CanvasRenderMode::WorldSpace);
    canvas.SetSortingOrder(MenuSortingOrder);
    canvas.SetSortingLayer(SortingLayers::Menus);
    // With a cell size of 1 this is 1/75, about 0.0133, so a 96-unit button is 1.28 world units
    // wide. Larger cells enlarge the menu in proportion.
    const float worldPerUnit = CellSize(assets) / UnitsPerCell;
    root.GetTransform().SetLocalScale({worldPerUnit, worldPerUnit});

    GameObject& menuObject = SceneWidgets::AddCentered(root, "BuildMenu", ButtonSize);
    menuObject.AddComponent<engine::CanvasGroup>();
    auto& menu = menuObject.AddComponent<UI::BuildMenu>();
    GameObject& ring = SceneWidgets::AddCentered(menuObject, "Ring", ButtonSize);
    menu.SetButtonModel(BuildMenuElementTemplatePath);
    menu.SetHolder(&ring);

    root.AddComponent<UI::BuildMenuUIController>();
    PutOnMenuLayer(root);
    return root;
}
