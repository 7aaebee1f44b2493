/*
 * Builds scene objects in small steps that callers chain: canvases and cameras become scene roots,
 * elements become children, and sprites and labels become components on an object that already
 * exists. Each helper returns a reference to what it made, so the caller can go on adjusting it.
 * No state is kept between calls.
 */
#include "Scenes/RoomWidgets.h"

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"

namespace RoomWidgets {

engine::GameObject& AddCanvas(engine::Scene& scene, const std::string& name, int sortingOrder) {
    engine::GameObject& object = scene.CreateRoot(name);
    engine::RectTransform::Of(object);
    object.AddComponent<engine::Canvas>().SetSortingOrder(sortingOrder);
    return object;
}

engine::GameObject& AddCamera(engine::Scene& scene) {
    engine::GameObject& object = scene.CreateRoot("Main Camera");
    object.AddComponent<engine::Camera>().SetBackgroundColor(NightBackground);
    return object;
}

// Sets no anchors, so placement from the parent's centre rests on the RectTransform's default
// anchors.
engine::GameObject& AddElement(engine::GameObject& parent, const std::string& name, engine::Vector2 size,
                               engine::Vector2 position) {
    engine::GameObject& object = parent.AddChild(name);
    engine::RectTransform& rect = engine::RectTransform::Of(object);
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return object;
}

engine::GameObject& AddStretched(engine::GameObject& parent, const std::string& name) {
    engine::GameObject& object = parent.AddChild(name);
    engine::RectTransform& rect = engine::RectTransform::Of(object);
    // Anchors on opposite corners tie the rectangle to the parent's, and the zero size delta adds
    // nothing: in a 720 × 1280 parent the child is 720 × 1280.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    return object;
}

engine::UIImage& AddSprite(engine::GameObject& object, const std::string& sprite) {
    auto& image = object.AddComponent<engine::UIImage>();
    image.SetSprite(sprite);
    return image;
}

engine::Text& AddLabel(engine::GameObject& object, const std::string& text, float fontSize, engine::Color color) {
    auto& label = object.AddComponent<engine::Text>();
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetBold(true);
    label.SetColor(color);
    label.SetHorizontalAlignment(engine::HorizontalAlignment::Center);
    label.SetVerticalAlignment(engine::VerticalAlignment::Middle);
    // Lets a touch on the words reach the element beneath them.
    label.SetRaycastTarget(false);
    return label;
}

} // namespace RoomWidgets
