#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/HorizontalAlignment.h"

#include <string>

namespace engine {
class AnimatorController;
class GameObject;
class Scene;
class Text;
class UIImage;
} // namespace engine

/// The widget kit of the scene builders, in canvas units of the 720 × 1280 reference canvas (y up).
/// Element helpers add a child with a RectTransform; the others add components to the object given.
namespace SceneWidgets {

/// The height of the header bar across the top of a screen.
inline constexpr float HeaderHeight = 128;
/// The size of a round button (the header's back and settings buttons).
inline constexpr engine::Vector2 RoundButtonSize{104, 104};

/// A root object with a camera on the night background.
engine::GameObject& AddCamera(engine::Scene& scene);
/// A root object with an overlay canvas drawn in `sortingOrder` among the overlays.
engine::GameObject& AddCanvas(engine::Scene& scene, const std::string& name, int sortingOrder = 0);

/// A child anchored between `anchorMin` and `anchorMax` (fractions of the parent's rectangle), `size`
/// larger than the anchors' rectangle, its centre `position` away from the anchors' centre.
engine::GameObject& AddElement(engine::GameObject& parent, const std::string& name, engine::Vector2 anchorMin,
                               engine::Vector2 anchorMax, engine::Vector2 size, engine::Vector2 position = {});
/// A child of `size` whose centre sits at `position` from the parent's centre.
engine::GameObject& AddCentered(engine::GameObject& parent, const std::string& name, engine::Vector2 size,
                                engine::Vector2 position = {});
/// A child that covers its parent's whole rectangle.
engine::GameObject& AddStretched(engine::GameObject& parent, const std::string& name);
/// The header bar across the top of `parent`, HeaderHeight tall; it takes the touches that land on it.
engine::GameObject& AddHeaderBar(engine::GameObject& parent);

/// A sprite (an assets/sprites name) on `object`; touches pass through it unless `catchesTouches`.
engine::UIImage& AddPicture(engine::GameObject& object, const std::string& sprite, bool catchesTouches = false);
/// A rounded panel with its outline and shadow; touches pass through it.
engine::UIImage& AddPanel(engine::GameObject& object);
/// One line of DejaVu Sans Bold, centred vertically on `object`; touches pass through it.
engine::Text& AddLabel(engine::GameObject& object, const std::string& text, float fontSize, engine::Color color,
                       engine::HorizontalAlignment alignment = engine::HorizontalAlignment::Center);
/// Makes `object` an animated button: its sprite takes the touches and it plays `press` (the
/// "ButtonPress" controller; null leaves it still). Returns `object`.
engine::GameObject& MakeAnimatedButton(engine::GameObject& object, const std::string& sprite,
                                       const engine::AnimatorController* press);
/// Makes `object` a round animated button with `icon` on it. Returns `object`.
engine::GameObject& MakeRoundButton(engine::GameObject& object, const std::string& icon,
                                    const engine::AnimatorController* press);

} // namespace SceneWidgets
