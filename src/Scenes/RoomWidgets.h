#pragma once

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

#include <string>

namespace engine {
class GameObject;
class Scene;
class Text;
class UIImage;
} // namespace engine

/// Building blocks the room scenes and the loading screen share, in canvas units of the
/// 720 × 1280 reference canvas (y up, (0, 0) at the parent's centre).
namespace RoomWidgets {

/// The game's palette.
inline constexpr engine::Color NightBackground = engine::Color::FromHex(0x141833);
inline constexpr engine::Color TextColor = engine::Color::FromHex(0xf4f1ff);
inline constexpr engine::Color SecondaryText = engine::Color::FromHex(0xa9a6c9);

/// A root object with an overlay canvas drawn in `sortingOrder` among the overlays.
engine::GameObject& AddCanvas(engine::Scene& scene, const std::string& name, int sortingOrder);
/// A root object with a camera on the night background.
engine::GameObject& AddCamera(engine::Scene& scene);
/// A child of `parent` of `size` whose centre sits at `position` from the parent's centre.
engine::GameObject& AddElement(engine::GameObject& parent, const std::string& name, engine::Vector2 size,
                               engine::Vector2 position);
/// A child that covers its parent's whole rectangle.
engine::GameObject& AddStretched(engine::GameObject& parent, const std::string& name);
/// A sprite on `object` (assets/sprites name).
engine::UIImage& AddSprite(engine::GameObject& object, const std::string& sprite);
/// A centred DejaVu Sans Bold label on `object`.
engine::Text& AddLabel(engine::GameObject& object, const std::string& text, float fontSize, engine::Color color);

} // namespace RoomWidgets
