/*
 * Supplies layout and widget helpers that build on one another. AddElement does the anchoring for
 * the centred, stretched and header helpers, and AddPicture supplies the sprites of bars, buttons
 * and icons. Touch handling is decided here too: pictures let touches through unless asked
 * otherwise, and panels and labels let them through by default. Callers create the object first,
 * then dress it.
 */
#include "Scenes/SceneWidgets.h"

#include "UI/Buttons/CustomButtonAnimation.h"
#include "UI/Palette.h"

#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace SceneWidgets {

using engine::GameObject;
using engine::Vector2;

GameObject& AddCamera(engine::Scene& scene) {
    GameObject& object = scene.CreateRoot("Main Camera");
    object.AddComponent<engine::Camera>().SetBackgroundColor(Palette::NightBackground);
    return object;
}

GameObject& AddCanvas(engine::Scene& scene, const std::string& name, int sortingOrder) {
    GameObject& object = scene.CreateRoot(name);
    engine::RectTransform::Of(object);
    object.AddComponent<engine::Canvas>().SetSortingOrder(sortingOrder);
    return object;
}

GameObject& AddElement(GameObject& parent, const std::string& name, Vector2 anchorMin, Vector2 anchorMax, Vector2 size,
                       Vector2 position) {
    GameObject& object = parent.AddChild(name);
    engine::RectTransform& rect = engine::RectTransform::Of(object);
    rect.SetAnchors(anchorMin, anchorMax);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

GameObject& AddCentered(GameObject& parent, const std::string& name, Vector2 size, Vector2 position) {
    // Both anchors meet in one point, so their rectangle is empty and the size delta is the
    // element's full size.
    return AddElement(parent, name, {0.5f, 0.5f}, {0.5f, 0.5f}, size, position);
}

GameObject& AddStretched(GameObject& parent, const std::string& name) {
    // The anchors already span the parent, so a size delta of zero keeps the child exactly as
    // large as the parent.
    return AddElement(parent, name, {0, 0}, {1, 1}, {0, 0});
}

GameObject& AddHeaderBar(GameObject& parent) {
    // The anchors span the parent's top edge, so the width follows the parent and the height comes
    // from the size alone. Moving the centre down by half the height keeps the bar inside: with
    // 128 the centre lies 64 below the edge and the bar ends 128 below it.
    GameObject& bar = AddElement(parent, "Header", {0, 1}, {1, 1}, {0, HeaderHeight}, {0, -HeaderHeight / 2});
    AddPicture(bar, "ui_header_bar", true);
    return bar;
}

engine::UIImage& AddPicture(GameObject& object, const std::string& sprite, bool catchesTouches) {
    auto& image = object.AddComponent<engine::UIImage>();
    image.SetSprite(sprite);
    image.SetRaycastTarget(catchesTouches);
    return image;
}

engine::UIImage& AddPanel(GameObject& object) {
    auto& image = object.AddComponent<engine::UIImage>();
    image.SetColor(Palette::Panel);
    image.SetOutlineColor(Palette::PanelOutline);
    image.SetOutlineThickness(4);
    image.SetShadow(true);
    image.SetRaycastTarget(false);
    return image;
}

engine::Text& AddLabel(GameObject& object, const std::string& text, float fontSize, engine::Color color,
                       engine::HorizontalAlignment alignment) {
    auto& label = object.AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetBold(true);
    label.SetColor(color);
    label.SetHorizontalAlignment(alignment);
    label.SetVerticalAlignment(engine::VerticalAlignment::Middle);
    label.SetWrap(false);
    label.SetRaycastTarget(false);
    return label;
}

// The picture must catch touches here, unlike a plain one, or presses would pass through the
// button. A null controller is handed on as it is.
GameObject& MakeAnimatedButton(GameObject& object, const std::string& sprite, const engine::AnimatorController* press) {
    AddPicture(object, sprite, true);
    object.AddComponent<engine::Animator>().SetController(press);
    object.AddComponent<CustomButtonAnimation>();
    return object;
}

// Adds no size of its own, so the caller sizes the object beforehand. The icon is a child that
// lets touches through to the button's sprite; on a 104 wide button its 64 leave 20 on either
// side.
GameObject& MakeRoundButton(GameObject& object, const std::string& icon, const engine::AnimatorController* press) {
    MakeAnimatedButton(object, "ui_button_round", press);
    AddPicture(AddCentered(object, "Icon", {64, 64}), icon);
    return object;
}

} // namespace SceneWidgets
